#pragma once
// Everything that decides how a month sheet looks. Lengths and text sizes are
// in tenths of a millimetre (dmm); colours are 0x00BBGGRR, 0xFF... names a
// system colour.
#include <cstdint>
#include <string>
#include <vector>

using TColor = std::uint32_t;

constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clSilver = 0x00C0C0C0;
constexpr TColor clRed = 0x000000FF;

// Style bits of a font.
constexpr std::uint8_t fsBold = 1;
constexpr std::uint8_t fsItalic = 2;
constexpr std::uint8_t fsUnderline = 4;
constexpr std::uint8_t fsStrikeOut = 8;

// Alignment codes and case codes.
constexpr std::uint8_t AlignLeft = 0;
constexpr std::uint8_t AlignRight = 1;
constexpr std::uint8_t AlignCenter = 2;
constexpr std::uint8_t CaseAsWritten = 0;
constexpr std::uint8_t CaseUpper = 1;
constexpr std::uint8_t CaseLower = 2;

struct TFontRec {
    std::uint8_t Charset = 1;
    TColor Color = clWindowText;
    std::int32_t Height = -13; // not used for drawing
    std::string Name = "Tahoma";
    std::uint8_t Pitch = 0;
    std::int32_t Size = 10; // not used for drawing
    std::uint8_t Style = 0;

    bool operator==(const TFontRec &o) const {
        return Charset == o.Charset && Color == o.Color && Height == o.Height && Name == o.Name &&
               Pitch == o.Pitch && Size == o.Size && Style == o.Style;
    }
    bool operator!=(const TFontRec &o) const { return !(*this == o); }
};

struct TSheetSettings {
    // Margins=
    bool MaxWidth = false;
    bool MaxHeight = false;
    std::int32_t MarginLeft = 35;
    std::int32_t MarginTop = 79;
    std::int32_t MarginRight = 35;
    std::int32_t MarginBottom = 160;

    // Date=
    TFontRec DateFont;
    TColor DateBorderColor = clBlack;
    std::uint8_t DateAlign = AlignLeft;
    bool DateBorder = true;
    std::int32_t DateSize = 80;
    TColor DayLowColor = clSilver;
    TColor DayHighColor = clRed;
    bool UseDayHighColor = true;
    bool ShowNeighbourDays = true;
    bool SundayBold = true;
    bool UniFont = true;

    // Month=
    TFontRec MonthFont = BoldFont();
    TColor MonthBorderColor = clBlack;
    std::uint8_t MonthAlign = AlignCenter;
    bool MonthBorder = false;
    std::uint8_t MonthCase = CaseUpper;
    std::int32_t MonthSize = 100;
    std::int32_t MonthHeight = 150;
    bool YearVisible = true;
    bool MonthVisible = true;

    // Week=
    TFontRec WeekFont;
    TColor WeekBorderColor = clBlack;
    std::uint8_t WeekAlign = AlignCenter;
    bool WeekBorder = true;
    std::uint8_t WeekCase = CaseUpper;
    std::int32_t WeekSize = 36;
    std::int32_t WeekHeight = 60;
    bool WeekShortNames = false;
    bool WeekVisible = true;

    // Moon=
    bool ShowMoon = true;
    TColor MoonFullColor = clWhite;
    TColor MoonNewColor = clSilver;
    std::int32_t MoonSize = 60;

    // Weeknumbers=
    bool ShowWeekNumbers = true;
    TColor WeekNumberColor = clBlack;
    std::string WeekNumberTemplate = "%s. Woche";

    // Zodiac=
    bool ShowZodiac = true;
    TColor ZodiacColor = clBlack;

    // Extra=
    TFontRec ExtraFont;
    std::int32_t ExtraSize = 25;
    std::uint8_t ExtraAlign = AlignCenter;

    // View=
    bool ShowWarnings = false;
    bool ShowMargins = true;
    bool ShowPrintableArea = true;

    // Not saved.
    TColor HolidayTextColor = clBlack;
    // Holiday names in the date fields; the day colouring does not depend on it.
    bool ShowHolidayText = true;
    // Not saved either: the date ranges' tints and names are shown.
    bool ShowRanges = true;

    bool operator==(const TSheetSettings &o) const;
    bool operator!=(const TSheetSettings &o) const { return !(*this == o); }

private:
    static TFontRec BoldFont() {
        TFontRec font;
        font.Style = fsBold;
        return font;
    }
};

// Control typefaces of the configuration file, by ControlFontIndex.
extern const char *const ControlFontNames[4];
constexpr std::int32_t DefaultControlFontIndex = 3;
