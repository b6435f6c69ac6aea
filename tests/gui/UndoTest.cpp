// Undo and redo in the main window, driven by the keys: a margin typed, a
// switch, a colour, the page turned, an editor closed with OK; the edit
// menu naming the step; typing as one step; the unsaved-changes question
// after undoing back to what was saved; opening a scheme starts anew.
#include "ApplicationWindows.h"
#include "DialogEdit.h"
#include "DialogRanges.h"
#include "FakePrinterPort.h"
#include "FixedClock.h"
#include "LorvaneModel.h"
#include "NumericEdit.h"
#include "RecordingUi.h"
#include "ScriptedChooser.h"
#include "ScriptedFileDialogs.h"
#include "SettingsChangeLabels.h"
#include "SettingsPanel.h"
#include "WindowTools.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {
// Undo and redo are driven through real key and mouse clicks on a shown main window. TUndoFixture
// wires a fake printer, fixed clock, recording UI, scripted colour chooser and file dialogs into
// one model and its windows; dialogs opened by calendar commands run whatever Script holds at that
// moment. Changes() lists eight edits, each with the label the edit menu must name, and keys()
// replays every one through undo and redo. The other tests check labels taken from the settings
// rows, how typing groups into steps, refused input, the unsaved-changes question and opening a
// scheme.
const std::string Question = "Die Änderungen am Kalenderschema speichern?";

struct TUndoFixture {
    TFakePrinterPort Printer;
    // Clock and printer are fakes so every run sees the same date and no real printer.
    TFixedClock Clock{EncodeDate(2024, 5, 3) + 0.5};
    TRecordingUi Ui;
    // Printer, Clock and Ui are declared above Model so they exist before it takes them; Windows
    // in turn comes after Model.
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames(), &Ui};
    TScriptedChooser Chooser;
    TScriptedFileDialogs Files;
    TApplicationWindows Windows{Model, Ui, QStringList{}};
    // Empty until a test sets it; only the Zeiträume change sets it here.
    std::function<void(QDialog &)> Script;

    TUndoFixture() {
        W().SettingsPanel().SetChooser(&Chooser);
        W().SetFileDialogs(Files);
        // The lambda captures this and reads Script when a dialog opens, so a test may set Script
        // after the fixture is built.
        Windows.CalendarCommands->ExecDialog = [this](QDialog &dialog) {
            return RunScripted(dialog, Script);
        };
    }

    TFormLorvaneMain &W() { return Windows.Window; }
    bool ShowActive() { return ShowActiveAt(W(), QSize(1280, 800)); }
    template <typename Control = QWidget> Control *Named(const char *name) {
        return ChildNamed<Control>(W(), name);
    }
    TNumericEdit *MarginLeft() { return Named<TNumericEdit>("EditMarginLeft"); }

    // Types into a numeric field as the user does: its page in front, the text
    // replaced key by key.
    void Type(TNumericEdit *edit, const QString &keys) {
        // The edit's tab page is brought to the front so the field can take focus.
        ShowPageOf(ChildNamed<QTabWidget>(W(), "PageControlSettings"), edit);
        edit->setFocus();
        // Selecting all first makes the typed keys replace the old value instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
    // The keys go to whatever has the focus, as they do for the user.
    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // With nothing focused the key goes to the main window.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &W();
        QTest::keyClick(target, key, modifiers);
    }
    void Undo() { Keys(Qt::Key_Z, Qt::ControlModifier); }

    // Counts only yes/no/cancel boxes with the save question, so other messages don't change the
    // count.
    int Questions() const {
        int count = 0;
        for (const auto &box : Ui.Boxes)
            count += box.Kind == "yesnocancel" && box.Text == Question;
        return count;
    }
};

struct TChange {
    // Expected to follow "&Rückgängig: " and "&Wiederholen: " in the edit menu.
    const char *Label;
    std::function<void(TUndoFixture &)> Make;
};

