#include "DialogQueryTextFormat.h"

TDialogQueryTextFormat::TDialogQueryTextFormat(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DialogQueryTextFormat"));
    setWindowTitle(QStringLiteral("Text formatieren"));
}
