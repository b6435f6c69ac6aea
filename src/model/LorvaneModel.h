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
#include <string>
#include <vector>

class TLorvaneModel {
public:
    TLorvaneModel(TPrinterPort &printer, const TClock &clock, const TLocaleNames &locale,
                  TUiServices *ui = nullptr);

    TSheetSettings Settings;
    TCalendar Calendar;
    TPageLayout Layout;

    std::vector<std::string> WeekdayNames; // 7, Sunday first
    std::vector<std::string> MonthNames;   // 12, January first
    std::vector<std::string> ZodiacNames;  // 12

    std::int32_t ControlFontIndex = DefaultControlFontIndex;
    bool IsPortrait = false;
    bool Ready = false;

    std::string ConfigFileName;
    std::string CalendarSchemeFile;
    std::string MonthSchemeFile;
    std::string WeekSchemeFile;
    std::string HolidaySchemeFile;
    std::string ZodiacSchemeFile;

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

    // The date picker's value; the date-changed refresh reads it.
    TDateTime PickerDate() const { return Calendar.PickerDate; }
    void SetPickerDate(TDateTime value) { Calendar.PickerDate = value; }
    void DateChanged() { Calendar.DateChanged(); }

    // Month data and geometry for the preview (and a repaint) or the printer page.
    void RefreshSheet(bool forPrinter);
    // Recomputes the page layout when it is invalid (busy cursor meanwhile).
    void CalcPageLayout();
    // Sets the orientation, reads the printer in it and turns the margins;
    // false when it already was that orientation.
    bool SetOrientation(bool portrait);
    // Preview surface size (the paint box).
    void SetPreviewCanvas(std::int32_t width, std::int32_t height);

    // Everything DrawSheet needs, for the surface the geometry was computed for;
    // texts squeezed into their boxes are collected in tooWide when given.
    TSheetView SheetView(bool forPrinter, std::vector<std::string> *tooWide = nullptr) const;

    TPrinterPort &Printer() { return FPrinter; }
    const TClock &Clock() const { return FClock; }
    const TLocaleNames &Locale() const { return FLocale; }
    TUiServices *Ui() const { return FUi; }

private:
    TPrinterPort &FPrinter;
    const TClock &FClock;
    TLocaleNames FLocale;
    TUiServices *FUi;
};
