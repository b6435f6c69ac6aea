#pragma once
// What the holiday and the range editor tests share: the list as it reads,
// a name typed anew, the controls Tab visits and the error box of a refused
// file.
#include "DialogTestTools.h"

#include <QListWidget>

inline QStringList ListEntries(const QListWidget *list) {
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    return entries;
}

// Emptied by keyboard and typed again, as a user renames.
inline void Retype(QWidget *edit, const QString &text) {
    ClearByKeyboard(edit);
    TypeText(edit, text);
}

// The names of the controls the focus is in while Tab is pressed presses
// times from start on. With joinRepeats a control that keeps the focus for
// several presses (a date field steps from day to month to year) counts once.
inline QStringList TabVisits(QWidget *start, int presses, bool joinRepeats) {
    start->setFocus();
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
        const QString name = QApplication::focusWidget()->objectName();
        if (!joinRepeats || visited.isEmpty() || visited.last() != name)
            visited << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return visited;
}

// The boxes a case expects: that one, or none for an empty text.
inline QStringList BoxOrNone(const QString &box) {
    return box.isEmpty() ? QStringList() : QStringList{box};
}

// What is wrong after a file was refused: there must be exactly one error box
// ("Fehler") whose text holds every part, and no busy cursor left. Empty when
// all is right.
inline QString RefusedFileProblems(const TRecordingUi &ui, const QStringList &parts) {
    if (ui.BusyDepth != 0)
        return QStringLiteral("busy cursor left: %1").arg(ui.BusyDepth);
    const QStringList boxes = BoxTexts(ui);
    if (ui.Boxes.size() != 1)
        return QStringLiteral("not one box: ") + boxes.join(QLatin1Char('\n'));
    if (ui.Boxes[0].Kind + ":" + ui.Boxes[0].Caption != "error:Fehler")
        return QStringLiteral("no error box: ") + boxes[0];
    for (const QString &part : parts)
        if (!Q(ui.Boxes[0].Text).contains(part))
            return QStringLiteral("\"%1\" not in: %2").arg(part, boxes[0]);
    return QString();
}
