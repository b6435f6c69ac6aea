#pragma once
// A borderless page of a chosen paper size and resolution that writes the
// documents of a run into one PDF (a page per document) or one PNG per document.
#include "ExportOptions.h"
#include "PrinterPort.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QStringList>
#include <memory>

class QPdfWriter;
class TQtCanvas;

class TExportPrinterPort : public TPrinterPort {
public:
    TExportPrinterPort(const QPageSize &paper, int dpi, TExportTarget target,
                       const QString &output);
    ~TExportPrinterPort() override;

    // Ends the PDF; false when it could not be written.
    bool Finish();
    const QStringList &WrittenFiles() const { return FWritten; }
    const QString &LastError() const { return FError; }

    bool PrinterAvailable() const override { return true; }
    TPrinterMetricsRec Metrics() override;
    int Orientation() const override { return FOrientation; }
    void SetOrientation(int orientation) override { FOrientation = orientation; }
    std::vector<std::string> PrinterNames() const override { return {"Export"}; }
    std::string PrinterName() const override { return "Export"; }
    bool SelectPrinter(const std::string &name) override { return name == "Export"; }
    void SetTitle(const std::string &title) override { FTitle = title; }
    void SetCopies(int) override {}
    bool BeginDoc() override;
    bool NewPage() override;
    bool EndDoc() override;
    void Abort() override;
    bool Printing() const override { return FPrinting; }
    TCanvas *Canvas() override;

private:
    QPageLayout PageLayout() const;
    QString PngFileName() const;

    QPageSize FPaper;
    int FDpi;
    TExportTarget FTarget;
    QString FOutput;
    int FOrientation = 0;
    std::string FTitle;
    bool FPrinting = false;
    std::unique_ptr<QPdfWriter> FPdf;
    QImage FImage;
    QPainter FPainter;
    std::unique_ptr<TQtCanvas> FCanvas;
    QStringList FWritten;
    QString FError;
};
