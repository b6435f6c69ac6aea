// A holiday line from a scheme file: it reads or fails cleanly, a read line
// writes back to the same holiday, and its date computes for any year.
#include "Calendar.h"
#include "Cp1252.h"
#include "HolidayRec.h"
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
    TCalendar calendar(EncodeDate(year, 6, 1));
    calendar.BuildDefaultHolidays();
    calendar.ComputeRelativeDate(holiday);
    calendar.HolidayList.insert(calendar.HolidayList.begin(), line);
    calendar.PickerDate = EncodeDate(year == 9999 ? 1 : year + 1, 1, 1);
    calendar.DateChanged();
    return 0;
}
