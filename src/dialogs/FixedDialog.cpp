#include "FixedDialog.h"

#include "DialogTools.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QShowEvent>

#include <algorithm>

TFixedDialog::TFixedDialog(QWidget *parent, const char *name, const QString &caption,
                           const QSize &designClient)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      FDesignClient(designClient) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setModal(true);
    // A dialog is a window of its own: without this it would keep Qt's font
    // when the user picks another control font for the main window.
    setAttribute(Qt::WA_WindowPropagation);
    FFrame = new QGridLayout(this);
    FFrame->setSizeConstraint(QLayout::SetFixedSize);
}

int TFixedDialog::TitleBarWidth(const QWidget *window) {
    // Qt hands the window system "title — application", unless the title ends
    // with the application's name already.
    QString title = window->windowTitle();
    const QString application = QGuiApplication::applicationDisplayName();
    if (!application.isEmpty() && !title.endsWith(application))
        title = title.isEmpty() ? application : title + QStringLiteral(" \u2014 ") + application;
    // The window system draws the title in its own font; the application's and
    // the dialog's stand in for it, whichever is wider.
    int width = 0;
    for (const QFont &font : {QApplication::font(), window->font()}) {
        const QFontMetrics metrics(font);
        // Window icon, three buttons and the gaps beside the text.
        width = std::max(width, metrics.horizontalAdvance(title) + 5 * metrics.height());
    }
    return width;
}

void TFixedDialog::SetContent(QLayout *content) {
    FFrame->addLayout(content, 0, 0);
    FitTitle();
}

void TFixedDialog::FitTitle() {
    // The title is set before the frame exists.
    if (!FFrame)
        return;
    const QMargins margins = FFrame->contentsMargins();
    const int width = std::max(FDesignClient.width(), TitleBarWidth(this));
    FFrame->setColumnMinimumWidth(0, width - margins.left() - margins.right());
    FFrame->setRowMinimumHeight(0, FDesignClient.height() - margins.top() - margins.bottom());
    // At once, so that a dialog centred next sits where it is seen.
    FFrame->activate();
}

void TFixedDialog::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::WindowTitleChange ||
        type == QEvent::ApplicationFontChange)
        FitTitle();
}

bool TFixedDialog::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate && FFocusPending) {
        FFocusPending = false;
        FFocusOnShow->setFocus();
    }
    return QDialog::event(event);
}

void TFixedDialog::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        FFocusPending = FFocusOnShow != nullptr;
        FFrame->activate();
        CentreOnScreen(this);
    }
    QDialog::showEvent(event);
}
