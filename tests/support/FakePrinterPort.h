#pragma once
// Printers with given capabilities that record their documents and can be told
// to fail. Each document draws on a recording canvas.
#include "PrinterPort.h"
#include "RecordingCanvas.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

class TFakePrinterPort : public TPrinterPort {
public:
    // Paper and borders in device pixels for portrait; landscape turns them a
    // quarter (the portrait bottom border becomes the left one).
    struct TDevice {
        std::string Name = "Fake";
        int Dpi = 600;
        int PaperWidth = 4960, PaperHeight = 7016;
        int BorderLeft = 50, BorderTop = 50, BorderRight = 50, BorderBottom = 50;
    };
    std::vector<TDevice> Devices = {TDevice()};
    std::size_t Current = 0;
    bool Available = true;
    mutable int MetricsReads = 0;
    // The paper keys each printer offers; the first is the one it starts with.
    std::vector<std::string> Papers = {"A4", "A5"};
    std::string OutputFolderSet;
    bool FilePrinter = false;

    // Documents whose title is listed here fail: BeginDoc refuses, drawing
    // throws, EndDoc reports an error.
    std::set<std::string> RefuseTitles;
    std::set<std::string> ThrowTitles;
    std::set<std::string> FailEndTitles;

    struct TDocument {
        std::string Printer;
        std::string Title;
        int Copies = 1;
        int Orientation = 0;
        bool Ended = false;
        bool Aborted = false;
        std::vector<std::string> Texts;
        std::vector<std::vector<int>> PictureBoxes; // x1, y1, x2, y2 of each picture drawn
    };
    std::vector<TDocument> Documents;
    // Called when a document has begun (for looking at the window meanwhile).
    std::function<void(const TDocument &)> OnBeginDoc;

    TDevice &Device() { return Devices[Current]; }

    // The titles of the documents that ended well.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const TDocument &document : Documents)
            if (document.Ended)
                titles.push_back(document.Title);
        return titles;
    }

    bool PrinterAvailable() const override { return Available; }

    TPrinterMetricsRec Metrics(TOrientation orientation) const override {
        ++MetricsReads;
        if (!Available)
            return {};
        const TDevice &d = Devices[Current];
        if ((FPrinting ? Documents.back().Orientation : static_cast<int>(orientation)) == 1)
            return PaperMetrics(d.Dpi, d.PaperHeight, d.PaperWidth, d.BorderBottom, d.BorderLeft,
                                d.BorderTop, d.BorderRight);
        return PaperMetrics(d.Dpi, d.PaperWidth, d.PaperHeight, d.BorderLeft, d.BorderTop,
                            d.BorderRight, d.BorderBottom);
    }

    std::vector<std::string> PrinterNames() const override {
        std::vector<std::string> names;
        for (const TDevice &device : Devices)
            names.push_back(device.Name);
        return names;
    }
    std::string PrinterName() const override { return Devices[Current].Name; }
    bool SelectPrinter(const std::string &name) override {
        for (std::size_t i = 0; i < Devices.size(); ++i)
            if (Devices[i].Name == name && !FPrinting) {
                Current = i;
                return true;
            }
        return false;
    }

    std::vector<std::string> PapersOf(const std::string &) const override { return Papers; }
    std::string DefaultPaperOf(const std::string &) const override { return Papers.front(); }
    std::string Paper() const override { return FPaper.empty() ? Papers.front() : FPaper; }
    bool SelectPaper(const std::string &key) override {
        if (std::find(Papers.begin(), Papers.end(), key) == Papers.end())
            return false;
        FPaper = key;
        return true;
    }

    bool WritesFiles() const override { return FilePrinter; }
    std::string OutputFolder() const override { return OutputFolderSet; }
    void SetOutputFolder(const std::string &folder) override { OutputFolderSet = folder; }
    std::string LastOutputFile() const override {
        return FilePrinter && !Documents.empty() && Documents.back().Ended
                   ? OutputFolderSet + "/" + Documents.back().Title + ".pdf"
                   : std::string();
    }

    bool BeginDoc(const TPrintDocument &doc) override {
        if (FPrinting || RefuseTitles.count(doc.Title))
            return false;
        TDocument document;
        document.Printer = PrinterName();
        document.Title = doc.Title;
        document.Copies = doc.Copies;
        document.Orientation = static_cast<int>(doc.Orientation);
        Documents.push_back(document);
        FCanvas = TRecordingCanvas();
        FCanvas.ThrowOnText = ThrowTitles.count(doc.Title) > 0;
        FPrinting = true;
        if (OnBeginDoc)
            OnBeginDoc(Documents.back());
        return true;
    }
    bool EndDoc() override {
        if (!FPrinting)
            return false;
        FPrinting = false;
        Documents.back().Texts = FCanvas.Texts();
        for (const TCanvasCall &picture : FCanvas.CallsOf("Picture"))
            Documents.back().PictureBoxes.push_back(picture.Args);
        if (FailEndTitles.count(Documents.back().Title))
            return false;
        Documents.back().Ended = true;
        return true;
    }
    void Abort() override {
        if (!FPrinting)
            return;
        FPrinting = false;
        Documents.back().Aborted = true;
    }
    std::string RefusalReason() const override { return {}; }
    bool Printing() const override { return FPrinting; }
    TCanvas *Canvas() override { return FPrinting ? &FCanvas : nullptr; }

    // As if another program's document were still open.
    void SetBusy(bool busy) { FPrinting = busy; }

private:
    std::string FPaper;
    bool FPrinting = false;
    TRecordingCanvas FCanvas;
};

// The fake with two printers to choose from: A4 with borders of different
// widths, and A5 at 300 dpi without borders.
class TTwoPrinterPort : public TFakePrinterPort {
public:
    TTwoPrinterPort() {
        Devices = {{"Fake", 600, 4960, 7016, 120, 360, 240, 240},
                   {"Klein", 300, 1748, 2480, 0, 0, 0, 0}};
    }
};
