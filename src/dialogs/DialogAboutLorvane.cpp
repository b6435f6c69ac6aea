#include "DialogAboutLorvane.h"

TDialogAboutLorvane::TDialogAboutLorvane(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DialogAboutLorvane"));
    setWindowTitle(QStringLiteral("Info"));
}
