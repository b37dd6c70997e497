#!/usr/bin/env bash
# A document (give the 5.7 MB sample) to PDF, whole process, Penmark beside AbiWord and LibreOffice
# where they are installed. Medians of several runs; the page counts come from pdfinfo.
# Usage: bench/bench_print_pdf.sh [path/to/penmark] [runs] [document]
# Beside the program, bench_print --pdf-only (from the same build folder) times the
# same conversion in a process of its own, for builds whose program cannot write PDF yet.
set -u
penmark=${1:-build/penmark}
runs=${2:-5}
# Without a document: the project's own 200-paragraph sample.
doc=${3:-$(dirname "$0")/../tests/data/rtf/libreoffice-200-paragraphs.rtf}
[ -f "$doc" ] || { echo "sample $doc is absent: nothing measured"; exit 0; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
stem=$(basename "${doc%.*}")

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# measure NAME COMMAND...: runs the command, which must leave $out/NAME/$stem.pdf
measure() {
    local name=$1; shift
    local times=() start end
    mkdir -p "$out/$name"
    for _ in $(seq "$runs"); do
        rm -f "$out/$name/$stem.pdf"
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        if [ ! -s "$out/$name/$stem.pdf" ]; then
            echo "$name: no PDF written"
            return
        fi
        times+=($(( (end - start) / 1000000 )))
    done
    local pages
    pages=$(pdfinfo "$out/$name/$stem.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
    echo "$name: median $(printf '%s\n' "${times[@]}" | median) ms over $runs runs, $pages pages"
}

export QT_QPA_PLATFORM=offscreen
if [ -x "$penmark" ]; then
    measure penmark "$penmark" --convert-to pdf --outdir "$out/penmark" "$doc"
else
    echo "penmark: $penmark not found"
fi
bench_print=$(dirname "$penmark")/bench/bench_print
if [ -x "$bench_print" ]; then
    measure bench_print "$bench_print" --pdf-only "$doc" "$out/bench_print/$stem.pdf"
fi
if command -v abiword >/dev/null; then
    measure abiword abiword --to=pdf --to-name="$out/abiword/$stem.pdf" "$doc"
else
    echo "abiword: not installed"
fi
if command -v soffice >/dev/null; then
    profile="file://$out/lo-profile"
    measure soffice soffice -env:UserInstallation="$profile" --headless --convert-to pdf --outdir "$out/soffice" "$doc"
else
    echo "soffice: not installed"
fi
