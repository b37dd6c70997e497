#!/usr/bin/env bash
# Whole-process conversion of a LibreOffice document (give the 5.7 MB sample): Penmark to text and
# to RTF beside AbiWord and LibreOffice to text, then Penmark's reading cost at
# 1x, 4x and 16x the body. Medians of several runs (hyperfine when installed).
# Usage: bench/bench_convert.sh [path/to/penmark] [runs] [document]
set -u
penmark=$(realpath "${1:-build/penmark}")
runs=${2:-7}
# Without a document: the project's own 200-paragraph sample.
doc=${3:-$(dirname "$0")/../tests/data/rtf/libreoffice-200-paragraphs.rtf}
[ -f "$doc" ] || { echo "sample $doc is absent: nothing measured"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# seconds NAME COMMAND: the median wall time of the command, in seconds
seconds() {
    local name=$1 command=$2
    if command -v hyperfine >/dev/null; then
        hyperfine --style none --warmup 1 --runs "$runs" --export-json "$work/$name.json" "$command" >/dev/null 2>&1
        python3 -c "import json,sys; print('%.3f' % json.load(open(sys.argv[1]))['results'][0]['median'])" "$work/$name.json"
    else
        for _ in $(seq "$runs"); do
            local start end
            start=$(date +%s.%N); bash -c "$command" >/dev/null 2>&1; end=$(date +%s.%N)
            echo "$end - $start" | bc
        done | median
    fi
}

row() { printf '%-44s %8s s\n' "$1" "$2"; }

echo "document: $doc ($(du -h "$doc" | cut -f1)), $runs runs each, medians"
row "penmark --convert-to txt" "$(seconds p-txt "$penmark --convert-to txt --outdir $work/p $doc")"
row "penmark --convert-to rtf" "$(seconds p-rtf "$penmark --convert-to rtf --outdir $work/p $doc")"
if command -v abiword >/dev/null; then
    row "abiword --to=txt" "$(seconds abi "abiword --to=txt -o $work/abi.txt $doc")"
else
    row "abiword --to=txt" "absent"
fi
if command -v soffice >/dev/null; then
    profile="file://$work/lo-profile"
    soffice -env:UserInstallation="$profile" --headless --convert-to txt --outdir "$work/lo" "$doc" >/dev/null 2>&1
    row "soffice --headless --convert-to txt" \
        "$(runs=3 seconds lo "soffice -env:UserInstallation=$profile --headless --convert-to txt --outdir $work/lo $doc")"
else
    row "soffice --headless --convert-to txt" "absent"
fi

# Bigger documents: the body (everything after the header) repeated inside one root group.
header_end=$(grep -b -o '\\pard' "$doc" | head -1 | cut -d: -f1)
for factor in 1 4 16; do
    big="$work/x$factor.rtf"
    head -c "$header_end" "$doc" >"$big"
    body=$(mktemp -p "$work")
    tail -c +"$((header_end + 1))" "$doc" | sed '$ s/}[[:space:]]*$//' >"$body"
    for _ in $(seq "$factor"); do cat "$body" >>"$big"; done
    echo "}" >>"$big"
    row "penmark to txt, ${factor}x ($(du -h "$big" | cut -f1))" "$(seconds "x$factor" "$penmark --convert-to txt --outdir $work/x $big")"
done
