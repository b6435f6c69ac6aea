#include "SheetSettings.h"

bool TSheetSettings::operator==(const TSheetSettings &o) const {
    // A setting added to the struct must be compared here as well.
    static_assert(sizeof(TSheetSettings) == 424, "compare the new setting below");
    return MaxWidth == o.MaxWidth && MaxHeight == o.MaxHeight && MarginLeft == o.MarginLeft &&
           MarginTop == o.MarginTop && MarginRight == o.MarginRight &&
           MarginBottom == o.MarginBottom && DateFont == o.DateFont &&
           DateBorderColor == o.DateBorderColor && DateAlign == o.DateAlign &&
           DateBorder == o.DateBorder && DateSize == o.DateSize && DayLowColor == o.DayLowColor &&
           DayHighColor == o.DayHighColor && UseDayHighColor == o.UseDayHighColor &&
           ShowNeighbourDays == o.ShowNeighbourDays && SundayBold == o.SundayBold &&
           UniFont == o.UniFont && MonthFont == o.MonthFont &&
           MonthBorderColor == o.MonthBorderColor && MonthAlign == o.MonthAlign &&
           MonthBorder == o.MonthBorder && MonthCase == o.MonthCase && MonthSize == o.MonthSize &&
           MonthHeight == o.MonthHeight && YearVisible == o.YearVisible &&
           MonthVisible == o.MonthVisible && WeekFont == o.WeekFont &&
           WeekBorderColor == o.WeekBorderColor && WeekAlign == o.WeekAlign &&
           WeekBorder == o.WeekBorder && WeekCase == o.WeekCase && WeekSize == o.WeekSize &&
           WeekHeight == o.WeekHeight && WeekShortNames == o.WeekShortNames &&
           WeekVisible == o.WeekVisible && ShowMoon == o.ShowMoon &&
           MoonFullColor == o.MoonFullColor && MoonNewColor == o.MoonNewColor &&
           MoonSize == o.MoonSize && ShowWeekNumbers == o.ShowWeekNumbers &&
           WeekNumberColor == o.WeekNumberColor && WeekNumberTemplate == o.WeekNumberTemplate &&
           ShowZodiac == o.ShowZodiac && ZodiacColor == o.ZodiacColor && ExtraFont == o.ExtraFont &&
           ExtraSize == o.ExtraSize && ExtraAlign == o.ExtraAlign &&
           ShowWarnings == o.ShowWarnings && ShowMargins == o.ShowMargins &&
           ShowPrintableArea == o.ShowPrintableArea && HolidayTextColor == o.HolidayTextColor &&
           ShowHolidayText == o.ShowHolidayText && ShowRanges == o.ShowRanges;
}

const char *const ControlFontNames[4] = {"MS Sans Serif", "MS Serif", "Tahoma", "Times New Roman"};
