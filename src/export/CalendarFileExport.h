#pragma once
// A year of the design as an iCalendar file: "Datei → Als iCalendar
// exportieren..." and lorvane-export --ics.
#include "Design.h"
#include "IcsExport.h"
#include "TimeZone.h"

#include <string>

// The holidays of the design on their days of the year, its ranges and the
// moon phases on their local day in the zone; stamped now (UTC).
TIcsExport IcsExportOf(const TDesign &design, const TTimeZone &zone, int year);

// Writes it (atomically); throws EFileError naming the file.
void ExportYearAsIcs(const TDesign &design, const TTimeZone &zone, int year,
                     const std::string &path);
