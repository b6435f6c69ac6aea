#include "Hints.h"

#include <QAction>
#include <QWidget>

QString ShortHint(const QString &hint) {
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString &hint) {
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

// Qt shows the status tip of the widget or menu entry under the mouse through
// QStatusTipEvent, which the main window puts into its status panel.
void SetHint(QWidget *control, const QString &hint) {
    control->setToolTip(ShortHint(hint));
    control->setStatusTip(LongHint(hint));
}

void SetHint(QAction *command, const QString &hint) {
    command->setToolTip(ShortHint(hint));
    command->setStatusTip(LongHint(hint));
}
