#pragma once
// A month laid out in six rows of seven days, weeks starting on Monday. The grid
// is never shown: it is the date calculator the calendar and renderer ask.
#include "DateSerial.h"

#include <string>

class TMonthGrid {
public:
    explicit TMonthGrid(TDateTime date = 0);

    TDateTime GridDate() const { return FGridDate; }
    // Day number shown in column 0 of row 1 (1 - column of day 1).
    int MonthOffset() const { return FMonthOffset; }

    int GetGridYear() const;
    int GetGridMonth() const;
    int GetGridDay() const;

    // Out-of-range values are ignored; an unchanged value keeps the time of day;
    // a change drops it. A year or month that makes no date throws EDateEncodeError.
    void SetGridYear(int value);
    void SetGridMonth(int value);
    void SetGridDay(int value);
    void SetGridDate(TDateTime value);

    int DaysThisMonth() const;
    // Day number of the field, or empty outside the month (rows 1..6, columns 0..6).
    std::string CellText(int column, int row) const;

private:
    void SetElement(int index, int value);
    void Recalc();

    TDateTime FGridDate = 0;
    int FMonthOffset = 0;
};
