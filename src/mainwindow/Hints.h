#pragma once
// A hint is "short|long": the short part is the tooltip, the long part goes to
// the status bar. A hint without "|" is both; one that begins with "|" has no
// tooltip.
#include <QString>

class QAction;
class QWidget;

QString ShortHint(const QString &hint);
QString LongHint(const QString &hint);

void SetHint(QWidget *control, const QString &hint);
void SetHint(QAction *command, const QString &hint);
