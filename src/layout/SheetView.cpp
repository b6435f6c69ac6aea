#include "SheetView.h"

TSheetSurface PrinterSurface(const TPage &page) {
    TSheetSurface surface;
    surface.ForPrinter = true;
    surface.CanvasWidth = page.Metrics().PaperWidth;
    surface.CanvasHeight = page.Metrics().PaperHeight;
    return surface;
}

TSheetView SheetOf(const TDesign &design, const TPage &page, const TSheetSurface &surface,
                   const std::vector<std::string> &shortWeekdayNames, const TTimeZone &zone,
                   int year, int month) {
    const TSheetMonth sheetMonth(year, month);
    const int first = sheetMonth.MonthFirst();
    const int last = first + sheetMonth.DaysThisMonth() - 1;
    return TSheetView{design,
                      sheetMonth,
                      page,
                      SheetGeometry(design.Settings, page, surface),
                      shortWeekdayNames,
                      MoonPhaseDays(first, last, zone),
                      surface.ForPrinter,
                      false,
                      nullptr};
}
