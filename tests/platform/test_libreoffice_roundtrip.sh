#!/usr/bin/env bash
# LibreOffice as the reference reader: Penmark writes RTF (penmark --convert-to
# rtf), LibreOffice converts it to HTML and to text, and the text, formats,
# pictures and table must all be there.
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$1
data=$2
source "$(dirname "$0")/libreoffice_session.sh"

penmark_convert rtf "$data/rtf/libreoffice-features.rtf"
rtf="$work/penmark/libreoffice-features.rtf"
for format in html "txt:Text (encoded):UTF8"; do
    soffice_convert "$format" "$work/lo" "$rtf"
done
html="$work/lo/libreoffice-features.html"
text="$work/lo/libreoffice-features.txt"

fail=0
expect() {   # description, file, extended regular expression
    if ! grep -Eq -- "$3" "$2"; then
        echo "FAIL: $1"
        fail=1
    fi
}
count() {    # description, file, pattern, expected count
    local n
    n=$(grep -Eo -- "$3" "$2" | wc -l)
    if [ "$n" -ne "$4" ]; then
        echo "FAIL: $1: $n instead of $4"
        fail=1
    fi
}

expect "text outside Windows-1251" "$text" "€ „кавички“ — тире № 5 © ½ ∑ 日本語 العربية"
expect "first paragraph" "$text" "Отстъп отляво два сантиметра: удебелен, курсив, подчертан, зачертан\."
expect "table cells" "$text" "Клетка 4"
expect "bold" "$html" "<b>удебелен"
expect "italic" "$html" "<i>курсив"
expect "underline" "$html" "<u>подчертан"
expect "strike-through" "$html" "<strike>"
expect "red colour" "$html" 'color="#ff0000"'
expect "centred" "$html" 'align="center"'
expect "right aligned" "$html" 'align="right"'
expect "font name" "$html" 'face="Courier New'
expect "left indent of 2 cm" "$html" "margin-left: 0.79in"
expect "hanging indent of 1 cm" "$html" "text-indent: -0.39in"
expect "20 point heading" "$html" "font-size: 20pt"
expect "a table" "$html" "<table"
count "cells" "$text" "Клетка [1-4]" 4
count "pictures" "$html" "<img " 2
expect "PNG picture at 240x120" "$html" '<img src="[^"]*\.png"[^>]*width="240" height="120"'
expect "JPEG picture at 120x60" "$html" '<img src="[^"]*\.jpg"[^>]*width="120" height="60"'

# Windows-1251 text written as \'hh: LibreOffice reads the same text Penmark does.
penmark_convert rtf "$data/rtf/cp1251-richedit-style.rtf"
penmark_convert txt "$data/rtf/cp1251-richedit-style.rtf"
soffice_convert "txt:Text (encoded):UTF8" "$work/lo" "$work/penmark/cp1251-richedit-style.rtf"
normalise() { { sed '1s/^\xEF\xBB\xBF//' "$1"; echo; } | tr -s ' \r\n' '\n\n\n' | sed '/^$/d'; }
if ! diff <(normalise "$work/penmark/cp1251-richedit-style.txt") <(normalise "$work/lo/cp1251-richedit-style.txt") >"$work/diff"; then
    echo "FAIL: LibreOffice reads other text from Penmark's Windows-1251 RTF:"
    head -5 "$work/diff"
    fail=1
fi

# Sizes between half points (the usual 14.25): LibreOffice takes the nearest half point,
# halves to the even one, and never shows Penmark's exact size as text. A flat ODT
# keeps the sizes LibreOffice read without rounding them to whole points.
penmark_convert rtf "$data/rtf/penmark-font-sizes.rtf"
soffice_convert fodt "$work/lo" "$work/penmark/penmark-font-sizes.rtf"
fodt="$work/lo/penmark-font-sizes.fodt"
size_of() {   # the font size LibreOffice gives the text that starts with $1
    local style
    style=$(grep -o "<text:span text:style-name=\"[^\"]*\">$1" "$fodt" | head -1 | sed 's/.*style-name="\([^"]*\)".*/\1/')
    [ -n "$style" ] || return
    sed -n "/<style:style style:name=\"$style\"/,/<\/style:style>/p" "$fodt" | grep -o 'fo:font-size="[^"]*"' | head -1 \
        | cut -d'"' -f2
}
expect_size() {   # text, size
    local got
    got=$(size_of "$1")
    if [ "$got" != "$2" ]; then
        echo "FAIL: LibreOffice reads \"$1\" at ${got:-no size} instead of $2"
        fail=1
    fi
}
expect_size "Обикновен размер 14,25" 14pt
expect_size "Дребен размер 10,3" 10.5pt
expect_size "Бележка 7,75" 8pt
expect_size "Цял размер 12" 12pt
expect_size "Заглавие 20" 20pt
if grep -q "penmarkfs\|14\.25\|10\.3\b" "$fodt"; then
    echo "FAIL: LibreOffice shows Penmark's exact sizes"
    fail=1
fi

[ "$fail" -eq 0 ] && echo "LibreOffice reads Penmark's RTF as written"
exit "$fail"
