#pragma once
// A canvas that passes every call on to another one and remembers what each
// page drew, so that the pages can be drawn once more: the copies on a device
// that makes none itself (a PDF file).
#include "Canvas.h"

#include <functional>
#include <vector>

class TReplayCanvas : public TCanvas {
public:
    explicit TReplayCanvas(TCanvas &target);

    // Starts recording the next page; the canvas state at this point is where
    // its replay starts from.
    void StartPage();
    int PageCount() const;
    // Draws the recorded page again on the target.
    void ReplayPage(int page);

    TCanvasFont Font() const override;
    void SetFont(const TCanvasFont &font) override;

    TColor PenColor() const override;
    void SetPenColor(TColor color) override;
    TPenStyle PenStyle() const override;
    void SetPenStyle(TPenStyle style) override;
    int PenWidth() const override;
    void SetPenWidth(int pixels) override;

    TColor BrushColor() const override;
    void SetBrushColor(TColor color) override;
    TBrushStyle BrushStyle() const override;
    void SetBrushStyle(TBrushStyle style) override;

    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;

    void TextOut(int x, int y, const std::string &text) override;
    void TextOutInWidth(int x, int y, const std::string &text, int width) override;
    int TextWidth(const std::string &text) override;
    int TextHeight(const std::string &text) override;
    int FontWeight() override;
    void Picture(const TPicture &picture, int x1, int y1, int x2, int y2) override;

private:
    using TCall = std::function<void(TCanvas &)>;
    struct TPage {
        TCanvasFont Font;
        TColor PenColor = clBlack;
        TPenStyle PenStyle = TPenStyle::Solid;
        int PenWidth = 1;
        TColor BrushColor = clWhite;
        TBrushStyle BrushStyle = TBrushStyle::Solid;
        std::vector<TCall> Calls;
    };

    // Runs the call on the target and keeps it for the current page.
    void Record(TCall call);

    TCanvas &FTarget;
    std::vector<TPage> FPages;
};
