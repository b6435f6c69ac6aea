#pragma once
// Date serials: days since 30 December 1899 as a double, the fraction being the
// time of day. Civil conversions are exact integer arithmetic for years 1..9999.
#include <stdexcept>
#include <string>

using TDateTime = double;

// Raised when a year, month and day do not form a date of years 1..9999.
class EDateEncodeError : public std::runtime_error {
public:
    EDateEncodeError() : std::runtime_error("Invalid argument to date encode") {}
};

constexpr int MinYear = 1;
constexpr int MaxYear = 9999;
constexpr int MinDaySerial = -693593; // 1 January 1
constexpr int MaxDaySerial = 2958465; // 31 December 9999

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Throws EDateEncodeError for a date outside years 1..9999 or a day the month lacks.
int DaySerialFromCivil(int year, int month, int day);
TDateTime EncodeDate(int year, int month, int day);

struct TCivilDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
};
TCivilDate CivilFromDaySerial(int daySerial);

// The whole day of a serial: its fraction removed by truncation toward zero.
int WholeDay(TDateTime value);
TCivilDate DecodeDate(TDateTime value);

// 1 = Monday ... 7 = Sunday.
int IsoWeekday(int daySerial);
// 1 = Sunday ... 7 = Saturday, the numbering the weekday tables use.
int SundayFirstWeekday(int daySerial);

// ISO 8601 week number (1..53) of the week the day belongs to.
int IsoWeekNumber(int daySerial);
