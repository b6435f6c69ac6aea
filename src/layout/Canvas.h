#pragma once
// The drawing surface the sheet is drawn on: the preview widget, an image, a PDF
// or a printer page. Coordinates are whole pixels, x to the right, y downwards.
#include "Pictures.h"
#include "SheetSettings.h"

#include <string>

enum class TPenStyle { Solid, Dot, Clear };
enum class TBrushStyle { Solid, Clear };

struct TCanvasFont {
    std::string Name = "Tahoma";
    std::uint8_t Charset = 1;
    std::uint8_t Pitch = 0;
    int Size = 10; // nominal size in points
    std::uint8_t Style = 0;
    TColor Color = clWindowText;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual TCanvasFont Font() const = 0;
    virtual void SetFont(const TCanvasFont &font) = 0;

    virtual TColor PenColor() const = 0;
    virtual void SetPenColor(TColor color) = 0;
    virtual TPenStyle PenStyle() const = 0;
    virtual void SetPenStyle(TPenStyle style) = 0;
    // Line width in device pixels (1 unless set).
    virtual int PenWidth() const = 0;
    virtual void SetPenWidth(int pixels) = 0;

    virtual TColor BrushColor() const = 0;
    virtual void SetBrushColor(TColor color) = 0;
    virtual TBrushStyle BrushStyle() const = 0;
    virtual void SetBrushStyle(TBrushStyle style) = 0;

    // From (x1, y1) up to, not including, (x2, y2).
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Outline in the pen, filled with the brush; the box covers x1..x2-1, y1..y2-1.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Segment of the ellipse in the box, from the ray towards (x3, y3)
    // counter-clockwise (on screen, y downwards) to the ray towards (x4, y4).
    virtual void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;

    // Text with its top-left corner at (x, y), without background under a clear brush.
    virtual void TextOut(int x, int y, const std::string &text) = 0;
    // The text as one run scaled horizontally to span exactly width pixels, its
    // top-left corner at (x, y): the letters narrow instead of overlapping, and
    // a PDF or SVG keeps the words and their spaces.
    virtual void TextOutInWidth(int x, int y, const std::string &text, int width) = 0;
    virtual int TextWidth(const std::string &text) = 0;
    virtual int TextHeight(const std::string &text) = 0;
    // Weight of the current font as the device reports it (400 normal, 700 bold),
    // or -2 / -3 when the device or its metrics cannot be asked.
    virtual int FontWeight() = 0;

    // The picture in the box x1..x2-1, y1..y2-1: cut around its focus point
    // (Füllen) or whole and centred (Einpassen). A picture that cannot be read
    // leaves the box as it was; whoever prints says so beforehand.
    virtual void Picture(const TPicture &picture, int x1, int y1, int x2, int y2) = 0;
};
