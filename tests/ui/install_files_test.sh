#!/usr/bin/env bash
# The files a desktop needs: the desktop entry and the AppStream data pass
# their validators without a warning, and the scene type maps *.vorla.
set -euo pipefail
res=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

out=$(desktop-file-validate "$res/org.vorla3d.Vorla3D.desktop" 2>&1)
if [[ -n $out ]]; then echo "desktop-file-validate: $out"; exit 1; fi

# Pedantic: one note stays, the capitals of the reverse-DNS id, which the
# desktop file's name and the program's desktop file name share.
appstreamcli validate --no-net --pedantic "$res/org.vorla3d.Vorla3D.metainfo.xml"

mkdir -p "$work/mime/packages"
cp "$res/vorla3d-mime.xml" "$work/mime/packages/vorla3d.xml"
update-mime-database "$work/mime"
grep -qx 'application/x-vorla3d-scene:\*\.vorla' "$work/mime/globs" || {
  echo "no *.vorla glob in the built MIME database"; exit 1; }
grep -q 'MimeType=application/x-vorla3d-scene;' "$res/org.vorla3d.Vorla3D.desktop"
for size in 16 22 24 32 48 64 128 256; do
  file "$res/icons/vorla3d-$size.png" | grep -q "$size x $size" || {
    echo "icon $size is not $size x $size"; exit 1; }
done
echo "desktop files fine"