// Built once on first call; keys_data and keys both index the same vector by position.
const std::vector<TChange> &Changes() {
    static const std::vector<TChange> changes{
        {"Rand links",
         [](TUndoFixture &f) {
             f.Type(f.MarginLeft(), QStringLiteral("120"));
             // Tab leaves the field; the next entry types the same value without Tab, so the undo
             // key arrives while the field still has focus.
             QTest::keyClick(f.MarginLeft(), Qt::Key_Tab);
         }},
        {"Rand links",
         [](TUndoFixture &f) { // still typing: the keys reach the window's commands
             f.Type(f.MarginLeft(), QStringLiteral("120"));
         }},
        {"Mondphasen", [](TUndoFixture &f) { f.Named<QCheckBox>("CheckBoxMoon")->click(); }},
        {"Datum zentriert",
         [](TUndoFixture &f) { f.Named<QRadioButton>("RadioButtonDateCenter")->click(); }},
        {"Querformat",
         [](TUndoFixture &f) { f.Named<QRadioButton>("RadioButtonLandscape")->click(); }},
        {"Farbe für den Monat",
         [](TUndoFixture &f) {
             // The answer is queued before the click so the chooser returns blue when the swatch
             // asks.
             f.Chooser.ColorAnswers.push_back(TColor(0x0000FF));
             auto *swatch = f.Named("PaintBoxMonthColor");
             QTest::mouseClick(swatch, Qt::LeftButton);
         }},
        {"Wochennummern", [](TUndoFixture &f) { f.W().ActCalendarWeekNumbers->trigger(); }},
        {"Zeiträume",
         [](TUndoFixture &f) {
             // The script ignores the dialog it is given and drives the window's DialogRanges
             // directly: a new range named Sommerfest, then OK.
             TDialogRanges &editor = *f.Windows.DialogRanges;
             f.Script = [&editor](QDialog &) {
                 editor.ButtonNew->click();
                 editor.EditName->setText(QStringLiteral("Sommerfest"));
                 editor.ButtonOK->click();
             };
             f.W().ActCalendarRanges->trigger();
         }},
    };
    return changes;
}
} // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void changeLabels_data();
    void changeLabels();
    void everySettingNamesItsSteps();
    void keys_data();
    void keys();
    void typingIsOneStep();
    void refusedTypingLeavesNoStep();
    void undoToSavedAsksNothing();
    void openingStartsANewHistory();
};

void UndoTest::changeLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("label");

    // clang-format off
    QTest::newRow("short hint") << "EditMarginLeft" << "Rand links";
    // Rows cover where the label comes from: a short hint, a caption, the panel's subject when
    // both are shared, a font button, and colour swatches.
    QTest::newRow("switch's hint") << "CheckBoxMoon" << "Mondphasen";
    QTest::newRow("caption, no hint") << "RadioButtonLandscape" << "Querformat";
    QTest::newRow("hint shared, caption not") << "CheckBoxMonthVisible" << "Monat";
    QTest::newRow("both shared: the panel's subject") << "EditMonthHeight" << "Absatzhöhe für den Monat";
    QTest::newRow("caption shared, no hint") << "CheckBoxWeekBorder" << "Rahmen für die Wochentage";
    QTest::newRow("font of the date") << "ButtonDateFont" << "Schriftart für das Datum";
    QTest::newRow("font its hint names") << "ButtonExtraFont" << "Schriftart für Feiertage, Tierkreiszeichen und Wochennummern";
    QTest::newRow("hint without a name") << "CheckBoxWarnings" << "Warnhinweise anzeigen";
    QTest::newRow("colour in the long hint") << "PaintBoxDateColor" << "Farbe für das Datum";
    QTest::newRow("two colours") << "PaintBoxMoon" << "Farben für die Mondphasen";
    QTest::newRow("colour's own hint") << "PaintBoxZodiac" << "Tierkreiszeichen-Farbe";
    // clang-format on
}

void UndoTest::changeLabels() {
    QFETCH(QString, control);
    QFETCH(QString, label);
    // Searches all three pages for the row with this name, stops at the first match and fails if
    // none has it.
    for (const TPageRows *page : {&PageDateRows(), &PageMonthWeekRows(), &PageOptionsRows()})
        for (const TSettingsRow &row : *page)
            if (control == QLatin1String(row.Name)) {
                QCOMPARE(QString::fromStdString(ChangeLabel(row)), label);
                return;
            }
    QFAIL("no such row");
}

