#include "BorderlessPicture.h"

TPixelBox BorderlessPictureBox(const TPixelBox &box, const TPrinterMetricsRec &metrics,
                               TPicturePlace place, const TBleedPixels &bleed) {
    if (box.Empty())
        return box;
    TPixelBox out = box;
    out.Left = -bleed.Left;
    out.Right = metrics.PrintableWidth + bleed.Right;
    if (place == TPicturePlace::AboveMonth)
        out.Top = -bleed.Top;
    else
        out.Bottom = metrics.PrintableHeight + bleed.Bottom;
    return out;
}
