#include "DialogWeekdays.h"

TDialogWeekdays::TDialogWeekdays(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DialogWeekdays"));
    setWindowTitle(QStringLiteral("Wochentage"));
}
