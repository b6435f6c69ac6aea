/*
 * Stands in for the printer port and the UI services in the print tests. TFakePrinter keeps a list
 * of devices with one selected and answers capability queries from that device, turned for the
 * current orientation. Each BeginDoc appends a TDocument record, which is later marked ended or
 * aborted. A fresh TTextCanvas for each document collects the drawn texts, and EndDoc copies them
 * into the record. Three title sets decide which documents are refused, which throw while drawing
 * and which fail at the end. TRecordingUi keeps each message box as a record and counts
 * busy-cursor calls.
 */
#pragma once
// Test doubles of the print tests: printers with given capabilities that
// record their documents (and can be told to fail), and message boxes and a
// busy cursor that are recorded instead of shown.
#include "PrinterPort.h"
#include "UiServices.h"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// Records what one document drew; fixed metrics (10 pixels a byte, text as
// high as the font size). Drawing a text throws when told to.
class TTextCanvas : public TCanvas {
public:
    std::vector<std::string> Texts;
    bool ThrowOnText = false;

    TCanvasFont Font() const override { return FFont; }
    void SetFont(const TCanvasFont &font) override { FFont = font; }
    TColor PenColor() const override { return FPen; }
    void SetPenColor(TColor color) override { FPen = color; }
    TPenStyle PenStyle() const override { return FPenStyle; }
    void SetPenStyle(TPenStyle style) override { FPenStyle = style; }
    TColor BrushColor() const override { return FBrush; }
    void SetBrushColor(TColor color) override { FBrush = color; }
    TBrushStyle BrushStyle() const override { return FBrushStyle; }
    void SetBrushStyle(TBrushStyle style) override { FBrushStyle = style; }
    void Line(int, int, int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Pie(int, int, int, int, int, int, int, int) override {}
    // Throws before recording, so a failed draw leaves Texts as it was.
    void TextOut(int, int, const std::string &text) override {
        if (ThrowOnText)
            throw std::runtime_error("Zeichenfläche verloren");
        Texts.push_back(text);
    }
    // Counts bytes, not characters: "März" is 5 bytes in UTF-8 and measures 50.
    int TextWidth(const std::string &text) override { return 10 * static_cast<int>(text.size()); }
    int TextHeight(const std::string &) override { return FFont.Size; }
    int FontWeight() override { return 400; }

private:
    TCanvasFont FFont;
    TColor FPen = clBlack;
    TPenStyle FPenStyle = TPenStyle::Solid;
    TColor FBrush = clWhite;
    TBrushStyle FBrushStyle = TBrushStyle::Solid;
};

// Printer port double whose state is public, so tests can set the devices, the selected one,
// availability and the failing titles, and read back the documents.
class TFakePrinter : public TPrinterPort {
public:
    // Paper and borders in device pixels for portrait; landscape turns them a
    // quarter (the portrait bottom border becomes the left one).
    struct TDevice {
        std::string Name;
        int Dpi = 600;
        int PaperWidth = 4960, PaperHeight = 7016;
        int BorderLeft = 50, BorderTop = 50, BorderRight = 50, BorderBottom = 50;
    };
    // Current starts at 0, so "Fake" is the default printer. Its borders differ on each side, so
    // turning the page shows in the capability values.
    std::vector<TDevice> Devices = {
        {"Fake", 600, 4960, 7016, 120, 360, 240, 240},
        // A5 at 300 dpi without borders.
        {"Klein", 300, 1748, 2480, 0, 0, 0, 0},
    };
    std::size_t Current = 0;
    // When false, PrinterAvailable reports no printer and ReadDeviceCaps fails with every value
    // zero.
    bool Available = true;

    // Documents whose title is listed here fail: BeginDoc refuses, drawing
    // throws, EndDoc reports an error.
    std::set<std::string> RefuseTitles;
    std::set<std::string> ThrowTitles;
    std::set<std::string> FailEndTitles;

    // Record of one BeginDoc, taken with the title, copies and orientation set at that moment.
    // Ended stays false when EndDoc fails.
    struct TDocument {
        std::string Printer;
        std::string Title;
        int Copies = 1;
        int Orientation = 0;
        bool Ended = false;
        bool Aborted = false;
        std::vector<std::string> Texts;
    };
    std::vector<TDocument> Documents;
    // Called when a document has begun (for looking at the window meanwhile).
    std::function<void(const TDocument &)> OnBeginDoc;

    // Titles of the documents EndDoc accepted, in the order they were begun. Refused, failed-end
    // and aborted documents are left out.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const TDocument &document : Documents)
            if (document.Ended)
                titles.push_back(document.Title);
        return titles;
    }

    bool PrinterAvailable() const override { return Available; }

