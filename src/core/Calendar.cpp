#include "Calendar.h"

#include <cstdio>

TCalendar::TCalendar(TDateTime today)
    : PickerDate(today), CalendarGrid(WholeDay(today)), CalendarGridPrev(WholeDay(today)),
      CalendarGridNext(WholeDay(today)) {}

void TCalendar::DateChanged() {
    const TCivilDate picked = DecodeDate(PickerDate);
    const bool monthChanged = picked.Month != CurrentMonth;
    const bool yearChanged = picked.Year != CurrentYear;
    if (monthChanged)
        CurrentMonth = picked.Month;
    if (yearChanged) {
        CurrentYear = picked.Year;
        char text[8];
        std::snprintf(text, sizeof text, "%04d", picked.Year);
        CurrentYearText = text;
    }
    CalendarGrid.SetGridDate(PickerDate);
    if (!monthChanged && !yearChanged)
        return;
    if (yearChanged)
        RecalcHolidayDates();
    SetNeighbourGrids();
    CalendarGrid.SetGridDate(PickerDate);
    if (OnMonthChanged)
        OnMonthChanged();
}

void TCalendar::SetNeighbourGrids() {
    const int m = CurrentMonth;
    const int y = CurrentYear;
    PrevMonth = m == 1 ? 12 : m - 1;
    PrevYear = m == 1 ? y - 1 : y;
    NextMonth = m == 12 ? 1 : m + 1;
    NextYear = m == 12 ? y + 1 : y;
    // Beyond years 1..9999 no date can be encoded: those neighbour fields stay empty.
    PrevMonthExists = PrevYear >= MinYear;
    NextMonthExists = NextYear <= MaxYear;
    if (PrevMonthExists) {
        CalendarGridPrev.SetGridDay(1);
        CalendarGridPrev.SetGridMonth(PrevMonth);
        CalendarGridPrev.SetGridYear(PrevYear);
    }
    if (NextMonthExists) {
        CalendarGridNext.SetGridDay(1);
        CalendarGridNext.SetGridMonth(NextMonth);
        CalendarGridNext.SetGridYear(NextYear);
    }
}

namespace {
TDateTime FirstOfGridMonth(const TMonthGrid &grid) {
    return WholeDay(grid.GridDate() - (grid.GetGridDay() - 1));
}
} // namespace

void TCalendar::CalcMonthFirst() {
    MonthFirst = FirstOfGridMonth(CalendarGrid);
}

void TCalendar::CalcNextMonthFirst() {
    if (NextMonthExists)
        NextMonthFirst = FirstOfGridMonth(CalendarGridNext);
}

void TCalendar::CalcPrevMonthFirst() {
    if (PrevMonthExists)
        PrevMonthFirst = FirstOfGridMonth(CalendarGridPrev);
}

void TCalendar::CalcFirstRowWeekNumber() {
    // Counts from the first Monday of the year to the Monday opening row 1; the
    // result is the ISO week of that Monday, 0 when it belongs to the year before.
    YearStartDate = DaySerialFromCivil(CurrentYear, 1, 1);
    const int wJ = WeekdayIndex(YearStartDate);
    const int first = DaySerialFromCivil(CurrentYear, CurrentMonth, 1);
    const int wF = WeekdayIndex(first);
    int d = first - WholeDay(YearStartDate);
    if (wJ == 1)
        d -= 1;
    else if (wJ >= 3)
        d -= 9 - wJ;
    if (CurrentMonth != 1) {
        if (wF == 1)
            d -= 6;
        else if (wF >= 3)
            d -= wF - 2;
    }
    int week = d / 7;
    if (wJ >= 2 && wJ <= 5)
        ++week;
    if (CurrentMonth > 1 && wJ != 2)
        ++week;
    FirstRowWeekNumber = week;
}

void TCalendar::CalcMonthValues() {
    CalcMonthFirst();
    CalcNextMonthFirst();
    CalcPrevMonthFirst();
    CalcFirstRowWeekNumber();
}

int TCalendar::WeekdayIndex(TDateTime date) {
    return SundayFirstWeekday(WholeDay(date));
}

void TCalendar::StepToSunday() {
    do {
        CalendarGrid.SetGridDate(CalendarGrid.GridDate() + 1);
    } while (WeekdayIndex(CalendarGrid.GridDate()) != 1);
}

void TCalendar::CalcEaster(bool reset) {
    DateChanged();
    if (reset || HolidayDates.empty())
        HolidayDates.resize(1);
    THolidayRec easter = DefaultHolidays()[0];
    easter.Date = EasterSunday(CurrentYear);
    HolidayDates[0] = easter;

    // Line 0 is kept as the user named and switched it when it is the Easter
    // line; any other holiday there moves down rather than being overwritten.
    if (HolidayList.empty()) {
        HolidayList.push_back(HolidayToText(0, easter));
    } else {
        THolidayRec line0 = TextToHoliday(HolidayList[0]);
        if (line0.IsEasterSunday()) {
            line0.Date = easter.Date;
            HolidayList[0] = HolidayToText(0, line0);
        } else {
            HolidayList.insert(HolidayList.begin(), HolidayToText(0, easter));
        }
    }
    CalcMonthValues();
}

void TCalendar::ComputeRelativeDate(THolidayRec &record) const {
    // HolidayDates entry 0 holds Easter Sunday of CurrentYear, which the rule
    // computes itself. Before the calendar has a year there is nothing to compute.
    if (const std::optional<int> day = HolidayDayInYear(record, CurrentYear))
        record.Date = *day;
}

void TCalendar::BuildDefaultHolidays() {
    if (HolidayDateCount() != 1)
        CalcEaster(true);
    const std::vector<THolidayRec> &defaults = DefaultHolidays();
    for (int i = 1; i < static_cast<int>(defaults.size()); ++i) {
        THolidayRec record = defaults[i];
        if (record.Relative)
            ComputeRelativeDate(record);
        HolidayDates.push_back(record);
        HolidayList.push_back(HolidayToText(i, record));
    }
}

void TCalendar::RecalcHolidayDates() {
    CalcEaster(false);
    for (int i = 0; i < HolidayCount(); ++i) {
        THolidayRec record = TextToHoliday(HolidayList[i]);
        if (!record.Relative)
            continue;
        ComputeRelativeDate(record);
        HolidayList[i] = HolidayToText(i + 1, record);
    }
}
