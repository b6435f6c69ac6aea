#pragma once
// The title sheet of a photo calendar: its picture over the sheet's area
// within the margins, and below it the title in the month font and the
// subtitle in the weekday font, each in a band of that font's height setting.
// Without a picture the two lines stand in the middle of the sheet. The
// print job, the exports and the window's preview draw it alike.
#include "BorderlessPicture.h"
#include "Canvas.h"
#include "Design.h"
#include "PageLayout.h"
#include "SheetView.h"

// The title sheet's place among the months of a year.
constexpr int TitleSheetMonth = 0;

struct TTitleSheetView {
    const TDesign &Design;
    const TPage &Page;
    TSheetGeometry Geometry;
    // A borderless picture runs to the printable edge above and beside it,
    // and on the printer's page this far beyond.
    TBleedPixels Bleed = {};
    // The preview draws the sheet on its paper, with guides and frame.
    bool ForPrinter = true;
};

TTitleSheetView TitleSheetOf(const TDesign &design, const TPage &page,
                             const TSheetSurface &surface);

// Where the picture and the two text lines go on the surface.
struct TTitleSheetBoxes {
    TPixelBox Picture; // empty without a picture
    TPixelBox Title, Subtitle;
};
TTitleSheetBoxes TitleSheetBoxes(const TTitleSheetView &view);

// The picture area of a sheet of the year, the title sheet's included (the
// area a month's picture takes, whether it has one or not).
TPixelBox SheetPictureBox(const TDesign &design, const TPage &page, const TSheetSurface &surface,
                          int month);

void DrawTitleSheet(TCanvas &canvas, const TTitleSheetView &view);
