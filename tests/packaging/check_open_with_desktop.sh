#!/usr/bin/env bash
# The installed desktop entry under a real X server: once chosen with xdg-mime, it is the
# default for RTF, and xdg-open and gio open start the installed Penmark with the file.
# Arguments: the build folder, the test data folder. Exit 77 skips.
set -u
build=$1
data=$2
id=org.penmark.Penmark
for tool in xdg-mime xdg-open gio; do
    command -v $tool >/dev/null || { echo "$tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../e2e/xvfb_session.sh"

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }

# A user of no particular desktop, whose home and menus hold nothing but this install.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_DATA_DIRS=$work/stage/usr/share:/usr/share
export PATH=$work/stage/usr/bin:$PATH
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID BROWSER
export QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

fail=0
xdg-mime default "$id.desktop" application/rtf text/rtf
chosen=$(xdg-mime query default application/rtf)
if [ "$chosen" = "$id.desktop" ]; then
    echo "ok: xdg-mime query default application/rtf gives $chosen"
else
    echo "FAIL: xdg-mime query default application/rtf gives '$chosen'"; fail=1
fi

document=$work/letter.rtf
cp "$data/rtf/cp1251-richedit-style.rtf" "$document"
check_opens() {
    local launcher=$1 id="" pid=""
    (cd "$work" && exec "$@" "$document" >"$work/open.log" 2>&1) &
    app=$!
    for _ in $(seq 100); do
        # The caption names the open document.
        id=$(xdotool search --onlyvisible --name 'letter\.rtf' 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] && pid=$(xdotool getwindowpid "$id" 2>/dev/null)
    if [ -z "$pid" ]; then
        echo "FAIL ($launcher): no window shows letter.rtf"; cat "$work/open.log"; fail=1
    elif [ "$(readlink "/proc/$pid/exe")" != "$work/stage/usr/bin/penmark" ]; then
        echo "FAIL ($launcher): the window belongs to $(readlink "/proc/$pid/exe")"; fail=1
    elif ! tr '\0' '\n' <"/proc/$pid/cmdline" | grep -qx "$document"; then
        echo "FAIL ($launcher): Penmark was started without the file: $(tr '\0' ' ' <"/proc/$pid/cmdline")"; fail=1
    else
        echo "ok ($launcher): the installed Penmark opened $(basename "$document")"
    fi
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    kill $app 2>/dev/null; wait $app 2>/dev/null
    for _ in $(seq 50); do [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
}
check_opens xdg-open
check_opens gio open
exit $fail
