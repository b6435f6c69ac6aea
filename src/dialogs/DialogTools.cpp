#include "DialogTools.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

#include <algorithm>

void CentreOnScreen(QWidget *window) {
    const QScreen *display = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(display->availableGeometry().center());
    window->move(frame.topLeft());
}

void UseButtonFaceWhenDisabled(QLineEdit *edit) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Button));
    edit->setPalette(palette);
}

bool OtherEntryReads(const QListWidget *list, int entries, const QString &text) {
    const int selected = list->currentRow();
    const int compared = std::min(entries, list->count());
    for (int row = 0; row < compared; ++row)
        if (row != selected && list->item(row)->text() == text)
            return true;
    return false;
}

int ExecModal(QDialog &dialog) {
    return dialog.exec();
}
