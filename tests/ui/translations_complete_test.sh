#!/usr/bin/env bash
# Usage: translations_complete_test.sh LUPDATE SOURCE_DIR SOURCE...
# Runs lupdate over the translated sources into a copy of the German
# translation and fails when it finds a text the translation lacks, or one
# left unfinished.
set -euo pipefail
lupdate=$1
root=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/src/ui/translations/vorla3d_de.ts" "$work/"
report=$("$lupdate" -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=Phrase \
  -I "$root/src" -I "$root/src/ui" "$@" -ts "$work/vorla3d_de.ts" 2>&1)
found=$(grep -o 'Found [0-9]* source text(s) ([0-9]* new' <<<"$report" || true)
echo "$found"
if [[ -z $found || $found != *"(0 new" ]]; then
  echo "FAIL: texts without a German translation (run the update_translations target"
  echo "and translate them in src/ui/translations/vorla3d_de.ts):"
  diff <(grep -o '<source>.*' "$root/src/ui/translations/vorla3d_de.ts") \
       <(grep -o '<source>.*' "$work/vorla3d_de.ts") || true
  exit 1
fi
if grep -q 'type="unfinished"' "$work/vorla3d_de.ts"; then
  echo "FAIL: unfinished German translations:"
  grep -B2 'type="unfinished"' "$work/vorla3d_de.ts" | grep '<source>'
  exit 1
fi
echo "every text has its German translation"
