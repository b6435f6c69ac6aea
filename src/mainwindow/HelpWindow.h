#pragma once
// "Hilfe → Lorvane-Handbuch" (F1): the "Using Lorvane" section of the README,
// taken from it when the program is built, so that the help never says other
// than the README and needs no installed file or browser.
#include <QDialog>

class QTextBrowser;

class THelpWindow : public QDialog {
public:
    explicit THelpWindow(QWidget *parent = nullptr);

    // The help as Markdown, from the program's resources.
    static QString HelpText();

    QTextBrowser *Browser = nullptr;
};
