#include "PreviewPaper.h"

#include "BorderlessPicture.h"
#include "DrawPrimitives.h"

namespace {
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clNavy = 0x00800000;

// Four lines across the whole paper.
void DrawGuides(TCanvas &canvas, const TSheetGeometry &geometry, int xL, int yT, int xR, int yB) {
    const int w = geometry.CanvasWidth, h = geometry.CanvasHeight;
    DrawLine(&canvas, xL, 0, xL, h - 1);
    DrawLine(&canvas, 0, yT, w - 1, yT);
    DrawLine(&canvas, xR, 0, xR, h - 1);
    DrawLine(&canvas, 0, yB, w - 1, yB);
}
} // namespace

void DrawPreviewPaper(TCanvas &canvas, const TSheetSettings &settings, const TPage &page,
                      const TSheetGeometry &geometry) {
    const TSheetGeometry &g = geometry;
    const int w = g.CanvasWidth, h = g.CanvasHeight;
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.Rectangle(0, 0, w - 1, h - 1);
    if (settings.ShowMargins) {
        canvas.SetPenColor(clBlue);
        canvas.SetPenStyle(TPenStyle::Dot);
        DrawGuides(canvas, g, g.OnSurface(page.DmmToDevX(settings.MarginLeft)) - 1,
                   g.OnSurface(page.DmmToDevY(settings.MarginTop)) - 1,
                   w - g.OnSurface(page.DmmToDevX(settings.MarginRight)) - 1,
                   h - g.OnSurface(page.DmmToDevY(settings.MarginBottom)) - 1);
    }
    if (settings.ShowPrintableArea) {
        const TPixelBox printable = PrintableArea(page, g, false);
        canvas.SetPenColor(clSilver);
        canvas.SetPenStyle(TPenStyle::Dot);
        DrawGuides(canvas, g, printable.Left - 1, printable.Top - 1, printable.Right - 1,
                   printable.Bottom - 1);
    }
    canvas.SetPenStyle(TPenStyle::Solid);
}

void DrawPreviewFrame(TCanvas &canvas, const TSheetGeometry &geometry) {
    canvas.SetPenColor(clNavy);
    canvas.Rectangle(0, 0, geometry.CanvasWidth, geometry.CanvasHeight);
    canvas.SetPenColor(clBlack);
    canvas.Rectangle(0, 0, geometry.CanvasWidth - 1, geometry.CanvasHeight - 1);
}
