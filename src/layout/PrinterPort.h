#pragma once
// The selected printer as the layout and the print job see it: the printers
// and papers there are, the page's metrics in an orientation, where a printer
// that writes files puts them, and one print document at a time. The design
// keeps the orientation; the port is told it for every question and document.
// The platform implements it over the print system; tests use a fake with
// given capabilities.
#include "Canvas.h"
#include "Design.h"
#include "PrinterMetrics.h"

#include <functional>
#include <string>
#include <vector>

// What a print document asks of the printer.
struct TPrintDocument {
    std::string Title;
    int Copies = 1;
    TOrientation Orientation = TOrientation::Portrait;
};

class TPrinterPort {
public:
    virtual ~TPrinterPort() = default;

    // The print system offers at least one printer.
    virtual bool PrinterAvailable() const = 0;
    virtual std::vector<std::string> PrinterNames() const = 0;
    virtual std::string PrinterName() const = 0;
    virtual bool SelectPrinter(const std::string &name) = 0;

    // The papers a printer offers, each once, by the print system's key
    // ("A4", "Letter"), and the one it starts with.
    virtual std::vector<std::string> PapersOf(const std::string &printer) const = 0;
    virtual std::string DefaultPaperOf(const std::string &printer) const = 0;
    // The paper of the present printer; SelectPaper is false (and changes
    // nothing) for one it does not offer.
    virtual std::string Paper() const = 0;
    virtual bool SelectPaper(const std::string &key) = 0;

    // The present printer and paper in the orientation; not Valid() without a
    // printer. While a document is open, those of the document.
    virtual TPrinterMetricsRec Metrics(TOrientation orientation) const = 0;

    // A printer that writes files (the built-in PDF printer) writes them into
    // the output folder; a port whose printers write none may keep it for one
    // that does.
    virtual bool WritesFiles() const = 0;
    virtual std::string OutputFolder() const = 0;
    virtual void SetOutputFolder(const std::string &folder) = 0;
    // The file of the last document, when the printer wrote one.
    virtual std::string LastOutputFile() const = 0;

    // One print document of one page: BeginDoc opens it (false when the
    // printer refuses; RefusalReason then says why in one German sentence,
    // or nothing when it cannot tell), EndDoc finishes, Abort throws it away.
    virtual bool BeginDoc(const TPrintDocument &document) = 0;
    virtual std::string RefusalReason() const = 0;
    virtual bool EndDoc() = 0;
    virtual void Abort() = 0;
    virtual bool Printing() const = 0;
    // The canvas of the open document, or null when none is open.
    virtual TCanvas *Canvas() = 0;
    // Asked now and then while EndDoc finishes a document slowly (encoding a
    // large picture); true gives the document up, and EndDoc fails. Printers
    // that finish at once need not ask.
    virtual void SetStopRequest(std::function<bool()> stopRequested) { (void)stopRequested; }
};
