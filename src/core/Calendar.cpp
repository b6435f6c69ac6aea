#include "Calendar.h"

TCalendar::TCalendar(TDateTime today) : PickerDate(today), CalendarGrid(WholeDay(today)) {}

void TCalendar::DateChanged() {
    const TCivilDate picked = DecodeDate(PickerDate);
    const bool changed = picked.Month != FMonth || picked.Year != FYear;
    FMonth = picked.Month;
    FYear = picked.Year;
    CalendarGrid.SetGridDate(PickerDate);
    if (changed && OnMonthChanged)
        OnMonthChanged();
}
