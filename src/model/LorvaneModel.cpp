#include "LorvaneModel.h"

#include "Zodiac.h"

TLorvaneModel::TLorvaneModel(TPrinterPort &printer, const TClock &clock, const TLocaleNames &locale,
                             TUiServices *ui)
    : Calendar(clock.Now()), FPrinter(printer), FClock(clock), FLocale(locale), FUi(ui) {
    Calendar.OnMonthChanged = [this] { RefreshSheet(false); };
}

void TLorvaneModel::Create() {
    Ready = false;
    Layout.LayoutValid = false;
    WeekdayNames = FLocale.LongWeekdayNames;
    MonthNames = FLocale.LongMonthNames;
    ZodiacNames = DefaultZodiacNames();
    ResetSettings();
    Calendar.Moon.SetMoonReference();
    Calendar.BuildDefaultHolidays();
    Calendar.InitMoonPhase();
    Calendar.PickerDate = FClock.Now();
    Settings.WeekNumberTemplate = "%s. Woche";
    Ready = true;
}

void TLorvaneModel::ResetSettings() {
    TSheetSettings &s = Settings;
    const TSheetSettings defaults;
    s.MaxWidth = s.MaxHeight = false;
    s.MarginLeft = defaults.MarginLeft;
    s.MarginTop = defaults.MarginTop;
    s.MarginRight = defaults.MarginRight;
    s.MarginBottom = defaults.MarginBottom;
    s.ShowMargins = s.ShowPrintableArea = true;
    CalcPageLayout();

    // Every other setting but the week-number template, which outlives a reset.
    const std::string weekNumberTemplate = s.WeekNumberTemplate;
    const TSheetSettings margins = s;
    s = defaults;
    s.MarginLeft = margins.MarginLeft;
    s.MarginTop = margins.MarginTop;
    s.MarginRight = margins.MarginRight;
    s.MarginBottom = margins.MarginBottom;
    s.WeekNumberTemplate = weekNumberTemplate;
    Layout.CalcFieldSize(s);
    Calendar.PickerDate = FClock.Now();
    if (OnSettingsReset)
        OnSettingsReset();
}

void TLorvaneModel::CalcPageLayout() {
    if (Layout.LayoutValid)
        return;
    TBusyCursor busy(FUi);
    Layout.CalcPageLayout(Settings, FPrinter);
}

void TLorvaneModel::RefreshSheet(bool forPrinter) {
    if (!Ready)
        return;
    Calendar.CalcMonthValues();
    Calendar.InitMoonPhase();
    if (forPrinter) {
        Layout.LayoutValid = false;
        CalcPageLayout();
    }
    Layout.CalcSheetGeometry(Settings, forPrinter);
    if (!forPrinter && OnRepaint)
        OnRepaint();
}

bool TLorvaneModel::SetOrientation(bool portrait) {
    if (portrait == IsPortrait)
        return false;
    IsPortrait = portrait;
    Layout.Orientation = portrait ? 0 : 1;
    FPrinter.SetOrientation(Layout.Orientation);
    Layout.LayoutValid = false;
    {
        TBusyCursor busy(FUi);
        // Turned first: raising the old margins to the new orientation's borders
        // would compare each margin with another edge's border.
        if (!Layout.ApplyOrientationToMargins(Settings, FPrinter))
            Layout.CalcPageLayout(Settings, FPrinter);
    }
    return true;
}

void TLorvaneModel::SetPreviewCanvas(std::int32_t width, std::int32_t height) {
    Layout.Geometry.CanvasWidth = width;
    Layout.Geometry.CanvasHeight = height;
}

TSheetView TLorvaneModel::SheetView(bool forPrinter, std::vector<std::string> *tooWide) const {
    return TSheetView{
        Settings,    Calendar,   Layout, MonthNames, WeekdayNames, FLocale.ShortWeekdayNames,
        ZodiacNames, forPrinter, false,  tooWide};
}
