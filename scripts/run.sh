#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, no benchmarks:
# the test command builds those) and starts Vorla 3D. Arguments go to vorla3d.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build_type=${BUILD_TYPE:-RelWithDebInfo}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build build --parallel "$(nproc)" --target vorla3d vorla3d-cli vorla3d-cli-knot vorla3d-cli-tools vorla3d-cli-video
exec build/src/ui/vorla3d "$@"
