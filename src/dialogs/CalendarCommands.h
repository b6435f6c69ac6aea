#pragma once
// The commands of the "&Kalender" menu that open an editor or load a region's
// holidays, and "&Info...". Each editor command hands the model's data to its
// dialog, runs it and, only after OK, takes the edited data back and refreshes
// the sheet; cancelling changes nothing. The week numbers on/off command
// belongs to the settings panel.
//
// Every dialog is shown through ExecDialog, which tests replace so that no
// modal loop ever waits.
#include "DialogTools.h"

#include <QObject>

#include <string>
#include <vector>

class QAction;
class TDialogAboutLorvane;
class TDialogHolidays;
class TDialogMonths;
class TDialogPictures;
class TDialogQueryTextFormat;
class TDialogRanges;
class TDialogWeekdays;
class TLorvaneModel;
class TUiServices;

// The dialogs made at start-up.
struct TCalendarDialogs {
    TDialogHolidays *Holidays = nullptr;
    TDialogWeekdays *Weekdays = nullptr;
    TDialogMonths *Months = nullptr; // month and zodiac names
    TDialogQueryTextFormat *QueryTextFormat = nullptr;
    TDialogAboutLorvane *About = nullptr;
    TDialogRanges *Ranges = nullptr;
    TDialogPictures *Pictures = nullptr;
};

// The main window's commands these handlers run.
struct TCalendarActions {
    QAction *Holidays = nullptr;    // ActCalendarHolidays
    QAction *Weekdays = nullptr;    // ActCalendarWeekdays
    QAction *WeekNumText = nullptr; // ActCalendarWeekNumText
    QAction *Months = nullptr;      // ActCalendarMonths
    QAction *Zodiac = nullptr;      // ActCalendarZodiac
    QAction *About = nullptr;       // ActHelpAbout
    QAction *Ranges = nullptr;      // ActCalendarRanges
    // One a region, each with the region's code as its data.
    std::vector<QAction *> Regions{};
    QAction *Pictures = nullptr; // ActCalendarPictures
};

class TCalendarCommands : public QObject {
public:
    TCalendarCommands(TLorvaneModel &model, TUiServices &ui, const TCalendarDialogs &dialogs);

    // Runs the handlers from the commands (each through the error guard) and
    // enables them.
    void Connect(const TCalendarActions &actions);

    TExecDialog ExecDialog = ExecModal;
    // Where the regions' holiday schemes are looked for.
    std::vector<std::string> RegionFolders;

    // The week-number text is shown with this test value and example.
    static constexpr const char *WeekNumberTestText = "##";
    static constexpr const char *WeekNumberExampleText =
        "\"%s\" = \"12\", => \"%s. Woche\" => \"12. Woche\"";

    void EditHolidays();
    void EditWeekdayNames();
    void EditMonthNames();
    void EditZodiacNames();
    void EditWeekNumberText();
    void EditRanges();
    // The pictures of the title sheet and the months, judged for the printer's page.
    void EditPictures();
    // The region's table replaces the holidays, its relative dates worked out
    // for the year on the sheet; an error box says why when it cannot.
    void LoadRegion(const std::string &code);
    void ShowAbout();

private:
    void EditTwelveNames(bool zodiac);

    TLorvaneModel &FModel;
    TUiServices &FUi;
    TCalendarDialogs FDialogs;
};
