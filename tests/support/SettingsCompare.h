#pragma once
// Names every member in which two settings differ, so a failed comparison says
// which field went wrong. Covers the members no record stores too, so a decoder
// that touches one of them shows up.
#include "SheetSettings.h"

#include <QString>
#include <QStringList>

// Adds the member, after prefix, to out when a and b differ in it.
#define LORVANE_COMPARE(member)                                                                    \
    if (a.member != b.member)                                                                      \
        out << prefix + QStringLiteral(#member);

namespace settings_compare {
inline void Font(QStringList &out, const char *name, const TFontRec &a, const TFontRec &b) {
    const QString prefix = QString::fromLatin1(name) + QLatin1Char('.');
    LORVANE_COMPARE(Charset)
    LORVANE_COMPARE(Color)
    LORVANE_COMPARE(Height)
    LORVANE_COMPARE(Name)
    LORVANE_COMPARE(Pitch)
    LORVANE_COMPARE(Size)
    LORVANE_COMPARE(Style)
}
} // namespace settings_compare

inline QStringList SettingsDifferences(const TSheetSettings &a, const TSheetSettings &b) {
    QStringList out;
    const QString prefix;
    LORVANE_COMPARE(MaxWidth)
    LORVANE_COMPARE(MaxHeight)
    LORVANE_COMPARE(MarginLeft)
    LORVANE_COMPARE(MarginTop)
    LORVANE_COMPARE(MarginRight)
    LORVANE_COMPARE(MarginBottom)
    LORVANE_COMPARE(DateBorderColor)
    LORVANE_COMPARE(DateAlign)
    LORVANE_COMPARE(DateBorder)
    LORVANE_COMPARE(DateSize)
    LORVANE_COMPARE(DayLowColor)
    LORVANE_COMPARE(DayHighColor)
    LORVANE_COMPARE(UseDayHighColor)
    LORVANE_COMPARE(ShowNeighbourDays)
    LORVANE_COMPARE(SundayBold)
    LORVANE_COMPARE(UniFont)
    LORVANE_COMPARE(MonthBorderColor)
    LORVANE_COMPARE(MonthAlign)
    LORVANE_COMPARE(MonthBorder)
    LORVANE_COMPARE(MonthCase)
    LORVANE_COMPARE(MonthSize)
    LORVANE_COMPARE(MonthHeight)
    LORVANE_COMPARE(YearVisible)
    LORVANE_COMPARE(MonthVisible)
    LORVANE_COMPARE(WeekBorderColor)
    LORVANE_COMPARE(WeekAlign)
    LORVANE_COMPARE(WeekBorder)
    LORVANE_COMPARE(WeekCase)
    LORVANE_COMPARE(WeekSize)
    LORVANE_COMPARE(WeekHeight)
    LORVANE_COMPARE(WeekShortNames)
    LORVANE_COMPARE(WeekVisible)
    LORVANE_COMPARE(ShowMoon)
    LORVANE_COMPARE(MoonFullColor)
    LORVANE_COMPARE(MoonNewColor)
    LORVANE_COMPARE(MoonSize)
    LORVANE_COMPARE(ShowWeekNumbers)
    LORVANE_COMPARE(WeekNumberColor)
    LORVANE_COMPARE(WeekNumberTemplate)
    LORVANE_COMPARE(ShowZodiac)
    LORVANE_COMPARE(ZodiacColor)
    LORVANE_COMPARE(ExtraSize)
    LORVANE_COMPARE(ExtraAlign)
    LORVANE_COMPARE(ShowWarnings)
    LORVANE_COMPARE(ShowMargins)
    LORVANE_COMPARE(ShowPrintableArea)
    LORVANE_COMPARE(HolidayTextColor)
    LORVANE_COMPARE(ShowHolidayText)
    settings_compare::Font(out, "DateFont", a.DateFont, b.DateFont);
    settings_compare::Font(out, "MonthFont", a.MonthFont, b.MonthFont);
    settings_compare::Font(out, "WeekFont", a.WeekFont, b.WeekFont);
    settings_compare::Font(out, "ExtraFont", a.ExtraFont, b.ExtraFont);
    return out;
}
#undef LORVANE_COMPARE

// Every setting a record stores changed away from its default (none of the
// unsaved members), with font names holding blanks and an umlaut.
inline TSheetSettings NonDefaultSettings() {
    TSheetSettings s;
    s.MaxWidth = true;
    s.MaxHeight = true;
    s.MarginLeft = 101;
    s.MarginTop = 102;
    s.MarginRight = 103;
    s.MarginBottom = 104;
    s.DateFont = {0, 0x00123456, -13, "Bodoni Moda", 2, 10, fsItalic | fsStrikeOut};
    s.DateBorderColor = 0x00ABCDEF;
    s.DateAlign = AlignRight;
    s.DateBorder = false;
    s.DateSize = -7;
    s.DayLowColor = 0x00010203;
    s.DayHighColor = 0xFF00000F;
    s.UseDayHighColor = false;
    s.ShowNeighbourDays = false;
    s.SundayBold = false;
    s.UniFont = false;
    s.MonthFont = {2, 0x00FF0000, -13, "Gill Sans", 1, 10, fsUnderline};
    s.MonthBorderColor = 0x00008000;
    s.MonthAlign = AlignLeft;
    s.MonthBorder = true;
    s.MonthCase = CaseLower;
    s.MonthSize = 111;
    s.MonthHeight = 222;
    s.YearVisible = false;
    s.MonthVisible = false;
    s.WeekFont = {
        238, 0x00000080, -13, "Frütiger", 0, 10, fsBold | fsItalic | fsUnderline | fsStrikeOut};
    s.WeekBorderColor = 0x00808080;
    s.WeekAlign = AlignLeft;
    s.WeekBorder = false;
    s.WeekCase = CaseAsWritten;
    s.WeekSize = 33;
    s.WeekHeight = 44;
    s.WeekShortNames = true;
    s.WeekVisible = false;
    s.ShowMoon = false;
    s.MoonFullColor = 0x0000FFFF;
    s.MoonNewColor = 0x00400040;
    s.MoonSize = 2147483647;
    s.ShowWeekNumbers = false;
    s.WeekNumberColor = 0x00112233;
    s.WeekNumberTemplate = "KW %s – 100%";
    s.ShowZodiac = false;
    s.ZodiacColor = 0xFF000005;
    s.ExtraFont.Charset = 161;
    s.ExtraFont.Name = " Courier New ";
    s.ExtraFont.Pitch = 2;
    s.ExtraFont.Style = fsBold;
    s.ExtraSize = -2147483647 - 1;
    s.ExtraAlign = AlignLeft;
    s.ShowWarnings = true;
    s.ShowMargins = false;
    s.ShowPrintableArea = false;
    return s;
}
