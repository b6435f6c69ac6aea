#pragma once
// iCalendar files (RFC 5545) as school-holiday and birthday calendars publish
// them, read through libical:
// - an all-day event (a start date, an exclusive end date or a duration or
//   neither: one day) becomes a date range named by its summary; an event from
//   midnight to midnight of a later day counts as all-day, as some programs
//   write whole days that way;
// - an all-day event of one day repeating every year on that date becomes a
//   fixed-date, unhighlighted holiday (an end of the series, COUNT or UNTIL,
//   is not kept: a holiday has none);
// - timed events, other repetitions, changed occurrences of a series,
//   cancelled events, events without a start and events whose dates or
//   repetition cannot be read (or do not exist) are left out and counted;
// - a property libical cannot read and that no date comes from (an empty
//   DESCRIPTION, LOCATION or SUMMARY, a URL or GEO without value) is ignored.
// Each line is decoded on its own (UTF-8, else Windows-1252); a file in UTF-16
// with a byte order mark is read too.
#include "ImportResult.h"

#include <string>

// Throws EFileError when the file cannot be read and EImportError when libical
// cannot read it or it holds no calendar.
TImportResult ImportIcsFile(const std::string &path);
// The same for the file's bytes; path only names the file in messages.
TImportResult ImportIcsText(const std::string &bytes, const std::string &path);
