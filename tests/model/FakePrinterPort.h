#pragma once
// A printer with given capabilities that records its documents.
#include "PrinterPort.h"

#include <algorithm>
#include <string>
#include <vector>

class TFakePrinterPort : public TPrinterPort {
public:
    // Paper and borders in device pixels for portrait; landscape turns them.
    int Dpi = 600;
    int PaperWidth = 4960, PaperHeight = 7016;
    int BorderLeft = 50, BorderTop = 50, BorderRight = 50, BorderBottom = 50;
    bool Available = true;
    int CapsReads = 0;

    struct TDocument {
        std::string Title;
        int Copies = 1;
        int Orientation = 0;
        int Pages = 0;
        bool Aborted = false;
    };
    std::vector<TDocument> Documents;

    bool PrinterAvailable() const override { return Available; }

    bool ReadDeviceCaps(std::int32_t values[DeviceCapsCount]) override {
        ++CapsReads;
        const bool landscape = FOrientation == 1;
        const int w = landscape ? PaperHeight : PaperWidth;
        const int h = landscape ? PaperWidth : PaperHeight;
        // Turning the paper a quarter: the old bottom border becomes the left one.
        const int left = landscape ? BorderBottom : BorderLeft;
        const int top = landscape ? BorderLeft : BorderTop;
        const int right = landscape ? BorderTop : BorderRight;
        const int bottom = landscape ? BorderRight : BorderBottom;
        std::fill(values, values + DeviceCapsCount, 0);
        const int horzRes = w - left - right, vertRes = h - top - bottom;
        values[2] = horzRes * 254 / Dpi / 10; // HORZSIZE, mm
        values[3] = vertRes * 254 / Dpi / 10;
        values[4] = horzRes;
        values[5] = vertRes;
        values[24] = Dpi;
        values[25] = Dpi;
        values[29] = w;
        values[30] = h;
        values[31] = left;
        values[32] = top;
        return true;
    }

    int Orientation() const override { return FOrientation; }
    void SetOrientation(int orientation) override { FOrientation = orientation; }
    std::vector<std::string> PrinterNames() const override { return {"Fake"}; }
    std::string PrinterName() const override { return "Fake"; }
    bool SelectPrinter(const std::string &name) override { return name == "Fake"; }
    void SetTitle(const std::string &title) override { FTitle = title; }
    void SetCopies(int copies) override { FCopies = copies; }
    bool BeginDoc() override {
        Documents.push_back({FTitle, FCopies, FOrientation, 1, false});
        FPrinting = true;
        return true;
    }
    bool NewPage() override {
        ++Documents.back().Pages;
        return true;
    }
    bool EndDoc() override {
        FPrinting = false;
        return true;
    }
    void Abort() override {
        if (!Documents.empty())
            Documents.back().Aborted = true;
        FPrinting = false;
    }
    bool Printing() const override { return FPrinting; }
    TCanvas *Canvas() override { return nullptr; }

private:
    int FOrientation = 0;
    std::string FTitle;
    int FCopies = 1;
    bool FPrinting = false;
};
