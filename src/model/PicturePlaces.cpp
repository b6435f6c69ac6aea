#include "PicturePlaces.h"

TPixelBox PrinterPictureBox(const TDesign &design, const TPage &page, int entry) {
    const TSheetSurface surface = PrinterSurface(page);
    if (entry != TitlePictureEntry)
        return MonthPictureBox(design, page, surface);
    const TSheetGeometry sheet = SheetGeometry(design.Settings, page, surface);
    return {sheet.SheetLeft, sheet.SheetTop, sheet.SheetRight + 1, sheet.SheetBottom + 1};
}

double PlacedPicturePpi(const TDesign &design, const TPage &page, int entry, TPixelSize size,
                        TPictureFit fit) {
    if (!page.HasPaper())
        return 0;
    const TPixelBox box = PrinterPictureBox(design, page, entry);
    if (box.Empty())
        return 0;
    return EffectivePpiOnDevice(size, {box.Right - box.Left, box.Bottom - box.Top},
                                page.Metrics().DotsPerInchX, fit);
}
