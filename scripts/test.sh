#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
# OpenGL and GUI tests need a display: without one, the suite runs under Xvfb
# with a 24-bit screen, where Mesa offers RGBA visuals with alpha.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh

run_ctest=(ctest --test-dir build --output-on-failure --timeout 600)
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "${run_ctest[@]}"
else
  exec "${run_ctest[@]}"
fi
