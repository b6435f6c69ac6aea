// Closing the window or opening another scheme with unsaved changes asks
// first; the answers are scripted.
#include "PanelFixture.h"
#include "ScriptedFileDialogs.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(TYesNoCancel)

namespace {
const std::string Question = "Die Änderungen am Kalenderschema speichern?";

struct TUnsavedFixture : TPanelFixture {
    TScriptedFileDialogs Dialogs;
    QTemporaryDir Folder;

    TUnsavedFixture() { Window->SetFileDialogs(Dialogs); }

    std::string Path(const QString &name) const { return Folder.filePath(name).toStdString(); }

    void Type(TNumericKind kind, const QString &text) {
        Edit(kind)->setText(text);
        QCoreApplication::processEvents();
    }

    int Questions() const {
        int count = 0;
        for (const auto &box : Ui.Boxes)
            if (box.Kind == "yesnocancel") {
                ++count;
                if (box.Text != Question || box.Caption != "Bestätigung")
                    return -1;
            }
        return count;
    }
};

// The save dialog's answers for "Ja": a file, a cancelled dialog, a folder that
// does not exist.
enum TSaveAnswer { SaveNone, SaveFile, SaveCancelled, SaveFails };
} // namespace

Q_DECLARE_METATYPE(TSaveAnswer)

class UnsavedChangesTest : public QObject {
    Q_OBJECT
private slots:
    void nothingChangedClosesQuietly();
    void closing_data();
    void closing();
    void opening_data();
    void opening();
};

void UnsavedChangesTest::nothingChangedClosesQuietly() {
    // As started, also on another month and year: the holiday dates move along.
    TUnsavedFixture started;
    started.Ui.YesNoCancelAnswer = TYesNoCancel::Cancel;
    QVERIFY(started.ShowActive());
    started.Window->SetPickerDate(EncodeDate(2031, 11, 5));
    started.Window->DateChanged();
    started.Window->ActFileExit->trigger();
    QVERIFY(!started.Window->isVisible());
    QVERIFY(started.Ui.Boxes.empty());

    // Changed and saved.
    TUnsavedFixture saved;
    saved.Ui.YesNoCancelAnswer = TYesNoCancel::Cancel;
    QVERIFY(saved.ShowActive());
    saved.Type(TNumericKind::DateSize, "120");
    saved.Dialogs.Answers.push_back(saved.Path("Gespeichert.csc"));
    saved.Window->ActFileSave->trigger();
    saved.Window->close();
    QVERIFY(!saved.Window->isVisible());
    QVERIFY(saved.Ui.Boxes.empty());
}

void UnsavedChangesTest::closing_data() {
    QTest::addColumn<TYesNoCancel>("answer");
    QTest::addColumn<TSaveAnswer>("save");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Ja") << TYesNoCancel::Yes << SaveFile << true << true;
    QTest::newRow("Ja, Speichern abgebrochen")
        << TYesNoCancel::Yes << SaveCancelled << false << false;
    QTest::newRow("Ja, Speichern misslingt") << TYesNoCancel::Yes << SaveFails << false << false;
    QTest::newRow("Nein") << TYesNoCancel::No << SaveNone << true << false;
    QTest::newRow("Abbrechen") << TYesNoCancel::Cancel << SaveNone << false << false;
}

void UnsavedChangesTest::closing() {
    QFETCH(TYesNoCancel, answer);
    QFETCH(TSaveAnswer, save);
    QFETCH(bool, closed);
    QFETCH(bool, saved);

    TUnsavedFixture f;
    QVERIFY(f.ShowActive());
    const std::string path = f.Path("Neu.csc");
    f.Find<QCheckBox>("CheckBoxMonthLower")->click();
    f.Ui.YesNoCancelAnswer = answer;
    if (save == SaveFile)
        f.Dialogs.Answers.push_back(path);
    else if (save == SaveFails)
        f.Dialogs.Answers.push_back(f.Path("fehlt/Neu.csc"));

    f.Window->close();
    QCOMPARE(f.Questions(), 1);
    QCOMPARE(!f.Window->isVisible(), closed);
    QCOMPARE(f.Window->Closing, closed);
    QCOMPARE(QFile::exists(QString::fromStdString(path)), saved);
    QCOMPARE(f.Dialogs.Requests.size(), std::size_t(save == SaveNone ? 0 : 1));
    if (save == SaveFails)
        QCOMPARE(f.Ui.Boxes.back().Kind, std::string("error"));

    // Kept open: the same question comes again with "&Beenden".
    if (!closed) {
        f.Ui.YesNoCancelAnswer = TYesNoCancel::No;
        f.Window->ActFileExit->trigger();
        QCOMPARE(f.Questions(), 2);
        QVERIFY(!f.Window->isVisible());
    }
}

void UnsavedChangesTest::opening_data() {
    QTest::addColumn<TYesNoCancel>("answer");
    QTest::addColumn<TSaveAnswer>("save");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Ja") << TYesNoCancel::Yes << SaveFile << true << true;
    QTest::newRow("Ja, Speichern abgebrochen")
        << TYesNoCancel::Yes << SaveCancelled << false << false;
    QTest::newRow("Nein") << TYesNoCancel::No << SaveNone << true << false;
    QTest::newRow("Abbrechen") << TYesNoCancel::Cancel << SaveNone << false << false;
}

void UnsavedChangesTest::opening() {
    QFETCH(TYesNoCancel, answer);
    QFETCH(TSaveAnswer, save);
    QFETCH(bool, opened);
    QFETCH(bool, saved);

    TUnsavedFixture f;
    QVERIFY(f.ShowActive());
    const std::string other = f.Path("Anders.csc");
    f.Type(TNumericKind::DateSize, "120");
    f.Dialogs.Answers.push_back(other);
    f.Window->ActFileSave->trigger();

    // Unsaved: a month name and the date size.
    f.Model.Design.MonthNames[5] = "Brachet";
    f.Type(TNumericKind::DateSize, "90");
    const std::string mine = f.Path("Meins.csc");
    f.Ui.YesNoCancelAnswer = answer;
    if (save == SaveFile)
        f.Dialogs.Answers.push_back(mine);
    else if (save == SaveCancelled)
        f.Dialogs.Answers.push_back(std::nullopt);
    f.Dialogs.Answers.push_back(other); // the scheme to open
    const std::size_t requests = f.Dialogs.Requests.size();
    f.Window->ActFileOpen->trigger();

    QCOMPARE(f.Questions(), 1);
    QCOMPARE(f.S().DateSize, opened ? 120 : 90);
    QCOMPARE(f.Edit(TNumericKind::DateSize)->text(), opened ? QString("120") : QString("90"));
    QCOMPARE(QFile::exists(QString::fromStdString(mine)), saved);
    // No open dialog after "Abbrechen" or a cancelled save.
    QCOMPARE(f.Dialogs.Requests.size() - requests,
             std::size_t((save == SaveNone ? 0 : 1) + (opened ? 1 : 0)));

    // Opened is saved: closing now asks nothing; kept, the changes still count.
    f.Ui.YesNoCancelAnswer = TYesNoCancel::No;
    f.Window->close();
    QCOMPARE(f.Questions(), opened ? 1 : 2);
    QVERIFY(!f.Window->isVisible());
}

QTEST_MAIN(UnsavedChangesTest)
#include "UnsavedChangesTest.moc"
