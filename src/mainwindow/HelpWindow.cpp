/*
 * Builds the non-modal help dialog: a text browser showing the Markdown help read from the
 * program's resources, with a close button below it, sized from the dialog's font.
 */
#include "HelpWindow.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

THelpWindow::THelpWindow(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Lorvane-Handbuch"));
    // Read beside the window, not instead of it, in the window's control font.
    setModal(false);
    // Lets the dialog take the font and palette its parent window passes down.
    setAttribute(Qt::WA_WindowPropagation);
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("HelpBrowser"));
    Browser->setOpenExternalLinks(true);
    Browser->setMarkdown(HelpText());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    // The close button fires rejected, so closing just hides the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *column = new QVBoxLayout(this);
    column->addWidget(Browser, 1);
    column->addWidget(buttons);
    // About 80 characters a line and 30 lines, in the dialog's font.
    const QFontMetrics metrics(font());
    resize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 34);
}

QString THelpWindow::HelpText() {
    QFile help(QStringLiteral(":/help/UsingLorvane.md"));
    // A missing resource gives a German notice as the text instead of an empty browser.
    if (!help.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Hilfe fehlt in diesem Programm.");
    return QString::fromUtf8(help.readAll());
}
