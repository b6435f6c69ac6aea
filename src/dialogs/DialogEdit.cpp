#include "DialogEdit.h"

#include "TypedTextRule.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

TDialogEdit::TDialogEdit(QWidget *parent) : QLineEdit(parent) {
    // Qt announces a typed change as edited before it announces it as changed.
    connect(this, &QLineEdit::textEdited, this, &TDialogEdit::TextEdited);
    connect(this, &QLineEdit::textChanged, this, &TDialogEdit::TextChanged);
}

void TDialogEdit::RefuseUnsavable(bool refuseBar,
                                  std::function<void(const QString &reason)> onRefused) {
    FChecking = true;
    FRefuseBar = refuseBar;
    FOnRefused = std::move(onRefused);
}

void TDialogEdit::SetDesignWidth(int width, const QString &sample) {
    FDesignWidth = width;
    FSizeSample = sample;
    updateGeometry();
}

QSize TDialogEdit::sizeHint() const {
    QSize size = QLineEdit::sizeHint();
    if (!FSizeSample.isEmpty()) {
        // The sample, the text margins of the edit and the cursor, in its frame.
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QMargins margins = textMargins() + contentsMargins();
        const QSize text(fontMetrics().horizontalAdvance(FSizeSample) + 2 * 2 + 1 + margins.left() +
                             margins.right(),
                         size.height());
        size.setWidth(style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width());
    }
    size.setWidth(std::max(size.width(), FDesignWidth));
    return size;
}

QSize TDialogEdit::minimumSizeHint() const {
    return FDesignWidth > 0 ? sizeHint() : QLineEdit::minimumSizeHint();
}

void TDialogEdit::TextEdited(const QString &text) {
    if (!FChecking)
        return;
    const QString reason = TypedTextRefusal(text, FKeptText, FRefuseBar);
    if (reason.isEmpty())
        return;
    const int cursor = cursorPosition() - static_cast<int>(text.size() - FKeptText.size());
    {
        const QSignalBlocker quiet(this);
        setText(FKeptText);
    }
    setCursorPosition(std::clamp(cursor, 0, static_cast<int>(FKeptText.size())));
    FDropChange = true;
    // The box waits until the key is handled, so no modal loop runs inside Qt's
    // own text editing.
    if (FOnRefused)
        QMetaObject::invokeMethod(
            this, [this, reason] { FOnRefused(reason); }, Qt::QueuedConnection);
}

void TDialogEdit::TextChanged(const QString &text) {
    if (FDropChange) {
        FDropChange = false;
        return;
    }
    FKeptText = text;
    emit Changed(text);
}

void TDialogEdit::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    // Another window or a popup taking the focus is no leaving of the edit.
    if (OnExit && event->reason() != Qt::ActiveWindowFocusReason &&
        event->reason() != Qt::PopupFocusReason)
        OnExit(QApplication::focusWidget());
}
