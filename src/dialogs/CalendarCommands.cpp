#include "CalendarCommands.h"

#include "CommandGuard.h"
#include "DialogAboutLorvane.h"
#include "DialogEdit.h"
#include "DialogHolidays.h"
#include "DialogMonths.h"
#include "DialogQueryTextFormat.h"
#include "DialogRanges.h"
#include "DialogWeekdays.h"
#include "LorvaneModel.h"
#include "QtText.h"
#include "RegionHolidays.h"
#include "RegionSchemeFolders.h"
#include "Zodiac.h"

#include <QAction>

namespace {
constexpr std::int32_t WeekdayCount = 7;
constexpr std::int32_t MonthCount = 12;
} // namespace

TCalendarCommands::TCalendarCommands(TLorvaneModel &model, TUiServices &ui,
                                     const TCalendarDialogs &dialogs)
    : RegionFolders(RegionSchemeFolders()), FModel(model), FUi(ui), FDialogs(dialogs) {}

void TCalendarCommands::Connect(const TCalendarActions &actions) {
    const struct {
        QAction *Command;
        void (TCalendarCommands::*Handler)();
    } links[] = {{actions.Holidays, &TCalendarCommands::EditHolidays},
                 {actions.Weekdays, &TCalendarCommands::EditWeekdayNames},
                 {actions.WeekNumText, &TCalendarCommands::EditWeekNumberText},
                 {actions.Months, &TCalendarCommands::EditMonthNames},
                 {actions.Zodiac, &TCalendarCommands::EditZodiacNames},
                 {actions.About, &TCalendarCommands::ShowAbout},
                 {actions.Ranges, &TCalendarCommands::EditRanges}};
    for (const auto &link : links) {
        if (!link.Command)
            continue;
        const auto handler = link.Handler;
        ConnectGuarded(link.Command, &QAction::triggered, this, FUi,
                       [this, handler] { (this->*handler)(); });
        link.Command->setEnabled(true);
    }
    for (QAction *region : actions.Regions) {
        const std::string code = FromQString(region->data().toString());
        ConnectGuarded(region, &QAction::triggered, this, FUi, [this, code] { LoadRegion(code); });
        region->setEnabled(true);
    }
}

void TCalendarCommands::EditHolidays() {
    TDialogHolidays &dialog = *FDialogs.Holidays;
    TCalendar &calendar = FModel.Calendar;
    dialog.SetHolidays(calendar.HolidayLines(), calendar.HolidayDates, FModel.HolidaySchemeFile);
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    FModel.HolidaySchemeFile = dialog.SchemeFileName;
    calendar.SetHolidayLines(dialog.ConfirmedLines());
    // A holiday added or changed relative to Easter or another date shows on
    // its day at once, not only after the year changes.
    calendar.RecalcHolidayDates();
    FModel.RefreshSheet(false);
}

void TCalendarCommands::EditWeekdayNames() {
    TDialogWeekdays &dialog = *FDialogs.Weekdays;
    // A list of another length (from a scheme file) starts again from the locale's names.
    const bool repaired = FModel.WeekdayNames.size() != static_cast<std::size_t>(WeekdayCount);
    if (repaired)
        FModel.WeekdayNames = FModel.Locale().LongWeekdayNames;
    dialog.SetNames(WeekdayCount, FModel.WeekdayNames, FModel.WeekSchemeFile);
    if (ExecDialog(dialog) != QDialog::Accepted) {
        if (repaired)
            FModel.RefreshSheet(false);
        return;
    }
    FModel.WeekSchemeFile = dialog.SchemeFileName;
    FModel.WeekdayNames = dialog.ConfirmedNames();
    FModel.RefreshSheet(false);
}

void TCalendarCommands::EditMonthNames() {
    EditTwelveNames(false);
}

void TCalendarCommands::EditZodiacNames() {
    EditTwelveNames(true);
}

void TCalendarCommands::EditTwelveNames(bool zodiac) {
    TDialogMonths &dialog = *FDialogs.Months;
    std::vector<std::string> &names = zodiac ? FModel.ZodiacNames : FModel.MonthNames;
    std::string &schemeFile = zodiac ? FModel.ZodiacSchemeFile : FModel.MonthSchemeFile;
    dialog.ZodiacMode = zodiac;
    // A list of another length (from a scheme file) starts again from the
    // built-in zodiac names or the locale's month names.
    const bool repaired = names.size() != static_cast<std::size_t>(MonthCount);
    if (repaired)
        names = zodiac ? DefaultZodiacNames() : FModel.Locale().LongMonthNames;
    dialog.SetNames(MonthCount, names, schemeFile);
    if (ExecDialog(dialog) != QDialog::Accepted) {
        if (repaired)
            FModel.RefreshSheet(false);
        return;
    }
    schemeFile = dialog.SchemeFileName;
    names = dialog.ConfirmedNames();
    FModel.RefreshSheet(false);
}

void TCalendarCommands::EditWeekNumberText() {
    TDialogQueryTextFormat &dialog = *FDialogs.QueryTextFormat;
    const int result = dialog.ExecuteTemplate(
        ToQString(FModel.Settings.WeekNumberTemplate), QString::fromLatin1(WeekNumberTestText),
        QString::fromLatin1(WeekNumberExampleText), ExecDialog);
    if (result != QDialog::Accepted)
        return;
    FModel.Settings.WeekNumberTemplate = FromQString(dialog.EditTemplate->text());
    FModel.RefreshSheet(false);
}

void TCalendarCommands::EditRanges() {
    TDialogRanges &dialog = *FDialogs.Ranges;
    TCalendar &calendar = FModel.Calendar;
    dialog.SetRanges(calendar.Ranges, FModel.RangeSchemeFile, calendar.MonthFirst());
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    FModel.RangeSchemeFile = dialog.SchemeFileName;
    calendar.Ranges = dialog.Ranges;
    FModel.RefreshSheet(false);
}

void TCalendarCommands::LoadRegion(const std::string &code) {
    const std::string failure = LoadRegionHolidays(FModel, code, RegionFolders);
    if (!failure.empty()) {
        FUi.ShowError(failure, "Fehler");
        return;
    }
    FModel.RefreshSheet(false);
}

void TCalendarCommands::ShowAbout() {
    ExecDialog(*FDialogs.About);
}
