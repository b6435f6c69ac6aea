#!/usr/bin/env bash
# Benchmarks (not tests): drawing speed and a whole year to PDF, beside Debian's pcal.
set -euo pipefail
build=${1:-build}
cd "$(dirname "$0")/.."
for p in hyperfine pcal ghostscript; do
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
echo "== moon phase days of a month and a year"
"$build/bench/bench_lunar_phases"

echo
echo "== a 12-month year to PDF, whole process"
hyperfine --warmup 1 --runs 7 --export-json "$work/year.json" \
  -n lorvane-export "$build/bin/lorvane-export --year 2025 --output $work/lorvane.pdf" \
  -n 'pcal (PostScript)' "pcal -o $work/pcal.ps 1 2025 12" \
  -n 'pcal + ps2pdf' "pcal -o $work/pcal2.ps 1 2025 12 && ps2pdf $work/pcal2.ps $work/pcal.pdf" \
  | grep -E "Time|±|^Benchmark|faster|±" || true
python3 - "$work/year.json" <<'PY'
import json, sys, statistics
r = {b["command"]: statistics.median(b["times"]) for b in json.load(open(sys.argv[1]))["results"]}
l, p = r["lorvane-export"], r["pcal + ps2pdf"]
print(f"median: lorvane-export {l*1000:.0f} ms, pcal+ps2pdf {p*1000:.0f} ms, ratio {l/p:.2f}")
PY
