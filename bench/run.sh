#!/usr/bin/env bash
# Benchmarks (not tests): drawing speed, moon phases, decoding photos and a
# whole year to PDF.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
for p in hyperfine img2pdf imagemagick poppler-utils time; do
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
echo "== a year of photos to PDF, side by side: twelve 6000 x 4000 JPEGs on twelve A4 sheets, 190 x 127 mm each"
echo "   lorvane-export (each at 300 ppi where placed); img2pdf (embeds the files unchanged);"
echo "   ImageMagick's mogrify (one thread) to 300 ppi at 190 x 127 mm, then img2pdf"
photos="$work/photos" resized="$work/resized"
mkdir -p "$photos"
"$build/bench/bench_pictures" make "$photos" >/dev/null
jpegs=$(ls "$photos"/foto*.jpg | tr '\n' ' ')
lorvane="$build/bin/lorvane-export --scheme $photos/Fotokalender.csc --year 2027 --output $work/lorvane-photos.pdf"
img2pdf="img2pdf $jpegs -o $work/img2pdf.pdf"
magick="mogrify -limit thread 1 -resize 2244x1496 $resized/*.jpg && img2pdf $resized/*.jpg -o $work/magick.pdf"
fresh="rm -rf $resized && mkdir $resized && cp $jpegs $resized/"
hyperfine --warmup 1 --runs 3 --prepare "$fresh" \
  -n "lorvane-export" "$lorvane" -n "img2pdf" "$img2pdf" -n "mogrify + img2pdf" "$magick" |
  grep -E "Time|±|^Benchmark|faster|  [0-9.]+ ± " || true
for run in "$lorvane" "$img2pdf" "$magick"; do
  eval "$fresh"
  /usr/bin/time -f "  peak %M KB: ${run%% *}" bash -c "$run" >/dev/null
done
ls -l "$work/lorvane-photos.pdf" "$work/img2pdf.pdf" "$work/magick.pdf" | awk '{print "  " $5 " bytes  " $NF}'
# Quality: each picture against the photo resized losslessly to cover the
# same size and cut to it around its middle, as "Füllen" does.
pdfimages -j "$work/lorvane-photos.pdf" "$work/lorvane-image"
for n in 01 06 12; do
  page=$(printf '%03d' $((10#$n - 1)))
  for made in "$work/lorvane-image-$page.jpg" "$resized/foto$n.jpg"; do
    size=$(identify -format '%wx%h' "$made")
    /usr/bin/convert "$photos/foto$n.jpg" -resize "$size^" -gravity center -extent "$size" \
      "$work/reference.png"
    psnr=$(compare -metric PSNR "$made" "$work/reference.png" null: 2>&1 || true)
    echo "  foto$n $size PSNR $psnr dB: ${made#$work/}"
  done
done
echo "  (PSNR against ImageMagick's own resize favours ImageMagick's pictures)"
echo "   and with the title sheet from the folder's first photo (title + January to November):"
hyperfine --warmup 1 --runs 3 \
  -n "lorvane-export --pictures" "$build/bin/lorvane-export --pictures $photos --year 2027 --output $work/photos.pdf" |
  grep -E "Time|±" || true

echo
echo "== the picture editor opened on a year of 24-megapixel photos"
"$build/bench/bench_picture_editor"

echo
echo "== a 12-month year to PDF and to PNG at 300 dpi, whole process"
hyperfine --warmup 1 --runs 7 \
  -n "lorvane-export PDF" "$build/bin/lorvane-export --year 2025 --output $work/lorvane.pdf" \
  -n "lorvane-export PNG 300 dpi" "$build/bin/lorvane-export --year 2025 --dpi 300 --output $work/lorvane.png" \
  | grep -E "Time|±|^Benchmark" || true
