#pragma once
// The printer over Qt PrintSupport and CUPS, with a built-in PDF printer that is
// always in the list and the default when CUPS offers none.
//
// Geometry. The printer is driven in full-page mode and the port keeps the
// unprintable borders itself: Qt's default margins are not the printer's, and
// Qt does not turn the minimum margins for landscape. The borders come from the
// printer's minimum margins on portrait paper, rounded up to whole device
// pixels; in landscape the paper is turned a quarter counter-clockwise, as the
// print system lays a landscape page onto it, so the landscape left, top, right
// and bottom borders are the portrait bottom, left, top and right ones. While a
// document is open the painter's origin is the top-left corner of the printable
// area and drawing is clipped to it, exactly as Metrics() reports.
//
// Copies. A CUPS printer makes
// the copies itself (the job's copy count). The built-in PDF printer, like any
// device without copy support, gets its pages repeated: the port records what
// each page drew on Canvas() and draws it again copies − 1 times (collated)
// before EndDoc closes the file. Either way the caller draws every page once.
//
// Built-in PDF printer. A4 at 600 dpi unless SelectPaper/SetResolution say
// otherwise, no unprintable border. Every document becomes its own file
// "<title>.pdf" in OutputFolder(), with the characters that file names do
// not take replaced; an existing file is never overwritten (" (2)", " (3)", ...
// are added instead). The file is written under a temporary name and gets its
// own only when complete; Abort or a failed end leaves no file.
//
// CUPS printers. The title is the job name; Qt hands the job to CUPS when the
// document ends and cannot withdraw it once begun, so Abort there stops drawing
// and lets the incomplete page go. A printer whose server has gone makes
// BeginDoc return false.
#include "PrinterPort.h"

#include <QPageSize>
#include <QString>

#include <memory>
#include <string>

class QPainter;
class QPrinter;
class TQtCanvas;
class TReplayCanvas;

class TQtPrinterPort : public TPrinterPort {
public:
    static constexpr const char *PdfPrinterName = "Lorvane PDF";

    TQtPrinterPort();
    ~TQtPrinterPort() override;
    TQtPrinterPort(const TQtPrinterPort &) = delete;
    TQtPrinterPort &operator=(const TQtPrinterPort &) = delete;

    bool PrinterAvailable() const override;
    std::vector<std::string> PrinterNames() const override;
    std::string PrinterName() const override;
    bool SelectPrinter(const std::string &name) override;

    // Selecting another printer brings that printer's default paper.
    std::vector<std::string> PapersOf(const std::string &printer) const override;
    std::string DefaultPaperOf(const std::string &printer) const override;
    std::string Paper() const override;
    bool SelectPaper(const std::string &key) override;

    TPrinterMetricsRec Metrics(TOrientation orientation) const override;

    bool WritesFiles() const override { return FPdfPrinter; }
    // The built-in printer's folder; created when needed. Without one set, the
    // user's documents folder.
    std::string OutputFolder() const override;
    void SetOutputFolder(const std::string &folder) override;
    std::string LastOutputFile() const override { return FLastOutputFile; }

    bool BeginDoc(const TPrintDocument &document) override;
    std::string RefusalReason() const override;
    bool EndDoc() override;
    void Abort() override;
    bool Printing() const override;
    TCanvas *Canvas() override;

    // Device pixels per inch for every printer; 0 (the default) chooses per
    // printer: 600 if it offers that, else the nearest it offers, else 600.
    void SetResolution(int dpi);
    int Resolution() const;

private:
    void UsePdfPrinter();
    // Full page and resolution, the settings the geometry relies on.
    void Prepare();
    TPrinterMetricsRec Geometry(TOrientation orientation) const;
    // Origin and clip of a page.
    void SetupPage();
    QString NextPdfFile() const;
    // Where the built-in printer's document goes while it is written.
    bool OpenPdfFile();
    // The built-in printer's finished file from its temporary name to its own;
    // false (and nothing left) when it is incomplete or cannot be placed.
    bool PlacePdfFile();
    void CloseDocument();

    std::unique_ptr<QPrinter> FPrinter;
    bool FPdfPrinter = true;
    std::string FCupsName;
    int FCupsDpi = 600; // the CUPS printer's own choice when no resolution is set
    int FDpi = 0;
    TPrintDocument FDocument;
    QString FPdfFolder;
    std::string FLastOutputFile;

    std::unique_ptr<QPainter> FPainter;
    std::unique_ptr<TQtCanvas> FCanvas;
    std::unique_ptr<TReplayCanvas> FRecorder;
    int FRepeats = 1;
    TPrinterMetricsRec FDocGeometry;
    QString FDocFile;
};
