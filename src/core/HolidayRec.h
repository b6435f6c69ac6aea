#pragma once
// One holiday and its one-line text form
//   number|Name|Day|Month|date|Diff|Relative|HighLighted|Catholic|Evangelic|OtherDateMark|
#include "DateSerial.h"

#include <cstdint>
#include <string>
#include <vector>

struct THolidayRec {
    std::string Name;
    std::int32_t Day = 0;   // fixed: day; relative to a date: reference day; Easter: 0
    std::int32_t Month = 0; // fixed: month; relative to a date: reference month; Easter: 0
    TDateTime Date = 0;     // relative holidays: the date computed for the last year
    std::int32_t Diff = 0;  // days from Easter Sunday or from the reference date
    bool Relative = false;
    bool HighLighted = false;
    bool Catholic = false;
    bool Evangelic = false;
    bool OtherDateMark = false;

    // Relative with Day 0 and Diff 0: the Easter Sunday line.
    bool IsEasterSunday() const { return Relative && Day == 0 && Diff == 0; }
    bool operator==(const THolidayRec &o) const;
};

std::string HolidayToText(int number, const THolidayRec &record);
// Throws EConvertError for a piece that is no integer.
THolidayRec TextToHoliday(const std::string &line);

// The line without what a year computes into it (sequence number, the dates of
// relative holidays): two tables that differ only so hold the same holidays.
// A line that cannot be read stays as it is.
std::string HolidayLineWithoutYear(const std::string &line);

// Whether the holiday falls on the day daySerial, which has the given day and month.
bool HolidayMatches(const THolidayRec &holiday, int daySerial, int day, int month);

// The twenty default holidays, line 0 Easter Sunday; every Date is 0.
const std::vector<THolidayRec> &DefaultHolidays();

// Easter Sunday of the year (Gregorian calendar, proleptic before 1583).
int EasterSunday(int year);
