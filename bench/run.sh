#!/usr/bin/env bash
# Benchmarks (not tests): drawing speed, moon phases, decoding photos and a
# whole year to PDF.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
for p in hyperfine img2pdf time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$p" >/dev/null
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== drawing one sheet"
"$build/bench/bench_render"

echo
echo "== one typed change in a numeric field: rule, refresh, preview repaint"
"$build/bench/bench_numeric_edit"

echo
echo "== how soon Abbrechen is answered: the steps a sheet asks between, 1200 dpi and 200 %"
"$build/bench/bench_stop_steps"

echo
echo "== moon phase days of a month and a year"
"$build/bench/bench_lunar_phases"

echo
echo "== twelve 24-megapixel photos decoded for print and for the preview"
"$build/bench/bench_pictures"

echo
echo "== a year of photos to PDF, side by side: lorvane-export --pictures and img2pdf (embeds the files unchanged)"
photos="$work/photos"
mkdir -p "$photos"
"$build/bench/bench_pictures" make "$photos" >/dev/null
hyperfine --warmup 1 --runs 5 \
  -n "lorvane-export --pictures (12 months, A4)" \
  "$build/bin/lorvane-export --pictures $photos --year 2027 --output $work/photos.pdf" \
  -n "img2pdf" "img2pdf $photos/*.jpg -o $work/img2pdf.pdf" \
  | grep -E "Time|±|^Benchmark|faster" || true
for run in "$build/bin/lorvane-export --pictures $photos --year 2027 --output $work/photos.pdf" \
           "img2pdf $photos/*.jpg -o $work/img2pdf.pdf"; do
  /usr/bin/time -f "  peak %M KB: ${run%% *}" bash -c "$run" >/dev/null
done
ls -l "$work/photos.pdf" "$work/img2pdf.pdf" | awk '{print "  " $5 " bytes  " $NF}'

echo
echo "== the picture editor opened on a year of 24-megapixel photos"
"$build/bench/bench_picture_editor"

echo
echo "== a 12-month year to PDF and to PNG at 300 dpi, whole process"
hyperfine --warmup 1 --runs 7 \
  -n "lorvane-export PDF" "$build/bin/lorvane-export --year 2025 --output $work/lorvane.pdf" \
  -n "lorvane-export PNG 300 dpi" "$build/bin/lorvane-export --year 2025 --dpi 300 --output $work/lorvane.png" \
  | grep -E "Time|±|^Benchmark" || true
