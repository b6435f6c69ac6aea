// The history of the design's changes: recording, undo and redo, typing that
// merges into one step, a new history, and the saved state undo brings back.
#include "DesignHistory.h"
#include "DesignStep.h"
#include "FakePrinterPort.h"
#include "FixedClock.h"
#include "LorvaneModel.h"
#include "SavedState.h"

#include <QTest>

namespace {
// The design whose left margin is value: enough to tell the steps apart.
TDesign DesignWith(int value) {
    TDesign design;
    design.Settings.MarginLeft = value;
    return design;
}

// Runs a script on a history that starts on a margin of 0:
//   "30 Rand"       a change to 30 named "Rand"
//   "31 Rand links" the same with the merge key "links"
//   "<" undo, ">" redo, "|" end merging, "new" a new history.
// Returns the margin the design ends on.
int Run(TDesignHistory &history, const QStringList &script) {
    int value = 0;
    for (const QString &command : script) {
        if (command == QLatin1String("<"))
            value = history.Undo(DesignWith(value)).Settings.MarginLeft;
        else if (command == QLatin1String(">"))
            value = history.Redo(DesignWith(value)).Settings.MarginLeft;
        else if (command == QLatin1String("|"))
            history.EndMerge();
        else if (command == QLatin1String("new"))
            history.Clear();
        else {
            const QStringList parts = command.split(QLatin1Char(' '));
            const int next = parts[0].toInt();
            history.Record(DesignWith(value), DesignWith(next), parts.value(1).toStdString(),
                           parts.value(2).toStdString());
            value = next;
        }
    }
    return value;
}

// How many steps undo can take, the history left as it was.
int UndoDepth(TDesignHistory history) {
    int depth = 0;
    for (TDesign design; history.CanUndo(); ++depth)
        design = history.Undo(design);
    return depth;
}
} // namespace

class DesignHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void oldStepsAreDropped();
    void undoToTheSavedDesignLeavesNothingUnsaved();
    void modelKeepsTheSchemeFileAndTurnsThePage();
};

void DesignHistoryTest::steps_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("undoLabel");
    QTest::addColumn<QString>("redoLabel");
    QTest::addColumn<int>("undoDepth");

    // clang-format off
    QTest::newRow("nothing") << QStringList{} << 0 << "" << "" << 0;
    QTest::newRow("no change is no step") << QStringList{"0 Rand"} << 0 << "" << "" << 0;
    QTest::newRow("two steps") << QStringList{"30 Rand", "1 Mond"} << 1 << "Mond" << "" << 2;
    QTest::newRow("undo") << QStringList{"30 Rand", "1 Mond", "<"} << 30 << "Rand" << "Mond" << 1;
    QTest::newRow("undo all") << QStringList{"30 Rand", "1 Mond", "<", "<"} << 0 << "" << "Rand" << 0;
    QTest::newRow("redo") << QStringList{"30 Rand", "1 Mond", "<", "<", ">"} << 30 << "Rand" << "Mond" << 1;
    QTest::newRow("redo all") << QStringList{"30 Rand", "1 Mond", "<", "<", ">", ">"} << 1 << "Mond" << "" << 2;
    QTest::newRow("a change drops the redo") << QStringList{"30 Rand", "1 Mond", "<", "7 Datum"} << 7 << "Datum" << "" << 2;
    QTest::newRow("typing merges") << QStringList{"9 links links", "99 links links", "999 links links"} << 999 << "links" << "" << 1;
    QTest::newRow("merged step undone whole") << QStringList{"9 links links", "99 links links", "<"} << 0 << "" << "links" << 0;
    QTest::newRow("typing back to its start") << QStringList{"9 links links", "99 links links", "0 links links"} << 0 << "" << "" << 0;
    QTest::newRow("refused after good ones") << QStringList{"5 Rand", "9 links links", "99 links links", "5 links links"} << 5 << "Rand" << "" << 1;
    QTest::newRow("field left ends the merge") << QStringList{"9 links links", "|", "99 links links"} << 99 << "links" << "" << 2;
    QTest::newRow("another field") << QStringList{"9 links links", "8 rechts rechts"} << 8 << "rechts" << "" << 2;
    QTest::newRow("a switch between") << QStringList{"9 links links", "4 Rahmen", "99 links links"} << 99 << "links" << "" << 3;
    QTest::newRow("undo ends the merge below") << QStringList{"9 links links", "4 Rahmen", "<", "99 links links"} << 99 << "links" << "" << 2;
    QTest::newRow("redo merges nothing") << QStringList{"9 links links", "<", ">", "99 links links"} << 99 << "links" << "" << 2;
    QTest::newRow("new history") << QStringList{"30 Rand", "1 Mond", "<", "new"} << 30 << "" << "" << 0;
    // clang-format on
}

