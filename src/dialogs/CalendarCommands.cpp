#include "CalendarCommands.h"

#include "CommandGuard.h"
#include "DesignStep.h"
#include "DialogAboutLorvane.h"
#include "DialogEdit.h"
#include "DialogHolidays.h"
#include "DialogMonths.h"
#include "DialogPictures.h"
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

// The name of a command's step in the edit menu: its short hint where it has
// one of its own ("Wochenummern-Text", "Feiertage von Bayern laden"), else
// its caption ("Feiertage").
std::string StepLabelOf(const QAction &command) {
    if (command.toolTip() != command.statusTip())
        return FromQString(command.toolTip());
    return ::StepLabelOf(FromQString(command.text()));
}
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
                 {actions.Ranges, &TCalendarCommands::EditRanges},
                 {actions.Pictures, &TCalendarCommands::EditPictures}};
    for (const auto &link : links) {
        if (!link.Command)
            continue;
        const auto handler = link.Handler;
        // Whatever the command changes in the design is one step of undo.
        ConnectGuarded(link.Command, &QAction::triggered, this, FUi,
                       [this, handler, label = StepLabelOf(*link.Command)] {
                           const TDesignStep step(FModel, label);
                           (this->*handler)();
                       });
        link.Command->setEnabled(true);
    }
    for (QAction *region : actions.Regions) {
        const std::string code = FromQString(region->data().toString());
        ConnectGuarded(region, &QAction::triggered, this, FUi,
                       [this, code, label = StepLabelOf(*region)] {
                           const TDesignStep step(FModel, label);
                           LoadRegion(code);
                       });
        region->setEnabled(true);
    }
}

void TCalendarCommands::EditHolidays() {
    TDialogHolidays &dialog = *FDialogs.Holidays;
    dialog.SetHolidays(HolidayTableLines(FModel.Design.Holidays),
                       FModel.Design.Files.HolidayScheme);
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    FModel.Design.Files.HolidayScheme = dialog.SchemeFileName;
    FModel.Design.Holidays = HolidayTableFromLines(dialog.ConfirmedLines());
    FModel.RepaintPreview();
}

void TCalendarCommands::EditWeekdayNames() {
    TDialogWeekdays &dialog = *FDialogs.Weekdays;
    // A list of another length (from a scheme file) starts again from the locale's names.
    const bool repaired =
        FModel.Design.WeekdayNames.size() != static_cast<std::size_t>(WeekdayCount);
    if (repaired)
        FModel.Design.WeekdayNames = FModel.Locale().LongWeekdayNames;
    dialog.SetNames(WeekdayCount, FModel.Design.WeekdayNames, FModel.Design.Files.WeekScheme);
    if (ExecDialog(dialog) != QDialog::Accepted) {
        if (repaired)
            FModel.RepaintPreview();
        return;
    }
    FModel.Design.Files.WeekScheme = dialog.SchemeFileName;
    FModel.Design.WeekdayNames = dialog.ConfirmedNames();
    FModel.RepaintPreview();
}

void TCalendarCommands::EditMonthNames() {
    EditTwelveNames(false);
}

void TCalendarCommands::EditZodiacNames() {
    EditTwelveNames(true);
}

void TCalendarCommands::EditTwelveNames(bool zodiac) {
    TDialogMonths &dialog = *FDialogs.Months;
    std::vector<std::string> &names = zodiac ? FModel.Design.ZodiacNames : FModel.Design.MonthNames;
    std::string &schemeFile =
        zodiac ? FModel.Design.Files.ZodiacScheme : FModel.Design.Files.MonthScheme;
    dialog.ZodiacMode = zodiac;
    // A list of another length (from a scheme file) starts again from the
    // built-in zodiac names or the locale's month names.
    const bool repaired = names.size() != static_cast<std::size_t>(MonthCount);
    if (repaired)
        names = zodiac ? DefaultZodiacNames() : FModel.Locale().LongMonthNames;
    dialog.SetNames(MonthCount, names, schemeFile);
    if (ExecDialog(dialog) != QDialog::Accepted) {
        if (repaired)
            FModel.RepaintPreview();
        return;
    }
    schemeFile = dialog.SchemeFileName;
    names = dialog.ConfirmedNames();
    FModel.RepaintPreview();
}

void TCalendarCommands::EditWeekNumberText() {
    TDialogQueryTextFormat &dialog = *FDialogs.QueryTextFormat;
    const int result =
        dialog.ExecuteTemplate(ToQString(FModel.Design.Settings.WeekNumberTemplate),
                               QString::fromLatin1(WeekNumberTestText),
                               QString::fromLatin1(WeekNumberExampleText), ExecDialog);
    if (result != QDialog::Accepted)
        return;
    FModel.Design.Settings.WeekNumberTemplate = FromQString(dialog.EditTemplate->text());
    FModel.RepaintPreview();
}

void TCalendarCommands::EditRanges() {
    TDialogRanges &dialog = *FDialogs.Ranges;
    dialog.SetRanges(FModel.Design.Ranges, FModel.Design.Files.RangeScheme,
                     FModel.Calendar.Shown().MonthFirst());
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    FModel.Design.Files.RangeScheme = dialog.SchemeFileName;
    FModel.Design.Ranges = dialog.Ranges;
    FModel.RepaintPreview();
}

void TCalendarCommands::EditPictures() {
    TDialogPictures &dialog = *FDialogs.Pictures;
    dialog.SetPictures(FModel.Design.Pictures, FModel.Design, FModel.Page());
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    FModel.Design.Pictures = dialog.Pictures;
    FModel.RepaintPreview();
}

void TCalendarCommands::LoadRegion(const std::string &code) {
    const std::string failure = LoadRegionHolidays(FModel.Design, code, RegionFolders);
    if (!failure.empty()) {
        FUi.ShowError(failure, "Fehler");
        return;
    }
    FModel.RepaintPreview();
}

void TCalendarCommands::ShowAbout() {
    ExecDialog(*FDialogs.About);
}