// A control that changes the design names its step.
void UndoTest::everySettingNamesItsSteps() {
    for (const TPageRows *page : {&PageDateRows(), &PageMonthWeekRows(), &PageOptionsRows()})
        for (const TSettingsRow &row : *page) {
            // Rows bound to a panel, label, field size or command are exempt; every other row must
            // yield a non-empty label, the failure naming the row.
            const bool changes = !std::holds_alternative<TPanelBind>(row.Bind) &&
                                 !std::holds_alternative<TLabelBind>(row.Bind) &&
                                 !std::holds_alternative<TFieldSizeBind>(row.Bind) &&
                                 !std::holds_alternative<TCommandBind>(row.Bind);
            if (changes)
                QVERIFY2(!ChangeLabel(row).empty(), row.Name);
        }
}

void UndoTest::keys_data() {
    QTest::addColumn<int>("change");
    // Row names are "index label", so the two "Rand links" entries still get distinct names.
    for (std::size_t i = 0; i < Changes().size(); ++i)
        QTest::newRow(QStringLiteral("%1 %2").arg(i).arg(Changes()[i].Label).toUtf8().constData())
            << static_cast<int>(i);
}

// Ctrl+Z takes the change back and the controls show the design before it;
// Ctrl+Y and Ctrl+Shift+Z bring it back. The menu names the step.
void UndoTest::keys() {
    QFETCH(int, change);
    const TChange &made = Changes()[static_cast<std::size_t>(change)];
    const QString label = QString::fromUtf8(made.Label);
    TUndoFixture f;
    QVERIFY(f.ShowActive());
    QVERIFY(!f.W().ActEditUndo->isEnabled());
    // Whole designs are copied before and after so equality covers every field, not just the one
    // changed.
    const TDesign before = f.Model.Design;
    const QString marginShown = f.MarginLeft()->text();
    made.Make(f);
    const TDesign after = f.Model.Design;
    QVERIFY(after != before);
    QCOMPARE(f.W().ActEditUndo->text(), QStringLiteral("&Rückgängig: ") + label);
    QVERIFY(f.W().ActEditUndo->isEnabled());
    QVERIFY(!f.W().ActEditRedo->isEnabled());

    f.Undo();
    QVERIFY(f.Model.Design == before);
    // After undo the margin field, portrait switch, moon box and week-number command must all show
    // the earlier design again, whichever change was made.
    QCOMPARE(f.MarginLeft()->text(), marginShown);
    QCOMPARE(f.Named<QRadioButton>("RadioButtonPortrait")->isChecked(), before.IsPortrait());
    QCOMPARE(f.Named<QCheckBox>("CheckBoxMoon")->isChecked(), before.Settings.ShowMoon);
    QCOMPARE(f.W().ActCalendarWeekNumbers->isChecked(), before.Settings.ShowWeekNumbers);
    // One change is one step, so a single undo leaves nothing to undo and the menu loses its
    // label.
    QVERIFY(!f.W().ActEditUndo->isEnabled());
    QCOMPARE(f.W().ActEditUndo->text(), QStringLiteral("&Rückgängig"));
    QCOMPARE(f.W().ActEditRedo->text(), QStringLiteral("&Wiederholen: ") + label);

    // Ctrl+Y redoes; after another undo Ctrl+Shift+Z must redo too.
    f.Keys(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(f.Model.Design == after);
    QCOMPARE(f.Named<QRadioButton>("RadioButtonPortrait")->isChecked(), after.IsPortrait());
    f.Undo();
    QVERIFY(f.Model.Design == before);
    f.Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(f.Model.Design == after);
    // No message box may appear anywhere in the undo and redo round.
    QVERIFY(f.Ui.Boxes.empty());
}

// The keystrokes of one typing are one step; leaving the field and typing
// again is another.
void UndoTest::typingIsOneStep() {
    TUndoFixture f;
    QVERIFY(f.ShowActive());
    const std::int32_t start = f.Model.Design.Settings.MarginLeft;
    f.Type(f.MarginLeft(), QStringLiteral("120"));
    QTest::keyClick(f.MarginLeft(), Qt::Key_Tab);
    // Tab ended the first typing, so 120 and 95 are two steps: undo yields 120, a second undo the
    // start value, then nothing is left.
    f.Type(f.MarginLeft(), QStringLiteral("95"));
    QCOMPARE(f.Model.Design.Settings.MarginLeft, 95);
    f.Undo();
    QCOMPARE(f.Model.Design.Settings.MarginLeft, 120);
    QCOMPARE(f.MarginLeft()->text(), QStringLiteral("120"));
    f.Undo();
    QCOMPARE(f.Model.Design.Settings.MarginLeft, start);
    QCOMPARE(f.MarginLeft()->text(), QString::number(start));
    QVERIFY(!f.W().ActEditUndo->isEnabled());
    // The step buttons are a step each.
    f.Named<QToolButton>("ButtonMarginLeftInc")->click();
    f.Named<QToolButton>("ButtonMarginLeftInc")->click();
    f.Undo();
    QCOMPARE(f.Model.Design.Settings.MarginLeft, start + 1);
}

// A number refused after good ones on the way ends where it began: no step,
// the field marked until a good value comes.
void UndoTest::refusedTypingLeavesNoStep() {
    TUndoFixture f;
    QVERIFY(f.ShowActive());
    const std::int32_t start = f.Model.Design.Settings.MarginLeft;
    // 9999 is refused: the model keeps start, the field keeps the typed text, the tooltip is no
    // longer the plain hint, and no step is recorded.
    f.Type(f.MarginLeft(), QStringLiteral("9999"));
    QCOMPARE(f.Model.Design.Settings.MarginLeft, start);
    QCOMPARE(f.MarginLeft()->text(), QStringLiteral("9999"));
    QVERIFY(!f.MarginLeft()->toolTip().startsWith(QStringLiteral("Rand links")));
    QVERIFY(!f.W().ActEditUndo->isEnabled());
    f.Type(f.MarginLeft(), QStringLiteral("80"));
    // Typing a good value restores the plain tooltip and records one step named by it.
    QCOMPARE(f.MarginLeft()->toolTip(), QStringLiteral("Rand links"));
    QCOMPARE(f.W().ActEditUndo->text(), QStringLiteral("&Rückgängig: Rand links"));
}

// Undo back to the design last saved: closing asks nothing. Redo: it asks.
void UndoTest::undoToSavedAsksNothing() {
    TUndoFixture f;
    // Cancel keeps the window open if the question is asked, so the window's visibility shows
    // whether it was.
    f.Ui.YesNoCancelAnswer = TYesNoCancel::Cancel;
    QVERIFY(f.ShowActive());
    f.Named<QCheckBox>("CheckBoxMoon")->click();
    f.Undo();
    // Undoing the only change returns to the unchanged design, so closing asks nothing and the
    // window goes.
    f.W().close();
    QVERIFY(!f.W().isVisible());
    QCOMPARE(f.Questions(), 0);

    TUndoFixture g;
    g.Ui.YesNoCancelAnswer = TYesNoCancel::Cancel;
    QVERIFY(g.ShowActive());
    QTemporaryDir folder;
    g.Named<QCheckBox>("CheckBoxMoon")->click();
    // The queued path answers the save dialog.
    g.Files.Answers.push_back(folder.filePath(QStringLiteral("Mond.csc")).toStdString());
    g.W().ActFileSave->trigger();
    // Saving keeps the history: undo goes behind the save.
    QVERIFY(g.W().ActEditUndo->isEnabled());
    g.Undo();
    g.W().close();
    // Undo after saving moves away from the saved design: closing asks once, the Cancel answer
    // keeps the window open.
    QCOMPARE(g.Questions(), 1);
    QVERIFY(g.W().isVisible());
    // Redo returns to the saved design, so the next close asks nothing and the count stays 1.
    g.Keys(Qt::Key_Y, Qt::ControlModifier);
    g.W().close();
    QVERIFY(!g.W().isVisible());
    QCOMPARE(g.Questions(), 1);
}

void UndoTest::openingStartsANewHistory() {
    TUndoFixture f;
    QVERIFY(f.ShowActive());
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("Neu.csc")).toStdString();
    f.Files.Answers.push_back(path);
    f.W().ActFileSave->trigger();
    f.Named<QCheckBox>("CheckBoxMoon")->click();
    // Answering No lets the open go ahead without saving the moon change; the file then opened is
    // the one saved before.
    f.Ui.YesNoCancelAnswer = TYesNoCancel::No;
    f.Files.Answers.push_back(path);
    f.W().ActFileOpen->trigger();
    QCOMPARE(f.Questions(), 1);
    // After opening, undo and redo are both disabled and the undo label is bare, even though a
    // change was made before.
    QVERIFY(!f.W().ActEditUndo->isEnabled());
    QVERIFY(!f.W().ActEditRedo->isEnabled());
    QCOMPARE(f.W().ActEditUndo->text(), QStringLiteral("&Rückgängig"));
}

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
