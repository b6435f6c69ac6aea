#!/usr/bin/env bash
# Takes the screenshots of every window (tests/look, on a virtual X screen) and
# puts one set into docs/screenshots: the Tahoma set at 1280 x 800 and the main
# window at 1920 x 1080. The full set stays in <build>/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shots=$build/screenshots
rm -rf "$shots"
ctest --test-dir "$build" -R '^test_look_screenshots$' --output-on-failure
if [ ! -f "$shots/tahoma-main-1280x800-seite-datum.png" ]; then
  echo "No screenshots were taken (is Xvfb installed?)" >&2
  exit 1
fi
rm -rf docs/screenshots
mkdir -p docs/screenshots
cp "$shots"/tahoma-*.png docs/screenshots/
rm docs/screenshots/tahoma-main-1920x1080-monat-woche.png \
   docs/screenshots/tahoma-main-1920x1080-optionen.png
ls docs/screenshots
