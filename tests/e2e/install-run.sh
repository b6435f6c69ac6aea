#!/usr/bin/env bash
# The build installed into a fresh prefix: files in their places, and both
# programs started from a folder that holds none of their data.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

source "$(dirname "${BASH_SOURCE[0]}")/../support/program-checks.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/lorvane bin/lorvane-export share/lorvane/Version.txt \
    share/lorvane/60-lorvane-fonts.conf share/applications/lorvane.desktop \
    share/icons/hicolor/scalable/apps/lorvane.svg; do
    [ -s "$prefix/$file" ] || fail "$file not installed"
done
[ -x "$prefix/bin/lorvane" ] && [ -x "$prefix/bin/lorvane-export" ] || fail "programs not executable"

# The metainfo is made by the build and names the version the programs report.
version=$("$prefix/bin/lorvane-export" --version | cut -d' ' -f2)
grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/de.lorvane.lorvane.metainfo.xml" ||
    fail "the metainfo lacks release $version"

desktop="$prefix/share/applications/lorvane.desktop"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop entry does not validate"
fi
for line in "Name=Lorvane" "Exec=lorvane %f" "Icon=lorvane" "Categories=Office;Calendar;"; do
    grep -qxF "$line" "$desktop" || fail "desktop entry lacks $line"
done
check_scheme_file_type "$prefix/share" "$work"

check_programs_start "$prefix/bin" "$work" installed
