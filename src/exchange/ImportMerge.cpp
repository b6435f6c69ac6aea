#include "ImportMerge.h"

#include "TextFields.h"

#include <set>

namespace {
std::string Counted(int count, const char *one, const char *many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

void Join(std::string &list, const std::string &item) {
    if (!list.empty())
        list += ", ";
    list += item;
}

struct TSkipWords {
    const char *One;
    const char *Many;
};

// In the order of TSkipReason.
const TSkipWords SkipWords[SkipReasonCount] = {
    {"Termin mit Uhrzeit", "Termine mit Uhrzeit"},
    {"Serientermin", "Serientermine"},
    {"Termin ohne Datum", "Termine ohne Datum"},
    {"Termin mit unlesbarem Datum", "Termine mit unlesbarem Datum"},
    {"abgesagter Termin", "abgesagte Termine"},
    {"Kontakt ohne Geburtstag", "Kontakte ohne Geburtstag"},
    {"Kontakt mit unlesbarem Geburtstag", "Kontakte mit unlesbarem Geburtstag"},
    {"Kontakt ohne Namen", "Kontakte ohne Namen"},
    {"bereits vorhandener Eintrag", "bereits vorhandene Einträge"},
};
} // namespace

TImportReport MergeImport(const TImportResult &imported, std::vector<TDateRange> &ranges,
                          std::vector<THolidayRec> &holidays) {
    TImportReport report;
    report.Birthdays = imported.FromContacts;
    report.Skipped = imported.Skipped;
    report.ReplacedCharacters = imported.ReplacedCharacters;
    int &present = report.Skipped[static_cast<std::size_t>(TSkipReason::AlreadyPresent)];

    std::set<std::string> rangeNames;
    for (const TDateRange &range : ranges)
        rangeNames.insert(range.Name);
    for (const TDateRange &range : imported.Ranges) {
        if (!rangeNames.insert(range.Name).second) {
            ++present;
            continue;
        }
        ranges.push_back(range);
        ++report.RangesAdded;
    }

    std::set<std::string> holidayNames;
    for (const THolidayRec &holiday : holidays)
        holidayNames.insert(holiday.Name);
    for (const THolidayRec &holiday : imported.Holidays) {
        if (!holidayNames.insert(holiday.Name).second) {
            ++present;
            continue;
        }
        holidays.push_back(holiday);
        ++report.HolidaysAdded;
    }
    return report;
}

std::string ImportSummary(const TImportReport &report) {
    std::string added;
    if (report.RangesAdded)
        Join(added, Counted(report.RangesAdded, "Zeitraum", "Zeiträume"));
    if (report.HolidaysAdded)
        Join(added, report.Birthdays ? Counted(report.HolidaysAdded, "Geburtstag", "Geburtstage")
                                     : Counted(report.HolidaysAdded, "Jahrestag", "Jahrestage"));
    std::string text = added.empty() ? "Nichts übernommen" : added + " übernommen";

    std::string skipped;
    for (std::size_t k = 0; k < SkipReasonCount; ++k)
        if (report.Skipped[k])
            Join(skipped, Counted(report.Skipped[k], SkipWords[k].One, SkipWords[k].Many));
    if (!skipped.empty())
        text += "; " + skipped + " übersprungen";

    if (report.ReplacedCharacters)
        text += "; " + std::to_string(report.ReplacedCharacters) +
                " Zeichen in Namen ersetzt, die Windows-1252 nicht kennt";
    return text;
}
