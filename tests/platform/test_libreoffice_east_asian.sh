#!/usr/bin/env bash
# LibreOffice as the reference for East Asian text on paper: Japanese, Korean and
# Chinese lines as Word writes them (in their code pages, among Latin words) make
# a PDF in both programs, and page 1 must hold the same words at the same places.
# Where no East Asian font is installed both draw boxes, and Penmark's keep their text.
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$1
data=$2
source "$(dirname "$0")/libreoffice_session.sh"
need_tools pdftotext
sample="$data/rtf/word-east-asian.rtf"

penmark_convert pdf "$sample"
soffice_convert pdf "$work/lo" "$sample"
same_page1_words "$work/penmark/word-east-asian.pdf" "$work/lo/word-east-asian.pdf" || exit 1
echo "Penmark lays East Asian lines out as LibreOffice does"
