#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT to the real program under a real X server: a
# document with typed, unsaved text leaves a recovery copy in Penmark's recovery
# folder, where the next start offers it, and the file untouched; an unmodified
# document leaves no copy. Either way the program ends promptly.
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
source "$(dirname "$0")/xvfb_session.sh"

mkdir "$work/home"
doc="$work/letter.rtf"
printf '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0 original text\\par}' >"$doc"
before=$(md5sum <"$doc")

fail=0
# Starts the program on the document; $id is its window once the document is open
# (the caption is the file's path then), empty if none appeared.
start() {
    (cd "$work" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" QT_QPA_PLATFORM=xcb "$penmark" "$doc" >"$work/app.log" 2>&1) &
    app=$!
    id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name 'letter\.rtf$' 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        kill -0 $app 2>/dev/null || break
        sleep 0.1
    done
}

# Sends the signal (SIGTERM unless given) and waits up to five seconds for the program to end.
terminate() {
    local label=$1
    kill -"${2:-TERM}" $app
    for _ in $(seq 50); do
        kill -0 $app 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 $app 2>/dev/null; then
        echo "FAIL ($label): still running 5 s after SIGTERM"; fail=1
        kill -KILL $app
    fi
    wait $app 2>/dev/null
    local status=$?
    # A program killed by the signal's default action ends with 128 + 15.
    if [ $status -ne 0 ]; then
        echo "FAIL ($label): exit status $status, not a clean quit"; fail=1
    fi
    app=""
}

recovery="$work/home/.local/share/org.penmark.Penmark/Penmark/recovery"
copies() { find "$work" -name '*-възстановен-*.rtf' | sort; }

# Modified: the typed letters reach a recovery copy, whichever signal ends it.
for signal in TERM HUP INT; do
start
if [ -z "$id" ]; then
    echo "FAIL: no window showing letter.rtf"; cat "$work/app.log"; exit 1
fi
sleep 1   # the first layout puts the caret into the text
xdotool type --window "$id" --delay 50 "qzxwv" 2>/dev/null
sleep 1
terminate "modified, SIG$signal" $signal
copy=$(copies)
if [ "$(echo "$copy" | grep -c .)" -ne 1 ]; then
    echo "FAIL (modified, SIG$signal): expected one recovery copy, found: '${copy}'"; cat "$work/app.log"; fail=1
elif [ "$(dirname "$copy")" != "$recovery" ]; then
    echo "FAIL (modified, SIG$signal): the copy is not in the recovery folder: $copy"; fail=1
elif ! grep -q "qzxwv" "$copy"; then
    echo "FAIL (modified, SIG$signal): the copy lacks the typed text"; cat "$copy"; fail=1
elif ! grep -q "original text" "$copy"; then
    echo "FAIL (modified, SIG$signal): the copy lacks the document's own text"; fail=1
else
    echo "ok (modified, SIG$signal): $(basename "$copy")"
fi
[ "$(md5sum <"$doc")" = "$before" ] || { echo "FAIL (modified, SIG$signal): letter.rtf was changed"; fail=1; }
rm -f "$copy" "$copy.info"
done

# Unmodified: no copy at all.
start
[ -n "$id" ] || { echo "FAIL: no window the second time"; exit 1; }
sleep 1
terminate unmodified
if [ -n "$(copies)" ]; then
    echo "FAIL (unmodified): a copy was written: $(copies)"; fail=1
else
    echo "ok (unmodified): no copy"
fi
[ "$(md5sum <"$doc")" = "$before" ] || { echo "FAIL (unmodified): letter.rtf was changed"; fail=1; }
exit $fail
