#pragma once
// One holiday as a rule, and its one-line text form
//   number|Name|Day|Month|date|Diff|Relative|HighLighted|Catholic|Evangelic|OtherDateMark|
// followed by Weekday| when the holiday steps to another weekday than Sunday, and
// by FirstYear|LastYear| (either may be empty) when the holiday holds only in
// some years. The date field is what older versions stored of the day of a
// relative holiday in the year last shown; the day is asked of the rule for
// the year in question instead, so the field is read over and written as 0.
#include "DateSerial.h"
#include "TextFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct THolidayRec {
    std::string Name;
    std::int32_t Day = 0;   // fixed: day; relative to a date: reference day; Easter: 0
    std::int32_t Month = 0; // fixed: month; relative to a date: reference month; Easter: 0
    std::int32_t Diff = 0;  // days from Easter Sunday or from the reference date
    bool Relative = false;
    bool HighLighted = false;
    bool Catholic = false;
    bool Evangelic = false;
    bool OtherDateMark = false;
    // Relative to a date: the weekday the date steps to, 1 = Sunday ... 7 = Saturday.
    std::int32_t Weekday = 1;
    // The years the holiday holds in, both included; 0 leaves that end open.
    std::int32_t FirstYear = 0;
    std::int32_t LastYear = 0;

    bool HoldsIn(int year) const {
        return (FirstYear == 0 || year >= FirstYear) && (LastYear == 0 || year <= LastYear);
    }
    bool IsBounded() const { return FirstYear != 0 || LastYear != 0; }
    // Relative with Day 0 and Diff 0: the Easter Sunday line.
    bool IsEasterSunday() const { return Relative && Day == 0 && Diff == 0; }
    bool operator==(const THolidayRec &o) const;
};

// Eleven fields while Weekday is Sunday and no year bounds it, so that such
// lines stay readable by programs that know only eleven; a twelfth for any
// other weekday; the thirteenth and fourteenth only for a bounded holiday.
std::string HolidayToText(int number, const THolidayRec &record);
// Throws EConvertError for a piece that is no integer, EHolidayWeekdayError
// (an EConvertError) for a twelfth field outside 1..7 and EHolidayYearError for
// a year field outside 1..9999 or a first year after the last. Eleven fields,
// or fewer with the last repeated, leave Weekday Sunday and the years open.
THolidayRec TextToHoliday(const std::string &line);

// A twelfth field that is an integer but no weekday.
class EHolidayWeekdayError : public EConvertError {
public:
    explicit EHolidayWeekdayError(const std::string &text);
    const char *what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// A thirteenth or fourteenth field that is no year, or years in the wrong order.
class EHolidayYearError : public EConvertError {
public:
    explicit EHolidayYearError(const std::string &message);
    const char *what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// The day serial the holiday falls on in the year: a fixed date as it stands
// (none when the year lacks it, as 29 February in a common year); Easter
// Sunday + Diff; or the first Weekday strictly after Day.Month + Diff days,
// where a reference day the year lacks counts from the first of its month and
// months beyond 1..12 run into the neighbour years. None for a year outside
// 1..9999 and for a year the holiday does not hold in. Absurd numbers from a
// file give a day far outside that range.
std::optional<int> HolidayDayInYear(const THolidayRec &holiday, int year);

// Whether the holiday falls on the day: the day its rule gives in that day's
// year, or in the year before or after for a rule that carries its day over.
bool HolidayFallsOn(const THolidayRec &holiday, int daySerial);

// The twenty default holidays, line 0 Easter Sunday.
const std::vector<THolidayRec> &DefaultHolidays();

// Easter Sunday of the year (Gregorian calendar, proleptic before 1583).
int EasterSunday(int year);
