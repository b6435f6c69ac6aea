#include "Calendar.h"

#include <cstdio>

TCalendar::TCalendar(TDateTime today) : PickerDate(today), CalendarGrid(WholeDay(today)) {}

void TCalendar::DateChanged() {
    const TCivilDate picked = DecodeDate(PickerDate);
    const bool monthChanged = picked.Month != FMonth;
    const bool yearChanged = picked.Year != FYear;
    FMonth = picked.Month;
    FYear = picked.Year;
    CalendarGrid.SetGridDate(PickerDate);
    if (!monthChanged && !yearChanged)
        return;
    if (yearChanged)
        RecalcHolidayDates();
    if (OnMonthChanged)
        OnMonthChanged();
}

std::string TCalendar::CurrentYearText() const {
    char text[8];
    std::snprintf(text, sizeof text, "%04d", FYear);
    return text;
}

int TCalendar::MonthFirst() const {
    return WholeDay(CalendarGrid.GridDate()) - (CalendarGrid.GetGridDay() - 1);
}

int TCalendar::FieldDay(int column, int row) const {
    return MonthFirst() + CalendarGrid.MonthOffset() - 1 + 7 * (row - 1) + column;
}

int TCalendar::RowWeekNumber(int row) const {
    const int monday = FieldDay(0, row);
    // Counted, not converted, so the rows before year 1 need no date.
    if (FMonth == 1 && monday < MonthFirst() && IsoWeekNumber(monday) > 1)
        return 0;
    return IsoWeekNumber(monday);
}

int TCalendar::WeekdayIndex(TDateTime date) {
    return SundayFirstWeekday(WholeDay(date));
}

void TCalendar::StepToSunday() {
    do {
        CalendarGrid.SetGridDate(CalendarGrid.GridDate() + 1);
    } while (WeekdayIndex(CalendarGrid.GridDate()) != 1);
}

void TCalendar::BuildDefaultHolidays() {
    // The first date-changed refresh gives the year the table is for.
    DateChanged();
    HolidayDates = DefaultHolidays();
    for (THolidayRec &record : HolidayDates)
        if (record.Relative)
            if (const std::optional<int> day = HolidayDayInYear(record, FYear))
                record.Date = *day;
    Holidays = HolidayDates;
}

void TCalendar::RecalcHolidayDates() {
    const std::optional<int> easter = HolidayDayInYear(DefaultHolidays()[0], FYear);
    if (!easter)
        return; // no year yet: nothing to compute for
    if (!HolidayDates.empty())
        HolidayDates[0].Date = *easter;
    // Line 0 is kept as the user named and switched it when it is the Easter
    // line; any other holiday there moves down rather than being overwritten.
    if (Holidays.empty() || !Holidays[0].IsEasterSunday())
        Holidays.insert(Holidays.begin(), DefaultHolidays()[0]);
    for (THolidayRec &record : Holidays)
        if (record.Relative)
            if (const std::optional<int> day = HolidayDayInYear(record, FYear))
                record.Date = *day;
}

std::vector<std::string> TCalendar::HolidayLines() const {
    std::vector<std::string> lines;
    lines.reserve(Holidays.size());
    for (std::size_t i = 0; i < Holidays.size(); ++i)
        lines.push_back(HolidayToText(static_cast<int>(i), Holidays[i]));
    return lines;
}

void TCalendar::SetHolidayLines(const std::vector<std::string> &lines) {
    std::vector<THolidayRec> records;
    records.reserve(lines.size());
    for (const std::string &line : lines)
        records.push_back(TextToHoliday(line));
    Holidays = std::move(records);
}
