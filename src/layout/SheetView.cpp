#include "SheetView.h"

#include "BorderlessPicture.h"

#include <algorithm>

TSheetSurface PrinterSurface(const TPage &page) {
    TSheetSurface surface;
    surface.ForPrinter = true;
    surface.CanvasWidth = page.Metrics().PaperWidth;
    surface.CanvasHeight = page.Metrics().PaperHeight;
    return surface;
}

std::int32_t PictureAreaRoom(const TSheetSettings &s, const TPage &page) {
    const std::int32_t room = page.PaperHeightDmm() - 6 * MinFieldDmm - s.MarginTop -
                              s.MarginBottom - s.MonthHeight - s.WeekHeight;
    return std::max(room, 0);
}

std::int32_t PictureAreaHeight(const TDesign &design, const TPage &page) {
    return std::clamp(design.Pictures.Height, 0, PictureAreaRoom(design.Settings, page));
}

namespace {
// The geometry of a sheet whose picture takes its area, and that area.
TSheetGeometry WithPicture(const TDesign &design, const TPage &page, const TSheetSurface &surface,
                           TPixelBox &box) {
    const TSheetGeometry plain = SheetGeometry(design.Settings, page, surface);
    TSheetSettings rest = design.Settings;
    const bool above = design.Pictures.Place == TPicturePlace::AboveMonth;
    (above ? rest.MarginTop : rest.MarginBottom) += PictureAreaHeight(design, page);
    const TSheetGeometry laidOut = SheetGeometry(rest, page, surface);
    // The sheet's edge lines belong to the area; the month band's top line and
    // the grid's bottom line do not.
    box.Left = plain.SheetLeft;
    box.Right = plain.SheetRight + 1;
    box.Top = above ? plain.SheetTop : laidOut.SheetBottom + 1;
    box.Bottom = above ? laidOut.SheetTop : plain.SheetBottom + 1;
    if (design.Pictures.Borderless)
        box = BorderlessPictureBox(box, PrintableArea(page, plain, surface.ForPrinter),
                                   design.Pictures.Place, {});
    return laidOut;
}
} // namespace

TPixelBox MonthPictureBox(const TDesign &design, const TPage &page, const TSheetSurface &surface) {
    TPixelBox box;
    WithPicture(design, page, surface, box);
    return box;
}

TSheetView SheetOf(const TDesign &design, const TPage &page, const TSheetSurface &surface,
                   const std::vector<std::string> &shortWeekdayNames, const TTimeZone &zone,
                   int year, int month) {
    const TSheetMonth sheetMonth(year, month);
    const int first = sheetMonth.MonthFirst();
    const int last = first + sheetMonth.DaysThisMonth() - 1;
    const TPicture &picture = design.Pictures.OfMonth(sheetMonth.Month());
    TPixelBox box;
    const TSheetGeometry geometry = picture.Empty() ? SheetGeometry(design.Settings, page, surface)
                                                    : WithPicture(design, page, surface, box);
    return TSheetView{design,
                      sheetMonth,
                      page,
                      geometry,
                      shortWeekdayNames,
                      MoonPhaseDays(first, last, zone),
                      surface.ForPrinter,
                      false,
                      nullptr,
                      picture,
                      box};
}
