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

std::string NameAt(const std::vector<std::string> &names, std::size_t index) {
    return index < names.size() ? names[index] : std::string();
}

// Puts the caller's pen, brush and font back however the drawing ends.
class TCanvasStateGuard {
public:
    explicit TCanvasStateGuard(TCanvas &canvas)
        : FCanvas(canvas), FPenColor(canvas.PenColor()), FPenStyle(canvas.PenStyle()),
          FBrushColor(canvas.BrushColor()), FBrushStyle(canvas.BrushStyle()), FFont(canvas.Font()) {
    }
    ~TCanvasStateGuard() {
        FCanvas.SetFont(FFont);
        FCanvas.SetBrushStyle(FBrushStyle);
        FCanvas.SetBrushColor(FBrushColor);
        FCanvas.SetPenStyle(FPenStyle);
        FCanvas.SetPenColor(FPenColor);
    }
    TCanvasStateGuard(const TCanvasStateGuard &) = delete;
    TCanvasStateGuard &operator=(const TCanvasStateGuard &) = delete;

private:
    TCanvas &FCanvas;
    TColor FPenColor;
    TPenStyle FPenStyle;
    TColor FBrushColor;
    TBrushStyle FBrushStyle;
    TCanvasFont FFont;
};

class TSheetPainter {
public:
    TSheetPainter(TCanvas &canvas, const TSheetView &view)
        : C(canvas), V(view), S(view.Settings), Cal(view.Calendar), L(view.Layout),
          G(view.Layout.Geometry),
          D(std::max<std::int32_t>(
              view.ForPrinter ? view.Layout.PrintDivisor : view.Layout.PreviewDivisor, 1)),
          Moon(view.Calendar.Moon) {
        Holidays.reserve(Cal.HolidayList.size());
        // A scheme file may bring any text: a line that cannot be read is left out
        // rather than making every repaint fail.
        for (const std::string &line : Cal.HolidayList) {
            try {
                Holidays.push_back(TextToHoliday(line));
            } catch (const std::exception &) {
            }
        }
    }

    void Draw() {
        TCanvasStateGuard guard(C);
        C.SetPenColor(clBlack);
        C.SetPenStyle(TPenStyle::Solid);
        C.SetBrushColor(clWhite);
        if (!V.ForPrinter)
            DrawPaperAndGuides();
        // From here on texts have no background and frames are not filled.
        C.SetBrushStyle(TBrushStyle::Clear);
        if (S.MonthVisible)
            DrawMonthBand();
        if (S.WeekVisible)
            DrawWeekBand();
        DrawGrid();
        C.SetPenColor(clBlack);
        C.SetPenStyle(TPenStyle::Solid);
        C.SetBrushStyle(TBrushStyle::Clear);
        if (!V.ForPrinter) {
            C.SetPenColor(clNavy);
            C.Rectangle(0, 0, G.CanvasWidth, G.CanvasHeight);
            C.SetPenColor(clBlack);
            C.Rectangle(0, 0, G.CanvasWidth - 1, G.CanvasHeight - 1);
        }
    }

private:
    TCanvas &C;
    const TSheetView &V;
    const TSheetSettings &S;
    const TCalendar &Cal;
    const TPageLayout &L;
    const TSheetGeometry &G;
    const std::int32_t D;
    // A copy, so every drawing starts from the month's first quarter.
    TMoonState Moon;
    std::vector<THolidayRec> Holidays;

    TCanvas *P() { return &C; }

    void UseFont(const TFontRec &rec, int size) {
        TCanvasFont font = C.Font();
        font.Charset = rec.Charset;
        font.Name = rec.Name;
        font.Pitch = rec.Pitch;
        font.Style = rec.Style;
        font.Size = size;
        C.SetFont(font);
    }
    void SetFontColor(TColor color) {
        TCanvasFont font = C.Font();
        font.Color = color;
        C.SetFont(font);
    }
    void SetFontStyle(std::uint8_t style) {
        TCanvasFont font = C.Font();
        font.Style = style;
        C.SetFont(font);
    }

