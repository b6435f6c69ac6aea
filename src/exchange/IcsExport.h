#pragma once
// A year of the calendar as an iCalendar file (RFC 5545) for other calendar
// programs: holidays, date ranges and moon phases as all-day events, written
// through libical. The caller computes the days; nothing here knows holiday
// rules or the moon. The same data and "now" give the same bytes.
#include "DateRange.h"
#include "DateSerial.h"

#include <string>
#include <vector>

struct TExportHoliday {
    std::string Name;
    int DaySerial = 0; // in the exported year
    bool HighLighted = false;
};

// Phase 0 new moon, 1 first quarter, 2 full moon, 3 last quarter.
struct TExportMoonPhase {
    int DaySerial = 0;
    int Phase = 0;
};

struct TIcsExport {
    int Year = 0;                             // 1..9999
    std::vector<TExportHoliday> Holidays;     // those outside the year are left out
    std::vector<TDateRange> Ranges;           // those touching the year go whole
    std::vector<TExportMoonPhase> MoonPhases; // those outside the year are left out
    TDateTime NowUtc = 0;                     // the moment of the export in UTC (DTSTAMP)
};

// The file's text (UTF-8, CR LF). Throws std::invalid_argument for a year
// outside 1..9999 or a moon phase outside 0..3.
std::string IcsCalendarText(const TIcsExport &data);

// Writes the text to path, replacing the file atomically. Throws EFileError
// with a German message naming the file when it cannot be written; the old
// file is then unchanged.
void ExportIcs(const std::string &path, const TIcsExport &data);
