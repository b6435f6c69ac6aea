#pragma once
// Draws one month sheet on a canvas: the preview (with paper, guide lines and
// frame) or the printer page. Every position comes from the geometry derived
// for that surface.
#include "Calendar.h"
#include "Canvas.h"
#include "LunarPhases.h"
#include "PageLayout.h"
#include "SheetSettings.h"
#include "UiServices.h"

#include <string>
#include <vector>

struct TSheetView {
    const TSheetSettings &Settings;
    const TCalendar &Calendar;                  // month values, grids, holidays, first moon quarter
    const TPage &Page;                          // conversions and the printable area
    TSheetGeometry Geometry;                    // edges and font sizes on this surface
    const std::vector<std::string> &MonthNames; // 12, January first
    const std::vector<std::string> &WeekdayNames;      // 7, Sunday first
    const std::vector<std::string> &ShortWeekdayNames; // 7, Sunday first (locale)
    const std::vector<std::string> &ZodiacNames;       // 12
    // The moon's principal phases on the days of the displayed month.
    std::vector<TMoonPhaseDay> MoonPhases;
    bool ForPrinter = false;
    bool Minimised = false;
    // Collects the texts squeezed into their boxes when ShowWarnings is on; the
    // caller shows them once the drawing has ended.
    std::vector<std::string> *TooWideTexts = nullptr;
};

void DrawSheet(TCanvas &canvas, const TSheetView &view);
