#pragma once
// A month's picture area in a borderless design: on the sides the area touches
// (left and right, and the top for an area above the month or the bottom for
// one below the grid) it reaches the edge of what the printer can print, and
// on the printer's page runs on by that side's bleed, into the paper the print
// shop cuts off. The preview shows it to the printable area drawn on its paper.
#include "PageLayout.h"
#include "Pictures.h"
#include "PixelBox.h"

// Device pixels the picture runs past each edge; zero on a printer's paper.
struct TBleedPixels {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// What the printer can print, on a surface: on the printer's page from the
// printable area's corner, on the preview where its paper shows that area.
TPixelBox PrintableArea(const TPage &page, const TSheetGeometry &geometry, bool forPrinter);

// box: the area within the margins on a surface; printable: that surface's
// PrintableArea. An empty box stays as it is.
TPixelBox BorderlessPictureBox(const TPixelBox &box, const TPixelBox &printable,
                               TPicturePlace place, const TBleedPixels &bleed);
