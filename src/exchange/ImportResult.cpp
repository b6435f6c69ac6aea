#include "ImportResult.h"

#include "Cp1252.h"

THolidayRec FixedHoliday(const std::string &name, int day, int month) {
    THolidayRec holiday;
    holiday.Name = name;
    holiday.Day = day;
    holiday.Month = month;
    return holiday;
}

std::string ImportedText(const std::string &bytes) {
    const bool bom = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    std::size_t i = bom ? 3 : 0;
    while (i < bytes.size())
        if (NextCodePoint(bytes, i) == BrokenCodePoint)
            return Cp1252ToUtf8(bytes);
    return bom ? bytes.substr(3) : bytes;
}
