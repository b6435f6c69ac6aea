#include "ApplicationWindows.h"

#include "DialogAboutLorvane.h"
#include "DialogHolidays.h"
#include "DialogMonths.h"
#include "DialogQueryPrint.h"
#include "DialogQueryTextFormat.h"
#include "DialogWeekdays.h"

TApplicationWindows::TApplicationWindows(TLorvaneModel &model, TUiServices &ui,
                                         const QStringList &arguments,
                                         const std::function<void(TFormLorvaneMain &)> &windowMade)
    : Window(model, ui, arguments) {
    if (windowMade)
        windowMade(Window);
    DialogWeekdays = new TDialogWeekdays(&Window, &ui, &FileDialogs);
    DialogAbout = new TDialogAboutLorvane(&Window, &ui);
    DialogQueryPrint = new TDialogQueryPrint(&Window, &ui);
    Window.SetDialogQueryPrint(DialogQueryPrint);
    DialogHolidays = new TDialogHolidays(&Window, &ui, &FileDialogs);
    DialogMonths = new TDialogMonths(&Window, &ui, &FileDialogs);
    DialogQueryTextFormat = new TDialogQueryTextFormat(&Window, &ui);
    CalendarCommands = std::make_unique<TCalendarCommands>(
        model, ui,
        TCalendarDialogs{DialogHolidays, DialogWeekdays, DialogMonths, DialogQueryTextFormat,
                         DialogAbout});
    CalendarCommands->Connect({Window.ActCalendarHolidays, Window.ActCalendarWeekdays,
                               Window.ActCalendarWeekNumText, Window.ActCalendarMonths,
                               Window.ActCalendarZodiac, Window.ActHelpAbout});
}
