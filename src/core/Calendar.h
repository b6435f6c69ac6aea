#pragma once
// The date picker's value and the month it shows. The sheet of that month
// comes from TSheetMonth; the model drives the picker and hears of month
// changes through OnMonthChanged.
#include "DateSerial.h"
#include "MonthGrid.h"
#include "SheetMonth.h"

#include <functional>

class TCalendar {
public:
    explicit TCalendar(TDateTime today = 0);

    // The date picker's date and time; DateChanged reads it.
    TDateTime PickerDate = 0;
    // The grid on the picked date.
    TMonthGrid CalendarGrid;

    // Called when the displayed month or year changed (the sheet refresh).
    std::function<void()> OnMonthChanged;

    // The date-changed refresh: the grid onto the picked date; on a new month
    // or year OnMonthChanged.
    void DateChanged();

    // The displayed month and year; 0 before the first date change.
    int CurrentMonth() const { return FMonth; }
    int CurrentYear() const { return FYear; }
    // The month on display as a sheet shows it.
    TSheetMonth Shown() const { return TSheetMonth(FYear, FMonth); }

private:
    int FMonth = 0;
    int FYear = 0;
};
