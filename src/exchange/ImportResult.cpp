#include "ImportResult.h"

THolidayRec FixedHoliday(const std::string &name, int day, int month) {
    THolidayRec holiday;
    holiday.Name = name;
    holiday.Day = day;
    holiday.Month = month;
    return holiday;
}

void TImportResult::AddRange(const TDateRange &range, const std::string &originalName) {
    RangeOriginalNames.resize(Ranges.size(), std::string());
    Ranges.push_back(range);
    RangeOriginalNames.push_back(originalName);
}

void TImportResult::AddHoliday(const THolidayRec &holiday, const std::string &originalName) {
    HolidayOriginalNames.resize(Holidays.size(), std::string());
    Holidays.push_back(holiday);
    HolidayOriginalNames.push_back(originalName);
}

const std::string &TImportResult::RangeOriginalName(std::size_t index) const {
    const bool known = index < RangeOriginalNames.size() && !RangeOriginalNames[index].empty();
    return known ? RangeOriginalNames[index] : Ranges[index].Name;
}

const std::string &TImportResult::HolidayOriginalName(std::size_t index) const {
    const bool known = index < HolidayOriginalNames.size() && !HolidayOriginalNames[index].empty();
    return known ? HolidayOriginalNames[index] : Holidays[index].Name;
}
