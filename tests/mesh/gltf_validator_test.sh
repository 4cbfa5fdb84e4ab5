#!/usr/bin/env bash
# vorla3d-cli's glTF models (.glb and .gltf) through the Khronos glTF
# validator: no errors, no warnings, 80 mm across in metres, with colours.
# Skipped (exit 77) where Node.js or the validator is missing; the install
# script puts the validator in .tools/ beside the sources.
set -euo pipefail
source_dir=$1 cli=$2
validator="$source_dir/.tools/node_modules/gltf-validator"
if ! command -v node >/dev/null || [[ ! -d $validator ]]; then
  echo "skipped: needs node and $validator (bash scripts/install-deps.sh)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for model in knot.glb knot.gltf; do
  "$cli" mesh --frequency 3,2,7 --phase 40.107,11.459,0 --size-mm 80 --start-colour '#ff0000' \
    --mid-colour '#0000ff' -o "$work/$model"
done
# The centre line as well, in both forms (an open curve has no model).
"$cli" mesh --frequency 3,2,7 --phase 40.107,11.459,0 --gltf-line -o "$work/line.glb"
"$cli" mesh --frequency 3,4,7 --phase 12,39,0 --gltf-line -o "$work/line.gltf"
failed=0
while read -r file errors warnings extent colours; do
  echo "$file: $errors errors, $warnings warnings, $extent m across, $colours"
  if [[ $errors != 0 || $warnings != 0 || $colours != colours ]] ||
    ! awk -v e="$extent" 'BEGIN { exit !(e > 0.0799 && e < 0.0801) }'; then
    failed=1
  fi
done < <(node "$source_dir/tests/mesh/validate_gltf.js" "$validator" "$work/knot.glb" "$work/knot.gltf")
# The line files: clean, and with a line primitive beside the tube.
while read -r file errors warnings extent colours; do
  echo "$file: $errors errors, $warnings warnings, $extent m across, $colours"
  [[ $errors == 0 && $warnings == 0 ]] || failed=1
done < <(node "$source_dir/tests/mesh/validate_gltf.js" "$validator" "$work/line.glb" "$work/line.gltf")
for file in "$work/line.glb" "$work/line.gltf"; do
  if ! grep -aqE '"mode" *: *[23]' "$file"; then
    echo "$file: no line primitive"
    failed=1
  fi
done
exit $failed
