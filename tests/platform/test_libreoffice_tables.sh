#!/usr/bin/env bash
# LibreOffice reads back the tables Penmark saves: a Word table with a cell merged
# across, one merged down, borders and shading, and one with a table in a cell, goes
# through penmark --convert-to rtf,
# LibreOffice makes an ODT of Penmark's file, and its content must hold the same.
# Then both programs make a PDF of tables as Word writes them (a table opening the
# document, rows at least and exactly so tall, Word's cell padding, a blank line
# between tables, the space around them, a table in a cell after its first paragraph),
# and page 1 must hold each word where LibreOffice puts it.
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$1
data=$2
source "$(dirname "$0")/libreoffice_session.sh"
need_tools unzip pdftotext

penmark_convert rtf "$data/rtf/tables-word.rtf"
soffice_convert odt "$work/lo" "$work/penmark/tables-word.rtf"
unzip -p "$work/lo/tables-word.odt" content.xml >"$work/content.xml" || { echo "no ODT content"; exit 1; }

fail=0
count() {    # description, pattern, expected count
    local n
    n=$(grep -Eo -- "$2" "$work/content.xml" | wc -l)
    if [ "$n" -ne "$3" ]; then
        echo "FAIL: $1: $n instead of $3"
        fail=1
    fi
}
count "two tables and the one inside a cell" "<table:table " 3
count "the nested table's cells" "Вложена [12]" 2
count "a cell merged across two columns" 'table:number-columns-spanned="2"' 1
count "a cell merged down two rows" 'table:number-rows-spanned="2"' 1
count "the merged cell's text once" "Обединена" 1
count "the other cells' text" "Лява|Дясна|Висока" 3
count "shading" 'fo:background-color="#d9d9d9"' 1
if ! grep -Eq 'fo:border(-top)?="0\.5pt solid #000000"' "$work/content.xml"; then
    echo "FAIL: the cells' half-point borders"
    fail=1
fi

layout="$data/rtf/tables-layout.rtf"
QT_QPA_PLATFORM=offscreen "$penmark" --convert-to pdf --outdir "$work/penmark" "$layout" \
    || { echo "penmark could not make a PDF"; exit 1; }
soffice_convert pdf "$work/lo" "$layout"
# Each word of the page once, with its place: "word x y", sorted by the word.
words() { pdftotext -bbox -f 1 -l 1 "$1" - | sed -n 's/.*xMin="\([0-9.]*\)" yMin="\([0-9.]*\)".*>\(.*\)<\/word>/\3 \1 \2/p' | sort; }
words "$work/penmark/tables-layout.pdf" >"$work/ours"
words "$work/lo/tables-layout.pdf" >"$work/theirs"
[ "$(wc -l <"$work/ours")" -eq "$(wc -l <"$work/theirs")" ] || { echo "FAIL: page 1 holds other words"; fail=1; }
# Across, LibreOffice starts a cell's text at the cell's edge less \trgaph, Word (and
# Penmark) at the edge itself: 108 twips are 5.4 points.
if ! join "$work/ours" "$work/theirs" | awk '
    function abs(v) { return v < 0 ? -v : v }
    abs($2 - $4) > 7 || abs($3 - $5) > 3 { print "FAIL: " $1 " stands at " $2 "," $3 " in Penmark, " $4 "," $5 " in LibreOffice"; bad = 1 }
    END { exit bad }'; then
    fail=1
fi
exit $fail
