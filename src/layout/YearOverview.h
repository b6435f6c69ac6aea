#pragma once
// The year at a glance: one sheet with the year as its title and the twelve
// months as small grids (weekday names, the month's own days Monday to Sunday,
// the ISO week of every row), Sundays and highlighted holidays in the holiday
// colour, date ranges tinted. Drawn in the design's fonts, colours and frames,
// inside its margins, on the printer page or the preview; YearOverviewLayout
// says where each part goes.
#include "Canvas.h"
#include "DateRange.h"
#include "HolidayRec.h"
#include "PageLayout.h"
#include "SheetSettings.h"

#include <string>
#include <vector>

// The year overview's place in a run of the year: after December.
constexpr int YearOverviewMonth = 13;

struct TYearOverviewView {
    const TSheetSettings &Settings;
    const TPage &Page; // conversions, the paper and its printable area
    // The printer page (origin at the printable area's corner) or the preview.
    TSheetSurface Surface;
    const std::vector<std::string> &MonthNames;        // 12, January first
    const std::vector<std::string> &ShortWeekdayNames; // 7, Sunday first
    // The holiday rules; their days are asked for the year drawn.
    const std::vector<THolidayRec> &Holidays;
    const std::vector<TDateRange> &Ranges;
    int Year = 0;
};

// Draws nothing without paper; pen, brush and font are as before afterwards.
// Throws std::out_of_range for a year outside 1..9999.
void DrawYearOverview(TCanvas &canvas, const TYearOverviewView &view);
