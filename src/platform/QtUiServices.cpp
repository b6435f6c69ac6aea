#include "QtUiServices.h"

#include "QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {
QMessageBox::StandardButton ShowBox(QWidget *parent, QMessageBox::Icon icon,
                                    const std::string &text, const std::string &caption,
                                    QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, ToQString(caption), ToQString(text), buttons, parent);
    // German labels whether or not a Qt translation is installed.
    const std::pair<QMessageBox::StandardButton, const char *> labels[] = {
        {QMessageBox::Yes, "Ja"}, {QMessageBox::No, "Nein"}, {QMessageBox::Cancel, "Abbrechen"}};
    for (const auto &[button, label] : labels)
        if (QAbstractButton *shown = box.button(button))
            shown->setText(QString::fromUtf8(label));
    // A box shown while the busy cursor is up must still be usable.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    return static_cast<QMessageBox::StandardButton>(result);
}
} // namespace

void TQtUiServices::ShowInformation(const std::string &text, const std::string &caption) {
    ShowBox(FParent, QMessageBox::Information, text, caption, QMessageBox::Ok);
}

void TQtUiServices::ShowError(const std::string &text, const std::string &caption) {
    ShowBox(FParent, QMessageBox::Critical, text, caption, QMessageBox::Ok);
}

void TQtUiServices::ShowWarning(const std::string &text, const std::string &caption) {
    ShowBox(FParent, QMessageBox::Warning, text, caption, QMessageBox::Ok);
}

bool TQtUiServices::AskYesNo(const std::string &text, const std::string &caption) {
    return ShowBox(FParent, QMessageBox::NoIcon, text, caption,
                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

TYesNoCancel TQtUiServices::AskYesNoCancel(const std::string &text, const std::string &caption) {
    switch (ShowBox(FParent, QMessageBox::Question, text, caption,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return TYesNoCancel::Yes;
    case QMessageBox::No:
        return TYesNoCancel::No;
    default:
        return TYesNoCancel::Cancel;
    }
}

void TQtUiServices::BeginBusy() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TQtUiServices::EndBusy() {
    QApplication::restoreOverrideCursor();
}
