#pragma once
// Where the design puts each picture on the printer's page and how sharp it
// comes out there, so that an editor can warn of a picture too coarse for
// print. Entry 0 is the title sheet, 1 to 12 are the months.
#include "Design.h"
#include "PageLayout.h"
#include "PictureResolution.h"
#include "SheetView.h"

constexpr int TitlePictureEntry = 0;

// The area in the printer's pixels. A month's is its picture area; the title
// sheet's picture may take the whole sheet within the margins, so it is
// judged there.
TPixelBox PrinterPictureBox(const TDesign &design, const TPage &page, int entry);

// Pixels per inch of paper for a picture of that size there; 0 without a
// printer.
double PlacedPicturePpi(const TDesign &design, const TPage &page, int entry, TPixelSize size,
                        TPictureFit fit);
