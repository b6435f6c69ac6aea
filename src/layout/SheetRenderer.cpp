#include "SheetRenderer.h"

#include "DrawPrimitives.h"
#include "GermanCase.h"
#include "Rounding.h"
#include "TextTemplate.h"
#include "Zodiac.h"

#include <algorithm>

namespace {
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clNavy = 0x00800000;

// The seven columns and six rows share the space exactly, the rounding spread
// over the fields.
int ColumnLeft(int span, int i) {
    return RoundHalfEven(span * (i - 1) / 7.0);
}
int ColumnRight(int span, int i) {
    return RoundHalfEven(span * i / 7.0);
}
int RowTop(int span, int t) {
    return RoundHalfEven((t - 1) * span / 6.0);
}
int RowBottom(int span, int t) {
    return RoundHalfEven(t * span / 6.0);
}

// Halfway to white: the neighbour months' days are paler, their tints too.
TColor Paler(TColor color) {
    TColor paler = 0;
    for (int shift : {0, 8, 16})
        paler |= ((((color >> shift) & 0xFF) + 0xFF) / 2) << shift;
    return paler;
}

bool Covers(const TDateRange &range, int day) {
    return range.FirstDay <= day && day <= range.LastDay;
}

std::string NameAt(const std::vector<std::string> &names, std::size_t index) {
    return index < names.size() ? names[index] : std::string();
}

// Puts the caller's pen, brush and font back however the drawing ends.
class TCanvasStateGuard {
public:
    explicit TCanvasStateGuard(TCanvas &canvas)
        : FCanvas(canvas), FPenColor(canvas.PenColor()), FPenStyle(canvas.PenStyle()),
          FPenWidth(canvas.PenWidth()), FBrushColor(canvas.BrushColor()),
          FBrushStyle(canvas.BrushStyle()), FFont(canvas.Font()) {}
    ~TCanvasStateGuard() {
        FCanvas.SetFont(FFont);
        FCanvas.SetBrushStyle(FBrushStyle);
        FCanvas.SetBrushColor(FBrushColor);
        FCanvas.SetPenWidth(FPenWidth);
        FCanvas.SetPenStyle(FPenStyle);
        FCanvas.SetPenColor(FPenColor);
    }
    TCanvasStateGuard(const TCanvasStateGuard &) = delete;
    TCanvasStateGuard &operator=(const TCanvasStateGuard &) = delete;

private:
    TCanvas &FCanvas;
    TColor FPenColor;
    TPenStyle FPenStyle;
    int FPenWidth;
    TColor FBrushColor;
    TBrushStyle FBrushStyle;
    TCanvasFont FFont;
};

class TSheetPainter {
public:
    TSheetPainter(TCanvas &canvas, const TSheetView &view)
        : FCanvas(canvas), FView(view), FSettings(view.Settings), FCalendar(view.Calendar),
          FPage(view.Page), FGeometry(view.Geometry), FDivisor(std::max(view.Geometry.Divisor, 1)),
          FHolidays(view.Calendar.Holidays) {}

    void Draw() {
        TCanvasStateGuard guard(FCanvas);
        FCanvas.SetPenColor(clBlack);
        FCanvas.SetPenStyle(TPenStyle::Solid);
        FCanvas.SetBrushColor(clWhite);
        if (!FView.ForPrinter)
            DrawPaperAndGuides();
        FCanvas.SetPenWidth(FGeometry.LineWidth);
        // From here on texts have no background and frames are not filled.
        FCanvas.SetBrushStyle(TBrushStyle::Clear);
        if (FSettings.MonthVisible)
            DrawMonthBand();
        if (FSettings.WeekVisible)
            DrawWeekBand();
        DrawGrid();
        FCanvas.SetPenColor(clBlack);
        FCanvas.SetPenStyle(TPenStyle::Solid);
        FCanvas.SetBrushStyle(TBrushStyle::Clear);
        if (!FView.ForPrinter) {
            FCanvas.SetPenColor(clNavy);
            FCanvas.Rectangle(0, 0, FGeometry.CanvasWidth, FGeometry.CanvasHeight);
            FCanvas.SetPenColor(clBlack);
            FCanvas.Rectangle(0, 0, FGeometry.CanvasWidth - 1, FGeometry.CanvasHeight - 1);
        }
    }

private:
    TCanvas &FCanvas;
    const TSheetView &FView;
    const TSheetSettings &FSettings;
    const TCalendar &FCalendar;
    const TPage &FPage;
    const TSheetGeometry &FGeometry;
    const std::int32_t FDivisor;
    const std::vector<THolidayRec> &FHolidays;

