// An iCalendar file from anywhere: libical and the importer read it or refuse
// it as a whole, and what they read is fit for the program's tables.
#include "Cp1252.h"
#include "IcsImport.h"

#include <cstdint>
#include <cstdlib>
#include <string>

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
    return 0;
}
