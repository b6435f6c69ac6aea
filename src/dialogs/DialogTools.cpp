/*
 * Implements the shared dialog helpers with plain Qt calls: centring a window, the grid inside an
 * editor frame, the disabled edit colour, the duplicate name check and a modal run.
 */
#include "DialogTools.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStyle>

#include <algorithm>

void CentreOnScreen(QWidget *window) {
    // Uses the window's own screen, or else the primary one; with neither, the window stays where
    // it is. The frame geometry, title bar included, is centred on the available area, which
    // leaves out task bars.
    const QScreen *display = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(display->availableGeometry().center());
    window->move(frame.topLeft());
}

void ArrangeEditorFrame(QFrame *frame, QWidget *list, QLayout *entry, QLayout *listButtons,
                        QLayout *tableButtons) {
    auto *inside = new QGridLayout(frame);
    inside->addWidget(list, 0, 0);
    inside->addLayout(entry, 0, 2);
    inside->addLayout(listButtons, 1, 0);
    inside->addLayout(tableButtons, 1, 2);
    // Twice the gap between the list and the entry.
    inside->setColumnMinimumWidth(1,
                                  frame->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    inside->setColumnStretch(2, 1);
    inside->setRowStretch(0, 1);
}

void UseButtonFaceWhenDisabled(QLineEdit *edit) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Button));
    edit->setPalette(palette);
}

bool OtherEntryReads(const QListWidget *list, int entries, const QString &text) {
    const int selected = list->currentRow();
    // Checks at most entries rows (fewer when the list is shorter) and skips the current row, so
    // an entry never clashes with itself: with entries 7 and five rows, rows 0 to 4 are compared.
    const int compared = std::min(entries, list->count());
    for (int row = 0; row < compared; ++row)
        if (row != selected && list->item(row)->text() == text)
            return true;
    return false;
}

int ExecModal(QDialog &dialog) {
    return dialog.exec();
}
