#include "SheetRenderer.h"

#include "CanvasStateGuard.h"

#include "DrawPrimitives.h"
#include "FieldTexts.h"
#include "GermanCase.h"
#include "PreviewPaper.h"
#include "Rounding.h"
#include "TextTemplate.h"
#include "Zodiac.h"

#include <algorithm>

namespace {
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

class TSheetPainter {
public:
    TSheetPainter(TCanvas &canvas, const TSheetView &view)
        : FCanvas(canvas), FView(view), FSettings(view.Design.Settings), FMonth(view.Month),
          FPage(view.Page), FGeometry(view.Geometry), FHolidays(view.Design.Holidays) {}

    void Draw() {
        TCanvasStateGuard guard(FCanvas);
        FCanvas.SetPenColor(clBlack);
        FCanvas.SetPenStyle(TPenStyle::Solid);
        FCanvas.SetBrushColor(clWhite);
        if (!FView.ForPrinter)
            DrawPreviewPaper(FCanvas, FSettings, FPage, FGeometry);
        FCanvas.SetPenWidth(FGeometry.LineWidth);
        // From here on texts have no background and frames are not filled.
        FCanvas.SetBrushStyle(TBrushStyle::Clear);
        DrawPicture();
        DrawRangeTints();
        if (FSettings.MonthVisible)
            DrawMonthBand();
        if (FSettings.WeekVisible)
            DrawWeekBand();
        DrawGrid();
        FCanvas.SetPenColor(clBlack);
        FCanvas.SetPenStyle(TPenStyle::Solid);
        FCanvas.SetBrushStyle(TBrushStyle::Clear);
        if (!FView.ForPrinter)
            DrawPreviewFrame(FCanvas, FGeometry);
    }

private:
    TCanvas &FCanvas;
    const TSheetView &FView;
    const TSheetSettings &FSettings;
    const TSheetMonth &FMonth;
    const TPage &FPage;
    const TSheetGeometry &FGeometry;
    const std::vector<THolidayRec> &FHolidays;

    TCanvas *P() { return &FCanvas; }

