#!/usr/bin/env bash
# LibreOffice as the reference reader of right-to-left paragraphs: Penmark opens
# Hebrew as Word writes it and saves it (penmark --convert-to rtf); LibreOffice reads
# the original and Penmark's file into ODT, and each paragraph must come out with
# the same direction, alignment and indents from both.
# Arguments: the penmark binary, the test data folder. Exit 77 skips.
set -u
penmark=$1
data=$2
source "$(dirname "$0")/libreoffice_session.sh"
need_tools unzip
sample="$data/rtf/word-right-to-left.rtf"

penmark_convert rtf "$sample"
mkdir -p "$work/original"
soffice_convert odt "$work/original" "$sample"
soffice_convert odt "$work/lo" "$work/penmark/word-right-to-left.rtf"

# One line a paragraph: its style's direction, alignment and indents, then its first words.
paragraphs() {
    unzip -p "$1" content.xml | sed 's/</\n</g' | awk '
        function attr(name, otherwise) { return match($0, name "=\"[^\"]*\"") ? substr($0, RSTART, RLENGTH) : otherwise }
        /^<style:style / { style = attr("style:name") }
        # Left to right and the start are what a paragraph that names neither gets.
        BEGIN { plain = "style:writing-mode=\"lr-tb\" fo:text-align=\"start\"   " }
        /^<style:paragraph-properties/ {
            props[style] = attr("style:writing-mode", "style:writing-mode=\"lr-tb\"") " " \
                           attr("fo:text-align", "fo:text-align=\"start\"") " " attr("fo:margin-left") " " \
                           attr("fo:margin-right") " " attr("fo:text-indent")
        }
        /^<text:p / { sub(/text:style-name/, "style:name"); current = attr("style:name") in props ? props[attr("style:name")] : plain; inside = 1; next }
        inside && /^<\/text:p/ { inside = 0 }
        inside { text = $0; sub(/^<[^>]*>/, "", text); if (text != "") { print current " | " substr(text, 1, 12); inside = 0 } }'
}
paragraphs "$work/original/word-right-to-left.odt" >"$work/theirs"
paragraphs "$work/lo/word-right-to-left.odt" >"$work/ours"
if [ "$(wc -l <"$work/theirs")" -lt 7 ]; then
    echo "FAIL: LibreOffice read $(wc -l <"$work/theirs") paragraphs from the original"
    exit 1
fi
if ! diff "$work/theirs" "$work/ours"; then
    echo "FAIL: LibreOffice reads Penmark's paragraphs otherwise (< the original, > Penmark's file)"
    exit 1
fi
echo "LibreOffice reads Penmark's right-to-left paragraphs as written"