    TCanvas *P() { return &FCanvas; }

    void UseFont(const TFontRec &rec, int size) {
        TCanvasFont font = FCanvas.Font();
        font.Charset = rec.Charset;
        font.Name = rec.Name;
        font.Pitch = rec.Pitch;
        font.Style = rec.Style;
        font.Size = size;
        FCanvas.SetFont(font);
    }
    void SetFontColor(TColor color) {
        TCanvasFont font = FCanvas.Font();
        font.Color = color;
        FCanvas.SetFont(font);
    }
    void SetFontStyle(std::uint8_t style) {
        TCanvasFont font = FCanvas.Font();
        font.Style = style;
        FCanvas.SetFont(font);
    }

    void DrawPaperAndGuides() {
        const int w = FGeometry.CanvasWidth, h = FGeometry.CanvasHeight;
        FCanvas.SetBrushStyle(TBrushStyle::Solid);
        FCanvas.Rectangle(0, 0, w - 1, h - 1);
        if (FSettings.ShowMargins) {
            FCanvas.SetPenColor(clBlue);
            FCanvas.SetPenStyle(TPenStyle::Dot);
            DrawGuides(FPage.DmmToDevX(FSettings.MarginLeft) / FDivisor - 1,
                       FPage.DmmToDevY(FSettings.MarginTop) / FDivisor - 1,
                       w - FPage.DmmToDevX(FSettings.MarginRight) / FDivisor - 1,
                       h - FPage.DmmToDevY(FSettings.MarginBottom) / FDivisor - 1);
        }
        if (FSettings.ShowPrintableArea) {
            FCanvas.SetPenColor(clSilver);
            FCanvas.SetPenStyle(TPenStyle::Dot);
            DrawGuides(FPage.Metrics().PhysicalOffsetX / FDivisor - 1,
                       FPage.Metrics().PhysicalOffsetY / FDivisor - 1,
                       w - FPage.Metrics().PhysicalOffsetRight() / FDivisor - 1,
                       h - FPage.Metrics().PhysicalOffsetBottom() / FDivisor - 1);
        }
        FCanvas.SetPenStyle(TPenStyle::Solid);
    }

    // Four lines across the whole paper.
    void DrawGuides(int xL, int yT, int xR, int yB) {
        const int w = FGeometry.CanvasWidth, h = FGeometry.CanvasHeight;
        DrawLine(P(), xL, 0, xL, h - 1);
        DrawLine(P(), 0, yT, w - 1, yT);
        DrawLine(P(), xR, 0, xR, h - 1);
        DrawLine(P(), 0, yB, w - 1, yB);
    }

