#pragma once
// Small drawing helpers shared by the sheet renderer and the colour swatches.
// Each takes the canvas first; a null canvas draws nothing.
#include "Canvas.h"
#include "SheetSettings.h"
#include "UiServices.h"

#include <string>
#include <vector>

// The canvas font of a font setting at a size in device units; the rest of
// base (its colour) is kept.
TCanvasFont CanvasFontOf(const TFontRec &rec, int size, TCanvasFont base = {});

// Moon phase codes.
constexpr int MoonNew = 0;
constexpr int MoonFirstQuarter = 1;
constexpr int MoonFull = 2;
constexpr int MoonLastQuarter = 3;

// Vertical placement codes of DrawTextInBox; other values place at the top.
constexpr int VAlignTop = 0;
constexpr int VAlignCenter = 1;
constexpr int VAlignBottom = 2;

// From (x1, y1) up to, not including, (x2, y2), in the current pen.
void DrawLine(TCanvas *canvas, int x1, int y1, int x2, int y2);
// Outline in the pen, filled with the brush; covers x1..x2-1, y1..y2-1.
void DrawEllipse(TCanvas *canvas, int x1, int y1, int x2, int y2);
// Segment of the ellipse in the box from the ray towards (x3, y3)
// counter-clockwise to the ray towards (x4, y4).
void DrawPie(TCanvas *canvas, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

// Places text in the box at (x, y) of the given width and height: hAlign 0 left,
// 1 right, 2 centre; vAlign 1 centred, 2 bottom, else top. A width of 0 or less
// sets no limit. A text wider than the box is squeezed: scaled horizontally to
// run from x to the right edge, and with warn added to tooWide (a box shown in
// the middle of a paint would re-enter it, so the caller shows them afterwards).
void DrawTextInBox(TCanvas *canvas, int x, int y, const std::string &text, bool warn, int width,
                   int hAlign, int height, int vAlign, std::vector<std::string> *tooWide = nullptr);

// One information box per squeezed text, in drawing order.
void ShowTextWarnings(TUiServices *ui, const std::vector<std::string> &tooWide);

// Weight of the canvas's current font (400 normal, 700 bold); -1 without a
// canvas, -2 / -3 as the device reports.
int FontWeightOf(TCanvas *canvas);

// The symbol of a moon phase (0 new, 1 first quarter, 2 full, 3 last quarter)
// in the box, outlined in black. Pen and brush are as before afterwards; an
// unknown phase draws nothing.
void DrawMoonSymbol(TCanvas *canvas, int x1, int y1, int x2, int y2, TColor fullColor,
                    TColor newColor, int phase);
