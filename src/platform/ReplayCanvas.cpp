#include "ReplayCanvas.h"

#include <utility>

TReplayCanvas::TReplayCanvas(TCanvas &target) : FTarget(target) {}

void TReplayCanvas::StartPage() {
    TPage page;
    page.Font = FTarget.Font();
    page.PenColor = FTarget.PenColor();
    page.PenStyle = FTarget.PenStyle();
    page.PenWidth = FTarget.PenWidth();
    page.BrushColor = FTarget.BrushColor();
    page.BrushStyle = FTarget.BrushStyle();
    FPages.push_back(std::move(page));
}

int TReplayCanvas::PageCount() const {
    return static_cast<int>(FPages.size());
}

void TReplayCanvas::ReplayPage(int page) {
    if (page < 0 || page >= PageCount())
        return;
    const TPage &recorded = FPages[static_cast<std::size_t>(page)];
    FTarget.SetFont(recorded.Font);
    FTarget.SetPenColor(recorded.PenColor);
    FTarget.SetPenStyle(recorded.PenStyle);
    FTarget.SetPenWidth(recorded.PenWidth);
    FTarget.SetBrushColor(recorded.BrushColor);
    FTarget.SetBrushStyle(recorded.BrushStyle);
    for (const TCall &call : recorded.Calls)
        call(FTarget);
}

void TReplayCanvas::Record(TCall call) {
    if (FPages.empty())
        StartPage();
    call(FTarget);
    FPages.back().Calls.push_back(std::move(call));
}

TCanvasFont TReplayCanvas::Font() const {
    return FTarget.Font();
}
void TReplayCanvas::SetFont(const TCanvasFont &font) {
    Record([font](TCanvas &c) { c.SetFont(font); });
}

TColor TReplayCanvas::PenColor() const {
    return FTarget.PenColor();
}
void TReplayCanvas::SetPenColor(TColor color) {
    Record([color](TCanvas &c) { c.SetPenColor(color); });
}
TPenStyle TReplayCanvas::PenStyle() const {
    return FTarget.PenStyle();
}
void TReplayCanvas::SetPenStyle(TPenStyle style) {
    Record([style](TCanvas &c) { c.SetPenStyle(style); });
}
int TReplayCanvas::PenWidth() const {
    return FTarget.PenWidth();
}
void TReplayCanvas::SetPenWidth(int pixels) {
    Record([pixels](TCanvas &c) { c.SetPenWidth(pixels); });
}

TColor TReplayCanvas::BrushColor() const {
    return FTarget.BrushColor();
}
void TReplayCanvas::SetBrushColor(TColor color) {
    Record([color](TCanvas &c) { c.SetBrushColor(color); });
}
TBrushStyle TReplayCanvas::BrushStyle() const {
    return FTarget.BrushStyle();
}
void TReplayCanvas::SetBrushStyle(TBrushStyle style) {
    Record([style](TCanvas &c) { c.SetBrushStyle(style); });
}

void TReplayCanvas::Line(int x1, int y1, int x2, int y2) {
    Record([=](TCanvas &c) { c.Line(x1, y1, x2, y2); });
}
void TReplayCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Record([=](TCanvas &c) { c.Rectangle(x1, y1, x2, y2); });
}
void TReplayCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Record([=](TCanvas &c) { c.Ellipse(x1, y1, x2, y2); });
}
void TReplayCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Record([=](TCanvas &c) { c.Pie(x1, y1, x2, y2, x3, y3, x4, y4); });
}

void TReplayCanvas::TextOut(int x, int y, const std::string &text) {
    Record([x, y, text](TCanvas &c) { c.TextOut(x, y, text); });
}
void TReplayCanvas::TextOutInWidth(int x, int y, const std::string &text, int width) {
    Record([x, y, text, width](TCanvas &c) { c.TextOutInWidth(x, y, text, width); });
}
void TReplayCanvas::Picture(const TPicture &picture, int x1, int y1, int x2, int y2) {
    Record([picture, x1, y1, x2, y2](TCanvas &c) { c.Picture(picture, x1, y1, x2, y2); });
}
int TReplayCanvas::TextWidth(const std::string &text) {
    return FTarget.TextWidth(text);
}
int TReplayCanvas::TextHeight(const std::string &text) {
    return FTarget.TextHeight(text);
}
int TReplayCanvas::FontWeight() {
    return FTarget.FontWeight();
}
