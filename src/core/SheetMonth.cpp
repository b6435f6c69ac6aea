#include "SheetMonth.h"

#include <algorithm>
#include <cstdio>

TSheetMonth::TSheetMonth(int year, int month)
    : FYear(std::clamp(year, MinYear, MaxYear)), FMonth(std::clamp(month, 1, 12)),
      FGrid(EncodeDate(FYear, FMonth, 1)) {}

std::string TSheetMonth::YearText() const {
    char text[8];
    std::snprintf(text, sizeof text, "%04d", FYear);
    return text;
}

int TSheetMonth::MonthFirst() const {
    return DaySerialFromCivil(FYear, FMonth, 1);
}

int TSheetMonth::FieldDay(int column, int row) const {
    return MonthFirst() + FGrid.MonthOffset() - 1 + 7 * (row - 1) + column;
}

int TSheetMonth::RowWeekNumber(int row) const {
    const int monday = FieldDay(0, row);
    // Counted, not converted, so the rows before year 1 need no date.
    if (FMonth == 1 && monday < MonthFirst() && IsoWeekNumber(monday) > 1)
        return 0;
    return IsoWeekNumber(monday);
}
