#pragma once
// The calendar state of the displayed month: the date picker's value, the grid
// of the displayed month, and the holiday table with the dates of its relative
// holidays in the displayed year. Everything else about the month (its first
// day, its neighbours, the week numbers of its rows) is derived on asking.
// Pure arithmetic; the model drives it and hears of month changes through
// OnMonthChanged.
#include "DateRange.h"
#include "DateSerial.h"
#include "HolidayRec.h"
#include "MonthGrid.h"

#include <functional>
#include <string>
#include <vector>

class TCalendar {
public:
    explicit TCalendar(TDateTime today = 0);

    // The date picker's date and time; DateChanged reads it.
    TDateTime PickerDate = 0;
    // The grid of the displayed month; the print job moves it month by month.
    TMonthGrid CalendarGrid;

    // The holiday table in its order; line 0 is Easter Sunday. Relative
    // holidays carry their date in the displayed year.
    std::vector<THolidayRec> Holidays;
    // The default records with the dates of the start-up year, entry 0 Easter
    // Sunday of the displayed year; the holiday editor recognises default
    // holidays by them.
    std::vector<THolidayRec> HolidayDates;
    // Named periods (school holidays, a club week), tinting their days.
    std::vector<TDateRange> Ranges;

    // Called when the displayed month or year changed (the sheet refresh).
    std::function<void()> OnMonthChanged;

    // The date-changed refresh: the grid onto the picked date; on a new year
    // the holiday dates; on a new month or year OnMonthChanged.
    void DateChanged();

    // The displayed month and year; 0 before the first date change.
    int CurrentMonth() const { return FMonth; }
    int CurrentYear() const { return FYear; }
    // Four digits.
    std::string CurrentYearText() const;
    int PrevMonth() const { return FMonth == 1 ? 12 : FMonth - 1; }
    int NextMonth() const { return FMonth == 12 ? 1 : FMonth + 1; }
    int PrevYear() const { return FMonth == 1 ? FYear - 1 : FYear; }
    int NextYear() const { return FMonth == 12 ? FYear + 1 : FYear; }
    // False in January of year 1 and December of 9999: that neighbour has no dates.
    bool PrevMonthExists() const { return PrevYear() >= MinYear; }
    bool NextMonthExists() const { return NextYear() <= MaxYear; }

    // Day 1 of the displayed month, as the grid shows it.
    int MonthFirst() const;
    // The day the field (column 0 = Monday .. 6, row 1..6) stands for, in the
    // month or in a neighbour month.
    int FieldDay(int column, int row) const;
    // The ISO 8601 week of the Monday that opens the row; 0 (no number) for a
    // January row whose week belongs to the year before.
    int RowWeekNumber(int row) const;

    // 1 = Sunday ... 7 = Saturday.
    static int WeekdayIndex(TDateTime date);
    // Moves CalendarGrid to the next Sunday, always at least one day.
    void StepToSunday();

    // The default table for the year of the picked date.
    void BuildDefaultHolidays();
    // Easter Sunday and the relative holidays' dates for the displayed year;
    // a table whose line 0 is no Easter Sunday gets one put in front.
    void RecalcHolidayDates();

    // The table in its text form, numbered by position (files and the editor).
    std::vector<std::string> HolidayLines() const;
    // Takes a table in its text form; throws EConvertError for a line that
    // cannot be read, and then keeps the table it had.
    void SetHolidayLines(const std::vector<std::string> &lines);

private:
    int FMonth = 0;
    int FYear = 0;
};
