#include "WindowShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace {
bool IsTextEditingKey(const QKeySequence &key) {
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy,
          QKeySequence::Paste, QKeySequence::SelectAll})
        if (QKeySequence::keyBindings(editing).contains(key))
            return true;
    return false;
}
} // namespace

TWindowShortcuts::TWindowShortcuts(QMainWindow *window) : QObject(window), FWindow(window) {
    // The key goes to the control with the focus first: only the application
    // sees it before every control does.
    qApp->installEventFilter(this);
}

bool TWindowShortcuts::IsCommandKey(const QKeySequence &key) const {
    if (IsTextEditingKey(key))
        return false;
    for (const QAction *command : FWindow->actions())
        if (command->isEnabled() && command->shortcuts().contains(key))
            return true;
    return false;
}

QAction *TWindowShortcuts::MenuOfKey(const QKeySequence &key) const {
    for (QAction *menu : FWindow->menuBar()->actions())
        if (menu->isVisible() && menu->isEnabled() && QKeySequence::mnemonic(menu->text()) == key)
            return menu;
    return nullptr;
}

bool TWindowShortcuts::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    const auto *control = qobject_cast<QWidget *>(watched);
    if (!control || control->window() != FWindow)
        return false;
    const QKeySequence key(static_cast<QKeyEvent *>(event)->keyCombination());
    if (type == QEvent::ShortcutOverride) {
        // Not overridden: the window's command runs.
        if (IsCommandKey(key)) {
            event->ignore();
            return true;
        }
        // Overridden, so no label's letter fires; the key press opens the menu.
        if (MenuOfKey(key)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (QAction *menu = MenuOfKey(key)) {
        FWindow->menuBar()->setActiveAction(menu);
        return true;
    }
    return false;
}
