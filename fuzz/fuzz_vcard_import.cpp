// An address book file from anywhere: read or refused as a whole, every
// birthday a fixed date with a savable one-line name, and imported a second
// time it adds nothing.
#include "Cp1252.h"
#include "ImportMerge.h"
#include "VcardImport.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    TImportResult result;
    try {
        result = ImportVcardText(std::string(reinterpret_cast<const char *>(data), size), "f.vcf");
    } catch (const EImportError &) {
        return 0;
    }
    for (const THolidayRec &holiday : result.Holidays) {
        if (holiday.Name.compare(0, 11, "Geburtstag ") != 0 || holiday.Name.size() == 11 ||
            holiday.Name.find_first_of("|\r\n") != std::string::npos ||
            !IsCp1252Representable(holiday.Name))
            std::abort();
        if (!IsValidDate(2000, holiday.Month, holiday.Day) || holiday.Relative)
            std::abort();
    }
    if (!result.Ranges.empty())
        std::abort();
    // A file imported again adds nothing.
    std::vector<TDateRange> ranges;
    std::vector<THolidayRec> holidays;
    MergeImport(result, ranges, holidays);
    const TImportReport again = MergeImport(result, ranges, holidays);
    if (again.RangesAdded != 0 || again.HolidaysAdded != 0)
        std::abort();
    return 0;
}
