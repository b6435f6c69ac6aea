#!/usr/bin/env bash
# lorvane-export as a user meets it: files written whole or not at all (also
# on a full disk), damaged schemes refused with a message, warnings that stop
# a batch run, the usage text the README shows, regions, imports and the
# calendar file. Runs in a folder of its own, far from the program's data.
#   export-files.sh <lorvane-export> <source folder>
set -euo pipefail
export_bin=$(realpath "$1")
source_dir=$(realpath "$2")
data="$source_dir/tests/data"
work=$(mktemp -d)
full=
readonly_dir=
cleanup() {
    [ -n "$full" ] && umount "$full" 2>/dev/null
    [ -n "$readonly_dir" ] && umount "$readonly_dir" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
unset XDG_RUNTIME_DIR

fail() { echo "FAIL: $*" >&2; exit 1; }
# Runs the exporter; its exit status in $status, stdout in $out, stderr in $err.
run() {
    set +e
    "$export_bin" "$@" >"$work/out" 2>"$work/err"
    status=$?
    set -e
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}
expect() { [ "$status" = "$1" ] || fail "$2: exit $status, not $1 ($err)"; }
quiet_qt() {
    ! grep -qE "QPainter|QStandardPaths|QPdf|qt\.|Qt " "$work/err" || fail "$1: Qt's notes reached the user: $err"
}

# --- usage: --help is the README's text, --version the project's version
run --help
expect 0 "--help"
readme=$(awk '/^The text of `lorvane-export --help`:/ {found=1; next}
              found && /^```$/ {if (inside) exit; inside=1; next}
              inside {print}' "$source_dir/README.md")
[ "$readme" = "$out" ] || fail "README's usage text differs from --help"
run --version
expect 0 "--version"
[ "$out" = "lorvane-export $(sed -n 's/^project(Lorvane VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")" ] ||
    fail "--version said '$out'"
run --months 3- --output x.pdf
expect 2 "an open month range"
grep -qF "nicht '3-'" <<<"$err" || fail "the whole value is not named: $err"
run --paper a4 --year 2025 --months 5 --output klein.pdf
expect 0 "paper in lower case"
run --paper B11 --output x.pdf
expect 2 "an unknown paper"
grep -qF "Papierformat 'B11'" <<<"$err" || fail "the unknown paper is not named: $err"

# --- files whole or not at all
printf 'alt' >k.pdf
run --year 2025 --output k.pdf --scheme "$data/Riesenrand.csc"
expect 1 "a margin beyond any paper"
grep -qF "Margins=" <<<"$err" && grep -qF "99999999" <<<"$err" || fail "the bad value is not named: $err"
[ "$(cat k.pdf)" = alt ] || fail "a refused scheme touched the old file"
run --year 2025 --output k.pdf
expect 0 "a year"
[ "$out" = k.pdf ] || fail "the file written is not named: $out"
[ "$(pdfinfo k.pdf | awk '/^Pages:/ {print $2}')" = 12 ] || fail "not twelve pages"
pdfinfo k.pdf | grep -q "^Title: *Kalender 2025" || fail "the PDF has no title"
pdftotext -f 6 -l 6 k.pdf - | grep -qx "Pfingstmontag" || fail "Pfingstmontag does not read as typed"

if mkdir -p "$work/full" && mount -t tmpfs -o size=48k tmpfs "$work/full" 2>/dev/null; then
    full="$work/full"
    printf 'alt' >"$full/k.pdf"
    run --year 2025 --output "$full/k.pdf"
    expect 1 "a PDF onto a full disk"
    grep -qF "$full/k.pdf" <<<"$err" || fail "the full disk's file is not named: $err"
    quiet_qt "full disk"
    [ "$(cat "$full/k.pdf")" = alt ] || fail "the full disk destroyed the old PDF"
    run --year 2025 --dpi 300 --output "$full/k.png"
    expect 1 "PNGs onto a full disk"
    [ "$(ls -A "$full")" = k.pdf ] || fail "a full disk kept parts: $(ls -A "$full")"
else
    echo "no tmpfs to fill: the full-disk case is not tried" >&2
fi
# A folder that cannot be written is told before the year is drawn (root
# writes past permission bits, so a read-only mount it is).
if mkdir -p "$work/ro" && mount -t tmpfs -o ro,size=16k tmpfs "$work/ro" 2>/dev/null; then
    readonly_dir="$work/ro"
    run --year 2025 --dpi 1200 --output "$readonly_dir/k.png"
    expect 1 "PNGs into a read-only folder"
    grep -qF "$readonly_dir/k-2025-01.png" <<<"$err" && grep -qF "schreibgeschützt" <<<"$err" ||
        fail "the read-only folder is not named with its reason: $err"
else
    echo "no read-only mount: the read-only folder is not tried" >&2
fi

# --- schemes from elsewhere: a broken reference stops a batch run
run --year 2025 --output v.pdf --scheme "$data/Verweise.csc"
expect 1 "references that cannot be read"
[ ! -e v.pdf ] || fail "a stopped run wrote its file"
grep -qF "Zeile 3" <<<"$err" || fail "the broken holiday line is not named: $err"
run --year 2025 --output v.pdf --scheme "$data/Verweise.csc" --keep-going
expect 0 "--keep-going"
[ -s v.pdf ] || fail "--keep-going wrote nothing"
run --year 2025 --output a3.pdf --scheme "$data/FuerA3.csc"
expect 0 "a design for larger paper"
grep -qF "angepasst" <<<"$err" || fail "no note about the fitted margins: $err"
run --year 2025 --output bin.pdf --scheme "$data/Binaer.csc"
expect 1 "a binary file as a scheme"
grep -qF "ist keine Textdatei" <<<"$err" || fail "no 'keine Textdatei': $err"
# Lengths of a design made for large paper open again on that paper.
run --year 2025 --months 1 --paper a2 --output a2.pdf --scheme "$data/FuerA2.csc"
expect 0 "a 450 mm margin made on A2"
! grep -qF "angepasst" <<<"$err" || fail "the A2 design was fitted on A2: $err"
pdfinfo a2.pdf | grep -q "^Page size:.*(A2)" || fail "the page is not A2: $(pdfinfo a2.pdf)"

# --- regions, imports and the calendar file
run --region de-sn --year 2027 --months 11 --output sachsen.pdf
expect 0 "a region"
pdftotext sachsen.pdf - | grep -qF "Buß- und Bettag" || fail "Saxony's Buß- und Bettag is missing"
run --region XX --output x.pdf
expect 2 "an unknown region"
grep -qF "Die Region 'XX' gibt es nicht" <<<"$err" || fail "the unknown region is not named: $err"
run --region "" --output x.pdf
expect 2 "an empty region"
[ ! -e x.pdf ] || fail "a run with an empty region wrote its file"
run --list-regions
expect 0 "--list-regions"
[ "$(wc -l <<<"$out")" = 17 ] && grep -qx "DE-SN Sachsen" <<<"$out" || fail "region list: $out"
run --import "$data/import/Schulferien.ics" --import "$data/import/Thunderbird.vcf" \
    --year 2024 --months 10 --output ferien.pdf
expect 0 "imports"
grep -q "Zeitr" <<<"$err" || fail "no import summary: $err"
pdftotext ferien.pdf - | grep -qF "Herbstferien" || fail "the imported range's name is not on October"
# An imported birthday stands in its own day's field: under the day number
# 12 of May 2024, above the 19 of the next row.
run --import "$data/import/Thunderbird.vcf" --year 2024 --months 5 --output mai.pdf
expect 0 "a birthday import"
pdftotext -bbox mai.pdf - | python3 -c '
import re, sys
words = {}
for x, y, w in re.findall(r"xMin=\"([\d.]+)\" yMin=\"([\d.]+)\".*>([^<]+)</word>", sys.stdin.read()):
    words.setdefault(w, (float(x), float(y)))
(dx, dy), (nx, ny), (bx, by) = words["12"], words["19"], words["Geburtstag"]
sys.exit(0 if abs(bx - dx) < 1 and abs(nx - dx) < 1 and dy < by < ny else 1)
' || fail "the birthday of 12 May is not in the field of 12 May"
# The next school year's feed names every holiday again: its dates come in too.
run --import "$data/import/Schulferien.ics" --import "$data/import/Schulferien-2025-26.ics" \
    --year 2025 --months 11 --output herbst.pdf
expect 0 "two school years"
grep -qF "Schulferien-2025-26.ics: 7 Zeiträume übernommen" <<<"$err" ||
    fail "the second school year did not come in: $err"
pdftotext herbst.pdf - | grep -qx "Herbstferien" || fail "the autumn holidays of 2025 are missing"
# A phone's calendar with empty properties: its events come in, those whose
# dates cannot be read are counted, and the message is German.
run --import "$data/import/Telefon.ics" --year 2026 --months 7 --output ostsee.pdf
expect 0 "a phone's calendar"
grep -qF "Telefon.ics: 3 Zeiträume, 1 Jahrestag übernommen; 6 Termine mit unlesbarem Datum übersprungen" \
    <<<"$err" || fail "phone calendar summary: $err"
! grep -qiE "property|parse|value" <<<"$err" || fail "English reached the user: $err"
pdftotext ostsee.pdf - | grep -qx "Urlaub Ostsee" || fail "the second Urlaub Ostsee is missing"
# Address books in vCard 2.1, 3.0 and 4.0: the character sets they name, a byte
# order mark, UTF-16, and names in other scripts in Latin letters.
run --import "$data/import/Nokia.vcf" --import "$data/import/MitBOM.vcf" \
    --import "$data/import/Outlook.vcf" --import "$data/import/Weltweit.vcf" \
    --year 2025 --output geburtstage.pdf
expect 0 "address books"
grep -qF "Outlook.vcf: 1 Geburtstag übernommen; 1 bereits vorhandener Eintrag übersprungen" <<<"$err" ||
    fail "the birthday both books hold came in twice: $err"
# A name too long for its field may go on over two lines: the text is read as one.
names=$(pdftotext geburtstage.pdf - | tr '\n' ' ' | tr -s ' ')
for name in "Jirí Dvorák" "Lech Walesa" "Sergej Petrov" "Anna Schmidt" "Jörg Groß" "Jürgen Weiß" \
    "Ewa Lukasiewicz" "Sokrates Papadopoulos" "Oma Erna"; do
    grep -qF "Geburtstag $name" <<<"$names" || fail "Geburtstag $name is missing"
done
! grep -q "Geburtstag[^0-9]*?" <<<"$names" || fail "a name holds '?'"
[ "$(pdftotext -f 5 -l 5 geburtstage.pdf - | grep -c "Geburtstag Wang Xiao Ming")" = 2 ] ||
    fail "王小明 and 汪小明 are not two birthdays on 1 May"
run --import "$data/import/Kaputt.ics" --output x.pdf
expect 1 "a broken calendar"
[ ! -e x.pdf ] || fail "a broken import wrote a file"
# No regular file: refused at once, a named pipe without a writer too.
mkfifo pipe.ics
for special in "$work/pipe.ics" /dev/null; do
    set +e
    timeout 60 "$export_bin" --import "$special" --output x.pdf >"$work/out" 2>"$work/err"
    status=$?
    set -e
    err=$(cat "$work/err")
    expect 1 "$special as an import"
    [ "$err" = "lorvane-export: Die Datei"$'\n'"$special"$'\n'"ist keine gewöhnliche Datei." ] ||
        fail "$special: $err"
done
run --region DE-SN --year 2027 --ics jahr.ics
expect 0 "--ics"
grep -q "^SUMMARY:Buß- und Bettag" jahr.ics && grep -q "DTSTART;VALUE=DATE:20271117" jahr.ics ||
    fail "the calendar file lacks Buß- und Bettag on 17 November 2027"
grep -q "^SUMMARY:Vollmond" jahr.ics || fail "the calendar file lacks the full moons"
# Yearly events that ended, or leave a year out, stay out of those years.
for year in 2019 2027 2028; do
    run --import "$data/import/Jahrestage.ics" --year $year --months 6-7 --output jahrestage-$year.pdf
    expect 0 "yearly events in $year"
done
pdftotext jahrestage-2019.pdf - | grep -q "Sommerfest Kita" || fail "the Sommerfest of 2019 is missing"
! pdftotext jahrestage-2027.pdf - | grep -q "Sommerfest Kita" || fail "the Sommerfest that ended in 2019 is in 2027"
! pdftotext jahrestage-2027.pdf - | grep -q "Hochzeitstag" || fail "the Hochzeitstag left out in 2027 is there"
pdftotext jahrestage-2028.pdf - | grep -q "Hochzeitstag" || fail "the Hochzeitstag of 2028 is missing"
# A holiday of single years is written only in its years, on the sheet and in the file.
for year in 2020 2021; do
    run --region DE-BE --year $year --ics berlin-$year.ics
    expect 0 "Berlin's calendar file of $year"
    run --region DE-BE --year $year --months 5 --output berlin-$year.pdf
    expect 0 "Berlin's May $year"
done
grep -q "^SUMMARY:Tag der Befreiung" berlin-2020.ics && pdftotext berlin-2020.pdf - | grep -q "Tag der Befreiung" ||
    fail "8 May 2020 is no holiday in Berlin's calendar"
! grep -q "^SUMMARY:Tag der Befreiung" berlin-2021.ics && ! pdftotext berlin-2021.pdf - | grep -q "Tag der Befreiung" ||
    fail "8 May 2021 is a holiday in Berlin's calendar"

# --- the print shop's PDF: the year with its overview, boxes on every page
run --year 2026 --year-overview --dpi 150 --print-shop druckerei.pdf
expect 0 "a print shop PDF"
quiet_qt "a print shop PDF"
[ "$(pdfinfo druckerei.pdf | sed -n 's/^Pages: *//p')" = 13 ] || fail "not twelve months and the overview"
[ "$(pdfinfo -box -f 1 -l 13 druckerei.pdf | grep -c 'TrimBox:')" = 13 ] &&
    [ "$(pdfinfo -box -f 1 -l 13 druckerei.pdf | grep -c 'BleedBox:')" = 13 ] ||
    fail "pages without TrimBox or BleedBox"
! pdffonts druckerei.pdf | tail -n +3 | awk '{print $(NF-4)}' | grep -qv yes || fail "fonts not embedded"
run --year 2026 --bleed 9 --print-shop zu-viel.pdf
expect 2 "a bleed of 9 mm"
[ ! -e zu-viel.pdf ] || fail "a refused call wrote a file"

# --- the built-in PDF printer names what it wrote
export HOME="$work/home"
mkdir -p "$HOME"
run --year 2025 --months 1-2 --printer "Lorvane PDF"
expect 0 "the built-in PDF printer"
[ "$(wc -l <<<"$out")" = 2 ] && [ -s "$(head -1 <<<"$out")" ] || fail "files not named: $out"
run --printer "kein Drucker"
expect 1 "an unknown printer"
grep -qF "'Lorvane PDF'" <<<"$err" || fail "the printers there are are not listed: $err"
echo "export files ok"
