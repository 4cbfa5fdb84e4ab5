#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# asking apt only for those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache python3
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libjpeg62-turbo-dev libspng-dev libgif-dev libcli11-dev libegl-dev libegl-mesa0 libflint-dev libcairo2-dev libexpat1-dev
  regina-normal regina-normal-dev libhomfly-dev libgc-dev libglpk-dev nlohmann-json3-dev libtinygltf-dev lib3mf-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev chromium
  slurm-wlm munge
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  python3-dev pybind11-dev python3-numpy python3-pytest python3-jsonschema jupyter-nbconvert python3-ipykernel
  xvfb xauth openbox wmctrl dbus-daemon locales fonts-dejavu-core fonts-noto-core
  desktop-file-utils appstream shared-mime-info file bash-completion groff-base
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# From the npm registry, into .tools/ beside the sources (the machine's
# Node.js and npm): the Khronos glTF validator for the glTF tests, and
# playwright-core to drive Debian's Chromium for the web page's test.
root=$(cd "$(dirname "$0")/.." && pwd)
npm_tool() {
  local name=$1 version=$2
  if command -v npm >/dev/null &&
    [[ $(node -p "require('$root/.tools/node_modules/$name/package.json').version" 2>/dev/null) != "$version" ]]; then
    npm install --prefix "$root/.tools" --no-audit --no-fund --silent "$name@$version" ||
      echo "note: $name could not be installed; its test will be skipped"
  fi
}
npm_tool gltf-validator 2.0.0-dev.3.10
npm_tool playwright-core 1.66.0
