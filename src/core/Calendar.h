#pragma once
// The calendar state of the displayed month: the date picker's value, the three
// month grids (displayed, previous, next), the values derived from them, the
// holiday table with its dates for the displayed year, and the moon state.
// Pure arithmetic; the model drives it and hears of month changes through
// OnMonthChanged.
#include "DateSerial.h"
#include "HolidayRec.h"
#include "MonthGrid.h"
#include "MoonPhase.h"

#include <functional>
#include <string>
#include <vector>

class TCalendar {
public:
    explicit TCalendar(TDateTime today = 0);

    // The date picker's date and time; DateChanged reads it.
    TDateTime PickerDate = 0;

    TMonthGrid CalendarGrid;
    TMonthGrid CalendarGridPrev;
    TMonthGrid CalendarGridNext;

    int CurrentMonth = 0;
    int CurrentYear = 0;
    std::string CurrentYearText;
    int PrevMonth = 0, PrevYear = 0;
    int NextMonth = 0, NextYear = 0;
    // False in January of year 1 and December of 9999: that neighbour has no dates.
    bool PrevMonthExists = true;
    bool NextMonthExists = true;

    TDateTime MonthFirst = 0;
    TDateTime PrevMonthFirst = 0;
    TDateTime NextMonthFirst = 0;
    TDateTime YearStartDate = 0;
    int FirstRowWeekNumber = 0;

    TMoonState Moon;

    std::vector<std::string> HolidayList;  // the holiday table, one text line each
    std::vector<THolidayRec> HolidayDates; // the default records; entry 0 holds Easter
    int HolidayCount() const { return static_cast<int>(HolidayList.size()); }
    int HolidayDateCount() const { return static_cast<int>(HolidayDates.size()); }

    // Called when the displayed month or year changed (the sheet refresh).
    std::function<void()> OnMonthChanged;

    // The date-changed refresh: grids onto the picked date; on a new month the
    // neighbour grids, on a new year the holiday dates; then OnMonthChanged.
    void DateChanged();

    void CalcMonthFirst();
    void CalcNextMonthFirst();
    void CalcPrevMonthFirst();
    void CalcFirstRowWeekNumber();
    // The four above, in their order.
    void CalcMonthValues();
    // The first moon quarter of the displayed month.
    void InitMoonPhase() { Moon.InitMoonPhase(MonthFirst); }

    // 1 = Sunday ... 7 = Saturday.
    static int WeekdayIndex(TDateTime date);
    // Moves CalendarGrid to the next Sunday, always at least one day.
    void StepToSunday();

    // Easter Sunday of the displayed year into HolidayDates entry 0 and line 0.
    void CalcEaster(bool reset);
    // The date of a relative holiday in the displayed year.
    void ComputeRelativeDate(THolidayRec &record) const;
    void BuildDefaultHolidays();
    void RecalcHolidayDates();

private:
    void SetNeighbourGrids();
};
