#pragma once
// Where the year at a glance puts its parts on a surface: the year's title on
// top, below it the twelve months as blocks (three across on portrait paper,
// four on landscape, or whatever keeps the blocks best in shape), each block a
// row for the month's name, one for the weekday names and six week rows of a
// week-number column and the seven days Monday to Sunday. Pure arithmetic on
// the surface's pixels; everything lies inside the design's margins.
#include "PageLayout.h"
#include "PixelBox.h"
#include "SheetSettings.h"

#include <array>

// The pixels x = Left..Right-1, y = Top..Bottom-1, as the canvas's rectangles.
struct TMonthBlock {
    TPixelBox Name;
    // The week-number column's left edge, then Monday's ... Sunday's right edge.
    std::array<int, 9> ColumnEdges{};
    // The weekday row's top edge, then the six week rows' bottom edges.
    std::array<int, 8> RowEdges{};

    // Column 0 the week numbers, 1..7 Monday..Sunday; row 0 the weekday names,
    // 1..6 the weeks.
    TPixelBox Cell(int column, int row) const;
    // The seven day columns over the weekday row and the six week rows.
    TPixelBox Days() const;
};

struct TYearOverviewLayout {
    int Across = 0, Down = 0; // month blocks side by side, and above each other
    // Inside the margins by a line width: every line and text stays in it.
    TPixelBox Content;
    TPixelBox Title;
    std::array<TMonthBlock, 12> Months; // January first, row by row
    // Font sizes as the canvas takes them: points on this surface.
    int TitleFontSize = 0, NameFontSize = 0, WeekdayFontSize = 0, DayFontSize = 0,
        WeekNumberFontSize = 0;
    int LineWidth = 1;
};

// The layout on the printer page (origin at the printable area's corner) or
// the preview (the paper divided by the surface's divisor). Without paper
// every box is empty.
TYearOverviewLayout YearOverviewLayout(const TSheetSettings &settings, const TPage &page,
                                       const TSheetSurface &surface);
