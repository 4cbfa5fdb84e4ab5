#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vorla 3D.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [[ -x build/src/ui/vorla3d ]]; then
  exec build/src/ui/vorla3d "$@"
else
  echo "Built everything; the vorla3d program itself is not there yet."
fi
