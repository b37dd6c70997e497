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


read_back() {   # the fixture's name; sets content, styles and meta from LibreOffice's reading of Penmark's save
    penmark_convert rtf "$data/rtf/$1.rtf"
    soffice_convert odt "$work/lo" "$work/penmark/$1.rtf"
    content=$(unzip -p "$work/lo/$1.odt" content.xml)
    styles=$(unzip -p "$work/lo/$1.odt" styles.xml)
    meta=$(unzip -p "$work/lo/$1.odt" meta.xml)
}

read_back word-headers-notes
expect_text "Word: header" "$styles" "<style:header>.*Годишен отчет HeaderWord"
expect_text "Word: footer with page fields" "$styles" "<style:footer>.*FooterWord Page .*<text:page-number.*<text:page-count"
expect_text "Word: first footnote" "$content" 'note-class="footnote">.*FootnoteWord бележка\.'
expect_text "Word: endnote" "$content" 'note-class="endnote">.*EndnoteWord\.'
expect_text "Word: second footnote" "$content" 'note-class="footnote">.*SecondNoteWord\.'
expect_text "Word: footnote in its paragraph" "$content" 'BodyFirst текст with a note(</text:span>)?(<text:span[^>]*>)?<text:note '
expect_text "Word: title" "$meta" "<dc:title>Годишен отчет</dc:title>"
expect_text "Word: author" "$meta" "<meta:initial-creator>Ivan Petrov</meta:initial-creator>"

read_back libreoffice-headers-notes
expect_text "LibreOffice: header" "$styles" "<style:header>.*HeadLO горе"
expect_text "LibreOffice: footnote" "$content" 'note-class="footnote">.*NoteLO бележка'
expect_text "LibreOffice: title" "$meta" "<dc:title>Заглавие</dc:title>"

read_back word-kept-pieces
expect_text "bookmark" "$content" '<text:bookmark-start text:name="intro"/>.*Marked text.*<text:bookmark-end text:name="intro"/>'
expect_text "hidden text" "$content" "hidden words"
expect_text "comment" "$content" "<office:annotation.*<dc:creator>John Doe</dc:creator>.*Comment body text</text:p></office:annotation>"

read_back word-text-box
expect_text "text box" "$content" "<draw:text-box[^>]*>.*BoxWordOne inside.*BoxWordTwo.*</draw:text-box>"
expect_text "text after the box" "$content" "after the box\."

read_back word-sections
expect_text "sections: title page" "$styles" 'name="First_20_Page".*<style:header>.*TitleHead.*<style:footer>.*TitleFoot'
expect_text "sections: the first section's header and footer" "$styles" 'name="Standard".*<style:header>.*HeadOne Горе.*<style:footer>.*FootAll'
expect_text "sections: the second section's own header and the first one's footer" "$styles" \
    'name="Converted1".*<style:header>.*HeadTwo втори.*<style:footer>.*FootAll.*name="Converted2"'
expect_text "sections: the third section shows the second one's" "$styles" 'name="Converted2".*HeadTwo втори.*FootAll'
expect_text "sections: the third section numbers its pages from 1" "$content" 'master-page-name="Converted2"><style:paragraph-properties[^>]*style:page-number="1"'
expect_text "sections: the third section's text" "$content" 'SecThreePageTwo text\.'

read_back word-page-numbers
expect_text "page numbers: Roman in the front matter" "$styles" '<style:page-layout-properties [^>]*style:num-format="i"'
expect_text "page numbers: letters in the appendix" "$styles" '<style:page-layout-properties [^>]*style:num-format="A"'
expect_text "page numbers: the chapter from 1" "$content" 'style:page-number="1"'
expect_text "page numbers: the appendix's text" "$content" 'AppendixText'

read_back word-frame
expect_text "frame" "$content" '<draw:frame[^>]*svg:x="1.5in"[^>]*svg:width="3in"[^>]*><draw:text-box[^>]*>.*FrameWordOne inside.*FrameWordTwo still inside.*</draw:text-box></draw:frame>'
expect_text "text after the frame, outside it" "$content" '</draw:frame>(<text:span[^>]*>)?After the frame\.'
expect_text "frame in the header" "$styles" '<style:header>.*<draw:text-box[^>]*>.*HeaderFrameWord dated.*</draw:text-box>'

[ "$fail" -eq 0 ] && echo "LibreOffice finds the headers, footers and notes of Penmark's RTF"
exit "$fail"
