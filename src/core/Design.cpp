#include "Design.h"

bool TSchemeFiles::operator==(const TSchemeFiles &o) const {
    return CalendarScheme == o.CalendarScheme && Config == o.Config &&
           MonthScheme == o.MonthScheme && WeekScheme == o.WeekScheme &&
           HolidayScheme == o.HolidayScheme && ZodiacScheme == o.ZodiacScheme &&
           RangeScheme == o.RangeScheme && PictureScheme == o.PictureScheme &&
           OpenedReferences == o.OpenedReferences;
}

bool TDesign::operator==(const TDesign &o) const {
    return Settings == o.Settings && WeekdayNames == o.WeekdayNames && MonthNames == o.MonthNames &&
           ZodiacNames == o.ZodiacNames && Holidays == o.Holidays && Ranges == o.Ranges &&
           Files == o.Files && ControlFontIndex == o.ControlFontIndex && Pictures == o.Pictures &&
           Orientation == o.Orientation;
}
