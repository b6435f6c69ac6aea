#pragma once
// The print shop's file: a PDF/X-4 with an sRGB output intent. Each page keeps
// the paper it was drawn on (MediaBox: the final size, the bleed around it and
// room for trim marks) and learns where it will be cut (TrimBox) and how far
// the picture runs past the cut (BleedBox). The document gets the output
// intent, XMP metadata agreeing with its Info dictionary, and PDF 1.6.
#include "PdfInfo.h"

#include <string>
#include <vector>

class TPdfEdit;

// A rectangle on the page as it was drawn: points (1/72 inch) from the page's
// top-left corner, the way QPdfWriter's device pixels × 72 / resolution count.
// Qt rounds a page's size to whole points; boxes measured from the top-left
// corner stay where the drawing put them.
struct TPdfBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

struct TPageBoxes {
    TPdfBox Trim;  // the final size, where the sheet is cut
    TPdfBox Bleed; // the trim and the picture beyond it; equal to Trim without bleed
};

// boxes: one per page, first to last. Throws EFileError naming the file when
// the page count differs, a trim box is not inside its bleed box or a bleed
// box not inside the paper, or the pages hold what PrintShopProblems names.
void FinishPrintShopPdf(TPdfEdit &pdf, const std::vector<TPageBoxes> &boxes, const TPdfInfo &info);
// The same on a file, which is replaced only once the new one is complete.
void FinishPrintShopPdf(const std::string &path, const std::vector<TPageBoxes> &boxes,
                        const TPdfInfo &info);
