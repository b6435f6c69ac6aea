#pragma once
// What the dialog tests share: scripted file dialogs, typing like a user,
// windows shown and active offscreen, a model on the fake printer, a canvas
// that keeps the texts drawn, and the fixtures (file bytes: FileTestTools.h).
#include "Canvas.h"
#include "FakePrinterPort.h"
#include "FileDialogs.h"
#include "FileTestTools.h"
#include "LocaleNames.h"
#include "LorvaneModel.h"
#include "RecordingUiServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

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

// Answers the file dialogs from a script; nothing scripted means "cancelled".
class TScriptedFileDialogs : public TFileDialogs {
public:
    std::deque<std::optional<std::string>> OpenAnswers;
    std::deque<std::optional<std::string>> SaveAnswers;
    std::vector<TFileDialogRequest> OpenRequests;
    std::vector<TFileDialogRequest> SaveRequests;

    std::optional<std::string> OpenFileName(const TFileDialogRequest &request) override {
        OpenRequests.push_back(request);
        return Next(OpenAnswers);
    }
    std::optional<std::string> SaveFileName(const TFileDialogRequest &request) override {
        SaveRequests.push_back(request);
        return Next(SaveAnswers);
    }

private:
    static std::optional<std::string> Next(std::deque<std::optional<std::string>> &answers) {
        if (answers.empty())
            return std::nullopt;
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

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

inline QStringList BoxTexts(const TRecordingUiServices &ui) {
    QStringList texts;
    for (const TRecordingUiServices::TBox &box : ui.Boxes)
        texts << Q(box.Kind + ":" + box.Caption + ":" + box.Text);
    return texts;
}

// The model as the main window has it after start-up and its first showing.
struct TModelFixture {
    TFakePrinterPort Printer;
    TFixedClock Clock;
    TRecordingUiServices Ui;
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

// Keeps every text drawn; fixed metrics are enough to lay a sheet out.
class TTextCanvas : public TCanvas {
public:
    QStringList Texts;

    TCanvasFont Font() const override { return FFont; }
    void SetFont(const TCanvasFont &font) override { FFont = font; }
    TColor PenColor() const override { return 0; }
    void SetPenColor(TColor) override {}
    TPenStyle PenStyle() const override { return TPenStyle::Solid; }
    void SetPenStyle(TPenStyle) override {}
    TColor BrushColor() const override { return 0; }
    void SetBrushColor(TColor) override {}
    TBrushStyle BrushStyle() const override { return TBrushStyle::Solid; }
    void SetBrushStyle(TBrushStyle) override {}
    void Line(int, int, int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Pie(int, int, int, int, int, int, int, int) override {}
    void TextOut(int, int, const std::string &text) override { Texts << Q(text); }
    int TextWidth(const std::string &text) override { return 5 * static_cast<int>(text.size()); }
    int TextHeight(const std::string &) override { return 10; }
    int FontWeight() override { return 400; }

private:
    TCanvasFont FFont;
};
