#!/usr/bin/env bash
# LibreOffice reads back the tables Penmark saves: a Word table with a cell merged
# across, one merged down, borders and shading, and one with a table in a cell, goes
# through penmark --convert-to rtf,
# LibreOffice makes an ODT of Penmark's file, and its content must hold the same.
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$1
data=$2
source "$(dirname "$0")/libreoffice_session.sh"
need_tools unzip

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
exit $fail
