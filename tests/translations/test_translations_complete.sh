#!/usr/bin/env bash
# Every text the sources give Qt's translation has its English in translations/penmark_en.ts:
# lupdate reads the sources again into a copy of the .ts, and no entry may be left unfinished.
# A text added without its English fails here, with the text named, even where no window test
# reaches it. Arguments: the penmark binary, the test data folder (unused). Exit 77 skips.
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
tools=/usr/lib/qt6/bin
[ -x "$tools/lupdate" ] || { echo "SKIP: lupdate (Debian package qt6-l10n-tools) is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top/translations/penmark_en.ts" "$work/penmark_en.ts"
"$tools/lupdate" -silent -locations none -no-obsolete -source-language bg_BG -target-language en \
    "$top/src" -ts "$work/penmark_en.ts" >"$work/lupdate.log" 2>&1 \
    || { cat "$work/lupdate.log"; echo "FAIL: lupdate"; exit 1; }
if grep -q 'type="unfinished"' "$work/penmark_en.ts"; then
    echo "FAIL: texts without their English (cmake --build build --target update_translations, then translate):"
    grep -B1 'type="unfinished"' "$work/penmark_en.ts" | grep '<source>'
    exit 1
fi
echo "ok: every text has its English"
