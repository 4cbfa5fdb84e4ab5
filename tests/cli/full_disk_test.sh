#!/usr/bin/env bash
# Every writer of vorla3d-cli on a disk too small for its file: the command
# fails (exit 1), names the file and the reason, and leaves nothing behind
# (no file, no temporary). The disk is a 32 KB tmpfs mounted here and filled
# to the last byte by a file of its own; skipped (exit 77) where mounting is
# not allowed.
set -uo pipefail
cli=$1
disk=$(mktemp -d)
trap 'umount "$disk" 2>/dev/null; rmdir "$disk"' EXIT
if ! mount -t tmpfs -o size=32k tmpfs "$disk" 2>/dev/null; then
  echo "skipped: cannot mount a small tmpfs (needs root)"
  exit 77
fi
cat /dev/zero >"$disk/.filler" 2>/dev/null
knot=(--frequency 3,2,7 --phase 40.107,11.459,0)
failed=0
check() { # file, then the command's words
  local file=$1
  shift
  local said
  said=$(env -u DISPLAY "$cli" "$@" 2>&1 >/dev/null)
  local code=$?
  local left
  left=$(ls -A "$disk" | grep -v '^\.filler$')
  if [[ $code != 1 || $said != *"$disk/$file"* || $said != *"No space left on device"* ||
    -n $left ]]; then
    echo "FAIL $file: exit $code, said: $said; left: $left"
    failed=1
    rm -f "$disk"/* 2>/dev/null
  else
    echo "ok $file: $said"
  fi
}
for model in a.stl a.obj a.glb a.gltf a.3mf; do
  check "$model" mesh "${knot[@]}" -o "$disk/$model"
done
for drawing in d.svg d.pdf d.png; do
  check "$drawing" diagram "${knot[@]}" -o "$disk/$drawing"
done
check t.svg diagram "${knot[@]}" --simplified -o "$disk/t.svg"
check map.svg atlas --frequency 2,3,5 -o "$disk/map.svg"
check map.json atlas --frequency 2,3,5 -o "$disk/map.json"
check page.html page "${knot[@]}" -o "$disk/page.html"
check p.png render "${knot[@]}" --size 640x480 -o "$disk/p.png"
check p.bmp render "${knot[@]}" --size 640x480 -o "$disk/p.bmp"
check v.mp4 render "${knot[@]}" --size 320x240 --frames 30 -o "$disk/v.mp4"
# A long video ends at the first write that fails, not after its last frame:
# with room for its header and a few frames.
truncate -s -16K "$disk/.filler"
said=$(env -u DISPLAY "$cli" render "${knot[@]}" --spin 7,11,0 --size 320x240 --frames 100000 \
  -o "$disk/long.mp4" 2>&1 >/dev/null)
frame=$(sed -n 's/.*(at frame \([0-9]*\) of 100000).*/\1/p' <<<"$said")
if [[ -z $frame || $frame -gt 1000 || -n $(ls -A "$disk" | grep -v '^\.filler$') ]]; then
  echo "FAIL long.mp4: $said"
  failed=1
else
  echo "ok long.mp4: $said"
fi
rm -f "$disk"/long.mp4*
cat /dev/zero >>"$disk/.filler" 2>/dev/null
check v.gif render "${knot[@]}" --size 320x240 --frames 30 -o "$disk/v.gif"
exit $failed