void DesignHistoryTest::steps() {
    QFETCH(QStringList, script);
    QFETCH(int, value);
    QFETCH(QString, undoLabel);
    QFETCH(QString, redoLabel);
    QFETCH(int, undoDepth);

    TDesignHistory history;
    QCOMPARE(Run(history, script), value);
    QCOMPARE(QString::fromStdString(history.UndoLabel()), undoLabel);
    QCOMPARE(QString::fromStdString(history.RedoLabel()), redoLabel);
    QCOMPARE(history.CanRedo(), !redoLabel.isEmpty());
    QCOMPARE(UndoDepth(history), undoDepth);
}

void DesignHistoryTest::oldStepsAreDropped() {
    TDesignHistory history;
    QStringList script;
    for (std::size_t i = 1; i <= TDesignHistory::MaxSteps + 5; ++i)
        script << QStringLiteral("%1 Rand").arg(i);
    Run(history, script);
    QCOMPARE(UndoDepth(history), static_cast<int>(TDesignHistory::MaxSteps));
    TDesign design = DesignWith(static_cast<int>(TDesignHistory::MaxSteps) + 5);
    while (history.CanUndo())
        design = history.Undo(design);
    QCOMPARE(design.Settings.MarginLeft, 5);
}

// Steps recorded through the model: undoing back to the design last saved
// leaves nothing unsaved, redoing makes it unsaved again.
void DesignHistoryTest::undoToTheSavedDesignLeavesNothingUnsaved() {
    TFakePrinterPort printer;
    TFixedClock clock{EncodeDate(2024, 3, 10) + 0.5};
    TLorvaneModel model{printer, clock, GermanLocaleNames()};
    model.Create();
    int told = 0;
    model.OnHistoryChanged = [&told] { ++told; };
    TSavedState saved;
    saved.MarkSaved(model.Design);
    {
        const TDesignStep step(model, "Mondphasen");
        model.Design.Settings.ShowMoon = !model.Design.Settings.ShowMoon;
    }
    {
        const TDesignStep step(model, "Feiertage");
        model.Design.Holidays.pop_back();
    }
    { const TDesignStep unchanged(model, "Info"); }
    QCOMPARE(model.History.UndoLabel(), std::string("Feiertage"));
    QVERIFY(saved.HasUnsavedChanges(model.Design));
    QVERIFY(model.Undo());
    QVERIFY(model.Undo());
    QVERIFY(!model.Undo());
    QVERIFY(!saved.HasUnsavedChanges(model.Design));
    QVERIFY(model.Redo());
    QVERIFY(saved.HasUnsavedChanges(model.Design));
    QCOMPARE(told, 6); // three records (one of them empty), two undos, one redo
}

// Undo goes back in the design, not in where it is saved; a step that turned
// the page turns the printer's page back too.
void DesignHistoryTest::modelKeepsTheSchemeFileAndTurnsThePage() {
    TFakePrinterPort printer;
    TFixedClock clock{EncodeDate(2024, 3, 10) + 0.5};
    TLorvaneModel model{printer, clock, GermanLocaleNames()};
    model.Create();
    model.ApplyOrientation();
    const std::int32_t portraitWidth = model.Page().Metrics().PaperWidth;
    {
        const TDesignStep step(model, "Querformat");
        model.SetOrientation(false);
    }
    QVERIFY(model.Page().Metrics().PaperWidth != portraitWidth);
    model.Design.Files.CalendarScheme = "/tmp/Verein.csc"; // saved meanwhile
    QVERIFY(model.Undo());
    QVERIFY(model.Design.IsPortrait());
    QCOMPARE(model.Page().Metrics().PaperWidth, portraitWidth);
    QCOMPARE(model.Design.Files.CalendarScheme, std::string("/tmp/Verein.csc"));
    QVERIFY(model.Redo());
    QVERIFY(!model.Design.IsPortrait());
    QVERIFY(model.Page().Metrics().PaperWidth != portraitWidth);
}

QTEST_GUILESS_MAIN(DesignHistoryTest)
#include "DesignHistoryTest.moc"
