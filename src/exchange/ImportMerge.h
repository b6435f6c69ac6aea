#pragma once
// Adding an import to the user's tables, and the one message that tells the
// user what happened.
#include "ImportResult.h"

#include <string>
#include <vector>

// What a merge did, for the message.
struct TImportReport {
    int RangesAdded = 0;
    int HolidaysAdded = 0;
    bool HolidaysAreBirthdays = false; // not other yearly events
    std::array<int, SkipReasonCount> Skipped{};
    int ReplacedCharacters = 0;
};

// Appends the imported ranges to ranges and the imported holidays to the
// holiday table. An entry is left out and counted as already present only when
// it has the same name and the same days (a range: first and last day; a
// holiday: the rule of its date) as an earlier entry of the import or an entry
// of the table; each entry of the table stands for one imported entry at most.
// Within an import names are compared as the file has them, before characters
// were replaced. Ranges and holidays are separate tables.
TImportReport MergeImport(const TImportResult &imported, std::vector<TDateRange> &ranges,
                          std::vector<THolidayRec> &holidays);

// E.g. "12 Zeiträume, 5 Jahrestage übernommen; 3 Termine mit Uhrzeit
// übersprungen". Every count that is not 0 is named, in the order of the
// reasons; replaced characters come last.
std::string ImportSummary(const TImportReport &report);
