#pragma once
// Driving the program's windows offscreen as a user would: dialogs shown and
// answered by a script instead of a modal loop, windows brought up active at
// the size a user sees, settings pages brought to the front.
#include <QCoreApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTest>

#include <functional>

// The window's control of that object name, as the user finds it by its
// caption; null when there is none of that type.
template <typename Control = QWidget> Control *ChildNamed(const QObject &window, const char *name) {
    return window.findChild<Control *>(QString::fromLatin1(name));
}

// Shows the dialog, lets the script answer it and cancels it unless the script
// closed it; the dialog's result, as a modal loop would return it.
inline int RunScripted(QDialog &dialog, const std::function<void(QDialog &)> &script) {
    // A dialog shown before keeps its last result; this showing starts afresh.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    dialog.activateWindow();
    (void)QTest::qWaitForWindowActive(&dialog);
    if (script)
        script(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

// Shows the window active at the given outer size, frame included.
inline bool ShowActiveAt(QWidget &window, const QSize &outer) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    const int dx = window.frameGeometry().width() - window.width();
    const int dy = window.frameGeometry().height() - window.height();
    window.resize(outer.width() - dx, outer.height() - dy);
    QCoreApplication::processEvents();
    return true;
}

// The page that holds the control comes to the front, as the user clicks its tab.
inline void ShowPageOf(QTabWidget *pages, QWidget *control) {
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(control))
            pages->setCurrentIndex(i);
    QCoreApplication::processEvents();
}
