/*
 * Renders a print run onto a borderless page of fixed paper and resolution, either into one PDF
 * that stays open across documents or into one PNG image per document. BeginDoc opens the PDF on
 * first use and starts a new page on later calls, or clears a fresh white image; EndDoc saves the
 * image under a name taken from the title, and Finish closes the PDF at the end of the run. The
 * painter, canvas and FPrinting are shared state, and the canvas is always dropped before the
 * painter ends.
 */
#include "ExportPrinterPort.h"

#include "QtCanvas.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <algorithm>

TExportPrinterPort::TExportPrinterPort(const QPageSize &paper, int dpi, TExportTarget target,
                                       const QString &output)
    : FPaper(paper), FDpi(dpi), FTarget(target), FOutput(output) {}

TExportPrinterPort::~TExportPrinterPort() {
    // The canvas draws through FPainter, so it goes before the painter is ended.
    FCanvas.reset();
    if (FPainter.isActive())
        FPainter.end();
}

QPageLayout TExportPrinterPort::PageLayout() const {
    // FOrientation 1 means landscape and any other value portrait; the zero margins make the whole
    // sheet drawable.
    return QPageLayout(FPaper, FOrientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

TPrinterMetricsRec TExportPrinterPort::Metrics() {
    // Example: A4 portrait at 600 dpi gives a page of about 4961 × 7016 pixels.
    const QRect page = PageLayout().fullRectPixels(FDpi);
    return PaperMetrics(FDpi, page.width(), page.height(), 0, 0, 0, 0);
}

QString TExportPrinterPort::PngFileName() const {
    // "Kalender: 2024-03" gives FILE-2024-03.png.
    const QString title = QString::fromStdString(FTitle);
    // The last blank-separated word of the title is taken as the month, so a title without a blank
    // gives the whole title.
    const QString month = title.section(' ', -1);
    const QFileInfo info(FOutput);
    return info.path() + "/" + info.completeBaseName() + "-" + month + ".png";
}

bool TExportPrinterPort::BeginDoc() {
    FCanvas.reset();
    if (FTarget == TExportTarget::Pdf) {
        // The first document opens the writer; later ones reuse it and only start a new page,
        // which puts the whole run in one file.
        if (!FPdf) {
            FPdf = std::make_unique<QPdfWriter>(FOutput);
            FPdf->setResolution(FDpi);
            FPdf->setPageLayout(PageLayout());
            FPdf->setCreator("Lorvane 1.2.1");
            FPdf->setTitle("Kalender");
            if (!FPainter.begin(FPdf.get())) {
                FError = "Die Datei " + FOutput + " kann nicht geschrieben werden.";
                FPdf.reset();
                return false;
            }
        } else {
            // The layout is set again before the new page so an orientation change between
            // documents applies to it.
            FPdf->setPageLayout(PageLayout());
            FPdf->newPage();
        }
    } else {
        const QRect page = PageLayout().fullRectPixels(FDpi);
        FImage = QImage(page.size(), QImage::Format_RGB32);
        // Dots per meter are the dpi divided by 0.0254 m per inch: 600 dpi gives 23622.
        FImage.setDotsPerMeterX(qRound(FDpi / 0.0254));
        FImage.setDotsPerMeterY(qRound(FDpi / 0.0254));
        FImage.fill(Qt::white);
        if (!FPainter.begin(&FImage))
            return false;
    }
    FCanvas = std::make_unique<TQtCanvas>(FPainter);
    FPrinting = true;
    return true;
}

bool TExportPrinterPort::NewPage() {
    // Only the PDF has pages to add; for images this returns false.
    return FPdf && FPdf->newPage();
}

bool TExportPrinterPort::EndDoc() {
    FPrinting = false;
    // The painter stays open on the writer until Finish.
    if (FTarget == TExportTarget::Pdf)
        return true; // the PDF ends with the run
    FCanvas.reset();
    FPainter.end();
    const QString file = PngFileName();
    if (!FImage.save(file, "PNG")) {
        FError = "Die Datei " + file + " kann nicht geschrieben werden.";
        return false;
    }
    FWritten << file;
    return true;
}

void TExportPrinterPort::Abort() {
    FPrinting = false;
    if (FTarget == TExportTarget::Png) {
        FCanvas.reset();
        FPainter.end();
    }
}

TCanvas *TExportPrinterPort::Canvas() {
    // Null outside a document that BeginDoc started and EndDoc or Abort ended.
    return FPrinting ? FCanvas.get() : nullptr;
}

bool TExportPrinterPort::Finish() {
    // For images, or when no PDF was ever opened, the result only tells whether an earlier error
    // was recorded.
    if (FTarget != TExportTarget::Pdf || !FPdf)
        return FError.isEmpty();
    FCanvas.reset();
    // Ending the painter completes the PDF, so its result decides whether the file counts as
    // written.
    const bool ok = FPainter.end();
    FPdf.reset();
    if (!ok) {
        FError = "Die Datei " + FOutput + " kann nicht geschrieben werden.";
        return false;
    }
    FWritten << FOutput;
    return true;
}
