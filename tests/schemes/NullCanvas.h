#pragma once
#include "Canvas.h"

#include <string>

// Draws nothing; every text is 10 pixels per byte wide and 20 high.
class TNullCanvas : public TCanvas {
public:
    int Calls = 0;
    TCanvasFont Font() const override { return FFont; }
    void SetFont(const TCanvasFont &font) override { FFont = font; }
    TColor PenColor() const override { return 0; }
    void SetPenColor(TColor) override {}
    TPenStyle PenStyle() const override { return TPenStyle::Solid; }
    void SetPenStyle(TPenStyle) override {}
    TColor BrushColor() const override { return 0; }
    void SetBrushColor(TColor) override {}
    TBrushStyle BrushStyle() const override { return TBrushStyle::Solid; }
    void SetBrushStyle(TBrushStyle) override {}
    void Line(int, int, int, int) override { ++Calls; }
    void Rectangle(int, int, int, int) override { ++Calls; }
    void Ellipse(int, int, int, int) override { ++Calls; }
    void Pie(int, int, int, int, int, int, int, int) override { ++Calls; }
    void TextOut(int, int, const std::string &) override { ++Calls; }
    int TextWidth(const std::string &text) override { return 10 * static_cast<int>(text.size()); }
    int TextHeight(const std::string &) override { return 20; }
    int FontWeight() override { return 400; }

private:
    TCanvasFont FFont;
};
