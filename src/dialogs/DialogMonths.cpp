/*
 * Builds the twelve-name editor on the shared name-list dialog and sets the window title on every
 * activation, so the ZodiacMode set before each call shows "Tierkreis" or "Monate".
 */
#include "DialogMonths.h"

#include <QEvent>

TDialogMonths::TDialogMonths(QWidget *parent, TUiServices *ui, TFileDialogs *files)
    : TNameListDialog(parent, ui, files,
                      {"DialogMonths", "Monate", "ListBoxMonths", 12,
                       "Der Monat muß eindeutig benannt werden.",
                       "Ein Monat mit diesem Namen existiert schon."}) {}

QString TDialogMonths::Caption() const {
    return ZodiacMode ? QStringLiteral("Tierkreis") : QStringLiteral("Monate");
}

bool TDialogMonths::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        setWindowTitle(Caption());
    return TNameListDialog::event(event);
}
