#!/usr/bin/env bash
# LibreOffice as the reference reader of what a document holds beside its body:
# Penmark opens a file written by Word or by LibreOffice and saves it (penmark
# --convert-to rtf); LibreOffice reads Penmark's file, and the headers, footers,
# footnotes, endnotes, page fields, the document's title, bookmarks, hidden text,
# comments, text boxes and frames must all be in their places.
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$1
data=$2
source "$(dirname "$0")/libreoffice_session.sh"
need_tools unzip

fail=0
expect() {   # description, text, extended regular expression
    if ! grep -Eq -- "$3" <<<"$2"; then
        echo "FAIL: $1"
        fail=1
    fi
}

read_back() {   # the fixture's name; sets content, styles and meta from LibreOffice's reading of Penmark's save
    penmark_convert rtf "$data/rtf/$1.rtf"
    soffice_convert odt "$work/lo" "$work/penmark/$1.rtf"
    content=$(unzip -p "$work/lo/$1.odt" content.xml)
    styles=$(unzip -p "$work/lo/$1.odt" styles.xml)
    meta=$(unzip -p "$work/lo/$1.odt" meta.xml)
}

read_back word-headers-notes
expect "Word: header" "$styles" "<style:header>.*Годишен отчет HeaderWord"
expect "Word: footer with page fields" "$styles" "<style:footer>.*FooterWord Page .*<text:page-number.*<text:page-count"
expect "Word: first footnote" "$content" 'note-class="footnote">.*FootnoteWord бележка\.'
expect "Word: endnote" "$content" 'note-class="endnote">.*EndnoteWord\.'
expect "Word: second footnote" "$content" 'note-class="footnote">.*SecondNoteWord\.'
expect "Word: footnote in its paragraph" "$content" 'BodyFirst текст with a note(</text:span>)?(<text:span[^>]*>)?<text:note '
expect "Word: title" "$meta" "<dc:title>Годишен отчет</dc:title>"
expect "Word: author" "$meta" "<meta:initial-creator>Ivan Petrov</meta:initial-creator>"

read_back libreoffice-headers-notes
expect "LibreOffice: header" "$styles" "<style:header>.*HeadLO горе"
expect "LibreOffice: footnote" "$content" 'note-class="footnote">.*NoteLO бележка'
expect "LibreOffice: title" "$meta" "<dc:title>Заглавие</dc:title>"

read_back word-kept-pieces
expect "bookmark" "$content" '<text:bookmark-start text:name="intro"/>.*Marked text.*<text:bookmark-end text:name="intro"/>'
expect "hidden text" "$content" "hidden words"
expect "comment" "$content" "<office:annotation.*<dc:creator>John Doe</dc:creator>.*Comment body text</text:p></office:annotation>"

read_back word-text-box
expect "text box" "$content" "<draw:text-box[^>]*>.*BoxWordOne inside.*BoxWordTwo.*</draw:text-box>"
expect "text after the box" "$content" "after the box\."

read_back word-sections
expect "sections: title page" "$styles" 'name="First_20_Page".*<style:header>.*TitleHead.*<style:footer>.*TitleFoot'
expect "sections: the first section's header and footer" "$styles" 'name="Standard".*<style:header>.*HeadOne Горе.*<style:footer>.*FootAll'
expect "sections: the second section's own header and the first one's footer" "$styles" \
    'name="Converted1".*<style:header>.*HeadTwo втори.*<style:footer>.*FootAll.*name="Converted2"'
expect "sections: the third section shows the second one's" "$styles" 'name="Converted2".*HeadTwo втори.*FootAll'
expect "sections: the third section numbers its pages from 1" "$content" 'master-page-name="Converted2"><style:paragraph-properties[^>]*style:page-number="1"'
expect "sections: the third section's text" "$content" 'SecThreePageTwo text\.'

read_back word-page-numbers
expect "page numbers: Roman in the front matter" "$styles" '<style:page-layout-properties [^>]*style:num-format="i"'
expect "page numbers: letters in the appendix" "$styles" '<style:page-layout-properties [^>]*style:num-format="A"'
expect "page numbers: the chapter from 1" "$content" 'style:page-number="1"'
expect "page numbers: the appendix's text" "$content" 'AppendixText'

read_back word-frame
expect "frame" "$content" '<draw:frame[^>]*svg:x="1.5in"[^>]*svg:width="3in"[^>]*><draw:text-box[^>]*>.*FrameWordOne inside.*FrameWordTwo still inside.*</draw:text-box></draw:frame>'
expect "text after the frame, outside it" "$content" '</draw:frame>(<text:span[^>]*>)?After the frame\.'
expect "frame in the header" "$styles" '<style:header>.*<draw:text-box[^>]*>.*HeaderFrameWord dated.*</draw:text-box>'

[ "$fail" -eq 0 ] && echo "LibreOffice finds the headers, footers and notes of Penmark's RTF"
exit "$fail"
