#include "DateSerial.h"

#include <cmath>

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return year >= MinYear && year <= MaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

// days_from_civil and civil_from_days after Howard Hinnant, "chrono-Compatible
// Low-Level Date Algorithms": eras of 400 years (146097 days), March-based years.
namespace {
constexpr int UnixEpochToSerial = 25569; // 1 January 1970 is serial 25569

int DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;                                  // [0, 399]
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1; // [0, 365]
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;          // [0, 146096]
    return era * 146097 + doe - 719468;                             // days since 1970-01-01
}
} // namespace

int DaySerialFromCivil(int year, int month, int day) {
    if (!IsValidDate(year, month, day))
        throw EDateEncodeError();
    return DaysFromCivil(year, month, day) + UnixEpochToSerial;
}

TDateTime EncodeDate(int year, int month, int day) {
    return DaySerialFromCivil(year, month, day);
}

TCivilDate CivilFromDaySerial(int daySerial) {
    const int z = daySerial - UnixEpochToSerial + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;                                      // [0, 146096]
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
    const int mp = (5 * doy + 2) / 153;                                    // [0, 11]
    TCivilDate date;
    date.Day = doy - (153 * mp + 2) / 5 + 1; // [1, 31]
    date.Month = mp < 10 ? mp + 3 : mp - 9;  // [1, 12]
    date.Year = yoe + era * 400 + (date.Month <= 2);
    return date;
}

int WholeDay(TDateTime value) {
    return static_cast<int>(std::trunc(value));
}

TCivilDate DecodeDate(TDateTime value) {
    return CivilFromDaySerial(WholeDay(value));
}

int IsoWeekday(int daySerial) {
    // Serial 0 (30 December 1899) was a Saturday (6).
    const int r = ((daySerial % 7) + 7) % 7; // [0, 6], 0 = Saturday
    return (r + 5) % 7 + 1;
}

int SundayFirstWeekday(int daySerial) {
    return IsoWeekday(daySerial) % 7 + 1;
}

int IsoWeekNumber(int daySerial) {
    // The week's Thursday decides the year the week belongs to.
    const int thursday = daySerial - IsoWeekday(daySerial) + 4;
    const int year = CivilFromDaySerial(thursday).Year;
    const int jan1 = DaysFromCivil(year, 1, 1) + UnixEpochToSerial;
    return (thursday - jan1) / 7 + 1;
}
