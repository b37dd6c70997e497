#!/usr/bin/env bash
# Installs Penmark into a temporary DESTDIR and checks the tree: every file a desktop
# needs is there, the desktop entry and the metainfo pass their validators, and a copy
# of the tree moved away from the build folder still finds its own data and converts.
# Arguments: the build folder, the installed-data probe, the test data folder.
set -u
build=$1
probe=$2
data=$3
id=org.penmark.Penmark

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
failed() { echo "FAIL: $*"; fail=1; }

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }

expected=(
    usr/bin/penmark
    usr/share/penmark/demo.jpg
    usr/share/penmark/penmark_en.qm
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/man/man1/penmark.1.gz
    usr/share/man/bg/man1/penmark.1.gz
    usr/share/doc/penmark/copyright
    usr/share/doc/penmark/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    [ -s "$work/stage/$file" ] || failed "$file is not installed"
done
# The program finds its data beside itself in the build folder only; installed, it must not
# carry the build folder's copy in bin/.
[ -e "$work/stage/usr/bin/demo.jpg" ] && failed "demo.jpg is installed beside the program"

desktop="$work/stage/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || failed "desktop-file-validate"
appstreamcli validate --no-net "$work/stage/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log"; failed "appstreamcli validate"; }
grep -qx 'Exec=penmark %F' "$desktop" || failed "the desktop entry does not start penmark %F"
grep -qx 'MimeType=application/rtf;text/rtf;text/plain;' "$desktop" || failed "the desktop entry lacks the file types"
for page in man1 bg/man1; do
    zcat "$work/stage/usr/share/man/$page/penmark.1.gz" | grep -q 'convert\\-to' || failed "$page/penmark.1 lacks --convert-to"
done
readelf -d "$work/stage/usr/bin/penmark" | grep -q 'R.*PATH' && failed "the installed program carries a run path"

# Moved: the tree no longer where it was installed, run from an empty folder.
mkdir -p "$work/moved" "$work/empty"
cp -a "$work/stage/usr" "$work/moved/"
rm -rf "$work/stage"
moved_probe="$work/moved/usr/bin/$(basename "$probe")"
cp "$probe" "$moved_probe"
penmark="$work/moved/usr/bin/penmark"
cd "$work/empty" || exit 1
export QT_QPA_PLATFORM=offscreen

"$moved_probe" >"$work/probe.log" 2>"$work/probe.err" || failed "the probe did not run"
cat "$work/probe.log"
grep -qx "desktop-file: $id" "$work/probe.log" || failed "the program does not name its desktop file $id"
grep -qx "organization: $id" "$work/probe.log" || failed "the settings are not kept under $id"
grep -qx "sample-picture: $work/moved/usr/share/penmark/demo.jpg" "$work/probe.log" \
    || failed "the sample picture is not found in the moved tree"
grep -qx "sample-complete: yes" "$work/probe.log" || failed "the sample document is not complete"

"$penmark" --version >"$work/version.log" 2>&1 || failed "penmark --version exits non-zero"
grep -qx 'Penmark [0-9][0-9.]*' "$work/version.log" || { cat "$work/version.log"; failed "penmark --version"; }
"$penmark" --help >"$work/help.log" 2>&1 || failed "penmark --help exits non-zero"
grep -q -- '--convert-to' "$work/help.log" || { cat "$work/help.log"; failed "penmark --help does not name --convert-to"; }

# With no display at all the program still answers instead of Qt aborting it.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
status=0
"${no_display[@]}" "$penmark" --no-such-option >"$work/bad.log" 2>&1 || status=$?
[ $status -eq 2 ] && grep -q 'no-such-option' "$work/bad.log" \
    || { cat "$work/bad.log"; failed "an unknown option without a display ends with status $status"; }
status=0
"${no_display[@]}" "$penmark" "$data/rtf/cp1251-richedit-style.rtf" >"$work/nodisplay.log" 2>&1 || status=$?
[ $status -eq 1 ] && grep -q 'DISPLAY' "$work/nodisplay.log" \
    || { cat "$work/nodisplay.log"; failed "opening a file without a display ends with status $status"; }

"$penmark" --convert-to txt --outdir "$work/out" "$data/rtf/cp1251-richedit-style.rtf" >"$work/convert.log" 2>&1 \
    || { cat "$work/convert.log"; failed "penmark --convert-to txt from the moved tree"; }
head -c 20 "$work/out/cp1251-richedit-style.txt" 2>/dev/null | grep -q 'Глава 1\.' \
    || failed "the converted text does not start with the document's first words"

# Under an English locale the moved tree finds its English translation beside its data.
env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 LANGUAGE=en "$penmark" --convert-to docx "$data/rtf/cp1251-richedit-style.rtf" \
    >"$work/english.log" 2>&1
grep -q 'Unknown format “docx”' "$work/english.log" \
    || { cat "$work/english.log"; failed "the moved tree does not speak English under an English locale"; }

[ $fail -eq 0 ] && echo "ok: the installed tree is complete, valid and finds its data when moved"
exit $fail
