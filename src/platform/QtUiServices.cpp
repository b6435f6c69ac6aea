#include "QtUiServices.h"

#include "QtText.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QMessageBox::StandardButton ShowBox(QWidget *parent, QMessageBox::Icon icon,
                                    const std::string &text, const std::string &caption,
                                    QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, ToQString(caption), ToQString(text), buttons, parent);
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

void TQtUiServices::BeginBusy() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void TQtUiServices::EndBusy() { QApplication::restoreOverrideCursor(); }
