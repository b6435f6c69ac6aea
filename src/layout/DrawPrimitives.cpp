#include "DrawPrimitives.h"

#include <cstddef>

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

std::vector<std::string> SplitCodePoints(const std::string &text) {
    std::vector<std::string> points;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0xF0 && lead <= 0xF7)
            length = 4;
        else if (lead >= 0xE0)
            length = lead <= 0xEF ? 3 : 1;
        else if (lead >= 0xC0)
            length = 2;
        // Take only as many continuation bytes as are really there, so a broken
        // sequence never swallows the next character.
        std::size_t taken = 1;
        while (taken < length && i + taken < n &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80)
            ++taken;
        points.push_back(text.substr(i, taken));
        i += taken;
    }
    return points;
}

namespace {
void SqueezeText(TCanvas &canvas, int x, int y, const std::string &text, int width, double factor) {
    const std::vector<std::string> points = SplitCodePoints(text);
    std::size_t restStart = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::string &c = points[k];
        canvas.TextOut(x, y, c);
        if (k + 1 == points.size())
            break;
        const int advance = static_cast<int>(canvas.TextWidth(c) * factor); // toward zero
        x += advance;
        width -= advance;
        restStart += c.size();
        // Recomputed from what is left, so the truncation of earlier characters is
        // given back and the last one ends at the right edge.
        const int restWidth = canvas.TextWidth(text.substr(restStart));
        if (restWidth > 0)
            factor = static_cast<double>(width) / restWidth;
    }
}
} // namespace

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
    SqueezeText(*canvas, x, top, text, width, factor);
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
