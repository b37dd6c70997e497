#!/usr/bin/env bash
# A crash, played by `kill -9`, under a real X server: the real program, typed into,
# writes its recovery copy on its own; killed, it leaves the user's file untouched;
# started again, it asks "Възстановяване на документи", and "Възстанови" brings back
# the same document (text, formats and pictures: it writes the same RTF again) under
# the original's name, unsaved, so that "Запис" writes it where it belongs.
# The copies are made every second here: the interval is the setting
# recovery/intervalSeconds in Penmark's settings file.
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
data=$2
source "$(dirname "$0")/xvfb_session.sh"

home="$work/home"
recovery="$home/.local/share/org.penmark.Penmark/Penmark/recovery"
mkdir -p "$home/.config/org.penmark.Penmark"
printf '[recovery]\nintervalSeconds=1\n' >"$home/.config/org.penmark.Penmark/Penmark.conf"
doc="$work/features.rtf"
cp "$data/rtf/libreoffice-features.rtf" "$doc"
before=$(md5sum <"$doc")

fail=0
start() {
    (cd "$work" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" QT_QPA_PLATFORM=xcb \
        "$penmark" "$@" >>"$work/app.log" 2>&1) &
    app=$!
}
copy() { find "$recovery" -name '*.rtf' 2>/dev/null | head -n 1; }
# Waits up to ten seconds for the copy to hold the text (the RTF writer keeps Latin letters as they are).
wait_for_copy_with() {
    for _ in $(seq 100); do
        [ -n "$(copy)" ] && grep -q "$1" "$(copy)" && return 0
        sleep 0.1
    done
    return 1
}
die() { echo "FAIL: $*"; cat "$work/app.log"; exit 1; }

start "$doc"
id=$(find_window 'features\.rtf$')
[ -n "$id" ] || die "no window showing features.rtf"
sleep 1   # the first layout puts the caret into the text
xdotool key --window "$id" ctrl+End ctrl+b 2>/dev/null
xdotool type --window "$id" --delay 30 "qzxwv bold words" 2>/dev/null
wait_for_copy_with "qzxwv bold words" || die "no recovery copy with the typed text in $recovery"
sleep 1.5   # one more interval: the copy settles on the last state
cp "$(copy)" "$work/before-kill.rtf"
kill -KILL $app
wait $app 2>/dev/null
app=""
[ "$(md5sum <"$doc")" = "$before" ] || { echo "FAIL: features.rtf was changed before any save"; fail=1; }
[ -n "$(copy)" ] && echo "ok: the copy outlived kill -9: $(basename "$(copy)")"

# The next start asks; Enter takes the default, "Възстанови".
start
question=$(find_window 'Възстановяване на документи')
[ -n "$question" ] || die "no question 'Възстановяване на документи' at the next start"
echo "ok: the next start asks 'Възстановяване на документи'"
info_before=$(stat -c %y "$(copy).info")
xdotool windowfocus --sync "$question" key Return 2>/dev/null
id=$(find_window 'features\.rtf$')
[ -n "$id" ] || die "the restored work is not shown under the original's name"
echo "ok: the restored work carries the original's name"

# Still unsaved, the restored document keeps its copy up to date: the same bytes mean
# the same document came back.
for _ in $(seq 100); do
    [ "$(stat -c %y "$(copy).info" 2>/dev/null)" != "$info_before" ] && break
    sleep 0.1
done
if [ "$(stat -c %y "$(copy).info" 2>/dev/null)" = "$info_before" ]; then
    echo "FAIL: the restored work wrote no copy of its own (is it unsaved?)"; fail=1
elif ! cmp -s "$(copy)" "$work/before-kill.rtf"; then
    echo "FAIL: the restored document is not the one that was killed"
    diff <(tr '\\' '\n' <"$work/before-kill.rtf") <(tr '\\' '\n' <"$(copy)") | head -20; fail=1
else
    echo "ok: the restored document writes the same RTF as the one killed"
fi

# "Запис" goes to the original; its overwrite question is answered OK (the button before "Отказ").
xdotool windowfocus --sync "$id" key ctrl+s 2>/dev/null
overwrite=$(find_window '^Penmark$')
if [ -z "$overwrite" ]; then
    echo "FAIL: no overwrite question after Ctrl+S"; fail=1
else
    xdotool windowfocus --sync "$overwrite" key shift+Tab space 2>/dev/null
    for _ in $(seq 100); do [ "$(md5sum <"$doc")" != "$before" ] && break; sleep 0.1; done
    if cmp -s "$doc" "$work/before-kill.rtf"; then
        echo "ok: Запис wrote the restored work over features.rtf"
    else
        echo "FAIL: features.rtf does not hold the restored work after Запис"; fail=1
    fi
    for _ in $(seq 50); do [ -z "$(copy)" ] && break; sleep 0.1; done
    [ -z "$(copy)" ] && echo "ok: the saved work's copy is gone" || { echo "FAIL: the copy outlived the save"; fail=1; }
fi
kill -TERM $app
wait $app 2>/dev/null
app=""
exit $fail
