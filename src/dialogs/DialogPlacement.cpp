/*
 * Free helpers shared by the editor dialogs: placing named controls, pixel-sized fonts, centring a
 * window, measuring list rows, finding duplicate entry texts and running a dialog modally. They
 * keep no state between calls.
 */
#include "DialogPlacement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

#include <algorithm>

void Place(QWidget *control, const char *name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
}

QFont PixelFont(const char *family, int pixels) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}

void CentreOnScreen(QWidget *window) {
    // The window's own screen is used, or else the primary screen; with no screen at all the
    // window stays where it is.
    const QScreen *display = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    QRect frame = window->frameGeometry();
    // The whole frame, title bar included, is centred on the screen's available area.
    frame.moveCenter(display->availableGeometry().center());
    window->move(frame.topLeft());
}

void UseButtonFaceWhenDisabled(QLineEdit *edit) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base,
                     palette.color(QPalette::Active, QPalette::Button));
    edit->setPalette(palette);
}

int ListRowHeight(QListWidget *list) {
    // Measured on an entry, as the list's style draws it.
    const bool empty = list->count() == 0;
    // An empty list has no row to measure, so a sample item is added for the measurement and
    // deleted afterwards.
    if (empty)
        list->addItem(QStringLiteral("Xg"));
    const int height = list->sizeHintForRow(0);
    if (empty)
        delete list->takeItem(0);
    return std::max(1, height);
}

int WholeRowsHeight(QListWidget *list, int height) {
    const int frame = 2 * list->frameWidth();
    const int row = ListRowHeight(list);
    // With a frame width of 2, height 100 and rows of 17, the result is 4 + (96 / 17 = 5) × 17 =
    // 89.
    return frame + std::max(1, (height - frame) / row) * row;
}

bool OtherEntryReads(const QListWidget *list, int entries, const QString &text) {
    const int selected = list->currentRow();
    // The selected row is skipped. With no current row (-1), every compared row counts.
    const int compared = std::min(entries, list->count());
    for (int row = 0; row < compared; ++row)
        if (row != selected && list->item(row)->text() == text)
            return true;
    return false;
}

int ExecModal(QDialog &dialog) {
    return dialog.exec();
}
