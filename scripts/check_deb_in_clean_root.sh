#!/usr/bin/env bash
# Builds Penmark's .deb, checks it with lintian, installs it with apt-get into a clean Debian 12 root, and checks
# there that the program reports its version, converts an RTF file to text, and starts
# with an RTF file given on the command line.
#   scripts/check_deb_in_clean_root.sh [ROOT]
# ROOT is a tarball of a Debian root or a folder holding one; it is copied, never changed.
# Without ROOT, debootstrap makes a minimal bookworm root from this machine's own Debian
# mirror. Needs root (chroot, mounts): exits 77, the mark of a skipped test, otherwise.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${PENMARK_BUILD:-$top/build}
given=${1:-}
sample=$top/tests/data/rtf/cp1251-richedit-style.rtf

if [ "$(id -u)" -ne 0 ]; then
    echo "skip: installing into a Debian root needs root" >&2
    exit 77
fi
for tool in cmake cpack chroot mount; do
    command -v "$tool" >/dev/null || { echo "skip: $tool is missing" >&2; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/penmark-deb-root.XXXXXX")
root=$work/root
mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[i]}" 2>/dev/null || true
    done
    # --one-file-system: were an unmount to fail, the machine's own /dev stays untouched.
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# The machine's own mirror for bookworm, from its apt sources.
debian_mirror() {
    local uri
    uri=$(grep -h -E '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -n 1 | awk '{print $2}')
    [ -n "$uri" ] || uri=$(grep -h -E '^deb ' /etc/apt/sources.list 2>/dev/null | grep -v security | head -n 1 | awk '{print $2}')
    echo "${uri:-http://deb.debian.org/debian}"
}

make_root() {
    mkdir -p "$root"
    if [ -z "$given" ]; then
        command -v debootstrap >/dev/null || { echo "skip: debootstrap is missing" >&2; exit 77; }
        echo "== debootstrap bookworm from $(debian_mirror)"
        debootstrap --variant=minbase bookworm "$root" "$(debian_mirror)" >"$work/debootstrap.log" 2>&1 \
            || { tail -n 20 "$work/debootstrap.log"; exit 1; }
    elif [ -d "$given" ]; then
        cp -a "$given/." "$root/"
    else
        tar -xf "$given" -C "$root"
    fi
}

mount_into_root() {
    mount -t proc proc "$root/proc" && mounted+=("$root/proc")
    mount -t sysfs sysfs "$root/sys" && mounted+=("$root/sys")
    mount --bind /dev "$root/dev" && mounted+=("$root/dev")
    mount --bind /dev/pts "$root/dev/pts" && mounted+=("$root/dev/pts")
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
}

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 "$@"; }

echo "== building the package"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target penmark penmark_packaging_files >/dev/null
rm -f "$build"/penmark_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/penmark_*.deb)
echo "   $(basename "$deb")"
if command -v lintian >/dev/null; then
    echo "== lintian"
    lintian --fail-on error "$deb" || { echo "FAIL: lintian finds errors in $(basename "$deb")"; exit 1; }
fi

make_root
mount_into_root
cp "$deb" "$sample" "$root/tmp/"

echo "== apt-get install ./$(basename "$deb")"
in_root apt-get update -qq
in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ./$(basename "$deb")" \
    >"$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log"; exit 1; }

fail=0
echo "== penmark --version"
in_root penmark --version || fail=1

echo "== penmark --convert-to txt"
name=$(basename "$sample" .rtf)
if in_root penmark --convert-to txt --outdir /tmp/out "/tmp/$name.rtf" \
    && head -c 20 "$root/tmp/out/$name.txt" | grep -q 'Глава 1\.'; then
    echo "   /tmp/out/$name.txt starts with the document's first words"
else
    echo "FAIL: the installed program did not convert $name.rtf"
    fail=1
fi

# On this machine's X server when it has Xvfb and xdotool: the window's caption names the
# document it opened. Otherwise still running after a few seconds, without a display.
open_on_x_server() {
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    local display=":$(head -n 1 "$work/display")" window="" result=1
    mkdir -p "$root/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounted+=("$root/tmp/.X11-unix")
    in_root env DISPLAY="$display" QT_QPA_PLATFORM=xcb penmark "/tmp/$name.rtf" >"$work/open.log" 2>&1 &
    local app=$!
    for _ in $(seq 150); do
        window=$(DISPLAY=$display xdotool search --onlyvisible --name "$name\\.rtf" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -n "$window" ]; then
        echo "   window \"$(DISPLAY=$display xdotool getwindowname "$window")\""
        result=0
        kill "$(DISPLAY=$display xdotool getwindowpid "$window")" 2>/dev/null
    fi
    kill $app 2>/dev/null; wait $app 2>/dev/null
    kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null
    return $result
}

open_without_display() {
    local status=0
    in_root timeout 5 env QT_QPA_PLATFORM=offscreen penmark "/tmp/$name.rtf" >"$work/open.log" 2>&1 || status=$?
    [ "$status" -eq 124 ] && echo "   running with /tmp/$name.rtf open"
    [ "$status" -eq 124 ]
}

echo "== penmark FILE.rtf"
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    open_on_x_server || { echo "FAIL: no window of penmark shows /tmp/$name.rtf"; cat "$work/open.log"; fail=1; }
else
    open_without_display || { echo "FAIL: penmark /tmp/$name.rtf ended at once"; cat "$work/open.log"; fail=1; }
fi

[ $fail -eq 0 ] && echo "ok: the package installs on a clean Debian root and its program works there"
exit $fail