    void DrawPaperAndGuides() {
        const int w = G.CanvasWidth, h = G.CanvasHeight;
        C.SetBrushStyle(TBrushStyle::Solid);
        C.Rectangle(0, 0, w - 1, h - 1);
        if (S.ShowMargins) {
            C.SetPenColor(clBlue);
            C.SetPenStyle(TPenStyle::Dot);
            DrawGuides(L.DmmToDevX(S.MarginLeft) / D - 1, L.DmmToDevY(S.MarginTop) / D - 1,
                       w - L.DmmToDevX(S.MarginRight) / D - 1,
                       h - L.DmmToDevY(S.MarginBottom) / D - 1);
        }
        if (S.ShowPrintableArea) {
            C.SetPenColor(clSilver);
            C.SetPenStyle(TPenStyle::Dot);
            DrawGuides(L.PhysicalOffsetX / D - 1, L.PhysicalOffsetY / D - 1,
                       w - L.PhysicalOffsetRight / D - 1, h - L.PhysicalOffsetBottom / D - 1);
        }
        C.SetPenStyle(TPenStyle::Solid);
    }

    // Four lines across the whole paper.
    void DrawGuides(int xL, int yT, int xR, int yB) {
        const int w = G.CanvasWidth, h = G.CanvasHeight;
        DrawLine(P(), xL, 0, xL, h - 1);
        DrawLine(P(), 0, yT, w - 1, yT);
        DrawLine(P(), xR, 0, xR, h - 1);
        DrawLine(P(), 0, yB, w - 1, yB);
    }

    void DrawMonthBand() {
        UseFont(S.MonthFont, G.MonthFontSize);
        SetFontColor(S.MonthFont.Color);
        std::string text = ApplyCaseCode(
            NameAt(V.MonthNames, static_cast<std::size_t>(Cal.CurrentMonth - 1)), S.MonthCase);
        if (S.YearVisible)
            text += " " + Cal.CurrentYearText;
        // The text's band height is the dmm height divided before the conversion.
        DrawTextInBox(P(), G.SheetLeft + 1, G.SheetTop + 1, text, S.ShowWarnings,
                      G.SheetRight - G.SheetLeft - 2, S.MonthAlign,
                      L.DmmToDevY(S.MonthHeight / D) - 2, VAlignCenter, V.TooWideTexts);
        if (!S.MonthBorder)
            return;
        C.SetPenColor(S.MonthBorderColor);
        const int yM = G.SheetTop + L.DmmToDevY(S.MonthHeight) / D;
        DrawLine(P(), G.SheetLeft, G.SheetTop, G.SheetLeft, yM);
        DrawLine(P(), G.SheetLeft, G.SheetTop, G.SheetRight, G.SheetTop);
        DrawLine(P(), G.SheetLeft, yM, G.SheetRight, yM);
        DrawLine(P(), G.SheetRight, G.SheetTop, G.SheetRight, yM);
    }

    void DrawWeekBand() {
        const int left = G.WeekBandLeft, top = G.WeekBandTop;
        const int span = G.SheetRight - left;
        const int yW = top + L.DmmToDevY(S.WeekHeight) / D;
        UseFont(S.WeekFont, G.WeekFontSize);
        SetFontColor(S.WeekFont.Color);
        if (S.WeekBorder)
            C.SetPenColor(S.WeekBorderColor);
        for (int i = 1; i <= 7; ++i) {
            const int colL = ColumnLeft(span, i), colR = ColumnRight(span, i);
            // Columns run Monday to Sunday, the name lists Sunday to Saturday.
            const std::size_t index = static_cast<std::size_t>(i % 7);
            const std::string name = ApplyCaseCode(
                NameAt(S.WeekShortNames ? V.ShortWeekdayNames : V.WeekdayNames, index), S.WeekCase);
            DrawTextInBox(P(), left + colL + 1, top + 1, name, S.ShowWarnings, colR - colL - 2,
                          S.WeekAlign, L.DmmToDevY(S.WeekHeight / D) - 2, VAlignCenter,
                          V.TooWideTexts);
            if (S.WeekBorder) {
                DrawLine(P(), left + colL, top, left + colL, yW);
                DrawLine(P(), left + colL, top, left + colR, top);
                DrawLine(P(), left + colL, yW, left + colR, yW);
            }
        }
        if (S.WeekBorder) {
            const int colR7 = ColumnRight(span, 7);
            DrawLine(P(), left + colR7, top, left + colR7, yW);
        }
    }

