#!/usr/bin/env bash
# LibreOffice as the reference reader of fields: Penmark opens a file with the
# fields Word writes (a table of contents of links and page references, page
# number and count, a date with its picture, a cross-reference, a link with a
# tip, form fields, a field Penmark does not know) and saves it; LibreOffice
# must find every field in Penmark's file as it finds it in the original.
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$1
data=$2
source "$(dirname "$0")/libreoffice_session.sh"
need_tools unzip


penmark_convert rtf "$data/rtf/word-fields.rtf"
soffice_convert odt "$work/lo" "$work/penmark/word-fields.rtf"
content=$(unzip -p "$work/lo/word-fields.odt" content.xml)

expect_text "table of contents" "$content" '<text:table-of-content .*TocFirst въведение<text:tab/>2</text:a>.*TocSecond<text:tab/>2</text:a>.*</text:table-of-content>'
expect_text "entries link to their headings" "$content" 'xlink:href="#_Toc100"[^>]*>TocFirst'
expect_text "page number" "$content" 'PageLine .*<text:page-number[^>]*>[^<]*</text:page-number>'
expect_text "page count" "$content" ' of .*<text:page-count>2</text:page-count>'
expect_text "date with its picture" "$content" 'DateLine .*<text:date [^>]*>[0-9]{2}\.[0-9]{2}\.[0-9]{4}</text:date>'
expect_text "cross-reference" "$content" 'RefLine .*<text:bookmark-ref text:reference-format="text" text:ref-name="_Toc101">'
expect_text "link with its tip" "$content" '<text:a [^>]*xlink:href="https://example.org/"[^>]*office:target-frame-name="Example site"'
expect_text "text form field" "$content" '<field:fieldmark-start text:name="Name1" field:type="vnd.oasis.opendocument.field.FORMTEXT"/><field:fieldmark-separator/>(<text:span[^>]*>)?Ivan'
expect_text "check box, checked" "$content" 'field:type="vnd.oasis.opendocument.field.FORMCHECKBOX"><field:param field:name="Checkbox_Checked" field:value="true"/>'
expect_text "the bookmark the references point to, around its heading" "$content" '<text:bookmark-start text:name="_Toc101"/>TocSecond<text:bookmark-end text:name="_Toc101"/>'
expect_text "a field Penmark does not know" "$content" '<text:user-defined [^>]*text:name="Department"[^>]*>Sales</text:user-defined>'

[ "$fail" -eq 0 ] && echo "LibreOffice finds every field of Penmark's RTF"
exit "$fail"
