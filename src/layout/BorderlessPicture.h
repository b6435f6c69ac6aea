#pragma once
// A month's picture area in a borderless design, on the printer's page: on the
// sides the area touches (left and right, and the top for an area above the
// month or the bottom for one below the grid) it reaches the edge of what the
// printer can print and runs on by that side's bleed, into the paper the print
// shop cuts off.
#include "Pictures.h"
#include "PrinterMetrics.h"
#include "SheetView.h"

// Device pixels the picture runs past each edge; zero on a printer's paper.
struct TBleedPixels {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// box: the area within the margins, on the printer surface (origin at the
// printable area's corner). An empty box stays as it is.
TPixelBox BorderlessPictureBox(const TPixelBox &box, const TPrinterMetricsRec &metrics,
                               TPicturePlace place, const TBleedPixels &bleed);
