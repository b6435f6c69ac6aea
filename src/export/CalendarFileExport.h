#pragma once
// A year of the design as an iCalendar file: "Datei → Als iCalendar
// exportieren..." and lorvane-export --ics.
#include "IcsExport.h"
#include "LorvaneModel.h"

#include <string>

// The holidays of the design on their days of the year, its ranges and the
// moon phases on their local day (the clock's zone); stamped now (UTC).
TIcsExport IcsExportOf(const TLorvaneModel &model, int year);

// Writes it (atomically); throws EFileError naming the file.
void ExportYearAsIcs(const TLorvaneModel &model, int year, const std::string &path);
