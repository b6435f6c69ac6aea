/*
 * A fixed-size line edit for numbers that reports leaving through OnExit and arrow-key steps
 * through OnStep, both optional callbacks.
 */
#include "NumericEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

TNumericEdit::TNumericEdit(QWidget *parent) : QLineEdit(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TNumericEdit::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    // Five zeros' width plus one line height of slack; the height stays QLineEdit's own.
    return {metrics.horizontalAdvance(QStringLiteral("00000")) + metrics.height(),
            QLineEdit::sizeHint().height()};
}

QSize TNumericEdit::minimumSizeHint() const {
    // The minimum equals the hint, so a layout cannot squeeze the field below five digits.
    return sizeHint();
}

void TNumericEdit::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return;
    if (OnExit)
        OnExit();
}

void TNumericEdit::keyPressEvent(QKeyEvent *event) {
    // Only unmodified Up and Down are taken; Shift+Up and all other keys reach the line edit.
    if (OnStep && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        OnStep(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
