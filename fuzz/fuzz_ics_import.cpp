// An iCalendar file from anywhere: libical and the importer read it or refuse
// it as a whole, what they read is fit for the program's tables, and
// imported a second time it adds nothing.
#include "Cp1252.h"
#include "IcsImport.h"
#include "ImportMerge.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
void CheckName(const std::string &name) {
    if (name.empty() || name.find_first_of("|\r\n") != std::string::npos ||
        !IsCp1252Representable(name))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    TImportResult result;
    try {
        result = ImportIcsText(std::string(reinterpret_cast<const char *>(data), size), "f.ics");
    } catch (const EImportError &) {
        return 0;
    }
    for (const TDateRange &range : result.Ranges) {
        CheckName(range.Name);
        if (range.LastDay < range.FirstDay || range.FirstDay < MinDaySerial ||
            range.LastDay > MaxDaySerial)
            std::abort();
        RangeToText(range);
    }
    for (const THolidayRec &holiday : result.Holidays) {
        CheckName(holiday.Name);
        if (!IsValidDate(2000, holiday.Month, holiday.Day) || holiday.Relative)
            std::abort();
    }
    // A file imported again adds nothing.
    std::vector<TDateRange> ranges;
    std::vector<THolidayRec> holidays;
    MergeImport(result, ranges, holidays);
    const TImportReport again = MergeImport(result, ranges, holidays);
    if (again.RangesAdded != 0 || again.HolidaysAdded != 0)
        std::abort();
    return 0;
}
