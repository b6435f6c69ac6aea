#pragma once
// A canvas that draws nothing and records every drawing call together with the
// pen, brush and font in force at that moment. Fixed font metrics (each code
// point CharWidth pixels wide unless listed in Widths, every text as high as
// the font's size) let tests assert exact coordinates.
#include "Canvas.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct TCanvasCall {
    std::string Kind; // Line, Rectangle, Ellipse, Pie, TextOut
    // TextOut: x, y and, for a text scaled into a width, that width.
    std::vector<int> Args;
    std::string Text;
    TCanvasFont Font;
    TColor PenColor = 0;
    TPenStyle PenStyle = TPenStyle::Solid;
    int PenWidth = 1;
    TColor BrushColor = 0;
    TBrushStyle BrushStyle = TBrushStyle::Solid;
};

class TRecordingCanvas : public TCanvas {
public:
    int CharWidth = 10;
    std::map<std::string, int> Widths; // code point -> width, overriding CharWidth
    int Weight = 400;                  // reported by FontWeight for a non-bold font
    bool ThrowOnText = false;          // as a device that went away while drawing

    std::vector<TCanvasCall> Calls;
    int StateChanges = 0; // setter calls, to see that nothing was touched

    TCanvasFont Font() const override { return FFont; }
    void SetFont(const TCanvasFont &font) override { Change(FFont, font); }
    TColor PenColor() const override { return FPenColor; }
    void SetPenColor(TColor color) override { Change(FPenColor, color); }
    TPenStyle PenStyle() const override { return FPenStyle; }
    void SetPenStyle(TPenStyle style) override { Change(FPenStyle, style); }
    int PenWidth() const override { return FPenWidth; }
    void SetPenWidth(int pixels) override { Change(FPenWidth, pixels); }
    TColor BrushColor() const override { return FBrushColor; }
    void SetBrushColor(TColor color) override { Change(FBrushColor, color); }
    TBrushStyle BrushStyle() const override { return FBrushStyle; }
    void SetBrushStyle(TBrushStyle style) override { Change(FBrushStyle, style); }

    void Line(int x1, int y1, int x2, int y2) override { Record("Line", {x1, y1, x2, y2}); }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        Record("Rectangle", {x1, y1, x2, y2});
    }
    void Ellipse(int x1, int y1, int x2, int y2) override { Record("Ellipse", {x1, y1, x2, y2}); }
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
        Record("Pie", {x1, y1, x2, y2, x3, y3, x4, y4});
    }
    void TextOut(int x, int y, const std::string &text) override {
        if (ThrowOnText)
            throw std::runtime_error("Zeichenfläche verloren");
        Record("TextOut", {x, y}, text);
    }
    void TextOutInWidth(int x, int y, const std::string &text, int width) override {
        if (ThrowOnText)
            throw std::runtime_error("Zeichenfläche verloren");
        Record("TextOut", {x, y, width}, text);
    }

    void Picture(const TPicture &picture, int x1, int y1, int x2, int y2) override {
        Record("Picture", {x1, y1, x2, y2}, picture.Path);
    }

    int TextWidth(const std::string &text) override {
        int width = 0;
        for (const std::string &point : CodePoints(text)) {
            const auto found = Widths.find(point);
            width += found != Widths.end() ? found->second : CharWidth;
        }
        return width;
    }
    int TextHeight(const std::string &) override { return FFont.Size; }
    int FontWeight() override { return (FFont.Style & fsBold) ? 700 : Weight; }

    std::vector<TCanvasCall> CallsOf(const std::string &kind) const {
        std::vector<TCanvasCall> found;
        for (const TCanvasCall &call : Calls)
            if (call.Kind == kind)
                found.push_back(call);
        return found;
    }

    // The texts drawn, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const TCanvasCall &call : Calls)
            if (call.Kind == "TextOut")
                texts.push_back(call.Text);
        return texts;
    }

    // Split on UTF-8 lead bytes: every byte that is no continuation byte starts a point.
    static std::vector<std::string> CodePoints(const std::string &text) {
        std::vector<std::string> points;
        for (char c : text) {
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 || points.empty())
                points.emplace_back();
            points.back() += c;
        }
        return points;
    }

private:
    template <typename T> void Change(T &state, const T &value) {
        ++StateChanges;
        state = value;
    }
    void Record(const char *kind, std::vector<int> args, const std::string &text = {}) {
        Calls.push_back({kind, std::move(args), text, FFont, FPenColor, FPenStyle, FPenWidth,
                         FBrushColor, FBrushStyle});
    }

    TCanvasFont FFont;
    TColor FPenColor = 0x00000000;
    TPenStyle FPenStyle = TPenStyle::Solid;
    int FPenWidth = 1;
    TColor FBrushColor = 0x00FFFFFF;
    TBrushStyle FBrushStyle = TBrushStyle::Solid;
};
