#!/usr/bin/env bash
# LibreOffice as the reference reader of tab stops: Penmark opens a file as Word
# writes it (styles with stops, a paragraph whose own stops replace its style's, an
# empty header, a footer, a note, the cells of a table, every kind and leader) and
# one as TextEdit writes it (marks that state "\b0" or "\cf0", paragraphs that state
# "\ql" or not), and saves them; LibreOffice must read the same stops from Penmark's
# file as from the original, kind, leader and place, in as many paragraph styles.
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$1
data=$2
source "$(dirname "$0")/libreoffice_session.sh"
need_tools unzip

# Every list of stops LibreOffice keeps in its paragraph styles, one a line, sorted.
stop_lists() {
    grep -o '<style:tab-stops>.*</style:tab-stops>' "$1" | sed 's/<\/style:tab-stops>/&\n/g' \
        | grep -o '<style:tab-stops>.*' | sort
}

for sample in "$data/rtf/textedit-tab-stops.rtf" "$data/rtf/word-tab-stops.rtf"; do
    name=$(basename "$sample" .rtf)
    soffice_convert odt "$work/original" "$sample"
    unzip -p "$work/original/$name.odt" content.xml styles.xml >"$work/original.xml"
    read_penmark_save "$sample"
    if ! diff <(stop_lists "$work/original.xml") <(stop_lists "$work/odt.xml") >"$work/stops.diff"; then
        echo "FAIL: LibreOffice reads other stops from Penmark's $name (<: the original's, >: Penmark's):"
        cat "$work/stops.diff"
        fail=1
    fi
done
# The Word file's, one by one.
expect_in_odt "the empty header's own stops" \
    'style:name="MP[0-9]+"[^>]*><style:paragraph-properties[^>]*><style:tab-stops><style:tab-stop style:position="3\.25in" style:type="center"/>'
expect_in_odt "own stops without the style's" \
    '<style:tab-stops><style:tab-stop style:position="1\.389in"/><style:tab-stop style:position="2\.0835in" style:type="right" style:leader-style="solid" style:leader-text="-"/></style:tab-stops>'
expect_in_odt "a decimal stop in a cell" 'style:position="0\.6945in" style:type="char" style:char="\."'
expect_in_odt "a stop in the last cell of a row" 'style:position="2\.778in" style:type="right"'
expect_in_odt "a note's own stop" 'style:position="3\.472in" style:type="right"'
expect_in_odt "the style's dot leader" 'style:position="6\.4929in" style:type="right" style:leader-style="dotted"'

[ "$fail" -eq 0 ] && echo "LibreOffice reads Penmark's tab stops as the original's"
exit "$fail"