    void DrawMonthBand() {
        UseFont(FSettings.MonthFont, FGeometry.MonthFontSize);
        SetFontColor(FSettings.MonthFont.Color);
        std::string text = ApplyCaseCode(
            NameAt(FView.MonthNames, static_cast<std::size_t>(FCalendar.CurrentMonth() - 1)),
            FSettings.MonthCase);
        if (FSettings.YearVisible)
            text += " " + FCalendar.CurrentYearText();
        // The text's band height is the dmm height divided before the conversion.
        DrawTextInBox(P(), FGeometry.SheetLeft + 1, FGeometry.SheetTop + 1, text,
                      FSettings.ShowWarnings, FGeometry.SheetRight - FGeometry.SheetLeft - 2,
                      FSettings.MonthAlign, FPage.DmmToDevY(FSettings.MonthHeight / FDivisor) - 2,
                      VAlignCenter, FView.TooWideTexts);
        if (!FSettings.MonthBorder)
            return;
        FCanvas.SetPenColor(FSettings.MonthBorderColor);
        const int yM = FGeometry.SheetTop + FPage.DmmToDevY(FSettings.MonthHeight) / FDivisor;
        DrawLine(P(), FGeometry.SheetLeft, FGeometry.SheetTop, FGeometry.SheetLeft, yM);
        DrawLine(P(), FGeometry.SheetLeft, FGeometry.SheetTop, FGeometry.SheetRight,
                 FGeometry.SheetTop);
        DrawLine(P(), FGeometry.SheetLeft, yM, FGeometry.SheetRight, yM);
        DrawLine(P(), FGeometry.SheetRight, FGeometry.SheetTop, FGeometry.SheetRight, yM);
    }

    void DrawWeekBand() {
        const int left = FGeometry.WeekBandLeft, top = FGeometry.WeekBandTop;
        const int span = FGeometry.SheetRight - left;
        const int yW = top + FPage.DmmToDevY(FSettings.WeekHeight) / FDivisor;
        UseFont(FSettings.WeekFont, FGeometry.WeekFontSize);
        SetFontColor(FSettings.WeekFont.Color);
        if (FSettings.WeekBorder)
            FCanvas.SetPenColor(FSettings.WeekBorderColor);
        for (int i = 1; i <= 7; ++i) {
            const int colL = ColumnLeft(span, i), colR = ColumnRight(span, i);
            // Columns run Monday to Sunday, the name lists Sunday to Saturday.
            const std::size_t index = static_cast<std::size_t>(i % 7);
            const std::string name = ApplyCaseCode(
                NameAt(FSettings.WeekShortNames ? FView.ShortWeekdayNames : FView.WeekdayNames,
                       index),
                FSettings.WeekCase);
            DrawTextInBox(P(), left + colL + 1, top + 1, name, FSettings.ShowWarnings,
                          colR - colL - 2, FSettings.WeekAlign,
                          FPage.DmmToDevY(FSettings.WeekHeight / FDivisor) - 2, VAlignCenter,
                          FView.TooWideTexts);
            if (FSettings.WeekBorder) {
                DrawLine(P(), left + colL, top, left + colL, yW);
                DrawLine(P(), left + colL, top, left + colR, top);
                DrawLine(P(), left + colL, yW, left + colR, yW);
            }
        }
        if (FSettings.WeekBorder) {
            const int colR7 = ColumnRight(span, 7);
            DrawLine(P(), left + colR7, top, left + colR7, yW);
        }
    }

    void DrawGrid() {
        const int spanX = FGeometry.SheetRight - FGeometry.GridLeft;
        const int spanY = FGeometry.SheetBottom - FGeometry.GridTop;
        for (int t = 1; t <= 6; ++t) {
            for (int i = 1; i <= 7; ++i)
                DrawField(i, t, spanX, spanY);
            if (FSettings.DateBorder) {
                const int x = FGeometry.GridLeft + ColumnRight(spanX, 7);
                DrawLine(P(), x, FGeometry.GridTop + RowTop(spanY, t), x,
                         FGeometry.GridTop + RowBottom(spanY, t));
            }
        }
    }

