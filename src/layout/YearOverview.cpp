#include "YearOverview.h"

#include "CanvasStateGuard.h"
#include "DrawPrimitives.h"
#include "GermanCase.h"
#include "SheetMonth.h"
#include "YearOverviewLayout.h"

#include <optional>
#include <set>
#include <stdexcept>

namespace {
std::string NameAt(const std::vector<std::string> &names, std::size_t index) {
    return index < names.size() ? names[index] : std::string();
}

// The days the highlighted holidays fall on in the year; holidays are rules,
// and a holiday bounded to some years has no day outside them.
std::set<int> HighlightedDays(const std::vector<THolidayRec> &holidays, int year) {
    std::set<int> days;
    for (const THolidayRec &holiday : holidays)
        if (holiday.HighLighted)
            if (const std::optional<int> day = HolidayDayInYear(holiday, year))
                days.insert(*day);
    return days;
}

// A field of the month's own days: its serial and its number as text.
struct TGridDay {
    int Serial = 0;
    std::string Number;
};

// Column 1..7 Monday..Sunday, row 1..6; nothing outside the month.
std::optional<TGridDay> DayIn(const TSheetMonth &calendar, int column, int row) {
    std::string number = calendar.CellText(column - 1, row);
    if (number.empty())
        return std::nullopt;
    return TGridDay{calendar.FieldDay(column - 1, row), std::move(number)};
}

bool RowHasDays(const TSheetMonth &calendar, int row) {
    for (int column = 1; column <= 7; ++column)
        if (DayIn(calendar, column, row))
            return true;
    return false;
}

// The last range that covers the day, as on the month sheet.
const TDateRange *TintOf(const std::vector<TDateRange> &ranges, int day) {
    const TDateRange *tint = nullptr;
    for (const TDateRange &range : ranges)
        if (range.FirstDay <= day && day <= range.LastDay)
            tint = &range;
    return tint;
}

class TYearPainter {
public:
    TYearPainter(TCanvas &canvas, const TYearOverviewView &view)
        : FCanvas(canvas), FView(view), FSettings(view.Settings),
          FLayout(YearOverviewLayout(view.Settings, view.Page, view.Surface)),
          FHighDays(HighlightedDays(view.Holidays, view.Year)) {}

    void Draw() {
        TCanvasStateGuard guard(FCanvas);
        FCanvas.SetPenColor(clBlack);
        FCanvas.SetPenStyle(TPenStyle::Solid);
        FCanvas.SetPenWidth(1);
        if (!FView.Surface.ForPrinter)
            DrawPaper();
        FCanvas.SetPenWidth(FLayout.LineWidth);
        // From here on texts have no background and frames are not filled.
        FCanvas.SetBrushStyle(TBrushStyle::Clear);
        DrawTitle();
        for (int month = 1; month <= 12; ++month)
            DrawMonth(month);
    }

private:
    TCanvas &FCanvas;
    const TYearOverviewView &FView;
    const TSheetSettings &FSettings;
    const TYearOverviewLayout FLayout;
    const std::set<int> FHighDays;

    void UseFont(const TFontRec &rec, int size, TColor color, std::uint8_t style) {
        TCanvasFont font = CanvasFontOf(rec, size);
        font.Style = style;
        font.Color = color;
        FCanvas.SetFont(font);
    }

    // The text inside the box, a line width away from its sides, centred
    // vertically; squeezed when it is wider.
    void DrawInBox(const TPixelBox &box, const std::string &text, int align) {
        const int inset = FLayout.LineWidth;
        DrawTextInBox(&FCanvas, box.Left + inset, box.Top, text, false, box.Width() - 2 * inset,
                      align, box.Height(), VAlignCenter);
    }

    void DrawFrame(const TPixelBox &box, TColor color) {
        FCanvas.SetPenColor(color);
        DrawLine(&FCanvas, box.Left, box.Top, box.Right + 1, box.Top);
        DrawLine(&FCanvas, box.Left, box.Bottom, box.Right + 1, box.Bottom);
        DrawLine(&FCanvas, box.Left, box.Top, box.Left, box.Bottom + 1);
        DrawLine(&FCanvas, box.Right, box.Top, box.Right, box.Bottom + 1);
    }

    // The preview shows the sheet on white paper.
    void DrawPaper() {
        FCanvas.SetBrushStyle(TBrushStyle::Solid);
        FCanvas.SetBrushColor(clWhite);
        FCanvas.Rectangle(0, 0, FView.Surface.CanvasWidth - 1, FView.Surface.CanvasHeight - 1);
    }

    void DrawTitle() {
        const TFontRec &font = FSettings.MonthFont;
        UseFont(font, FLayout.TitleFontSize, font.Color, font.Style);
        DrawInBox(FLayout.Title, TSheetMonth(FView.Year, 1).YearText(), FSettings.MonthAlign);
        if (FSettings.MonthBorder)
            DrawFrame(FLayout.Title, FSettings.MonthBorderColor);
    }

