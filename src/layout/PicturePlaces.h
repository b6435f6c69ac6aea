#pragma once
// Where the design puts each picture on the printer's page and how sharp it
// comes out there, so that an editor can warn of a picture too coarse for
// print. Entry 0 is the title sheet, 1 to 12 are the months.
#include "Design.h"
#include "PageLayout.h"
#include "PictureResolution.h"
#include "SheetView.h"
#include "TitleSheet.h"

constexpr int TitlePictureEntry = TitleSheetMonth;

// The area in the printer's pixels: a month's picture area, or the title
// sheet's picture above its texts.
TPixelBox PrinterPictureBox(const TDesign &design, const TPage &page, int entry);

// Pixels per inch of paper for a picture of that size there; 0 without a
// printer.
double PlacedPicturePpi(const TDesign &design, const TPage &page, int entry, TPixelSize size,
                        TPictureFit fit);
