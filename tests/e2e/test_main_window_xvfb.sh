#!/usr/bin/env bash
# Starts the real program in a real X server and checks that its main window
# appears with the caption "Penmark", at 100% and at 200% scaling, and that a dialog
# shows its own caption with nothing appended.
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$1
source "$(dirname "$0")/xvfb_session.sh"
# A home of its own: nothing the user left there (settings, a crash's recovery copy and its
# question at start) changes what the program shows.
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir -p "$HOME"

fail=0
check_window() {
    local label=$1
    shift
    (cd "$work" && exec env "$@" QT_QPA_PLATFORM=xcb "$penmark" >"$work/app.log" 2>&1) &
    app=$!
    local id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name '^Penmark$' 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        kill -0 $app 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$id" ]; then
        echo "FAIL ($label): no visible window named Penmark"; cat "$work/app.log"; fail=1
    else
        local name width
        # The window takes the paper's width at its first layout, just after it is mapped.
        sleep 1
        name=$(xdotool getwindowname "$id")
        width=$(xwininfo -id "$id" | sed -n 's/^ *Width: *\([0-9]*\).*/\1/p')
        echo "ok ($label): window '$name', $width px wide"
        echo "$width" >"$work/width-$label"
        [ "$name" = Penmark ] || { echo "FAIL ($label): the caption is '$name', not 'Penmark'"; fail=1; }
        # F3 with nothing selected opens the find dialog, under its own caption alone.
        xdotool windowfocus --sync "$id" 2>/dev/null; xdotool key F3
        local find=""
        for _ in $(seq 50); do
            find=$(xdotool search --onlyvisible --name 'Търси' 2>/dev/null | head -n 1)
            [ -n "$find" ] && break
            sleep 0.1
        done
        if [ -z "$find" ]; then
            echo "FAIL ($label): F3 opened no find dialog"; fail=1
        else
            name=$(xdotool getwindowname "$find")
            if [ "$name" = "Търси изрази" ]; then
                echo "ok ($label): find dialog '$name'"
            else
                echo "FAIL ($label): the find dialog's caption is '$name'"; fail=1
            fi
        fi
    fi
    kill $app 2>/dev/null; wait $app 2>/dev/null
}

check_window 100 QT_SCALE_FACTOR=1
check_window 200 QT_SCALE_FACTOR=2
if [ -s "$work/width-100" ] && [ -s "$work/width-200" ]; then
    w1=$(cat "$work/width-100"); w2=$(cat "$work/width-200")
    # The window is the paper width + 400 twips wide: twice as many pixels at 200%.
    if [ $((w2 - 2 * w1)) -gt 4 ] || [ $((2 * w1 - w2)) -gt 4 ]; then
        echo "FAIL: width at 200% is $w2, expected about $((2 * w1))"; fail=1
    fi
fi
exit $fail