    void DrawGrid() {
        const int spanX = G.SheetRight - G.GridLeft;
        const int spanY = G.SheetBottom - G.GridTop;
        for (int t = 1; t <= 6; ++t) {
            for (int i = 1; i <= 7; ++i)
                DrawField(i, t, spanX, spanY);
            if (S.DateBorder) {
                const int x = G.GridLeft + ColumnRight(spanX, 7);
                DrawLine(P(), x, G.GridTop + RowTop(spanY, t), x, G.GridTop + RowBottom(spanY, t));
            }
        }
    }

    // The serial of the date field (i, t) stands for, in or outside the month.
    int FieldSerial(int i, int t) const {
        return WholeDay(Cal.MonthFirst) + 7 * (t - 1) + (i - 1) + Cal.CalendarGrid.MonthOffset() -
               1;
    }

    void DrawField(int i, int t, int spanX, int spanY) {
        const int left = G.GridLeft, top = G.GridTop;
        const int colL = ColumnLeft(spanX, i), colR = ColumnRight(spanX, i);
        const int colW = colR - colL, colMid = colL + colW / 2;
        const int rowT = RowTop(spanY, t), rowB = RowBottom(spanY, t);

        UseFont(S.DateFont, G.DateFontSize);
        if (S.DateBorder)
            C.SetPenColor(S.DateBorderColor);

        std::string day = Cal.CalendarGrid.CellText(i - 1, t);
        const bool inMonth = !day.empty();
        bool neighbour = false;
        int cellMonth = Cal.CurrentMonth;
        const int serial = FieldSerial(i, t);
        int dayNumber = 0;
        if (inMonth) {
            SetFontColor(S.DateFont.Color);
            dayNumber = serial - WholeDay(Cal.MonthFirst) + 1;
        } else if (S.ShowNeighbourDays) {
            // Empty fields in the first two rows precede the month, later ones follow it.
            const bool previous = t <= 2;
            if (previous ? Cal.PrevMonthExists : Cal.NextMonthExists) {
                SetFontColor(S.DayLowColor);
                neighbour = true;
                dayNumber = CivilFromDaySerial(serial).Day;
                day = std::to_string(dayNumber);
                cellMonth = previous ? Cal.PrevMonth : Cal.NextMonth;
            }
        }

        int dayHeight = 0;
        if (!day.empty()) {
            std::uint8_t style = S.DateFont.Style;
            bool high = i == 7; // Sunday
            for (const THolidayRec &h : Holidays)
                if (h.HighLighted && HolidayMatches(h, serial, dayNumber, cellMonth))
                    high = true;
            if (high) {
                if (!neighbour && S.UseDayHighColor)
                    SetFontColor(S.DayHighColor);
                if (S.SundayBold)
                    style |= fsBold;
            }
            SetFontStyle(style);
            const int tw = C.TextWidth(day);
            int x = colL + 1;
            if (S.DateAlign == AlignRight)
                x = colR - tw - 1;
            else if (S.DateAlign == AlignCenter)
                x = colMid - tw / 2;
            C.TextOut(left + x, top + rowT + 1, day);
            dayHeight = C.TextHeight(day);
        }

        if (!neighbour && S.ShowMoon && !day.empty() && serial == WholeDay(Moon.MoonPhaseDay))
            DrawMoon(colL, colR, colW, rowT + dayHeight);

        DrawSmallTexts(i, t, colL + 1, rowB, colW - 2, !day.empty(), inMonth, serial, dayNumber,
                       cellMonth);

        if (S.DateBorder) {
            DrawLine(P(), left + colL, top + rowT, left + colL, top + rowB);
            // Without a weekday frame the grid closes itself at the top.
            if (t == 1 && !(S.WeekVisible && S.WeekBorder))
                DrawLine(P(), left + colL, top + rowT, left + colR, top + rowT);
            DrawLine(P(), left + colL, top + rowB, left + colR, top + rowB);
        }
    }

