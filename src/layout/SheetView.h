#pragma once
// Everything one month sheet is drawn from, and the pure function that gives
// it: the design, the month, the page and the surface it is drawn on, the
// locale's short weekday names and the time zone of the moon's phase days. The
// preview, the print job and every export ask it for their sheets.
#include "Design.h"
#include "LunarPhases.h"
#include "PageLayout.h"
#include "PixelBox.h"
#include "SheetMonth.h"
#include "TimeZone.h"

#include <string>
#include <vector>

struct TSheetView {
    const TDesign &Design; // settings, names, holidays, ranges
    TSheetMonth Month;
    const TPage &Page;                                 // conversions and the printable area
    TSheetGeometry Geometry;                           // edges and font sizes on this surface
    const std::vector<std::string> &ShortWeekdayNames; // 7, Sunday first (locale)
    // The moon's principal phases on the days of the month.
    std::vector<TMoonPhaseDay> MoonPhases;
    bool ForPrinter = false;
    bool Minimised = false;
    // Collects the texts squeezed into their boxes when ShowWarnings is on; the
    // caller shows them once the drawing has ended.
    std::vector<std::string> *TooWideTexts = nullptr;
    // The month's picture and its area on this surface; none without a picture.
    TPicture Picture = {};
    TPixelBox PictureBox = {};
};

// The height a month's picture area takes on the page: the design's, less
// what the grid needs for date fields of MinFieldDmm (a design made on larger
// paper); never below 0.
std::int32_t PictureAreaHeight(const TDesign &design, const TPage &page);
// The most the picture area may have on the page with the design's margins
// and bands.
std::int32_t PictureAreaRoom(const TSheetSettings &settings, const TPage &page);

// The area a month's picture takes on the surface (the same for every month
// with a picture).
TPixelBox MonthPictureBox(const TDesign &design, const TPage &page, const TSheetSurface &surface);

// The whole printer page as a drawing surface (origin at the printable area).
TSheetSurface PrinterSurface(const TPage &page);

// The sheet of the month of the year, drawn from the design onto the surface
// of the page. A month with a picture gives its area the picture height
// above the month band or below the grid, and the bands and the grid take the
// rest. The design, the page and the names must outlive the sheet.
TSheetView SheetOf(const TDesign &design, const TPage &page, const TSheetSurface &surface,
                   const std::vector<std::string> &shortWeekdayNames, const TTimeZone &zone,
                   int year, int month);
