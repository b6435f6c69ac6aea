// How soon "Abbrechen" can be answered while a sheet is drawn: the drawing
// steps at which a run asks whether to stop, and the longest time between two
// of them, for an A4 page at 1200 dpi into a PDF and the preview at 200 %.
#include "BenchApp.h"
#include "LorvaneModel.h"
#include "PreviewScale.h"
#include "QtCanvas.h"
#include "QtLocale.h"
#include "SheetFilePort.h"
#include "SheetRenderer.h"
#include "SheetView.h"
#include "StoppableCanvas.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cstdio>

namespace {
struct TSteps {
    int Count = 0;
    double LongestGapMs = 0;
    double TotalMs = 0;
};

// Draws the sheet through a stoppable canvas that never stops, timing the gaps
// between the questions (the first from the start, the last to the end).
TSteps TimeSteps(TCanvas &target, const TSheetView &sheet) {
    TSteps steps;
    QElapsedTimer whole, gap;
    whole.start();
    gap.start();
    TStoppableCanvas canvas(target, [&] {
        ++steps.Count;
        steps.LongestGapMs = std::max(steps.LongestGapMs, gap.nsecsElapsed() / 1e6);
        gap.start();
        return false;
    });
    DrawSheet(canvas, sheet);
    steps.LongestGapMs = std::max(steps.LongestGapMs, gap.nsecsElapsed() / 1e6);
    steps.TotalMs = whole.nsecsElapsed() / 1e6;
    return steps;
}

void Print(const char *what, const TSteps &steps) {
    std::printf("%-28s %5d steps, longest gap %8.3f ms, whole sheet %9.3f ms\n", what, steps.Count,
                steps.LongestGapMs, steps.TotalMs);
}
} // namespace

int main(int argc, char *argv[]) {
    TBenchApp bench(argc, argv);
    TLorvaneModel model(bench.Printer, bench.Clock, SystemLocaleNames());
    ShowBenchSheet(model);

    // A4 at 1200 dpi without borders, as a print job lays it out.
    const TPage page(PaperMetrics(1200, 9921, 14031, 0, 0, 0, 0));
    const TSheetView printed =
        SheetOf(model.Design, page, PrinterSurface(page), model.Locale().ShortWeekdayNames,
                model.Clock().Zone(), 2024, 12);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    {
        QPainter painter(&writer);
        TQtCanvas canvas(painter);
        Print("A4 1200 dpi PDF page:", TimeSteps(canvas, printed));
    }

    // The same page exported as a PNG: drawn, then encoded, the encoder asking
    // between the pieces it writes.
    {
        TSheetFilePort port(QPageSize(QPageSize::A4), 1200, TSheetFileFormat::Png, "bench.png",
                            "Bench");
        port.BeginDoc({"Bench", 1, TOrientation::Portrait});
        Print("A4 1200 dpi PNG page:", TimeSteps(*port.Canvas(), printed));
        TSteps encoding;
        QElapsedTimer whole, gap;
        whole.start();
        gap.start();
        port.SetStopRequest([&] {
            ++encoding.Count;
            encoding.LongestGapMs = std::max(encoding.LongestGapMs, gap.nsecsElapsed() / 1e6);
            gap.start();
            return false;
        });
        port.EndDoc();
        encoding.LongestGapMs = std::max(encoding.LongestGapMs, gap.nsecsElapsed() / 1e6);
        encoding.TotalMs = whole.nsecsElapsed() / 1e6;
        Print("  its PNG encoding:", encoding);
    }

    // The preview at 200 % of the true size on a 96 dpi screen.
    const TPrinterMetricsRec &paper = model.Page().Metrics();
    const TPreviewScale scale = PreviewScaleOfZoom(200, 96, paper.DotsPerInchY);
    model.SetPreviewScale(scale.Multiplier, scale.Divisor);
    QImage preview(
        static_cast<int>(static_cast<qint64>(paper.PaperWidth) * scale.Multiplier / scale.Divisor),
        static_cast<int>(static_cast<qint64>(paper.PaperHeight) * scale.Multiplier / scale.Divisor),
        QImage::Format_RGB32);
    model.SetPreviewCanvas(preview.width(), preview.height());
    {
        QPainter painter(&preview);
        TQtCanvas canvas(painter);
        Print("preview at 200 %:", TimeSteps(canvas, model.SheetView(false)));
    }
    return 0;
}
