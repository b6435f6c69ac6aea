// A holiday line from a scheme file: it reads or fails cleanly, a read line
// writes back to the same holiday, and its day computes for any year and is
// found again on that day.
#include "Cp1252.h"
#include "HolidayTable.h"
#include "TextFields.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2)
        return 0;
    const int year = 1 + (data[0] * 256 + data[1]) % 9999;
    const std::string line =
        Cp1252ToUtf8(std::string(reinterpret_cast<const char *>(data) + 2, size - 2));
    THolidayRec holiday;
    try {
        holiday = TextToHoliday(line);
    } catch (const EConvertError &) {
        return 0;
    }
    if (!(TextToHoliday(HolidayToText(0, holiday)) == holiday))
        std::abort();
    // A day within a year of the one asked is found again from its own year.
    const std::optional<int> day = HolidayDayInYear(holiday, year);
    if (day && *day >= MinDaySerial && *day <= MaxDaySerial &&
        std::abs(CivilFromDaySerial(*day).Year - year) <= 1 && !HolidayFallsOn(holiday, *day))
        std::abort();
    HolidayTableFromLines({line});
    return 0;
}