    void DrawField(int i, int t, int spanX, int spanY) {
        const int left = FGeometry.GridLeft, top = FGeometry.GridTop;
        const int colL = ColumnLeft(spanX, i), colR = ColumnRight(spanX, i);
        const int colW = colR - colL, colMid = colL + colW / 2;
        const int rowT = RowTop(spanY, t), rowB = RowBottom(spanY, t);

        UseFont(FSettings.DateFont, FGeometry.DateFontSize);
        if (FSettings.DateBorder)
            FCanvas.SetPenColor(FSettings.DateBorderColor);

        std::string day = FCalendar.CalendarGrid.CellText(i - 1, t);
        const bool inMonth = !day.empty();
        bool neighbour = false;
        int cellMonth = FCalendar.CurrentMonth();
        const int serial = FCalendar.FieldDay(i - 1, t);
        int dayNumber = 0;
        if (inMonth) {
            SetFontColor(FSettings.DateFont.Color);
            dayNumber = serial - FCalendar.MonthFirst() + 1;
        } else if (FSettings.ShowNeighbourDays) {
            // Empty fields in the first two rows precede the month, later ones follow it.
            const bool previous = t <= 2;
            if (previous ? FCalendar.PrevMonthExists() : FCalendar.NextMonthExists()) {
                SetFontColor(FSettings.DayLowColor);
                neighbour = true;
                dayNumber = CivilFromDaySerial(serial).Day;
                day = std::to_string(dayNumber);
                cellMonth = previous ? FCalendar.PrevMonth() : FCalendar.NextMonth();
            }
        }

        if (FSettings.ShowRanges && !day.empty())
            DrawRangeTint(serial, neighbour, left + colL + 1, top + rowT + 1, left + colR,
                          top + rowB);

        int dayHeight = 0;
        if (!day.empty()) {
            std::uint8_t style = FSettings.DateFont.Style;
            bool high = i == 7; // Sunday
            for (const THolidayRec &h : FHolidays)
                if (h.HighLighted && HolidayMatches(h, serial, dayNumber, cellMonth))
                    high = true;
            if (high) {
                if (!neighbour && FSettings.UseDayHighColor)
                    SetFontColor(FSettings.DayHighColor);
                if (FSettings.SundayBold)
                    style |= fsBold;
            }
            SetFontStyle(style);
            const int tw = FCanvas.TextWidth(day);
            int x = colL + 1;
            if (FSettings.DateAlign == AlignRight)
                x = colR - tw - 1;
            else if (FSettings.DateAlign == AlignCenter)
                x = colMid - tw / 2;
            FCanvas.TextOut(left + x, top + rowT + 1, day);
            dayHeight = FCanvas.TextHeight(day);
        }

        if (!neighbour && FSettings.ShowMoon && !day.empty())
            for (const TMoonPhaseDay &phase : FView.MoonPhases)
                if (phase.DaySerial == serial)
                    DrawMoon(colL, colR, colW, rowT + dayHeight, phase.Phase);

        DrawSmallTexts(i, t, colL + 1, rowB, colW - 2, !day.empty(), inMonth, serial, dayNumber,
                       cellMonth);

        if (FSettings.DateBorder) {
            DrawLine(P(), left + colL, top + rowT, left + colL, top + rowB);
            // Without a weekday frame the grid closes itself at the top.
            if (t == 1 && !(FSettings.WeekVisible && FSettings.WeekBorder))
                DrawLine(P(), left + colL, top + rowT, left + colR, top + rowT);
            DrawLine(P(), left + colL, top + rowB, left + colR, top + rowB);
        }
    }

    // The field's background under everything else: the tint of the last range
    // that covers the day.
    void DrawRangeTint(int serial, bool neighbour, int x1, int y1, int x2, int y2) {
        const TDateRange *tint = nullptr;
        for (const TDateRange &range : FCalendar.Ranges)
            if (Covers(range, serial))
                tint = &range;
        if (!tint || x2 <= x1 || y2 <= y1)
            return;
        const TPenStyle pen = FCanvas.PenStyle();
        FCanvas.SetPenStyle(TPenStyle::Clear);
        FCanvas.SetBrushStyle(TBrushStyle::Solid);
        FCanvas.SetBrushColor(neighbour ? Paler(tint->Color) : tint->Color);
        FCanvas.Rectangle(x1, y1, x2, y2);
        FCanvas.SetBrushStyle(TBrushStyle::Clear);
        FCanvas.SetPenStyle(pen);
    }

