#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (1920 x 1080 unless
# LORVANE_XVFB_SCREEN says otherwise, no window manager), on a display number
# the X server picks free. Exits 77 (skipped) when there is no Xvfb or it does
# not start.
set -uo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb missing: skipped"; exit 77; }
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 "${LORVANE_XVFB_SCREEN:-1920x1080x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start: skipped"; cat "$work/xvfb.log"; exit 77
fi
DISPLAY=":$(tr -d '[:space:]' <"$work/display")" QT_QPA_PLATFORM=xcb "$@"