    void UseFont(const TFontRec &rec, int size) {
        FCanvas.SetFont(CanvasFontOf(rec, size, FCanvas.Font()));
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

    void DrawPicture() {
        const TPixelBox &box = FView.PictureBox;
        if (FView.Picture.Empty() || box.Empty())
            return;
        FCanvas.Picture(FView.Picture, box.Left, box.Top, box.Right, box.Bottom);
        if (!FView.Picture.Frame)
            return;
        // The frame line in the grid's colour, inside the area.
        FCanvas.SetPenColor(FSettings.DateBorderColor);
        FCanvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
    }

    void DrawMonthBand() {
        UseFont(FSettings.MonthFont, FGeometry.MonthFontSize);
        SetFontColor(FSettings.MonthFont.Color);
        std::string text = ApplyCaseCode(
            NameAt(FView.Design.MonthNames, static_cast<std::size_t>(FMonth.Month() - 1)),
            FSettings.MonthCase);
        if (FSettings.YearVisible)
            text += " " + FMonth.YearText();
        // The text's band height is the dmm height divided before the conversion.
        DrawTextInBox(P(), FGeometry.SheetLeft + 1, FGeometry.SheetTop + 1, text,
                      FSettings.ShowWarnings, FGeometry.SheetRight - FGeometry.SheetLeft - 2,
                      FSettings.MonthAlign,
                      FPage.DmmToDevY(FGeometry.OnSurface(FSettings.MonthHeight)) - 2, VAlignCenter,
                      FView.TooWideTexts);
        if (!FSettings.MonthBorder)
            return;
        FCanvas.SetPenColor(FSettings.MonthBorderColor);
        const int yM =
            FGeometry.SheetTop + FGeometry.OnSurface(FPage.DmmToDevY(FSettings.MonthHeight));
        DrawLine(P(), FGeometry.SheetLeft, FGeometry.SheetTop, FGeometry.SheetLeft, yM);
        DrawLine(P(), FGeometry.SheetLeft, FGeometry.SheetTop, FGeometry.SheetRight,
                 FGeometry.SheetTop);
        DrawLine(P(), FGeometry.SheetLeft, yM, FGeometry.SheetRight, yM);
        DrawLine(P(), FGeometry.SheetRight, FGeometry.SheetTop, FGeometry.SheetRight, yM);
    }

    void DrawWeekBand() {
        const int left = FGeometry.WeekBandLeft, top = FGeometry.WeekBandTop;
        const int span = FGeometry.SheetRight - left;
        const int yW = top + FGeometry.OnSurface(FPage.DmmToDevY(FSettings.WeekHeight));
        UseFont(FSettings.WeekFont, FGeometry.WeekFontSize);
        SetFontColor(FSettings.WeekFont.Color);
        if (FSettings.WeekBorder)
            FCanvas.SetPenColor(FSettings.WeekBorderColor);
        for (int i = 1; i <= 7; ++i) {
            const int colL = ColumnLeft(span, i), colR = ColumnRight(span, i);
            // Columns run Monday to Sunday, the name lists Sunday to Saturday.
            const std::size_t index = static_cast<std::size_t>(i % 7);
            const std::string name =
                ApplyCaseCode(NameAt(FSettings.WeekShortNames ? FView.ShortWeekdayNames
                                                              : FView.Design.WeekdayNames,
                                     index),
                              FSettings.WeekCase);
            DrawTextInBox(P(), left + colL + 1, top + 1, name, FSettings.ShowWarnings,
                          colR - colL - 2, FSettings.WeekAlign,
                          FPage.DmmToDevY(FGeometry.OnSurface(FSettings.WeekHeight)) - 2,
                          VAlignCenter, FView.TooWideTexts);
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

    // A field's edges inside the grid.
    struct TFieldBox {
        int ColL, ColR, RowT, RowB;
        int Width() const { return ColR - ColL; }
    };
    TFieldBox FieldBox(int i, int t) const {
        const int spanX = FGeometry.SheetRight - FGeometry.GridLeft;
        const int spanY = FGeometry.SheetBottom - FGeometry.GridTop;
        return {ColumnLeft(spanX, i), ColumnRight(spanX, i), RowTop(spanY, t), RowBottom(spanY, t)};
    }

    // The day a field shows: one of the month, of a shown neighbour month, or none.
    struct TFieldDay {
        std::string Day; // the number as text; empty when the field shows no day
        bool InMonth = false;
        bool Neighbour = false;
        int CellMonth = 0;
        int Serial = 0;
        int DayNumber = 0;
    };
    TFieldDay FieldDayOf(int i, int t) const {
        TFieldDay field;
        field.Day = FMonth.CellText(i - 1, t);
        field.InMonth = !field.Day.empty();
        field.CellMonth = FMonth.Month();
        field.Serial = FMonth.FieldDay(i - 1, t);
        if (field.InMonth) {
            field.DayNumber = field.Serial - FMonth.MonthFirst() + 1;
        } else if (FSettings.ShowNeighbourDays) {
            // Empty fields in the first two rows precede the month, later ones follow it.
            const bool previous = t <= 2;
            if (previous ? FMonth.PrevMonthExists() : FMonth.NextMonthExists()) {
                field.Neighbour = true;
                field.DayNumber = CivilFromDaySerial(field.Serial).Day;
                field.Day = std::to_string(field.DayNumber);
                field.CellMonth = previous ? FMonth.PrevMonth() : FMonth.NextMonth();
            }
        }
        return field;
    }

    // All tints before any band or frame: a tint drawn later would cover the
    // half of a frame line that lies in its field.
    void DrawRangeTints() {
        for (int t = 1; t <= 6; ++t)
            for (int i = 1; i <= 7; ++i) {
                const TFieldDay field = FieldDayOf(i, t);
                if (field.Day.empty())
                    continue;
                const TFieldBox box = FieldBox(i, t);
                const int left = FGeometry.GridLeft, top = FGeometry.GridTop;
                DrawRangeTint(field.Serial, field.Neighbour, left + box.ColL + 1,
                              top + box.RowT + 1, left + box.ColR, top + box.RowB);
            }
    }

    void DrawGrid() {
        for (int t = 1; t <= 6; ++t) {
            for (int i = 1; i <= 7; ++i)
                DrawField(i, t);
            if (FSettings.DateBorder) {
                const TFieldBox box = FieldBox(7, t);
                const int x = FGeometry.GridLeft + box.ColR;
                DrawLine(P(), x, FGeometry.GridTop + box.RowT, x, FGeometry.GridTop + box.RowB);
            }
        }
    }

    void DrawField(int i, int t) {
        const TFieldBox box = FieldBox(i, t);
        UseFont(FSettings.DateFont, FGeometry.DateFontSize);
        if (FSettings.DateBorder)
            FCanvas.SetPenColor(FSettings.DateBorderColor);
        const TFieldDay field = FieldDayOf(i, t);

        // Texts begin below the day number and the moon symbol under it.
        int textTop = box.RowT + 1;
        if (!field.Day.empty()) {
            textTop += DrawDayNumber(i, box, field);
            if (!field.Neighbour && FSettings.ShowMoon)
                for (const TMoonPhaseDay &phase : FView.MoonPhases)
                    if (phase.DaySerial == field.Serial)
                        textTop = DrawMoon(box, textTop - 1, phase.Phase) + 1;
        }
        DrawSmallTexts(i, t, box, textTop, field);

        if (FSettings.DateBorder) {
            const int left = FGeometry.GridLeft, top = FGeometry.GridTop;
            DrawLine(P(), left + box.ColL, top + box.RowT, left + box.ColL, top + box.RowB);
            // Without a weekday frame the grid closes itself at the top.
            if (t == 1 && !(FSettings.WeekVisible && FSettings.WeekBorder))
                DrawLine(P(), left + box.ColL, top + box.RowT, left + box.ColR, top + box.RowT);
            DrawLine(P(), left + box.ColL, top + box.RowB, left + box.ColR, top + box.RowB);
        }
    }

    // The day number in its colour and style at the field's top; its height.
    int DrawDayNumber(int i, const TFieldBox &box, const TFieldDay &field) {
        SetFontColor(field.Neighbour ? FSettings.DayLowColor : FSettings.DateFont.Color);
        std::uint8_t style = FSettings.DateFont.Style;
        bool high = i == 7; // Sunday
        for (const THolidayRec &h : FHolidays)
            if (h.HighLighted && HolidayFallsOn(h, field.Serial))
                high = true;
        if (high) {
            if (!field.Neighbour && FSettings.UseDayHighColor)
                SetFontColor(FSettings.DayHighColor);
            if (FSettings.SundayBold)
                style |= fsBold;
        }
        SetFontStyle(style);
        const int tw = FCanvas.TextWidth(field.Day);
        int x = box.ColL + 1;
        if (FSettings.DateAlign == AlignRight)
            x = box.ColR - tw - 1;
        else if (FSettings.DateAlign == AlignCenter)
            x = box.ColL + box.Width() / 2 - tw / 2;
        FCanvas.TextOut(FGeometry.GridLeft + x, FGeometry.GridTop + box.RowT + 1, field.Day);
        return FCanvas.TextHeight(field.Day);
    }

    // The field's background under everything else: the tint of the last range
    // that covers the day.
    void DrawRangeTint(int serial, bool neighbour, int x1, int y1, int x2, int y2) {
        if (!FSettings.ShowRanges)
            return;
        const TDateRange *tint = nullptr;
        for (const TDateRange &range : FView.Design.Ranges)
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
        const int first = FMonth.MonthFirst();
        const int last = first + FMonth.DaysThisMonth() - 1;
        const int previous = serial - 1;
        if (previous >= first && previous <= last)
            return true;
        return FSettings.ShowNeighbourDays &&
               (previous < first ? FMonth.PrevMonthExists() : FMonth.NextMonthExists());
    }

    // Directly below the day number, whose bottom is yt; the whole-dmm division
    // of MoonSize comes before the conversion. Its last row.
    int DrawMoon(const TFieldBox &box, int yt, std::uint8_t phase) {
        const int size = FGeometry.OnSurface(FPage.DmmToDevX(FSettings.MoonSize));
        const int quarter = FGeometry.OnSurface(FPage.DmmToDevX(FSettings.MoonSize / 4));
        int xl = 0, xr = 0;
        if (FSettings.DateAlign == AlignRight) {
            xr = box.ColR - quarter;
            xl = xr - size;
        } else if (FSettings.DateAlign == AlignCenter) {
            xl = box.ColL + box.Width() / 2 -
                 FGeometry.OnSurface(FPage.DmmToDevX(FSettings.MoonSize / 2));
            xr = xl + size;
        } else {
            xl = box.ColL + quarter;
            xr = xl + size;
        }
        const int yb = yt + FGeometry.OnSurface(FPage.DmmToDevY(FSettings.MoonSize));
        DrawMoonSymbol(P(), FGeometry.GridLeft + xl, FGeometry.GridTop + yt + 1,
                       FGeometry.GridLeft + xr, FGeometry.GridTop + yb + 1, FSettings.MoonFullColor,
                       FSettings.MoonNewColor, phase);
        return yb;
    }

    // Zodiac sign, holiday names and range names in reading order.
    std::vector<TFieldText> FieldEntries(int i, const TFieldDay &field) const {
        std::vector<TFieldText> entries;
        const auto add = [&entries](const std::string &text, TColor color) {
            if (!text.empty())
                entries.push_back({text, color});
        };
        const int month = FMonth.Month();
        if (FSettings.ShowZodiac && field.InMonth && month >= 1 && month <= 12) {
            const std::size_t m = static_cast<std::size_t>(month - 1);
            if (field.DayNumber == ZodiacStartDays[m])
                add(NameAt(FView.Design.ZodiacNames, m), FSettings.ZodiacColor);
        }
        if (field.Day.empty())
            return entries;
        if (FSettings.ShowHolidayText)
            for (const THolidayRec &h : FHolidays)
                if (HolidayFallsOn(h, field.Serial))
                    add(h.Name, FSettings.HolidayTextColor);
        // A range's name in its first field on the sheet and in the first field
        // of every further row, so a range across a month or a week stays readable.
        if (FSettings.ShowRanges) {
            const bool rowStarts = !PreviousFieldShown(i, field.Serial);
            for (const TDateRange &range : FView.Design.Ranges)
                if (Covers(range, field.Serial) && (rowStarts || !Covers(range, field.Serial - 1)))
                    add(range.Name, FSettings.HolidayTextColor);
        }
        return entries;
    }

    TFieldText WeekNumberText(int i, int t) const {
        const int week = FMonth.RowWeekNumber(t);
        if (!FSettings.ShowWeekNumbers || i != 1 || week == 0)
            return {};
        return {FillTextTemplate(FSettings.WeekNumberTemplate, std::to_string(week)),
                FSettings.WeekNumberColor};
    }

    // The small texts between textTop and the field's bottom, standing on the
    // bottom, the week number lowest.
    void DrawSmallTexts(int i, int t, const TFieldBox &box, int textTop, const TFieldDay &field) {
        UseFont(FSettings.ExtraFont, FGeometry.ExtraFontSize);
        const int bottom = box.RowB - 1;
        const int lineHeight = std::max(1, FCanvas.TextHeight("Ag"));
        TFieldSpace space;
        space.Width = box.Width() - 2;
        space.MoreColor = FSettings.HolidayTextColor;
        space.Lines = (bottom - textTop) / lineHeight;
        const TFieldLines lines =
            ArrangeFieldTexts(FCanvas, FieldEntries(i, field), WeekNumberText(i, t), space);
        // Top-down, so that a PDF's text reads in the same order.
        int y = FGeometry.GridTop + bottom - static_cast<int>(lines.Lines.size()) * lineHeight;
        for (const TFieldText &line : lines.Lines) {
            y += lineHeight;
            SetFontColor(line.Color);
            DrawTextInBox(P(), FGeometry.GridLeft + box.ColL + 1, y, line.Text, false, space.Width,
                          FSettings.ExtraAlign, 0, VAlignBottom);
        }
        if (FSettings.ShowWarnings && FView.TooWideTexts)
            FView.TooWideTexts->insert(FView.TooWideTexts->end(), lines.Squeezed.begin(),
                                       lines.Squeezed.end());
    }
};
} // namespace

void DrawSheet(TCanvas &canvas, const TSheetView &view) {
    if (view.Minimised)
        return;
    TSheetPainter(canvas, view).Draw();
}
