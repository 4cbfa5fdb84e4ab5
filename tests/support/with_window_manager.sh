#!/usr/bin/env bash
# Runs a command on $DISPLAY under a real window manager (openbox): frames,
# title bars, minimising and focus as a desktop has them.
set -uo pipefail

config=$(mktemp -d)
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; rm -rf "$config"' EXIT
XDG_CONFIG_HOME="$config" openbox --sm-disable >"$config/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 200); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.05
done
if ! wmctrl -m >/dev/null 2>&1; then
  echo "openbox did not start:" >&2
  cat "$config/openbox.log" >&2
  exit 1
fi
"$@"