    // Whether the field before the day's field in its row shows a day.
    bool PreviousFieldShown(int i, int serial) const {
        if (i == 1)
            return false;
        const int first = FCalendar.MonthFirst();
        const int last = first + FCalendar.CalendarGrid.DaysThisMonth() - 1;
        const int previous = serial - 1;
        if (previous >= first && previous <= last)
            return true;
        return FSettings.ShowNeighbourDays &&
               (previous < first ? FCalendar.PrevMonthExists() : FCalendar.NextMonthExists());
    }

    // Directly below the day number; the whole-dmm division of MoonSize comes
    // before the conversion.
    void DrawMoon(int colL, int colR, int colW, int yt, std::uint8_t phase) {
        const int size = FPage.DmmToDevX(FSettings.MoonSize) / FDivisor;
        const int quarter = FPage.DmmToDevX(FSettings.MoonSize / 4) / FDivisor;
        int xl = 0, xr = 0;
        if (FSettings.DateAlign == AlignRight) {
            xr = colR - quarter;
            xl = xr - size;
        } else if (FSettings.DateAlign == AlignCenter) {
            xl = colL + colW / 2 - FPage.DmmToDevX(FSettings.MoonSize / 2) / FDivisor;
            xr = xl + size;
        } else {
            xl = colL + quarter;
            xr = xl + size;
        }
        const int yb = yt + FPage.DmmToDevY(FSettings.MoonSize) / FDivisor;
        DrawMoonSymbol(P(), FGeometry.GridLeft + xl, FGeometry.GridTop + yt + 1,
                       FGeometry.GridLeft + xr, FGeometry.GridTop + yb + 1, FSettings.MoonFullColor,
                       FSettings.MoonNewColor, phase);
    }

    // Week number, holiday names and zodiac sign, stacked upwards from the
    // field's bottom edge.
    void DrawSmallTexts(int i, int t, int x, int rowB, int width, bool hasDay, bool inMonth,
                        int serial, int dayNumber, int cellMonth) {
        UseFont(FSettings.ExtraFont, FGeometry.ExtraFontSize);
        int used = 0;
        auto put = [&](const std::string &text, TColor color, bool grows) {
            if (text.empty())
                return;
            SetFontColor(color);
            DrawTextInBox(P(), FGeometry.GridLeft + x, FGeometry.GridTop + rowB - used - 1, text,
                          FSettings.ShowWarnings, width, FSettings.ExtraAlign, 0, VAlignBottom,
                          FView.TooWideTexts);
            if (grows)
                used += FCanvas.TextHeight(text);
        };

        if (FSettings.ShowWeekNumbers && i == 1) {
            const int week = FCalendar.RowWeekNumber(t);
            if (week != 0)
                put(FillTextTemplate(FSettings.WeekNumberTemplate, std::to_string(week)),
                    FSettings.WeekNumberColor, true);
        }
        if (FSettings.ShowHolidayText && hasDay) {
            for (const THolidayRec &h : FHolidays)
                if (HolidayMatches(h, serial, dayNumber, cellMonth))
                    put(h.Name, FSettings.HolidayTextColor, true);
        }
        // A range's name in its first field on the sheet and in the first field
        // of every further row, so a range across a month or a week stays readable.
        if (FSettings.ShowRanges && hasDay) {
            const bool rowStarts = !PreviousFieldShown(i, serial);
            for (const TDateRange &range : FCalendar.Ranges)
                if (Covers(range, serial) && (rowStarts || !Covers(range, serial - 1)))
                    put(range.Name, FSettings.HolidayTextColor, true);
        }
        const int month = FCalendar.CurrentMonth();
        if (FSettings.ShowZodiac && inMonth && month >= 1 && month <= 12) {
            const std::size_t m = static_cast<std::size_t>(month - 1);
            if (dayNumber == ZodiacStartDays[m])
                put(NameAt(FView.ZodiacNames, m), FSettings.ZodiacColor, false);
        }
    }
};
} // namespace

void DrawSheet(TCanvas &canvas, const TSheetView &view) {
    if (view.Minimised)
        return;
    TSheetPainter(canvas, view).Draw();
}
