#include "LorvaneModel.h"

#include "Zodiac.h"

TLorvaneModel::TLorvaneModel(TPrinterPort &printer, const TClock &clock, const TLocaleNames &locale,
                             TUiServices *ui)
    : Calendar(clock.Now()), FPrinter(printer), FClock(clock), FLocale(locale), FUi(ui) {
    Calendar.OnMonthChanged = [this] { RefreshSheet(false); };
}

void TLorvaneModel::Create() {
    Ready = false;
    WeekdayNames = FLocale.LongWeekdayNames;
    MonthNames = FLocale.LongMonthNames;
    ZodiacNames = DefaultZodiacNames();
    ResetSettings();
    Calendar.BuildDefaultHolidays();
    Calendar.PickerDate = FClock.Now();
    Settings.WeekNumberTemplate = "%s. Woche";
    Ready = true;
}

void TLorvaneModel::ResetSettings() {
    TSheetSettings &s = Settings;
    // Every setting but the week-number template, which outlives a reset.
    const std::string weekNumberTemplate = s.WeekNumberTemplate;
    s = TSheetSettings();
    s.WeekNumberTemplate = weekNumberTemplate;
    ReadPrinterMetrics();
    Calendar.PickerDate = FClock.Now();
    if (OnSettingsReset)
        OnSettingsReset();
}

void TLorvaneModel::CopyDesign(const TLorvaneModel &from) {
    Settings = from.Settings;
    WeekdayNames = from.WeekdayNames;
    MonthNames = from.MonthNames;
    ZodiacNames = from.ZodiacNames;
    Calendar.Holidays = from.Calendar.Holidays;
    Calendar.HolidayDates = from.Calendar.HolidayDates;
    Calendar.Ranges = from.Calendar.Ranges;
    Orientation = from.Orientation;
    IsPortrait = from.IsPortrait;
    FMarginsOrientation = from.FMarginsOrientation;
    FPrinter.SetOrientation(Orientation);
    ReadPrinterMetrics();
    Calendar.PickerDate = from.Calendar.CalendarGrid.GridDate();
    Calendar.DateChanged();
}

void TLorvaneModel::ReadPrinterMetrics() {
    TBusyCursor busy(FUi);
    FPage = TPage(FPrinter.Metrics());
    RaiseMarginsToBorders(Settings, FPage);
}

void TLorvaneModel::RefreshSheet(bool forPrinter) {
    if (!Ready)
        return;
    if (forPrinter)
        ReadPrinterMetrics();
    else if (OnRepaint)
        OnRepaint();
}

bool TLorvaneModel::SetOrientation(bool portrait) {
    if (portrait == IsPortrait)
        return false;
    IsPortrait = portrait;
    Orientation = portrait ? 0 : 1;
    FPrinter.SetOrientation(Orientation);
    // Turned first: raising the old margins to the new orientation's borders
    // would compare each margin with another edge's border.
    if (FMarginsOrientation != Orientation) {
        TurnMargins(Settings, Orientation == 1);
        FMarginsOrientation = Orientation;
    }
    ReadPrinterMetrics();
    return true;
}

void TLorvaneModel::SetPreviewCanvas(std::int32_t width, std::int32_t height) {
    FPreview.CanvasWidth = width;
    FPreview.CanvasHeight = height;
}

TSheetGeometry TLorvaneModel::Geometry(bool forPrinter) const {
    if (!forPrinter)
        return SheetGeometry(Settings, FPage, FPreview);
    TSheetSurface printerPage;
    printerPage.ForPrinter = true;
    printerPage.CanvasWidth = FPage.Metrics().PhysicalWidth;
    printerPage.CanvasHeight = FPage.Metrics().PhysicalHeight;
    return SheetGeometry(Settings, FPage, printerPage);
}

TFieldSize TLorvaneModel::FieldSize() const {
    return ::FieldSize(Settings, FPage);
}

TSheetView TLorvaneModel::SheetView(bool forPrinter, std::vector<std::string> *tooWide) const {
    const int first = Calendar.MonthFirst();
    const int last = first + Calendar.CalendarGrid.DaysThisMonth() - 1;
    return TSheetView{Settings,
                      Calendar,
                      FPage,
                      Geometry(forPrinter),
                      MonthNames,
                      WeekdayNames,
                      FLocale.ShortWeekdayNames,
                      ZodiacNames,
                      MoonPhaseDays(first, last, FClock.Zone()),
                      forPrinter,
                      false,
                      tooWide};
}
