#include "BorderlessPicture.h"

TPixelBox PrintableArea(const TPage &page, const TSheetGeometry &geometry, bool forPrinter) {
    const TPrinterMetricsRec &metrics = page.Metrics();
    if (forPrinter)
        return {0, 0, metrics.PrintableWidth, metrics.PrintableHeight};
    const TSheetGeometry &g = geometry;
    return {g.OnSurface(metrics.PrintableLeft), g.OnSurface(metrics.PrintableTop),
            g.CanvasWidth - g.OnSurface(metrics.BorderRight()),
            g.CanvasHeight - g.OnSurface(metrics.BorderBottom())};
}

TPixelBox BorderlessPictureBox(const TPixelBox &box, const TPixelBox &printable,
                               TPicturePlace place, const TBleedPixels &bleed) {
    if (box.Empty())
        return box;
    TPixelBox out = box;
    out.Left = printable.Left - bleed.Left;
    out.Right = printable.Right + bleed.Right;
    if (place == TPicturePlace::AboveMonth)
        out.Top = printable.Top - bleed.Top;
    else
        out.Bottom = printable.Bottom + bleed.Bottom;
    return out;
}
