// Drawing speed of one sheet: the preview at a typical window size, and an A4
// page at 600 dpi into a PDF. Prints the median of several runs in milliseconds.
#include "BenchApp.h"
#include "LorvaneModel.h"
#include "MedianTime.h"
#include "QtCanvas.h"
#include "QtLocale.h"
#include "SheetRenderer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

int main(int argc, char *argv[]) {
    TBenchApp bench(argc, argv);
    TLorvaneModel model(bench.Printer, bench.Clock, SystemLocaleNames());
    ShowBenchSheet(model);

    // A 1280 x 800 window gives a preview panel of about 740 pixels.
    const int panel = 740;
    const TPrinterMetricsRec &paper = model.Page().Metrics();
    const int divisor = FindPreviewDivisor(paper.PaperWidth, paper.PaperHeight, panel, panel);
    model.SetPreviewDivisor(divisor);
    QImage preview(paper.PaperWidth / divisor, paper.PaperHeight / divisor, QImage::Format_RGB32);
    model.SetPreviewCanvas(preview.width(), preview.height());
    model.RepaintPreview();
    const double previewMs = MedianMs(200, [&](int) {
        QPainter painter(&preview);
        TQtCanvas canvas(painter);
        DrawSheet(canvas, model.SheetView(false));
    });

    const double refreshMs = MedianMs(200, [&](int) { model.RepaintPreview(); });

    const double pdfMs = MedianMs(15, [&](int) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        model.ReadPrinterMetrics();
        QPainter painter(&writer);
        TQtCanvas canvas(painter);
        DrawSheet(canvas, model.SheetView(true));
    });

    std::printf("preview DrawSheet (%dx%d):   %8.3f ms (median of 200)\n", preview.width(),
                preview.height(), previewMs);
    std::printf("RefreshSheet(false):          %8.3f ms (median of 200)\n", refreshMs);
    std::printf("A4 600 dpi PDF page:          %8.3f ms (median of 15)\n", pdfMs);
    return 0;
}
