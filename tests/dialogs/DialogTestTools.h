#pragma once
// What the dialog tests share: typing like a user, windows shown and active
// offscreen, a model on the fake printer, and the fixtures (file bytes:
// FileTestTools.h).
#include "FakePrinterPort.h"
#include "FileTestTools.h"
#include "FixedClock.h"
#include "LocaleNames.h"
#include "LorvaneModel.h"
#include "RecordingCanvas.h"
#include "RecordingUi.h"
#include "ScriptedFileDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <deque>
#include <optional>
#include <string>
#include <vector>

inline QString Q(const std::string &text) {
    return QString::fromStdString(text);
}
inline std::string S(const QString &text) {
    return text.toStdString();
}

inline std::string Fixture(const char *name) {
    return std::string(LORVANE_TEST_DATA "/") + name;
}

// Shows the window and waits until it is active, so that focus is real.
inline bool ShowActive(QWidget &window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Types text into the focused control character by character, as a keyboard
// would (also characters QTest's own key clicks cannot send).
inline void TypeText(QWidget *control, const QString &text) {
    control->setFocus();
    for (int i = 0; i < text.size(); ++i) {
        const int length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(control, &release);
        i += length - 1;
    }
    // Refusals are reported once the key is handled.
    QCoreApplication::processEvents();
}

// Selects everything in the control and deletes it with the keyboard.
inline void ClearByKeyboard(QWidget *control) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_Delete);
}

// Leaves the focused control with Tab, as a user does.
inline void LeaveByTab(QWidget *control) {
    QTest::keyClick(control, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

inline QStringList BoxTexts(const TRecordingUi &ui) {
    QStringList texts;
    for (const std::string &text : ui.BoxTexts())
        texts << Q(text);
    return texts;
}

// The model as the main window has it after start-up and its first showing.
struct TModelFixture {
    TFakePrinterPort Printer;
    TFixedClock Clock;
    TRecordingUi Ui;
    TLorvaneModel Model;
    int Repaints = 0;

    explicit TModelFixture(TDateTime today = EncodeDate(2024, 5, 3) + 0.5)
        : Clock(today), Model(Printer, Clock, GermanLocaleNames(), &Ui) {
        Model.Create();
        Model.SetOrientation(true);
        Model.SetPreviewCanvas(620, 877);
        Model.DateChanged();
        Model.OnRepaint = [this] { ++Repaints; };
    }

    // The date-changed refresh onto another month, as the date picker does it.
    void ShowMonth(int year, int month, int day = 15) {
        Model.SetPickerDate(EncodeDate(year, month, day) + 0.5);
        Model.DateChanged();
    }
};
