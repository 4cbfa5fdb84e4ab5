#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
# OpenGL and GUI tests need a display: without one, the suite runs under Xvfb
# with a 24-bit screen, where Mesa offers RGBA visuals with alpha.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh

# Number parsing is tested under a locale whose decimal mark is a comma.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || echo "note: no German locale; its test will be skipped"
fi

run_ctest=(ctest --test-dir build --output-on-failure --timeout 600)
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "${run_ctest[@]}"
else
  exec "${run_ctest[@]}"
fi
