#include "PicturePlaces.h"

TPixelBox PrinterPictureBox(const TDesign &design, const TPage &page, int entry) {
    return SheetPictureBox(design, page, PrinterSurface(page), entry);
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
