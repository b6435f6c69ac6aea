#pragma once
// A canvas that hands every call on to another and asks, before each drawing
// step (a line, a frame, a text, a picture), whether to stop. A printer page at
// 1200 dpi or a sheet with large pictures takes seconds; the user's "Abbrechen"
// is answered within the month instead of after it. Stopping throws
// EDrawingStopped, which whoever began the document catches and aborts it.
#include "Canvas.h"

#include <functional>
#include <stdexcept>

class EDrawingStopped : public std::runtime_error {
public:
    EDrawingStopped() : std::runtime_error("Das Zeichnen wurde abgebrochen.") {}
};

class TStoppableCanvas : public TCanvas {
public:
    TStoppableCanvas(TCanvas &target, std::function<bool()> stopRequested);

    TCanvasFont Font() const override { return FTarget.Font(); }
    void SetFont(const TCanvasFont &font) override { FTarget.SetFont(font); }
    TColor PenColor() const override { return FTarget.PenColor(); }
    void SetPenColor(TColor color) override { FTarget.SetPenColor(color); }
    TPenStyle PenStyle() const override { return FTarget.PenStyle(); }
    void SetPenStyle(TPenStyle style) override { FTarget.SetPenStyle(style); }
    int PenWidth() const override { return FTarget.PenWidth(); }
    void SetPenWidth(int pixels) override { FTarget.SetPenWidth(pixels); }
    TColor BrushColor() const override { return FTarget.BrushColor(); }
    void SetBrushColor(TColor color) override { FTarget.SetBrushColor(color); }
    TBrushStyle BrushStyle() const override { return FTarget.BrushStyle(); }
    void SetBrushStyle(TBrushStyle style) override { FTarget.SetBrushStyle(style); }

    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void TextOut(int x, int y, const std::string &text) override;
    void TextOutInWidth(int x, int y, const std::string &text, int width) override;
    int TextWidth(const std::string &text) override { return FTarget.TextWidth(text); }
    int TextHeight(const std::string &text) override { return FTarget.TextHeight(text); }
    int FontWeight() override { return FTarget.FontWeight(); }
    void Picture(const TPicture &picture, int x1, int y1, int x2, int y2) override;

private:
    // Throws EDrawingStopped when the answer is to stop.
    void Step();

    TCanvas &FTarget;
    std::function<bool()> FStopRequested;
};
