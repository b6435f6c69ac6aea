// The guard every handler runs in: a failure ends the handler with an error
// box and nothing crosses the event loop; the connection hands the signal's
// arguments on and ends with the object whose handler it runs.
#include "CommandGuard.h"
#include "RecordingUi.h"

#include <QCheckBox>
#include <QTest>

#include <memory>
#include <stdexcept>

class CommandGuardTest : public QObject {
    Q_OBJECT
private slots:
    void argumentsPassedOrLeftOut();
    void failureEndsInAnErrorBox();
    void connectionEndsWithItsContext();
};

void CommandGuardTest::argumentsPassedOrLeftOut() {
    TRecordingUi ui;
    QCheckBox box;
    QObject context;
    QList<bool> states;
    int calls = 0;
    ConnectGuarded(&box, &QCheckBox::toggled, &context, ui,
                   [&states](bool checked) { states << checked; });
    ConnectGuarded(&box, &QCheckBox::toggled, &context, ui, [&calls] { ++calls; });
    box.setChecked(true);
    box.setChecked(false);
    QCOMPARE(states, (QList<bool>{true, false}));
    QCOMPARE(calls, 2);
    QVERIFY(ui.Boxes.empty());
}

void CommandGuardTest::failureEndsInAnErrorBox() {
    TRecordingUi ui;
    QCheckBox box;
    int after = 0;
    ConnectGuarded(&box, &QCheckBox::toggled, &box, ui,
                   [] { throw std::runtime_error("'1x' ist kein gültiger ganzzahliger Wert."); });
    ConnectGuarded(&box, &QCheckBox::toggled, &box, ui, [] { throw 42; });
    ConnectGuarded(&box, &QCheckBox::toggled, &box, ui, [&after] { ++after; });
    box.click();
    QCOMPARE(ui.BoxTexts(),
             (std::vector<std::string>{"error:Fehler:'1x' ist kein gültiger ganzzahliger Wert.",
                                       "error:Fehler:Unbekannter Fehler"}));
    QCOMPARE(after, 1); // the other handlers still run
}

void CommandGuardTest::connectionEndsWithItsContext() {
    TRecordingUi ui;
    QCheckBox box;
    int calls = 0;
    auto context = std::make_unique<QObject>();
    ConnectGuarded(&box, &QCheckBox::toggled, context.get(), ui, [&calls] { ++calls; });
    box.click();
    context.reset();
    box.click();
    QCOMPARE(calls, 1);
}

QTEST_MAIN(CommandGuardTest)
#include "CommandGuardTest.moc"
