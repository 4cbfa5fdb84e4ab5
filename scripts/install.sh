#!/usr/bin/env bash
# Builds a Release of the programs alone into build-release/ and installs it,
# stripped, with the desktop entry, icons, scene file type and AppStream data:
#   bash scripts/install.sh [prefix, default /usr/local]
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${1:-/usr/local}
bash scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVORLA_BUILD_TESTS=OFF -DVORLA_BUILD_BENCHMARKS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build build-release --parallel "$(nproc)"
cmake --install build-release --strip
# Let the desktop pick up the new scene file type and icons where the tools exist.
if command -v update-mime-database >/dev/null; then update-mime-database "$prefix/share/mime" || true; fi
if command -v gtk-update-icon-cache >/dev/null; then
  gtk-update-icon-cache -q -t "$prefix/share/icons/hicolor" || true
fi
