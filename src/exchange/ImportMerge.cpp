#include "ImportMerge.h"

#include "TextFields.h"

#include <array>
#include <map>
#include <set>
#include <utility>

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

// What decides the days of an entry: first and last day of a range; of a
// holiday the fields its day in a year comes from (see HolidayDayInYear): day
// and month of a fixed date, Easter's offset, or reference date, offset and
// weekday of a date-relative one, and the years it holds in.
using TDayFields = std::array<int, 7>;
using TEntryKey = std::pair<std::string, TDayFields>;

TDayFields DayFieldsOf(const TDateRange &range) {
    return {range.FirstDay, range.LastDay, 0, 0, 0, 0, 0};
}

TDayFields DayFieldsOf(const THolidayRec &h) {
    if (!h.Relative)
        return {0, h.Day, h.Month, 0, 0, h.FirstYear, h.LastYear};
    if (h.Day == 0)
        return {1, 0, 0, h.Diff, 0, h.FirstYear, h.LastYear};
    return {1, h.Day, h.Month, h.Diff, h.Weekday, h.FirstYear, h.LastYear};
}

// Appends the imported entries the table lacks and returns how many; the rest
// are counted in present. An imported entry is one already there when an
// earlier one of the import has the same name as the file gives it and the
// same days, or when the table has one of the same name and days that no
// other imported entry stands for yet. So a feed's "Herbstferien" of every
// year comes in, a file imported again adds nothing, and two people whose
// names became the same letters (王小明, 汪小明 → Wang Xiao Ming) stay two.
template <class TEntry, class TOriginalName>
int MergeEntries(const std::vector<TEntry> &imported, TOriginalName originalName,
                 std::vector<TEntry> &table, int &present) {
    std::map<TEntryKey, int> unclaimedInTable;
    for (const TEntry &entry : table)
        ++unclaimedInTable[{entry.Name, DayFieldsOf(entry)}];
    std::set<TEntryKey> seen;
    int added = 0;
    for (std::size_t k = 0; k < imported.size(); ++k) {
        const TEntry &entry = imported[k];
        const TDayFields days = DayFieldsOf(entry);
        const bool repeated = !seen.insert({originalName(k), days}).second;
        int &unclaimed = unclaimedInTable[{entry.Name, days}];
        if (repeated || unclaimed > 0) {
            unclaimed -= repeated ? 0 : 1;
            ++present;
            continue;
        }
        table.push_back(entry);
        ++added;
    }
    return added;
}
} // namespace

TImportReport MergeImport(const TImportResult &imported, std::vector<TDateRange> &ranges,
                          std::vector<THolidayRec> &holidays) {
    TImportReport report;
    report.HolidaysAreBirthdays = imported.FromContacts;
    report.Skipped = imported.Skipped;
    report.ReplacedCharacters = imported.ReplacedCharacters;
    int &present = report.Skipped[static_cast<std::size_t>(TSkipReason::AlreadyPresent)];
    report.RangesAdded = MergeEntries(
        imported.Ranges, [&](std::size_t k) { return imported.RangeOriginalName(k); }, ranges,
        present);
    report.HolidaysAdded = MergeEntries(
        imported.Holidays, [&](std::size_t k) { return imported.HolidayOriginalName(k); }, holidays,
        present);
    return report;
}

std::string ImportSummary(const TImportReport &report) {
    std::string added;
    if (report.RangesAdded)
        Join(added, Counted(report.RangesAdded, "Zeitraum", "Zeiträume"));
    if (report.HolidaysAdded)
        Join(added, report.HolidaysAreBirthdays
                        ? Counted(report.HolidaysAdded, "Geburtstag", "Geburtstage")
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
