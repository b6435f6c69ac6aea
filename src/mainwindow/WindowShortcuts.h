#pragma once
// Keys that belong to the main window whichever of its controls has the
// focus. A date or line edit claims Ctrl+E (end of line), Ctrl+A and more for
// itself, and a label's letter would take Alt+A from the "Ansicht" menu: the
// window's commands and the letters of its menu bar win. The keys of editing
// text (undo, redo, cut, copy, paste, select all) stay with a text control.
#include <QObject>

class QAction;
class QKeySequence;
class QMainWindow;

class TWindowShortcuts : public QObject {
public:
    // Watches every key the application sends to a control of window; ends
    // with the window.
    explicit TWindowShortcuts(QMainWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool IsCommandKey(const QKeySequence &key) const;
    // The menu bar entry with that Alt letter, or null.
    QAction *MenuOfKey(const QKeySequence &key) const;

    QMainWindow *FWindow;
};
