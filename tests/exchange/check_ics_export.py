#!/usr/bin/env python3
"""Reads an exported year through python3-icalendar, a parser independent of
libical, and checks what other calendar programs rely on: RFC 5545 framing,
one UID per event, all-day events with exclusive ends, the given DTSTAMP,
and the same bytes on every run."""
import datetime
import os
import subprocess
import sys
import tempfile

from icalendar import Calendar

sample = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


with tempfile.TemporaryDirectory() as folder:
    paths = [os.path.join(folder, name) for name in ("a.ics", "b.ics")]
    for path in paths:
        subprocess.run([sample, path], check=True)
    raw = open(paths[0], "rb").read()
    check(raw == open(paths[1], "rb").read(), "two runs give different bytes")

lines = raw.split(b"\r\n")
check(lines[-1] == b"", "the file does not end with CR LF")
check(all(b"\n" not in line and b"\r" not in line for line in lines), "a line ends without CR LF")
check(all(len(line) <= 75 for line in lines), "a line is longer than 75 octets")
raw.decode("utf-8")

calendar = Calendar.from_ical(raw)
check(calendar.name == "VCALENDAR", "no calendar")
check(str(calendar.get("VERSION")) == "2.0", "VERSION is not 2.0")
check(str(calendar.get("PRODID", "")).startswith("-//Lorvane//"), "no PRODID")

stamp = datetime.datetime(2024, 5, 1, 12, 34, 56, tzinfo=datetime.timezone.utc)
events = calendar.walk("VEVENT")
uids = [str(e.get("UID")) for e in events]
check(len(uids) == len(set(uids)), "UIDs repeat: %s" % uids)
summaries = []
for e in events:
    start = e.decoded("DTSTART")
    end = e.decoded("DTEND")
    name = str(e.get("SUMMARY"))
    summaries.append((name, start, end))
    check(type(start) is datetime.date and type(end) is datetime.date,
          "%s is not an all-day event" % name)
    check(end > start, "%s ends before it starts" % name)
    check(e.decoded("DTSTAMP") == stamp, "%s has the stamp %s" % (name, e.decoded("DTSTAMP")))

day = datetime.date
expected = [
    ("Neujahr", day(2024, 1, 1), day(2024, 1, 2)),
    ("Neujahr", day(2024, 1, 1), day(2024, 1, 2)),
    ("Neumond", day(2024, 1, 11), day(2024, 1, 12)),
    ("Erstes Viertel", day(2024, 1, 18), day(2024, 1, 19)),
    ("Vollmond", day(2024, 1, 25), day(2024, 1, 26)),
    ("Letztes Viertel", day(2024, 2, 2), day(2024, 2, 3)),
    ("Valentinstag", day(2024, 2, 14), day(2024, 2, 15)),
    ("Chorfreizeit der Gemeinde Sankt Ägidius und Sankt Höchstädt an der Donau "
     "„Sommer“ – zweite Woche", day(2024, 7, 29), day(2024, 8, 5)),
    ("Friedensfest; Augsburg, Mariä \\ Süd", day(2024, 8, 8), day(2024, 8, 9)),
    ("Weihnachtsferien", day(2024, 12, 23), day(2025, 1, 5)),
]
check(summaries == expected, "events differ:\n  %s\n  %s" % (summaries, expected))

marks = {str(e.get("SUMMARY")): (str(e.get("CATEGORIES").to_ical(), "utf-8")
                                 if e.get("CATEGORIES") else "", str(e.get("DESCRIPTION", "")))
         for e in events}
check(marks["Neujahr"] == ("Feiertag", "gesetzlicher Feiertag"), "Neujahr: %s" % (marks["Neujahr"],))
check(marks["Valentinstag"] == ("Gedenktag", ""), "Valentinstag: %s" % (marks["Valentinstag"],))
check(marks["Vollmond"][0] == "Mondphase", "Vollmond: %s" % (marks["Vollmond"],))

for failure in failures:
    print("FAIL: " + failure)
print("%d passed, %d failed" % (1 if not failures else 0, 1 if failures else 0))
sys.exit(1 if failures else 0)
