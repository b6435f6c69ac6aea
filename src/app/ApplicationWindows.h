#pragma once
// The windows of one run, made in their fixed order: the main window, then
// the dialogs, each once for the whole run and reused. The main window owns
// the dialogs (they are its Qt children); the commands only use them.
#include "CalendarCommands.h"
#include "FormLorvaneMain.h"
#include "QtFileDialogs.h"

#include <QStringList>

#include <functional>
#include <memory>

class TDialogAboutLorvane;
class TDialogHolidays;
class TDialogMonths;
class TDialogPictures;
class TDialogQueryPrint;
class TDialogQueryTextFormat;
class TDialogRanges;
class TDialogWeekdays;
class TLorvaneModel;
class TUiServices;

class TApplicationWindows {
public:
    // arguments: the command-line parameters without the program name;
    // windowMade runs once the main window exists, before the dialogs are made.
    TApplicationWindows(TLorvaneModel &model, TUiServices &ui, const QStringList &arguments,
                        const std::function<void(TFormLorvaneMain &)> &windowMade = {});

    TFormLorvaneMain Window;
    TQtFileDialogs FileDialogs{&Window};
    TDialogWeekdays *DialogWeekdays = nullptr;
    TDialogAboutLorvane *DialogAbout = nullptr;
    TDialogQueryPrint *DialogQueryPrint = nullptr;
    TDialogHolidays *DialogHolidays = nullptr;
    TDialogMonths *DialogMonths = nullptr;
    TDialogQueryTextFormat *DialogQueryTextFormat = nullptr;
    TDialogRanges *DialogRanges = nullptr;
    TDialogPictures *DialogPictures = nullptr;
    std::unique_ptr<TCalendarCommands> CalendarCommands;
};
