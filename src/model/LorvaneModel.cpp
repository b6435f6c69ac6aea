#include "LorvaneModel.h"

#include "Zodiac.h"

#include <utility>

TLorvaneModel::TLorvaneModel(TPrinterPort &printer, const TClock &clock, const TLocaleNames &locale,
                             TUiServices *ui)
    : Calendar(clock.Now()), FPrinter(printer), FClock(clock), FLocale(locale), FUi(ui) {
    Calendar.OnMonthChanged = [this] { RepaintPreview(); };
}

void TLorvaneModel::Create() {
    Ready = false;
    Design.WeekdayNames = FLocale.LongWeekdayNames;
    Design.MonthNames = FLocale.LongMonthNames;
    Design.ZodiacNames = DefaultZodiacNames();
    ResetSettings();
    Design.Holidays = DefaultHolidays();
    Calendar.PickerDate = FClock.Now();
    Calendar.DateChanged();
    Design.Settings.WeekNumberTemplate = "%s. Woche";
    Ready = true;
}

void TLorvaneModel::ResetSettings(bool tellWindow) {
    TSheetSettings &s = Design.Settings;
    // Every setting but the week-number template, which outlives a reset.
    const std::string weekNumberTemplate = s.WeekNumberTemplate;
    s = TSheetSettings();
    s.WeekNumberTemplate = weekNumberTemplate;
    ReadPrinterMetrics();
    Calendar.PickerDate = FClock.Now();
    if (tellWindow && OnSettingsReset)
        OnSettingsReset();
}

void TLorvaneModel::ReadPrinterMetrics() {
    TBusyCursor busy(FUi);
    FPage = TPage(FPrinter.Metrics(Design.Orientation));
    RaiseMarginsToBorders(Design.Settings, FPage);
}

void TLorvaneModel::RepaintPreview() {
    if (Ready && OnRepaint)
        OnRepaint();
}

void TLorvaneModel::ApplyOrientation() {
    ReadPrinterMetrics();
}

bool TLorvaneModel::SetOrientation(bool portrait) {
    if (portrait == Design.IsPortrait())
        return false;
    Design.Orientation = portrait ? TOrientation::Portrait : TOrientation::Landscape;
    // Turned first: raising the old margins to the new orientation's borders
    // would compare each margin with another edge's border.
    TurnMargins(Design.Settings, !portrait);
    ApplyOrientation();
    return true;
}

void TLorvaneModel::SetPreviewCanvas(std::int32_t width, std::int32_t height) {
    FPreview.CanvasWidth = width;
    FPreview.CanvasHeight = height;
}

TSheetSurface TLorvaneModel::Surface(bool forPrinter) const {
    return forPrinter ? PrinterSurface(FPage) : FPreview;
}

TSheetGeometry TLorvaneModel::Geometry(bool forPrinter) const {
    return SheetGeometry(Design.Settings, FPage, Surface(forPrinter));
}

TFieldSize TLorvaneModel::FieldSize() const {
    return ::FieldSize(Design.Settings, FPage);
}

TSheetView TLorvaneModel::SheetView(bool forPrinter, std::vector<std::string> *tooWide) const {
    TSheetView view = SheetOf(Design, FPage, Surface(forPrinter), FLocale.ShortWeekdayNames,
                              FClock.Zone(), Calendar.CurrentYear(), Calendar.CurrentMonth());
    view.TooWideTexts = tooWide;
    return view;
}

TTitleSheetView TLorvaneModel::PreviewTitleSheet() const {
    return TitleSheetOf(Design, FPage, FPreview);
}

void TLorvaneModel::HistoryChanged() {
    if (OnHistoryChanged)
        OnHistoryChanged();
}

void TLorvaneModel::RecordChange(const TDesign &before, const std::string &label,
                                 const std::string &mergeKey) {
    History.Record(before, Design, label, mergeKey);
    HistoryChanged();
}

void TLorvaneModel::StartHistory() {
    History.Clear();
    HistoryChanged();
}

bool TLorvaneModel::Undo() {
    if (!History.CanUndo())
        return false;
    RestoreDesign(History.Undo(Design));
    HistoryChanged();
    return true;
}

bool TLorvaneModel::Redo() {
    if (!History.CanRedo())
        return false;
    RestoreDesign(History.Redo(Design));
    HistoryChanged();
    return true;
}

// Where the scheme was opened from or saved to is no step of the user's.
void TLorvaneModel::RestoreDesign(TDesign design) {
    design.Files.CalendarScheme = Design.Files.CalendarScheme;
    design.Files.Config = Design.Files.Config;
    const bool turned = design.Orientation != Design.Orientation;
    Design = std::move(design);
    // The paper may have changed since (printer setup): margins stay printable.
    if (turned)
        ApplyOrientation();
    else
        RaiseMarginsToBorders(Design.Settings, FPage);
    RepaintPreview();
}
