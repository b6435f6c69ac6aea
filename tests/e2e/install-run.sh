#!/usr/bin/env bash
# The build installed into a fresh prefix: files in their places, and both
# programs started from a folder that holds none of their data.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/lorvane bin/lorvane-export share/lorvane/Version.txt \
    share/lorvane/60-lorvane-fonts.conf share/applications/lorvane.desktop \
    share/icons/hicolor/scalable/apps/lorvane.svg; do
    [ -s "$prefix/$file" ] || fail "$file not installed"
done
[ -x "$prefix/bin/lorvane" ] && [ -x "$prefix/bin/lorvane-export" ] || fail "programs not executable"

desktop="$prefix/share/applications/lorvane.desktop"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop entry does not validate"
fi
for line in "Name=Lorvane" "Exec=lorvane" "Icon=lorvane" "Categories=Office;Calendar;"; do
    grep -qxF "$line" "$desktop" || fail "desktop entry lacks $line"
done

elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"
cd "$elsewhere"

"$prefix/bin/lorvane-export" --year 2024 --months 1 --output x.pdf
pdftotext x.pdf - | grep -qF "JANUAR 2024" || fail "the installed exporter's page lacks JANUAR 2024"

# The window program runs until it is stopped: timeout's status 124. A crash on
# start (a missing plugin, an unreadable resource) ends it early.
set +e
QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/lorvane" >"$work/lorvane.log" 2>&1
status=$?
set -e
[ "$status" = 124 ] || { cat "$work/lorvane.log" >&2; fail "installed lorvane ended with status $status"; }
