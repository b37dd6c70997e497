# Sourced by the end-to-end scripts: checks the tools, makes $work, and starts a
# private Xvfb on a display of its own (DISPLAY exported, $xvfb its pid).
# The caller's EXIT trap ends Xvfb and removes $work.
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 77; }

work=$(mktemp -d)
app=""
xvfb=""
trap 'kill $app $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

# Xvfb picks the display itself: scripts that start at the same moment (several
# checkouts test on one machine) would otherwise both take the first free number.
# -noreset: an Xvfb that loses the race for a number has already removed the winner's
# socket file; the winner still answers on its abstract socket, but once it resets
# (when its last client leaves) it accepts no one.
Xvfb -displayfd 3 -noreset -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
display=":$(head -n 1 "$work/display")"
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display

# The first visible window whose caption matches the pattern, waited for up to ten seconds;
# empty if none came.
find_window() {
    local id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}
