#include "DialogHolidays.h"

TDialogHolidays::TDialogHolidays(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DialogHolidays"));
    setWindowTitle(QStringLiteral("Feiertage"));
}
