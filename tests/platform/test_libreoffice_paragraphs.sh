#!/usr/bin/env bash
# LibreOffice as the reference reader of paragraphs and the page: Penmark opens a
# file as Word writes it and saves it (penmark --convert-to rtf); LibreOffice reads
# Penmark's file into ODT, whose tab stops, spacing, lists and page setup must be
# the original's. Then both programs make a PDF of the original and page 1 must hold
# the same words at the same places (pdftotext -bbox, within 3 points).
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$1
data=$2
source "$(dirname "$0")/libreoffice_session.sh"
need_tools unzip pdftotext
sample="$data/rtf/word-paragraphs.rtf"

read_penmark_save "$sample"
expect_in_odt "letter paper" 'fo:page-width="8.5in"[^>]*fo:page-height="11in"'
expect_in_odt "left margin of 1.25 in" 'fo:margin-left="1.25in"'
expect_in_odt "bottom margin of 0.75 in" 'fo:margin-bottom="0.75in"'
expect_in_odt "right tab with dot leader" 'style:position="6\.24[0-9]*in" style:type="right" style:leader-style="dotted"'
expect_in_odt "centre tab" 'style:position="3in" style:type="center"'
expect_in_odt "decimal tab" 'style:position="5in" style:type="char" style:char="\."'
expect_in_odt "hanging indent" 'fo:margin-left="0.5in"[^>]*fo:text-indent="-0.25in"'
expect_in_odt "one and a half lines" 'fo:line-height="150%"'
expect_in_odt "exactly 16 points" 'fo:line-height="0\.222[0-9]*in"'
expect_in_odt "space before and after" 'fo:margin-top="0\.083[0-9]*in" fo:margin-bottom="0\.166[0-9]*in"'
expect_in_odt "the empty paragraph's 8 points" 'fo:font-size="8pt"'
expect_in_odt "capitals" 'fo:text-transform="uppercase"'
expect_in_odt "small capitals" 'fo:font-variant="small-caps"'
expect_in_odt "letter spacing" 'fo:letter-spacing="0.0417in"'
expect_in_odt "keep with next" 'fo:keep-with-next="always"'
expect_in_odt "a box" 'fo:border="[^"]*solid #000000"'
expect_in_odt "shading" 'fo:background-color="#ffff00"'
expect_in_odt "a numbered list" '<text:list [^>]*><text:list-item><text:p[^>]*>(<text:span[^>]*>)?First numbered item(</text:span>)?</text:p></text:list-item><text:list-item><text:p[^>]*>(<text:span[^>]*>)?Second numbered item'
expect_in_odt "its numbers" 'style:num-suffix="\." style:num-format="1"'
expect_in_odt "a bulleted list" 'text:bullet-char="•"'
expect_in_odt "default tab stops of 708 twips" 'style:tab-stop-distance="0.4917in"'

# Page 1 of the original in both programs: the same words at the same places. pdftotext
# joins LibreOffice's leader dots to the words beside them, where Penmark's stand as a
# word of their own (tests/print/tst_page_tab_marks.cpp places them), and Qt measures
# small capitals wrongly on a printer's resolution.
mkdir -p "$work/plain"
sed 's/\\tldot//g; s/\\scaps//g' "$sample" >"$work/plain/word-paragraphs.rtf"
sample="$work/plain/word-paragraphs.rtf"
QT_QPA_PLATFORM=offscreen "$penmark" --convert-to pdf --outdir "$work/penmark" "$sample" \
    || { echo "penmark could not make a PDF"; exit 1; }
soffice_convert pdf "$work/lo" "$sample"
same_page1_words "$work/penmark/word-paragraphs.pdf" "$work/lo/word-paragraphs.pdf" || fail=1

[ "$fail" -eq 0 ] && echo "LibreOffice reads Penmark's paragraphs and page as written"
exit "$fail"
