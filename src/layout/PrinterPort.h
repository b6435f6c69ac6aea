#pragma once
// The selected printer as the layout and the print job see it. The platform
// implements it over the print system; tests use a fake with given capabilities.
#include "Canvas.h"
#include "PrinterMetrics.h"

#include <string>
#include <vector>

class TPrinterPort {
public:
    virtual ~TPrinterPort() = default;

    // The print system offers at least one printer.
    virtual bool PrinterAvailable() const = 0;
    // The current printer, paper, orientation and resolution; not Valid()
    // without a printer.
    virtual TPrinterMetricsRec Metrics() = 0;

    // 0 portrait, 1 landscape.
    virtual int Orientation() const = 0;
    virtual void SetOrientation(int orientation) = 0;

    virtual std::vector<std::string> PrinterNames() const = 0;
    virtual std::string PrinterName() const = 0;
    virtual bool SelectPrinter(const std::string &name) = 0;

    // One print document: BeginDoc opens it (false when the printer refuses),
    // NewPage starts the next page, EndDoc finishes, Abort throws it away.
    virtual void SetTitle(const std::string &title) = 0;
    virtual void SetCopies(int copies) = 0;
    virtual bool BeginDoc() = 0;
    virtual bool NewPage() = 0;
    virtual bool EndDoc() = 0;
    virtual void Abort() = 0;
    virtual bool Printing() const = 0;
    // The canvas of the open document, or null when none is open.
    virtual TCanvas *Canvas() = 0;
};
