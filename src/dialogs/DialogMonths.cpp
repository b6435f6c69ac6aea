#include "DialogMonths.h"

TDialogMonths::TDialogMonths(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DialogMonths"));
    setWindowTitle(QStringLiteral("Monate"));
}
