/*
 * Sets up the weekday name editor on the shared name list dialog: seven names and the texts of its
 * two refusals.
 */
#include "DialogWeekdays.h"

TDialogWeekdays::TDialogWeekdays(QWidget *parent, TUiServices *ui, TFileDialogs *files)
    : TNameListDialog(parent, ui, files,
                      {"DialogWeekdays", "Wochentage", "ListBoxWeekdayNames", 7,
                       "Der Wochentag muß eindeutig benannt werden.",
                       "Ein Wochentag mit diesem Namen existiert schon."}) {}