    // Directly below the day number; the whole-dmm division of MoonSize comes
    // before the conversion.
    void DrawMoon(int colL, int colR, int colW, int yt) {
        const int size = L.DmmToDevX(S.MoonSize) / D;
        const int quarter = L.DmmToDevX(S.MoonSize / 4) / D;
        int xl = 0, xr = 0;
        if (S.DateAlign == AlignRight) {
            xr = colR - quarter;
            xl = xr - size;
        } else if (S.DateAlign == AlignCenter) {
            xl = colL + colW / 2 - L.DmmToDevX(S.MoonSize / 2) / D;
            xr = xl + size;
        } else {
            xl = colL + quarter;
            xr = xl + size;
        }
        const int yb = yt + L.DmmToDevY(S.MoonSize) / D;
        DrawMoonSymbol(P(), G.GridLeft + xl, G.GridTop + yt + 1, G.GridLeft + xr,
                       G.GridTop + yb + 1, S.MoonFullColor, S.MoonNewColor, Moon.MoonPhase);
        // Quarters lie more than a week apart, so one pass in row order meets each.
        Moon.AdvanceMoonQuarter();
    }

    // Week number, holiday names and zodiac sign, stacked upwards from the
    // field's bottom edge.
    void DrawSmallTexts(int i, int t, int x, int rowB, int width, bool hasDay, bool inMonth,
                        int serial, int dayNumber, int cellMonth) {
        UseFont(S.ExtraFont, G.ExtraFontSize);
        int used = 0;
        auto put = [&](const std::string &text, TColor color, bool grows) {
            if (text.empty())
                return;
            SetFontColor(color);
            DrawTextInBox(P(), G.GridLeft + x, G.GridTop + rowB - used - 1, text, S.ShowWarnings,
                          width, S.ExtraAlign, 0, VAlignBottom, V.TooWideTexts);
            if (grows)
                used += C.TextHeight(text);
        };

        if (S.ShowWeekNumbers && i == 1) {
            const std::string number = WeekNumberText(t);
            if (number != "0")
                put(FillTextTemplate(S.WeekNumberTemplate, number), S.WeekNumberColor, true);
        }
        if (S.ShowHolidayText && hasDay) {
            for (const THolidayRec &h : Holidays)
                if (HolidayMatches(h, serial, dayNumber, cellMonth))
                    put(h.Name, S.HolidayTextColor, true);
        }
        if (S.ShowZodiac && inMonth && Cal.CurrentMonth >= 1 && Cal.CurrentMonth <= 12) {
            const std::size_t m = static_cast<std::size_t>(Cal.CurrentMonth - 1);
            if (dayNumber == ZodiacStartDays[m])
                put(NameAt(V.ZodiacNames, m), S.ZodiacColor, false);
        }
    }

    // The row's week number; at the turn of the year the last rows of December
    // carry the weeks of the new year.
    std::string WeekNumberText(int t) const {
        const int n = Cal.FirstRowWeekNumber + t - 1;
        if (Cal.CurrentMonth == 12 && n > 51) {
            // Day number of the row's Monday counted from 1 December; past 31 it
            // lies in January. Counted, not converted, so December 9999 works too.
            const int m = Cal.CalendarGrid.MonthOffset() + 7 * (t - 1);
            if (m > 31)
                return m - 31 < 5 ? "1" : "2";
            if (m > 28)
                return "1";
        }
        return std::to_string(n);
    }
};
} // namespace

void DrawSheet(TCanvas &canvas, const TSheetView &view) {
    if (view.Minimised)
        return;
    TSheetPainter(canvas, view).Draw();
}
