# Sourced by the tests that let LibreOffice read what Penmark writes: a scratch
# folder (removed on exit) with a LibreOffice profile of its own, so that tests
# running at the same time do not share one; a skip (77) without soffice.
#   source libreoffice_session.sh
#   need_tools TOOL...                   skips (77) unless every tool is installed
#   penmark_convert FORMAT FILE          Penmark's conversion into $work/penmark
#   soffice_convert FORMAT FOLDER FILE   LibreOffice's conversion into FOLDER
#   read_penmark_save FILE               Penmark saves FILE as RTF, LibreOffice reads that into ODT:
#                                        its content and styles in $work/odt.xml
#   expect_in_odt DESCRIPTION REGEX      a FAIL line and fail=1 unless $work/odt.xml matches
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
    done
}
need_tools soffice

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
profile="file://$work/profile"

penmark_convert() {
    QT_QPA_PLATFORM=offscreen "$penmark" --convert-to "$1" --outdir "$work/penmark" "$2" \
        || { echo "penmark could not convert $2"; exit 1; }
}

soffice_convert() {
    soffice -env:UserInstallation="$profile" --headless --convert-to "$1" --outdir "$2" "$3" >"$work/soffice.log" 2>&1 \
        || { cat "$work/soffice.log"; echo "LibreOffice could not convert $3"; exit 1; }
}

read_penmark_save() {
    local name
    name=$(basename "$1" .rtf)
    penmark_convert rtf "$1"
    soffice_convert odt "$work/lo" "$work/penmark/$name.rtf"
    unzip -p "$work/lo/$name.odt" content.xml styles.xml >"$work/odt.xml"
}

fail=0
expect_in_odt() {
    if ! grep -Eq -- "$2" "$work/odt.xml"; then
        echo "FAIL: $1"
        fail=1
    fi
}
