#!/usr/bin/env bash
# LibreOffice as the reference reader of lists: Penmark opens a list of levels
# numbered "1.", "1.1.", "a)" and a list in a table cell, as Word writes them, and
# saves it (penmark --convert-to rtf); LibreOffice must read Penmark's file into the
# same nested list with the same numbering, the list in the cell, and the leader.
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$1
data=$2
source "$(dirname "$0")/libreoffice_session.sh"
need_tools unzip
sample="$data/rtf/word-lists.rtf"

read_penmark_save "$sample"
item() { echo "<text:list-item><text:p[^>]*>(<text:span[^>]*>)?$1"; }
expect_in_odt "the inner item nested in the top one" "$(item 'Top item').*<text:list>$(item 'Inner item')"
expect_in_odt "the lettered item nested in the inner one" "$(item 'Inner item').*<text:list>$(item 'Lettered item')"
expect_in_odt "the second level shows both numbers" 'text:level="2"[^>]*style:num-suffix="\."[^>]*style:num-format="1"[^>]*text:display-levels="2"'
expect_in_odt "the third level is lettered" 'text:level="3"[^>]*style:num-suffix="\)"[^>]*style:num-format="a"'
expect_in_odt "the list in the cell" "<table:table-cell[^>]*><text:list[^>]*>$(item 'In a cell')"
expect_in_odt "the leader" 'style:type="right" style:leader-style="dotted"'

[ "$fail" -eq 0 ] && echo "LibreOffice reads Penmark's lists as written"
exit "$fail"
