#include "TitleSheet.h"

#include "CanvasStateGuard.h"
#include "DrawPrimitives.h"
#include "PreviewPaper.h"

TTitleSheetView TitleSheetOf(const TDesign &design, const TPage &page,
                             const TSheetSurface &surface) {
    TTitleSheetView view{design, page, SheetGeometry(design.Settings, page, surface)};
    view.ForPrinter = surface.ForPrinter;
    return view;
}

TTitleSheetBoxes TitleSheetBoxes(const TTitleSheetView &view) {
    const TSheetGeometry &g = view.Geometry;
    const TPictures &pictures = view.Design.Pictures;
    const int divisor = std::max(g.Divisor, 1);
    const bool titled = !pictures.TitleText.empty();
    const bool subtitled = !pictures.SubtitleText.empty();
    const int titleHeight =
        titled ? view.Page.DmmToDevY(view.Design.Settings.MonthHeight) / divisor : 0;
    const int subtitleHeight =
        subtitled ? view.Page.DmmToDevY(view.Design.Settings.WeekHeight) / divisor : 0;
    const int texts = titleHeight + subtitleHeight;
    // The texts under the picture, or in the middle of an empty sheet.
    const int textTop = pictures.Title.Empty() ? (g.SheetTop + g.SheetBottom + 1 - texts) / 2
                                               : g.SheetBottom + 1 - texts;
    TTitleSheetBoxes boxes;
    if (!pictures.Title.Empty())
        boxes.Picture = {g.SheetLeft, g.SheetTop, g.SheetRight + 1, textTop};
    if (pictures.Borderless)
        boxes.Picture =
            BorderlessPictureBox(boxes.Picture, PrintableArea(view.Page, g, view.ForPrinter),
                                 TPicturePlace::AboveMonth, view.Bleed);
    boxes.Title = {g.SheetLeft, textTop, g.SheetRight + 1, textTop + titleHeight};
    boxes.Subtitle = {g.SheetLeft, textTop + titleHeight, g.SheetRight + 1, textTop + texts};
    return boxes;
}

TPixelBox SheetPictureBox(const TDesign &design, const TPage &page, const TSheetSurface &surface,
                          int month) {
    if (month == TitleSheetMonth)
        return TitleSheetBoxes(TitleSheetOf(design, page, surface)).Picture;
    return MonthPictureBox(design, page, surface);
}

namespace {
void DrawTextLine(TCanvas &canvas, const TFontRec &rec, int size, const std::string &text,
                  const TPixelBox &box, bool warn) {
    if (text.empty() || box.Empty())
        return;
    TCanvasFont font = CanvasFontOf(rec, size, canvas.Font());
    font.Color = rec.Color;
    canvas.SetFont(font);
    DrawTextInBox(&canvas, box.Left, box.Top, text, warn, box.Right - box.Left, AlignCenter,
                  box.Bottom - box.Top, VAlignCenter);
}
} // namespace

void DrawTitleSheet(TCanvas &canvas, const TTitleSheetView &view) {
    TCanvasStateGuard guard(canvas);
    const TPictures &pictures = view.Design.Pictures;
    const TSheetSettings &s = view.Design.Settings;
    const TTitleSheetBoxes boxes = TitleSheetBoxes(view);
    if (!view.ForPrinter) {
        canvas.SetPenColor(clBlack);
        canvas.SetPenStyle(TPenStyle::Solid);
        canvas.SetBrushColor(clWhite);
        DrawPreviewPaper(canvas, s, view.Page, view.Geometry);
    }
    canvas.SetBrushStyle(TBrushStyle::Clear);
    if (!boxes.Picture.Empty()) {
        canvas.Picture(pictures.Title, boxes.Picture.Left, boxes.Picture.Top, boxes.Picture.Right,
                       boxes.Picture.Bottom);
        if (pictures.Title.Frame) {
            canvas.SetPenColor(s.DateBorderColor);
            canvas.SetPenWidth(view.Geometry.LineWidth);
            canvas.Rectangle(boxes.Picture.Left, boxes.Picture.Top, boxes.Picture.Right,
                             boxes.Picture.Bottom);
        }
    }
    DrawTextLine(canvas, s.MonthFont, view.Geometry.MonthFontSize, pictures.TitleText, boxes.Title,
                 s.ShowWarnings);
    DrawTextLine(canvas, s.WeekFont, view.Geometry.WeekFontSize, pictures.SubtitleText,
                 boxes.Subtitle, s.ShowWarnings);
    if (!view.ForPrinter) {
        canvas.SetPenColor(clBlack);
        canvas.SetPenWidth(view.Geometry.LineWidth);
        DrawPreviewFrame(canvas, view.Geometry);
    }
}
