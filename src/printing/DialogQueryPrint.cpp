#include "DialogQueryPrint.h"

TDialogQueryPrint::TDialogQueryPrint(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DialogQueryPrint"));
    setWindowTitle(QStringLiteral("Kalender drucken"));
}
