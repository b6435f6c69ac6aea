#pragma once
// The one GUI-free object behind the main window. It owns the design on screen
// (TDesign: settings, names, holiday rules, ranges, files, orientation), the
// date picker with the month shown, the printer's page and the preview's
// surface, and runs the operations that change them. Every sheet is drawn
// from the design by SheetOf; the print job and the exports take the design
// as a value. Windows read the design, call one operation or rule per user
// action and listen to OnRepaint for the preview.
#include "Calendar.h"
#include "Clock.h"
#include "Design.h"
#include "DesignHistory.h"
#include "LocaleNames.h"
#include "PageLayout.h"
#include "PrinterPort.h"
#include "SheetView.h"
#include "TitleSheet.h"
#include "UiServices.h"

#include <functional>
#include <string>
#include <vector>

class TLorvaneModel {
public:
    TLorvaneModel(TPrinterPort &printer, const TClock &clock, const TLocaleNames &locale,
                  TUiServices *ui = nullptr);

    // The design on screen.
    TDesign Design;
    // The date picker and the month it shows.
    TCalendar Calendar;
    bool Ready = false;

    // The preview asks to be repainted.
    std::function<void()> OnRepaint;
    // The defaults were set; the window brings its controls into line.
    std::function<void()> OnSettingsReset;

    // The user's changes of the design (TDesignStep records them); opening a
    // scheme starts it anew. OnHistoryChanged lets the edit menu follow.
    TDesignHistory History;
    std::function<void()> OnHistoryChanged;
    void RecordChange(const TDesign &before, const std::string &label,
                      const std::string &mergeKey = {});
    void EndMerge() { History.EndMerge(); }
    void StartHistory();
    // Back to the design before the last step, or forward again; false when
    // there is none. The scheme's own file stays; a turned page turns the
    // printer too. The window then shows the design.
    bool Undo();
    bool Redo();

    // The steps of the main window's creation that need no window: names,
    // defaults, default holidays, picker on now.
    void Create();

    // Every setting of the sheet back to its default (not the template, the name
    // lists, the holidays, the control font or the orientation); picker to now.
    // OnSettingsReset tells the window, unless the caller shows the design
    // itself once it is done (opening a scheme).
    void ResetSettings(bool tellWindow = true);

    // The date picker's value; the date-changed refresh reads it.
    TDateTime PickerDate() const { return Calendar.PickerDate; }
    void SetPickerDate(TDateTime value) { Calendar.PickerDate = value; }
    void DateChanged() { Calendar.DateChanged(); }

    // The preview is drawn anew from the design.
    void RepaintPreview();
    // Reads the printer's metrics in its present setting (busy cursor
    // meanwhile) and raises the design's margins to its unprintable borders.
    void ReadPrinterMetrics();
    // Puts the printer in the design's orientation and reads it.
    void ApplyOrientation();
    // Turns the page and the margins with it; false when it already was
    // that orientation.
    bool SetOrientation(bool portrait);

    // The paper of the printer as last read.
    const TPage &Page() const { return FPage; }
    // The preview: the paint box's size, the divisor of the paper and the
    // screen's text scale.
    void SetPreviewCanvas(std::int32_t width, std::int32_t height);
    void SetPreviewDivisor(std::int32_t divisor) { SetPreviewScale(1, divisor); }
    // A zoomed preview: the paper times multiplier divided by divisor.
    void SetPreviewScale(std::int32_t multiplier, std::int32_t divisor) {
        FPreview.Multiplier = multiplier;
        FPreview.Divisor = divisor;
    }
    std::int32_t PreviewMultiplier() const { return FPreview.Multiplier; }
    void SetScreenScale(double scale) { FPreview.ScreenScale = scale; }
    std::int32_t PreviewDivisor() const { return FPreview.Divisor; }

    // Derived from the values in effect at the moment of asking.
    TSheetGeometry Geometry(bool forPrinter) const;
    TFieldSize FieldSize() const;

    // The sheet of the month shown, for the preview or the printer page; texts
    // squeezed into their boxes are collected in tooWide when given.
    TSheetView SheetView(bool forPrinter, std::vector<std::string> *tooWide = nullptr) const;
    // The year's title sheet on the preview.
    TTitleSheetView PreviewTitleSheet() const;

    TPrinterPort &Printer() { return FPrinter; }
    const TClock &Clock() const { return FClock; }
    const TLocaleNames &Locale() const { return FLocale; }
    TUiServices *Ui() const { return FUi; }

private:
    TSheetSurface Surface(bool forPrinter) const;
    void RestoreDesign(TDesign design);
    void HistoryChanged();

    TPrinterPort &FPrinter;
    TPage FPage;
    TSheetSurface FPreview;
    const TClock &FClock;
    TLocaleNames FLocale;
    TUiServices *FUi;
};
