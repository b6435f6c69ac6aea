#pragma once
// The paper around a print shop's sheet: the sheet is drawn on its trim size
// (the paper chosen), the bleed runs past the cut on every side, and trim
// marks stand outside the bleed at the corners. A binding margin keeps the
// top of the sheet free for the binding: the sheet is laid out below it.
// Lengths in points (1/72 inch), measured from the page's top-left corner.
#include "PrintShopPdf.h"

class QPainter;
class QSizeF;

struct TPrintShopFrame {
    double BleedMm = 3;
    bool TrimMarks = true;
    double BindingMm = 0;
};

constexpr double MaxBleedMm = 5;
constexpr double MaxBindingMm = 50;
// Trim marks begin this far outside the bleed and are this long.
constexpr double TrimMarkGapMm = 1;
constexpr double TrimMarkLengthMm = 5;

double PointsOfMm(double mm);
// From the page's edge to the trim, on every side.
double TrimInsetPt(const TPrintShopFrame &frame);
// The page: the trim size with the bleed and the room for the marks.
QSizeF MediaSizePt(const TPrintShopFrame &frame, const QSizeF &trimPt);
// Where the page is cut and how far the bleed reaches.
TPageBoxes PageBoxesOf(const TPrintShopFrame &frame, const QSizeF &trimPt);

// One line of a trim mark, in points on the page.
struct TMarkLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
// Two lines at each corner, continuing the trim's edges outside the bleed;
// none without trim marks.
std::vector<TMarkLine> TrimMarkLines(const TPrintShopFrame &frame, const QSizeF &trimPt);

// Draws the marks in black with a hairline of 0.25 pt; the painter counts in
// device pixels of dpi.
void DrawTrimMarks(QPainter &painter, int dpi, const TPrintShopFrame &frame, const QSizeF &trimPt);
