#include "DrawPrimitives.h"

void DrawLine(TCanvas *canvas, int x1, int y1, int x2, int y2) {
    if (canvas)
        canvas->Line(x1, y1, x2, y2);
}

void DrawEllipse(TCanvas *canvas, int x1, int y1, int x2, int y2) {
    if (canvas)
        canvas->Ellipse(x1, y1, x2, y2);
}

void DrawPie(TCanvas *canvas, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (canvas)
        canvas->Pie(x1, y1, x2, y2, x3, y3, x4, y4);
}

void DrawTextInBox(TCanvas *canvas, int x, int y, const std::string &text, bool warn, int width,
                   int hAlign, int height, int vAlign, std::vector<std::string> *tooWide) {
    if (!canvas || text.empty())
        return;
    const int tw = canvas->TextWidth(text);
    const int th = canvas->TextHeight(text);
    // A text without measurable width fits any box.
    const double factor = width > 0 && tw > 0 ? static_cast<double>(width) / tw : 1.0;

    int top = y;
    if (vAlign == VAlignCenter)
        top = y + height / 2 - th / 2;
    else if (vAlign == VAlignBottom)
        top = y + height - th;

    if (factor >= 1.0) {
        int left = x;
        if (hAlign == AlignRight)
            left = x + width - tw;
        else if (hAlign == AlignCenter)
            left = x + width / 2 - tw / 2;
        canvas->TextOut(left, top, text);
        return;
    }

    if (warn && tooWide)
        tooWide->push_back(text);
    canvas->TextOutInWidth(x, top, text, width);
}

int FontWeightOf(TCanvas *canvas) {
    return canvas ? canvas->FontWeight() : -1;
}

void DrawMoonSymbol(TCanvas *canvas, int x1, int y1, int x2, int y2, TColor fullColor,
                    TColor newColor, int phase) {
    if (!canvas || phase < MoonNew || phase > MoonLastQuarter)
        return;
    const TColor brushColor = canvas->BrushColor();
    const TBrushStyle brushStyle = canvas->BrushStyle();
    const TColor penColor = canvas->PenColor();
    canvas->SetPenColor(clBlack);
    canvas->SetBrushStyle(TBrushStyle::Solid);

    const int xm = x2 - (x2 - x1) / 2 - 1;
    switch (phase) {
    case MoonNew:
        canvas->SetBrushColor(newColor);
        DrawEllipse(canvas, x1, y1, x2, y2);
        break;
    case MoonFirstQuarter:
        // Lit disc, then the left half dark.
        canvas->SetBrushColor(fullColor);
        DrawEllipse(canvas, x1, y1, x2, y2);
        canvas->SetBrushColor(newColor);
        DrawPie(canvas, x1, y1, x2, y2, xm, y1, xm, y2);
        break;
    case MoonFull:
        canvas->SetBrushColor(fullColor);
        DrawEllipse(canvas, x1, y1, x2, y2);
        break;
    default:
        // Dark disc, then the left half lit.
        canvas->SetBrushColor(newColor);
        DrawEllipse(canvas, x1, y1, x2, y2);
        canvas->SetBrushColor(fullColor);
        DrawPie(canvas, x1, y1, x2, y2, xm, y1, xm, y2);
        break;
    }

    // The renderer's clear brush must stay clear for the texts after the symbol.
    canvas->SetBrushColor(brushColor);
    canvas->SetBrushStyle(brushStyle);
    canvas->SetPenColor(penColor);
}

void ShowTextWarnings(TUiServices *ui, const std::vector<std::string> &tooWide) {
    if (!ui)
        return;
    for (const std::string &text : tooWide)
        ui->ShowInformation("Text wird eventuell unterschnitten: \r\n\"" + text + "\"",
                            "Information");
}

TCanvasFont CanvasFontOf(const TFontRec &rec, int size, TCanvasFont base) {
    base.Charset = rec.Charset;
    base.Name = rec.Name;
    base.Pitch = rec.Pitch;
    base.Style = rec.Style;
    base.Size = size;
    return base;
}
