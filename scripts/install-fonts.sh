#!/usr/bin/env bash
# Makes the typefaces the program names resolve to real fonts:
# "Tahoma" from Wine's fonts (outside fontconfig's path), and scalable
# stand-ins for the old bitmap faces "MS Sans Serif" and "MS Serif".
set -euo pipefail
conf=/etc/fonts/conf.d/60-lorvane-fonts.conf
want=$(dirname "$0")/../data/60-lorvane-fonts.conf
if ! cmp -s "$want" "$conf" 2>/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Font configuration missing: copy $want to $conf as root" >&2
    exit 1
  fi
  install -m 644 "$want" "$conf"
  fc-cache -f >/dev/null 2>&1 || true
fi
