#include "ApplicationWindows.h"

#include "ChooserServices.h"
#include "DialogAboutLorvane.h"
#include "DialogHolidays.h"
#include "DialogMonths.h"
#include "DialogPictures.h"
#include "DialogQueryPrint.h"
#include "DialogQueryTextFormat.h"
#include "DialogRanges.h"
#include "DialogWeekdays.h"
#include "SettingsPanel.h"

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
    DialogRanges = new TDialogRanges(&Window, &ui, &FileDialogs);
    DialogPictures = new TDialogPictures(&Window, &ui, &FileDialogs);
    // The colours of the ranges come from the window's colour dialog, which
    // keeps the user's own colours.
    TSettingsPanel *panel = &Window.SettingsPanel();
    DialogRanges->ChooseColor = [panel](TColor &color) {
        return panel->Chooser().ChooseColor(color);
    };
    CalendarCommands = std::make_unique<TCalendarCommands>(
        model, ui,
        TCalendarDialogs{DialogHolidays, DialogWeekdays, DialogMonths, DialogQueryTextFormat,
                         DialogAbout, DialogRanges, DialogPictures});
    CalendarCommands->Connect(
        {Window.ActCalendarHolidays, Window.ActCalendarWeekdays, Window.ActCalendarWeekNumText,
         Window.ActCalendarMonths, Window.ActCalendarZodiac, Window.ActHelpAbout,
         Window.ActCalendarRanges, Window.ActCalendarRegions, Window.ActCalendarPictures});
}
