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
    bool Birthdays = false; // the holidays are birthdays, not other yearly events
    std::array<int, SkipReasonCount> Skipped{};
    int ReplacedCharacters = 0;
};

// Appends the imported ranges to ranges and the imported holidays to the
// holiday table. An entry whose name the table already holds, or that an
// earlier entry of the same import brought, is not added and counted as
// already present; ranges and holidays are separate tables.
TImportReport MergeImport(const TImportResult &imported, std::vector<TDateRange> &ranges,
                          std::vector<THolidayRec> &holidays);

// E.g. "12 Zeiträume, 5 Jahrestage übernommen; 3 Termine mit Uhrzeit
// übersprungen". Every count that is not 0 is named, in the order of the
// reasons; replaced characters come last.
std::string ImportSummary(const TImportReport &report);
