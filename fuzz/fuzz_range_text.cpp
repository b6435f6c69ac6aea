// A date range line from a range scheme file: it reads or is refused cleanly,
// and a read range writes back to a line that reads as the same range.
#include "Cp1252.h"
#include "DateRange.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string line = Cp1252ToUtf8(std::string(reinterpret_cast<const char *>(data), size));
    TDateRange range;
    try {
        range = TextToRange(line);
    } catch (const ERangeTextError &) {
        return 0;
    }
    if (range.LastDay < range.FirstDay || range.FirstDay < MinDaySerial ||
        range.LastDay > MaxDaySerial)
        std::abort();
    // A name may hold a line break only if the line did; then it cannot be written.
    if (range.Name.find_first_of("\r\n") != std::string::npos)
        return 0;
    if (!(TextToRange(RangeToText(range)) == range))
        std::abort();
    return 0;
}
