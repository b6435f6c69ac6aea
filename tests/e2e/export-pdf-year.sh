#!/usr/bin/env bash
# A year exported to PDF has twelve pages whose texts can be read back.
set -euo pipefail
export_bin=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$export_bin" --year 2024 --months 1-12 --output "$work/year.pdf"
pages=$(pdfinfo "$work/year.pdf" | awk '/^Pages:/ {print $2}')
[ "$pages" = 12 ] || fail "expected 12 pages, got $pages"
size=$(pdfinfo "$work/year.pdf" | awk -F': *' '/^Page size:/ {print $2}')
case "$size" in *"(A4)"*) ;; *) fail "page size $size is not A4" ;; esac

march=$(pdftotext -f 3 -l 3 "$work/year.pdf" -)
for text in "MÄRZ 2024" "Karfreitag" "Ostersonntag" "13. Woche" "Widder"; do
    grep -qF "$text" <<<"$march" || fail "March page lacks '$text'"
done
december=$(pdftotext -f 12 -l 12 "$work/year.pdf" -)
for text in "DEZEMBER 2024" "4. Advent" "Silvester" "1. Woche"; do
    grep -qF "$text" <<<"$december" || fail "December page lacks '$text'"
done

# Landscape on another paper, and PNG files named after their months.
"$export_bin" --year 2025 --months 2 --landscape --paper A5 --output "$work/feb.pdf"
pdfinfo "$work/feb.pdf" | awk -F': *' '/^Page size:/ {split($2, a, " "); exit !(a[1] > a[3])}' ||
    fail "February page is not landscape"
"$export_bin" --year 2025 --months 2-3 --dpi 100 --output "$work/sheet.png"
[ -s "$work/sheet-2025-02.png" ] && [ -s "$work/sheet-2025-03.png" ] || fail "PNG files missing"

# A calendar scheme opened with the window's loader, its references relative to
# the working directory: its short upper-case weekday names are on the page.
data=$(cd "$(dirname "$0")/../data" && pwd)
(cd "$data" && "$export_bin" --scheme Garten.csc --year 2024 --months 2 --output "$work/garten.pdf" 2>/dev/null) ||
    fail "the scheme Garten.csc did not export"
pdftotext "$work/garten.pdf" - | grep -qx "MO" || fail "Garten.csc weekday names missing"
set +e
message=$("$export_bin" --scheme "$data/Kaputt.csc" --output "$work/k.pdf" 2>&1)
status=$?
set -e
[ $status = 1 ] || fail "a damaged scheme did not exit 1"
grep -qF "'25x' ist kein gültiger ganzzahliger Wert." <<<"$message" || fail "no message naming the bad text"

# Usage errors and failures have their exit codes.
set +e
"$export_bin" --year 0 --output "$work/x.pdf" 2>/dev/null; [ $? = 2 ] || fail "bad year not exit 2"
"$export_bin" --printer "no such printer" 2>/dev/null; [ $? = 1 ] || fail "unknown printer not exit 1"
"$export_bin" --output "$work/missing/dir/x.pdf" 2>/dev/null; [ $? = 1 ] || fail "unwritable file not exit 1"
set -e
echo "export ok"
