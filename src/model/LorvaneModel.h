#pragma once
// The one GUI-free object behind the main window, the print job and the headless
// exporter. It owns the sheet settings, the calendar state (picked date, the
// three month grids, month values, holiday table, moon), the name lists, the
// page layout and the file references, and runs the operations that change
// them. Windows read its members, call one operation per user action and listen
// to OnRepaint for the preview.
#include "Calendar.h"
#include "LocaleNames.h"
#include "PageLayout.h"
#include "PrinterPort.h"
#include "SheetRenderer.h"
#include "SheetSettings.h"
#include "UiServices.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class TLorvaneModel {
public:
    TLorvaneModel(TPrinterPort &printer, const TClock &clock, const TLocaleNames &locale,
                  TUiServices *ui = nullptr);

    TSheetSettings Settings;
    TCalendar Calendar;

    std::vector<std::string> WeekdayNames; // 7, Sunday first
    std::vector<std::string> MonthNames;   // 12, January first
    std::vector<std::string> ZodiacNames;  // 12

    std::int32_t ControlFontIndex = DefaultControlFontIndex;
    std::uint8_t Orientation = 0; // 0 portrait, 1 landscape
    bool IsPortrait = false;
    bool Ready = false;

    std::string ConfigFileName;
    std::string CalendarSchemeFile;
    std::string MonthSchemeFile;
    std::string WeekSchemeFile;
    std::string HolidaySchemeFile;
    std::string ZodiacSchemeFile;
    std::string RangeSchemeFile;
    // The references of the opened calendar scheme as it wrote them, by the
    // file each was found as; a save writes them back in that form.
    std::map<std::string, std::string> OpenedReferences;

    // The preview asks to be repainted (after RefreshSheet for the screen).
    std::function<void()> OnRepaint;
    // The defaults were set; the window brings its controls into line.
    std::function<void()> OnSettingsReset;

    // The steps of the main window's creation that need no window: names,
    // defaults, moon reference, default holidays for today's year, picker on now.
    void Create();

    // Every setting of the sheet back to its default (not the template, the name
    // lists, the holidays, the control font or the orientation); picker to now.
    void ResetSettings();

    // The design of another model (settings, names, holidays, ranges, the
    // orientation and the month shown) onto this one, laid out on this
    // model's printer: for drawing the same sheets onto files.
    void CopyDesign(const TLorvaneModel &from);

    // The date picker's value; the date-changed refresh reads it.
    TDateTime PickerDate() const { return Calendar.PickerDate; }
    void SetPickerDate(TDateTime value) { Calendar.PickerDate = value; }
    void DateChanged() { Calendar.DateChanged(); }

    // Month data for the preview (and a repaint) or the printer page, which
    // reads the printer's metrics anew first.
    void RefreshSheet(bool forPrinter);
    // Reads the printer's metrics in its present setting (busy cursor
    // meanwhile) and raises the margins to its unprintable borders.
    void ReadPrinterMetrics();
    // Sets the orientation, turns the margins and reads the printer in it;
    // false when it already was that orientation.
    bool SetOrientation(bool portrait);

    // The paper of the printer as last read.
    const TPage &Page() const { return FPage; }
    // The preview: the paint box's size, the divisor of the paper and the
    // screen's text scale.
    void SetPreviewCanvas(std::int32_t width, std::int32_t height);
    void SetPreviewDivisor(std::int32_t divisor) { FPreview.Divisor = divisor; }
    void SetScreenScale(double scale) { FPreview.ScreenScale = scale; }
    std::int32_t PreviewDivisor() const { return FPreview.Divisor; }

    // Derived from the values in effect at the moment of asking.
    TSheetGeometry Geometry(bool forPrinter) const;
    TFieldSize FieldSize() const;

    // Everything DrawSheet needs for the preview or the printer page; texts
    // squeezed into their boxes are collected in tooWide when given.
    TSheetView SheetView(bool forPrinter, std::vector<std::string> *tooWide = nullptr) const;

    TPrinterPort &Printer() { return FPrinter; }
    const TClock &Clock() const { return FClock; }
    const TLocaleNames &Locale() const { return FLocale; }
    TUiServices *Ui() const { return FUi; }

private:
    TPrinterPort &FPrinter;
    TPage FPage;
    TSheetSurface FPreview;
    // The orientation the margins are arranged for.
    std::uint8_t FMarginsOrientation = 0;
    const TClock &FClock;
    TLocaleNames FLocale;
    TUiServices *FUi;
};
