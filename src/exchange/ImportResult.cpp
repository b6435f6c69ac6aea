#include "ImportResult.h"

THolidayRec FixedHoliday(const std::string &name, int day, int month) {
    THolidayRec holiday;
    holiday.Name = name;
    holiday.Day = day;
    holiday.Month = month;
    return holiday;
}
