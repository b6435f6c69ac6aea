#pragma once
// The main window offscreen over a printer of the test's choice, with every
// dialog of the print and export commands answered by a script instead of a
// modal loop, and the answers a user gives the print dialog.
#include "DateSerial.h"
#include "DialogPrinterSetup.h"
#include "DialogQueryPrint.h"
#include "ExportCommands.h"
#include "FakePrinterPort.h"
#include "FixedClock.h"
#include "FormLorvaneMain.h"
#include "LocaleNames.h"
#include "LorvaneModel.h"
#include "PrintCommands.h"
#include "RecordingUi.h"
#include "WindowTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <utility>

// The window over a printer of the test's choice; every dialog the print and
// export commands show is answered by Script instead of a modal loop.
template <typename Printer> struct TWindowFixture {
    Printer Port;
    TFixedClock Clock{EncodeDate(2024, 5, 3) + 0.5};
    TRecordingUi Ui;
    TLorvaneModel Model{Port, Clock, GermanLocaleNames(), &Ui};
    TFormLorvaneMain Window{Model, Ui, QStringList()};
    TDialogQueryPrint Dialog{&Window, &Ui};
    std::function<void(QDialog &)> Script;
    int Shown = 0;

    TWindowFixture() {
        Window.SetDialogQueryPrint(&Dialog);
        const auto exec = [this](QDialog &dialog) {
            ++Shown;
            return RunScripted(dialog, Script);
        };
        Window.PrintCommands().ExecDialog = exec;
        Window.ExportCommands().ExecDialog = exec;
        Window.resize(900, 640);
        Window.show();
        Window.activateWindow();
        (void)QTest::qWaitForWindowActive(&Window);
    }

    void ShowDate(int year, int month, int day) {
        Window.SetPickerDate(EncodeDate(year, month, day) + 0.5);
        Window.DateChanged();
    }

    QString Status() const { return ChildNamed<QLabel>(Window, "StatusPanel")->text(); }
};

// Types into an edit as the user does: select all, then the keys.
inline void Type(QLineEdit *edit, const QString &text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

struct TPrintAnswer {
    bool WholeYear = true;            // "Kalender für das Jahr"
    QString Year, Start, End, Copies; // empty: as the dialog was filled
    int Reverse = -1;                 // -1 as filled, 0 untick, 1 tick
    bool Ok = true;
    // "ab Monat" and "bis Monat": -1 ticked when a month is given, else as
    // they were; 0 untick, 1 tick.
    int FromBox = -1, ToBox = -1;
};

// "Aktuelles Kalenderblatt", the rest as filled.
inline TPrintAnswer CurrentSheetAnswer() {
    TPrintAnswer answer;
    answer.WholeYear = false;
    return answer;
}

inline void Answer(QDialog &shown, const TPrintAnswer &a) {
    auto &d = dynamic_cast<TDialogQueryPrint &>(shown);
    (a.WholeYear ? d.RadioButtonPrintYear : d.RadioButtonPrintActual)->click();
    // A month edit takes input only while its box is ticked.
    const std::pair<QCheckBox *, int> boxes[] = {{d.CheckBoxMonthStart, a.FromBox >= 0 ? a.FromBox
                                                                        : a.Start.isEmpty() ? -1
                                                                                            : 1},
                                                 {d.CheckBoxMonthEnd, a.ToBox >= 0      ? a.ToBox
                                                                      : a.End.isEmpty() ? -1
                                                                                        : 1}};
    for (const auto &[box, tick] : boxes)
        if (tick >= 0)
            box->setChecked(tick == 1);
    const std::pair<QLineEdit *, QString> edits[] = {{d.EditYear, a.Year},
                                                     {d.EditMonthStart, a.Start},
                                                     {d.EditMonthEnd, a.End},
                                                     {d.EditNumCopies, a.Copies}};
    for (const auto &edit : edits)
        if (!edit.second.isEmpty())
            Type(edit.first, edit.second);
    if (a.Reverse >= 0)
        d.CheckBoxInvertOrder->setChecked(a.Reverse == 1);
    (a.Ok ? d.ButtonOK : d.ButtonCancel)->click();
}

// Chooses printer and orientation in the printer setup and, for the built-in
// PDF printer, the folder (as the user picks it with the folder dialog).
template <typename F>
void SetUpPrinter(F &f, const QString &printer, bool landscape, const QString &pdfFolder = {}) {
    f.Script = [&](QDialog &shown) {
        auto &d = dynamic_cast<TDialogPrinterSetup &>(shown);
        d.ComboBoxPrinter->setCurrentText(printer);
        if (!pdfFolder.isEmpty()) {
            d.ChooseFolder = [&](const QString &) { return pdfFolder; };
            d.ButtonPdfFolder->click();
        }
        (landscape ? d.RadioButtonSetupLandscape : d.RadioButtonSetupPortrait)->click();
        d.ButtonOK->click();
    };
    f.Window.PrinterSetupAction();
    f.Script = nullptr;
}

// Prints through the print dialog with the given answer.
template <typename F> void PrintWith(F &f, const TPrintAnswer &answer) {
    f.Script = [&](QDialog &dialog) { Answer(dialog, answer); };
    f.Window.PrintAction();
    f.Script = nullptr;
}
