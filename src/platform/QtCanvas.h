#pragma once
// TCanvas over a QPainter: the preview widget, an image, a PDF or a printer page.
// Lines and shapes are drawn without antialiasing, so that their pixels follow
// the canvas rules exactly; texts stay texts (a PDF keeps them extractable).
#include "Canvas.h"

#include <QColor>
#include <QFont>

class QPainter;
class TPicturePainter;

// 0x00BBGGRR, or a system colour index in the low byte when the top byte is 0xFF.
// System colours take their classic fixed values: the sheet is paper, not a
// themed window, so window text stays black even under a dark desktop theme.
QColor QColorOf(TColor color);

// The Qt font of a canvas font: family, nominal point size and style bits.
QFont QFontOf(const TCanvasFont &font);

class TQtCanvas : public TCanvas {
public:
    // The painter must outlive the canvas; it may be inactive (then nothing is
    // drawn and FontWeight answers -2).
    explicit TQtCanvas(QPainter &painter);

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

    // Who draws the pictures: one that decodes each at the device's
    // resolution unless set. Not owned.
    void SetPicturePainter(TPicturePainter *painter) { FPicturePainter = painter; }

private:
    // Pen and brush of the shapes; false when neither would paint anything.
    bool PrepareShape();
    bool PrepareEllipse();
    // Font, colour and no background for the texts; the baseline's offset below
    // the top-left corner.
    int PrepareText();

    QPainter &FPainter;
    TCanvasFont FFont;
    QFont FQtFont = QFontOf(FFont);
    TColor FPenColor = clBlack;
    TPenStyle FPenStyle = TPenStyle::Solid;
    int FPenWidth = 1;
    TColor FBrushColor = clWhite;
    TBrushStyle FBrushStyle = TBrushStyle::Solid;
    TPicturePainter *FPicturePainter = nullptr;
};
