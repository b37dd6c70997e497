# Sourced by the tests that let LibreOffice read what Penmark writes: a scratch
# folder (removed on exit) with a LibreOffice profile of its own, so that tests
# running at the same time do not share one; a skip (77) without soffice.
#   source libreoffice_session.sh
#   need_tools TOOL...                   skips (77) unless every tool is installed
#   penmark_convert FORMAT FILE          Penmark's conversion into $work/penmark
#   soffice_convert FORMAT FOLDER FILE   LibreOffice's conversion into FOLDER
#   read_penmark_save FILE               Penmark saves FILE as RTF, LibreOffice reads that into ODT:
#                                        its content and styles in $work/odt.xml
#   expect_text DESCRIPTION TEXT REGEX   a FAIL line and fail=1 unless TEXT matches
#   expect_in_odt DESCRIPTION REGEX      the same for $work/odt.xml
#   same_page1_words OURS.pdf THEIRS.pdf the same words at the same places on page 1
#                                        (pdftotext -bbox, within 3 points); says what differs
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
expect_text() {
    if ! grep -Eq -- "$3" <<<"$2"; then
        echo "FAIL: $1"
        fail=1
    fi
}
expect_in_odt() {
    expect_text "$1" "$(cat "$work/odt.xml")" "$2"
}

page1_words() { pdftotext -bbox -f 1 -l 1 "$1" - | sed -n 's/.*xMin="\([0-9.]*\)" yMin="\([0-9.]*\)".*>\(.*\)<\/word>/\3 \1 \2/p'; }

same_page1_words() {
    page1_words "$1" >"$work/ours.words"
    page1_words "$2" >"$work/theirs.words"
    local same=0
    paste -d' ' "$work/ours.words" "$work/theirs.words" | awk '
        function abs(v) { return v < 0 ? -v : v }
        $1 != $4 { print "FAIL: word " NR " is " $1 " in Penmark, " $4 " in LibreOffice"; bad = 1; exit }
        abs($2 - $5) > 3 || abs($3 - $6) > 3 { print "FAIL: " $1 " stands at " $2 "," $3 " in Penmark, " $5 "," $6 " in LibreOffice"; bad = 1 }
        END { exit bad }' || same=1
    if [ "$(wc -l <"$work/ours.words")" -ne "$(wc -l <"$work/theirs.words")" ]; then
        echo "FAIL: page 1 holds other words"
        same=1
    fi
    return "$same"
}
