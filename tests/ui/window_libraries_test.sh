#!/bin/bash
# vorla3d needs none of the libraries its modules bring (codecs, lib3MF,
# cairo, Regina, FLINT), and each module loads on its own.
#   window_libraries_test.sh VORLA3D MODULE_DIR
set -euo pipefail
program=$1 modules=$2
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
status=0
for library in libavcodec libavformat libswscale lib3MF libcairo libregina libflint libgmp; do
  if grep -q "^$library" <<<"$needed"; then
    echo "vorla3d needs $library at start" >&2
    status=1
  fi
done
for module in vorla3d-video vorla3d-models vorla3d-diagrams vorla3d-knots; do
  file=$modules/$module.so
  if unresolved=$(ldd -r "$file" 2>&1 | grep -E 'undefined symbol|not found'); then
    echo "$file: $unresolved" >&2
    status=1
  fi
  if ! nm -D --defined-only "$file" | grep -q " T ${module//-/_}_module$"; then
    echo "$file does not export ${module//-/_}_module" >&2
    status=1
  fi
done
exit $status
