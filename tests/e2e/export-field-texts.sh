#!/usr/bin/env bash
# Texts in their date fields as lorvane-export writes them: ten names on one
# day stay in the day's field below its number, in the order listed, the last
# line counting the rest; a long name is broken at a space or narrowed, and
# the PDF's and SVG's text keeps its words and spaces. Needs no print server.
#   export-field-texts.sh <lorvane-export> <source folder>
set -euo pipefail
export_bin=$(realpath "$1")
source_dir=$(realpath "$2")
names="$source_dir/tests/data/import/Volle-Tage.ics"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset XDG_RUNTIME_DIR

fail() { echo "FAIL: $*" >&2; exit 1; }
export_month() {
    "$export_bin" --import "$names" --year 2027 --months 11 "$@" >/dev/null 2>"$work/err" ||
        fail "lorvane-export $*: $(cat "$work/err")"
}

# The lines of text in the field of November's day: below its number, left of
# the next day's number, above the number a week later; one line per row of
# words, top-down.
field_lines() { # pdf day
    pdftotext -bbox "$1" - | python3 -c '
import re, sys
day = int(sys.argv[1])
words = [(w, float(x0), float(y0), float(x1), float(y1)) for x0, y0, x1, y1, w in
         re.findall(r"xMin=\"([\d.]+)\" yMin=\"([\d.]+)\" xMax=\"([\d.]+)\" yMax=\"([\d.]+)\">([^<]+)</word>",
                    sys.stdin.read())]
def number(d):  # November comes before the neighbour days of December
    return min((w for w in words if w[0] == str(d)), key=lambda w: w[2])
me, right, below = number(day), number(day + 1), number(day + 7)
inside = [w for w in words if me[1] - 2 <= w[1] and w[3] <= right[1] and me[4] <= w[2] and w[4] <= below[2]]
rows = {}
for w in sorted(inside, key=lambda w: (round(w[2]), w[1])):
    rows.setdefault(round(w[2]), []).append(w[0])
print("\n".join(" ".join(row) for row in rows.values()))
' "$2"
}

# --- portrait: the full field and the long name on two lines
export_month --output hoch.pdf
full=$(field_lines hoch.pdf 12)
python3 - "$full" <<'EOF' || fail "the field of 12 November shows: $full"
import re, sys
lines = sys.argv[1].split("\n")
shown = [int(m.group(1)) for m in map(re.compile(r"^Termin Nummer (\d+)$").match, lines[:-1]) if m]
more = re.fullmatch(r"\+(\d+) weitere", lines[-1])
sys.exit(0 if shown == list(range(1, len(lines))) and more and int(more.group(1)) + len(shown) == 10 else 1)
EOF
pdftotext hoch.pdf - | grep -q "Termin Nummer 10" && fail "the tenth name is shown though it does not fit"
[ "$(field_lines hoch.pdf 5)" = "" ] || fail "names climb into the field of 5 November"
[ "$(field_lines hoch.pdf 3)" = $'Hochzeitstag\n(2027 ausgesetzt)' ] ||
    fail "the long name is not broken at a space: $(field_lines hoch.pdf 3)"

# --- landscape: wide enough to narrow the long name on one line
export_month --landscape --output quer.pdf
[ "$(field_lines quer.pdf 3)" = "Hochzeitstag (2027 ausgesetzt)" ] ||
    fail "the narrowed name lost its words: $(field_lines quer.pdf 3)"
export_month --landscape --output quer.svg
[ "$(grep -c "<text" quer-2027-11.svg)" -gt 40 ] || fail "the SVG has too few texts"
[ "$(grep -c ">Hochzeitstag (2027 ausgesetzt)</text>" quer-2027-11.svg)" = 1 ] ||
    fail "the narrowed name is not one text of the SVG"
echo "export field texts ok"
