#include "MonthGrid.h"

TMonthGrid::TMonthGrid(TDateTime date) {
    SetGridDate(date);
}

int TMonthGrid::GetGridYear() const {
    return DecodeDate(FGridDate).Year;
}
int TMonthGrid::GetGridMonth() const {
    return DecodeDate(FGridDate).Month;
}
int TMonthGrid::GetGridDay() const {
    return DecodeDate(FGridDate).Day;
}

void TMonthGrid::SetGridYear(int value) {
    SetElement(1, value);
}
void TMonthGrid::SetGridMonth(int value) {
    SetElement(2, value);
}
void TMonthGrid::SetGridDay(int value) {
    SetElement(3, value);
}

void TMonthGrid::SetElement(int index, int value) {
    if (value < 1)
        return;
    TCivilDate date = DecodeDate(FGridDate);
    int *target = nullptr;
    switch (index) {
    case 1:
        target = &date.Year;
        break;
    case 2:
        if (value > 12)
            return;
        target = &date.Month;
        break;
    default:
        if (value > DaysInMonth(date.Year, date.Month))
            return;
        target = &date.Day;
        break;
    }
    if (*target == value)
        return;
    *target = value;
    FGridDate = EncodeDate(date.Year, date.Month, date.Day); // throws on an impossible date
    Recalc();
}

void TMonthGrid::SetGridDate(TDateTime value) {
    FGridDate = value;
    Recalc();
}

int TMonthGrid::DaysThisMonth() const {
    const TCivilDate date = DecodeDate(FGridDate);
    return DaysInMonth(date.Year, date.Month);
}

std::string TMonthGrid::CellText(int column, int row) const {
    const int n = column + FMonthOffset + 7 * (row - 1);
    if (n >= 1 && n <= DaysThisMonth())
        return std::to_string(n);
    return std::string();
}

void TMonthGrid::Recalc() {
    const TCivilDate date = DecodeDate(FGridDate);
    const int firstDay = WholeDay(FGridDate) - (date.Day - 1);
    FMonthOffset = 1 - (IsoWeekday(firstDay) - 1);
}
