#pragma once
// The month one sheet shows, and what its six rows of seven fields stand for:
// the month's first day, the day of every field (also in a neighbour month),
// the ISO week of every row. A plain value, made for any year and month.
#include "MonthGrid.h"

#include <string>

class TSheetMonth {
public:
    // A month of 1..9999; the months beyond are clamped to its ends.
    TSheetMonth(int year, int month);

    int Year() const { return FYear; }
    int Month() const { return FMonth; }
    // Four digits.
    std::string YearText() const;
    int PrevMonth() const { return FMonth == 1 ? 12 : FMonth - 1; }
    int NextMonth() const { return FMonth == 12 ? 1 : FMonth + 1; }
    int PrevYear() const { return FMonth == 1 ? FYear - 1 : FYear; }
    int NextYear() const { return FMonth == 12 ? FYear + 1 : FYear; }
    // False in January of year 1 and December of 9999: that neighbour has no dates.
    bool PrevMonthExists() const { return PrevYear() >= MinYear; }
    bool NextMonthExists() const { return NextYear() <= MaxYear; }

    // Day 1 of the month.
    int MonthFirst() const;
    int DaysThisMonth() const { return FGrid.DaysThisMonth(); }
    // The day number of the field (column 0 = Monday .. 6, row 1..6), empty
    // outside the month.
    std::string CellText(int column, int row) const { return FGrid.CellText(column, row); }
    // The day the field stands for, in the month or in a neighbour month.
    int FieldDay(int column, int row) const;
    // The ISO 8601 week of the Monday that opens the row; 0 (no number) for a
    // January row whose week belongs to the year before.
    int RowWeekNumber(int row) const;

private:
    int FYear;
    int FMonth;
    TMonthGrid FGrid; // on day 1 of the month
};
