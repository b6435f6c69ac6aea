#include "SwatchPainter.h"

#include "DrawPrimitives.h"
#include "Rounding.h"

#include <string>

namespace {
const char *SwatchLetter(int kind) {
    switch (kind) {
    case SwatchDate:
    case SwatchDayHigh:
    case SwatchDayLow:
        return "1";
    case SwatchMonth:
        return "M";
    case SwatchWeek:
        return "W";
    case SwatchWeekNumbers:
        return "#";
    case SwatchZodiac:
        return "Z";
    case SwatchHolidayText:
        return "H";
    default:
        return " ";
    }
}

const TFontRec &LetterFont(const TSheetSettings &s, int kind) {
    switch (kind) {
    case SwatchMonth:
        return s.MonthFont;
    case SwatchWeek:
        return s.WeekFont;
    case SwatchWeekNumbers:
    case SwatchZodiac:
    case SwatchHolidayText:
        return s.ExtraFont;
    default:
        return s.DateFont;
    }
}

// A border switched off shows as no frame at all.
TColor FrameColor(const TSheetSettings &s, int kind, TColor frameColor) {
    if ((kind == SwatchDate && !s.DateBorder) || (kind == SwatchMonth && !s.MonthBorder) ||
        (kind == SwatchWeek && !s.WeekBorder))
        return clWhite;
    return frameColor;
}
} // namespace

void PaintSwatch(TCanvas *canvas, int width, int height, int kind, TColor frameColor,
                 TColor letterColor, const TSheetSettings &s, int pixelsPerInch) {
    if (!canvas)
        return;
    canvas->SetBrushColor(clWhite);
    canvas->SetBrushStyle(TBrushStyle::Solid);
    canvas->SetPenColor(FrameColor(s, kind, frameColor));
    canvas->SetPenStyle(TPenStyle::Solid);
    canvas->Rectangle(0, 0, width, height);
    canvas->SetBrushStyle(TBrushStyle::Clear);

    const TFontRec &element = LetterFont(s, kind);
    TCanvasFont font;
    font.Name = element.Name;
    font.Charset = element.Charset;
    font.Style = element.Style;
    if (kind == SwatchDayHigh && s.SundayBold)
        font.Style |= fsBold;
    font.Color = letterColor;
    font.Size = pixelsPerInch > 0 ? RoundHalfEven(height * 72.0 / pixelsPerInch) : height;
    canvas->SetFont(font);

    const std::string letter = SwatchLetter(kind);
    canvas->TextOut((width - canvas->TextWidth(letter)) / 2,
                    (height - canvas->TextHeight(letter)) / 2, letter);
}

void PaintMoonSwatch(TCanvas *canvas, int width, int height, const TSheetSettings &s) {
    if (!canvas)
        return;
    canvas->SetBrushColor(clWhite);
    canvas->SetBrushStyle(TBrushStyle::Solid);
    canvas->Rectangle(0, 0, width, height);
    const int size = height - 4;
    for (int phase = MoonNew; phase <= MoonLastQuarter; ++phase) {
        const int left = 2 + phase * height;
        DrawMoonSymbol(canvas, left, 2, left + size, 2 + size, s.MoonFullColor, s.MoonNewColor,
                       phase);
    }
}
