#pragma once
// Puts the caller's pen, brush and font back however a drawing ends, so that
// drawing one thing never changes how the caller draws the next.
#include "Canvas.h"

class TCanvasStateGuard {
public:
    explicit TCanvasStateGuard(TCanvas &canvas)
        : FCanvas(canvas), FPenColor(canvas.PenColor()), FPenStyle(canvas.PenStyle()),
          FPenWidth(canvas.PenWidth()), FBrushColor(canvas.BrushColor()),
          FBrushStyle(canvas.BrushStyle()), FFont(canvas.Font()) {}
    ~TCanvasStateGuard() {
        FCanvas.SetFont(FFont);
        FCanvas.SetBrushStyle(FBrushStyle);
        FCanvas.SetBrushColor(FBrushColor);
        FCanvas.SetPenWidth(FPenWidth);
        FCanvas.SetPenStyle(FPenStyle);
        FCanvas.SetPenColor(FPenColor);
    }
    TCanvasStateGuard(const TCanvasStateGuard &) = delete;
    TCanvasStateGuard &operator=(const TCanvasStateGuard &) = delete;

private:
    TCanvas &FCanvas;
    TColor FPenColor;
    TPenStyle FPenStyle;
    int FPenWidth;
    TColor FBrushColor;
    TBrushStyle FBrushStyle;
    TCanvasFont FFont;
};