    // Every value is zeroed first, so indices that are not set read 0. For "Fake" in portrait: the
    // width is 4960 - 120 - 240 = 4600 pixels, and 4600 * 254 / 600 / 10 = 194 in whole
    // millimetres. The height is 7016 - 360 - 240 = 6416 pixels, giving 271.
    bool ReadDeviceCaps(std::int32_t values[DeviceCapsCount]) override {
        std::fill(values, values + DeviceCapsCount, 0);
        if (!Available)
            return false;
        const TDevice &d = Devices[Current];
        // Only orientation 1 counts as landscape; any other value reads as portrait.
        const bool landscape = FOrientation == 1;
        const int w = landscape ? d.PaperHeight : d.PaperWidth;
        const int h = landscape ? d.PaperWidth : d.PaperHeight;
        // "Fake" turned to landscape gets left 240, top 120, right 360 and bottom 240, so its
        // printable area becomes 6416 by 4600, the portrait one swapped.
        const int left = landscape ? d.BorderBottom : d.BorderLeft;
        const int top = landscape ? d.BorderLeft : d.BorderTop;
        const int right = landscape ? d.BorderTop : d.BorderRight;
        const int bottom = landscape ? d.BorderRight : d.BorderBottom;
        const int horzRes = w - left - right, vertRes = h - top - bottom;
        values[2] = horzRes * 254 / d.Dpi / 10;
        values[3] = vertRes * 254 / d.Dpi / 10;
        values[4] = horzRes;
        values[5] = vertRes;
        values[24] = d.Dpi;
        values[25] = d.Dpi;
        values[29] = w;
        values[30] = h;
        values[31] = left;
        values[32] = top;
        return true;
    }

    int Orientation() const override { return FOrientation; }
    void SetOrientation(int orientation) override { FOrientation = orientation; }
    std::vector<std::string> PrinterNames() const override {
        std::vector<std::string> names;
        for (const TDevice &device : Devices)
            names.push_back(device.Name);
        return names;
    }
    std::string PrinterName() const override { return Devices[Current].Name; }
    // Refuses while a document is open, so the printer cannot change under a running job. An
    // unknown name also returns false and leaves Current as it was.
    bool SelectPrinter(const std::string &name) override {
        for (std::size_t i = 0; i < Devices.size(); ++i)
            if (Devices[i].Name == name && !FPrinting) {
                Current = i;
                return true;
            }
        return false;
    }

    void SetTitle(const std::string &title) override { FTitle = title; }
    void SetCopies(int copies) override { FCopies = copies; }
    // A refused title adds no document. A second BeginDoc while one is open, or after
    // SetBusy(true), also fails.
    bool BeginDoc() override {
        if (FPrinting || RefuseTitles.count(FTitle))
            return false;
        // The record is made before the callback, so OnBeginDoc sees it as Documents.back().
        Documents.push_back({PrinterName(), FTitle, FCopies, FOrientation, false, false, {}});
        // A new canvas for each document keeps out the texts of earlier ones and resets font, pen
        // and brush.
        FCanvas = TTextCanvas();
        FCanvas.ThrowOnText = ThrowTitles.count(FTitle) > 0;
        FPrinting = true;
        if (OnBeginDoc)
            OnBeginDoc(Documents.back());
        return true;
    }
    bool NewPage() override { return FPrinting; }
    // The texts are copied before the failure check, so a document whose end fails still shows
    // what was drawn but stays out of Titles.
    bool EndDoc() override {
        if (!FPrinting)
            return false;
        FPrinting = false;
        Documents.back().Texts = FCanvas.Texts;
        if (FailEndTitles.count(FTitle))
            return false;
        Documents.back().Ended = true;
        return true;
    }
    // No texts are copied here, so an aborted document keeps an empty Texts.
    void Abort() override {
        if (!FPrinting)
            return;
        FPrinting = false;
        Documents.back().Aborted = true;
    }
    bool Printing() const override { return FPrinting; }
    TCanvas *Canvas() override { return FPrinting ? &FCanvas : nullptr; }

    // As if another program's document were still open.
    void SetBusy(bool busy) { FPrinting = busy; }

private:
    int FOrientation = 0;
    std::string FTitle;
    int FCopies = 1;
    bool FPrinting = false;
    TTextCanvas FCanvas;
};

// Shows nothing: each box is appended to Boxes with its kind, text and caption, and each question
// answers without asking.
class TRecordingUi : public TUiServices {
public:
    struct TBox {
        std::string Kind, Text, Caption;
    };
    std::vector<TBox> Boxes;
    // BeginBusy raises it and EndBusy lowers it; 0 after a run means every begin was matched.
    int BusyDepth = 0;
    // Counts every BeginBusy call and is never lowered, unlike BusyDepth.
    int BusyBegun = 0;

    void ShowInformation(const std::string &text, const std::string &caption) override {
        Boxes.push_back({"information", text, caption});
    }
    void ShowError(const std::string &text, const std::string &caption) override {
        Boxes.push_back({"error", text, caption});
    }
    void ShowWarning(const std::string &text, const std::string &caption) override {
        Boxes.push_back({"warning", text, caption});
    }
    bool AskYesNo(const std::string &text, const std::string &caption) override {
        Boxes.push_back({"yesno", text, caption});
        // Always yes, so a confirmation never stops the code under test.
        return true;
    }
    TYesNoCancel AskYesNoCancel(const std::string &text, const std::string &caption) override {
        Boxes.push_back({"yesnocancel", text, caption});
        // Always Cancel, so code that asks whether to go on stops there.
        return TYesNoCancel::Cancel;
    }
    void BeginBusy() override {
        ++BusyDepth;
        ++BusyBegun;
    }
    void EndBusy() override { --BusyDepth; }
};
