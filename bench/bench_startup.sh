#!/usr/bin/env bash
# Time from starting penmark to its main window being visible, under Xvfb.
# Usage: bench/bench_startup.sh [path/to/penmark] [runs]
set -eu
penmark=${1:-build/penmark}
runs=${2:-15}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool"; exit 1; }
display=:97
Xvfb $display -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 0.5
export DISPLAY=$display QT_QPA_PLATFORM=xcb
times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$penmark" >/dev/null 2>&1 &
    app=$!
    until xdotool search --onlyvisible --name '^Penmark$' >/dev/null 2>&1; do sleep 0.005; done
    end=$(date +%s%N)
    kill $app; wait $app 2>/dev/null || true
    times+=($(( (end - start) / 1000000 )))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}')
echo "startup to visible window: median ${median} ms over $runs runs (min $(echo "$sorted" | head -1), max $(echo "$sorted" | tail -1))"