    void DrawMonth(int month) {
        const TMonthBlock &block = FLayout.Months[static_cast<std::size_t>(month - 1)];
        const TSheetMonth calendar(FView.Year, month);
        // Tints first: a frame drawn before would lose half its width to them.
        if (FSettings.ShowRanges)
            DrawTints(block, calendar);
        DrawMonthName(block, month);
        DrawWeekdayRow(block);
        for (int row = 1; row <= 6; ++row)
            DrawWeek(block, calendar, row);
        if (FSettings.DateBorder)
            DrawGridLines(block, 1, 6, FSettings.DateBorderColor);
    }

    void DrawTints(const TMonthBlock &block, const TSheetMonth &calendar) {
        FCanvas.SetPenStyle(TPenStyle::Clear);
        FCanvas.SetBrushStyle(TBrushStyle::Solid);
        for (int row = 1; row <= 6; ++row)
            for (int column = 1; column <= 7; ++column) {
                const std::optional<TGridDay> day = DayIn(calendar, column, row);
                const TDateRange *tint = day ? TintOf(FView.Ranges, day->Serial) : nullptr;
                if (!tint)
                    continue;
                const TPixelBox cell = block.Cell(column, row);
                FCanvas.SetBrushColor(tint->Color);
                FCanvas.Rectangle(cell.Left + 1, cell.Top + 1, cell.Right, cell.Bottom);
            }
        FCanvas.SetBrushStyle(TBrushStyle::Clear);
        FCanvas.SetPenStyle(TPenStyle::Solid);
    }

    void DrawMonthName(const TMonthBlock &block, int month) {
        const TFontRec &font = FSettings.MonthFont;
        UseFont(font, FLayout.NameFontSize, font.Color, font.Style);
        const std::string name = NameAt(FView.MonthNames, static_cast<std::size_t>(month - 1));
        DrawInBox(block.Name, ApplyCaseCode(name, FSettings.MonthCase), FSettings.MonthAlign);
        if (FSettings.MonthBorder)
            DrawFrame(block.Name, FSettings.MonthBorderColor);
    }

    void DrawWeekdayRow(const TMonthBlock &block) {
        const TFontRec &font = FSettings.WeekFont;
        UseFont(font, FLayout.WeekdayFontSize, font.Color, font.Style);
        for (int column = 1; column <= 7; ++column) {
            // Columns run Monday to Sunday, the names Sunday to Saturday.
            const std::string name =
                NameAt(FView.ShortWeekdayNames, static_cast<std::size_t>(column % 7));
            DrawInBox(block.Cell(column, 0), ApplyCaseCode(name, FSettings.WeekCase),
                      FSettings.WeekAlign);
        }
        if (FSettings.WeekBorder)
            DrawGridLines(block, 0, 0, FSettings.WeekBorderColor);
    }

    // The week number first, so that a PDF's text reads along the row.
    void DrawWeek(const TMonthBlock &block, const TSheetMonth &calendar, int row) {
        if (!RowHasDays(calendar, row))
            return;
        if (const int week = calendar.RowWeekNumber(row)) {
            UseFont(FSettings.ExtraFont, FLayout.WeekNumberFontSize, FSettings.WeekNumberColor,
                    FSettings.ExtraFont.Style);
            DrawInBox(block.Cell(0, row), std::to_string(week), AlignCenter);
        }
        for (int column = 1; column <= 7; ++column)
            if (const std::optional<TGridDay> day = DayIn(calendar, column, row))
                DrawDay(block.Cell(column, row), *day, column == 7);
    }

    void DrawDay(const TPixelBox &cell, const TGridDay &day, bool sunday) {
        const TFontRec &font = FSettings.DateFont;
        TColor color = font.Color;
        std::uint8_t style = font.Style;
        if (sunday || FHighDays.count(day.Serial)) {
            if (FSettings.UseDayHighColor)
                color = FSettings.DayHighColor;
            if (FSettings.SundayBold)
                style |= fsBold;
        }
        UseFont(font, FLayout.DayFontSize, color, style);
        DrawInBox(cell, day.Number, AlignCenter);
    }

    // The lines around and between the day columns of rows first..last.
    void DrawGridLines(const TMonthBlock &block, int first, int last, TColor color) {
        FCanvas.SetPenColor(color);
        const auto top = static_cast<std::size_t>(first);
        const auto bottom = static_cast<std::size_t>(last + 1);
        const int left = block.ColumnEdges[1], right = block.ColumnEdges[8];
        for (std::size_t r = top; r <= bottom; ++r)
            DrawLine(&FCanvas, left, block.RowEdges[r], right + 1, block.RowEdges[r]);
        for (std::size_t c = 1; c <= 8; ++c)
            DrawLine(&FCanvas, block.ColumnEdges[c], block.RowEdges[top], block.ColumnEdges[c],
                     block.RowEdges[bottom] + 1);
    }
};
} // namespace

void DrawYearOverview(TCanvas &canvas, const TYearOverviewView &view) {
    if (view.Year < MinYear || view.Year > MaxYear)
        throw std::out_of_range("Das Jahr " + std::to_string(view.Year) +
                                " liegt nicht zwischen 1 und 9999.");
    if (!view.Page.HasPaper())
        return;
    TYearPainter(canvas, view).Draw();
}
