// Opening and saving calendar schemes through the window's commands.
#include "CalendarSchemeIo.h"
#include "FileMessages.h"
#include "FileTestTools.h"
#include "PaintBoxPreview.h"
#include "PanelFixture.h"
#include "SchemeReferences.h"
#include "ScriptedFileDialogs.h"
#include "Version.h"

#include <QAction>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {
struct TFileFixture : TPanelFixture {
    TScriptedFileDialogs Dialogs;
    QTemporaryDir Folder;

    TFileFixture() { Window->SetFileDialogs(Dialogs); }

    std::string Path(const QString &name) const { return Folder.filePath(name).toStdString(); }

    void Type(TNumericKind kind, const QString &text) {
        Edit(kind)->setText(text);
        QCoreApplication::processEvents();
    }

    void Open(std::optional<std::string> path) {
        Dialogs.Answers.push_back(std::move(path));
        Window->ActFileOpen->trigger();
    }

    void Save(const std::string &path) {
        Dialogs.Answers.push_back(path);
        Window->ActFileSave->trigger();
    }
};
} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void saveThenOpenGivesTheDesignBack();
    void damagedSchemeChangesNothing();
    void cancelChangesNothing();
    void configurationSetsOrientationAndControlFont();
    void missingConfigurationAsksForOne();
    void openingNotesAreShown_data();
    void openingNotesAreShown();
};

void FileCommandsTest::saveThenOpenGivesTheDesignBack() {
    TFileFixture f;
    f.Type(TNumericKind::DateSize, "120");
    f.Find<QCheckBox>("CheckBoxMonthLower")->click();
    f.Find<QCheckBox>("CheckBoxYearVisible")->click();
    QCOMPARE(f.S().MonthCase, CaseLower);
    const std::string path = f.Path("Familie.2006.csc");
    f.Save(path);
    QVERIFY(QFile::exists(QString::fromStdString(path)));
    QVERIFY(QFile::exists(f.Folder.filePath("Familie.2006.cfg")));
    QCOMPARE(f.Dialogs.Requests.back().DefaultExtension, std::string("csc"));
    QCOMPARE(f.Dialogs.Requests.back().Filter, std::string("Kalenderschema (*.csc)|*.csc"));
    QCOMPARE(f.Window->windowTitle(),
             QString("Lorvane " LORVANE_VERSION)); // saving keeps the title

    f.Type(TNumericKind::DateSize, "90");
    // Upper case on screen, lower case in the file: the boxes must not undo each other.
    f.Find<QCheckBox>("CheckBoxMonthUpper")->click();
    f.Find<QCheckBox>("CheckBoxYearVisible")->click();
    f.Open(path); // the changes since the save are given up
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(f.Ui.Boxes[0].Kind, std::string("yesnocancel"));
    QCOMPARE(f.S().DateSize, 120);
    QCOMPARE(f.Edit(TNumericKind::DateSize)->text(), QString("120"));
    QCOMPARE(f.S().MonthCase, CaseLower);
    QVERIFY(f.Find<QCheckBox>("CheckBoxMonthLower")->isChecked());
    QVERIFY(!f.Find<QCheckBox>("CheckBoxMonthUpper")->isChecked());
    QVERIFY(!f.S().YearVisible);
    QVERIFY(!f.Find<QCheckBox>("CheckBoxYearVisible")->isChecked());
    QCOMPARE(f.Window->windowTitle(), QString("Lorvane: Familie"));
    QCOMPARE(f.Dialogs.Requests.back().InitialFileName, path);
}

void FileCommandsTest::damagedSchemeChangesNothing() {
    TFileFixture f;
    f.Type(TNumericKind::DateSize, "150");
    const std::vector<std::string> holidays = HolidayTableLines(f.Model.Design.Holidays);
    f.Open(std::string(LORVANE_TEST_DATA) + "/Kaputt.csc");
    QVERIFY(!f.Ui.Boxes.empty());
    QVERIFY(f.Ui.Boxes.back().Text.find("'25x'") != std::string::npos);
    QCOMPARE(f.Ui.Boxes.back().Caption, std::string("Fehler"));
    QCOMPARE(f.S().DateSize, 150);
    QCOMPARE(f.Edit(TNumericKind::DateSize)->text(), QString("150"));
    QCOMPARE(HolidayTableLines(f.Model.Design.Holidays), holidays);
    QCOMPARE(f.Window->windowTitle(), QString("Lorvane " LORVANE_VERSION));
}

void FileCommandsTest::cancelChangesNothing() {
    TFileFixture f;
    f.Type(TNumericKind::DateSize, "150");
    f.Open(std::nullopt);               // after "Nein" to saving the changes
    f.Window->ActFileSaveAs->trigger(); // no answer left: cancelled
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(f.Ui.Boxes[0].Kind, std::string("yesnocancel"));
    QCOMPARE(f.S().DateSize, 150);
    QVERIFY(f.Model.Design.Files.CalendarScheme.empty());
}

void FileCommandsTest::configurationSetsOrientationAndControlFont() {
    TFileFixture f;
    QVERIFY(f.ShowActive());
    const std::string path = f.Path("Quer.csc");
    f.Save(path);
    // Another control font and landscape in the configuration file.
    QFile config(f.Folder.filePath("Quer.cfg"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("Lorvane 1.2.1 Konfigurationen\r\nFile=x\r\nFont=2\r\nOrientation=1\r\n");
    config.close();
    const QSize portraitPreview =
        ChildNamed<TPaintBoxPreview>(*f.Window, "PaintBoxPreview")->size();
    f.Open(path);
    QVERIFY(f.Ui.Boxes.empty());
    QVERIFY(!f.Model.Design.IsPortrait());
    QVERIFY(ChildNamed<QRadioButton>(*f.Window, "RadioButtonLandscape")->isChecked());
    QVERIFY(ChildNamed<TPaintBoxPreview>(*f.Window, "PaintBoxPreview")->width() >
            portraitPreview.width());
    QCOMPARE(f.Window->font().family(), QString("Tahoma"));
    QVERIFY(f.Window->ActViewFontTahoma->isChecked());
}

void FileCommandsTest::missingConfigurationAsksForOne() {
    TFileFixture f;
    const std::string path = f.Path("Ohne.csc");
    f.Save(path);
    QVERIFY(QFile::remove(f.Folder.filePath("Ohne.cfg")));
    f.Type(TNumericKind::DateSize, "99");
    f.Open(path); // "Nein" to saving; the dialog for the configuration file is cancelled
    QVERIFY(f.Ui.Boxes.size() >= 2);
    QCOMPARE(f.Ui.Boxes[0].Kind, std::string("yesnocancel"));
    QVERIFY(f.Ui.Boxes[1].Text.rfind("Die Konfigurationsdatei\r\n", 0) == 0);
    QCOMPARE(f.Dialogs.Requests.back().DefaultExtension, std::string("cfg"));
    QCOMPARE(f.Dialogs.Requests.back().Filter, std::string("Konfigurationen (*.cfg)|*.cfg"));
    QCOMPARE(f.S().DateSize, 99);
}

void FileCommandsTest::openingNotesAreShown_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("design for larger paper") << "FuerA3.csc";
    QTest::newRow("reference found beside the scheme") << "Garten.csc";
}

// What opening noted on the way is shown as information, and the scheme is open.
void FileCommandsTest::openingNotesAreShown() {
    QFETCH(QString, fixture);
    TFileFixture f;
    const QString data = QStringLiteral(LORVANE_TEST_DATA);
    const QString config = QString(fixture).replace(".csc", ".cfg");
    for (const QString &name : {config, QString("Monate5.ysc"), QString("Feiertage.hsc")})
        QVERIFY(QFile::copy(data + "/" + name, f.Folder.filePath(name)));
    QByteArray scheme = FileBytes(data + "/" + fixture);
    // Written on another computer: its holiday scheme is found by name beside it.
    const std::string foreign = "C:\\Kalender\\Feiertage.hsc";
    if (fixture == "Garten.csc")
        scheme.replace("Holidays=Feiertage.hsc", QByteArray::fromStdString("Holidays=" + foreign));
    const std::string path = f.Path(fixture);
    QVERIFY(PutBytes(QString::fromStdString(path), scheme));

    f.Open(path);
    const std::string note = fixture == "Garten.csc"
                                 ? FoundByNameMessage(foreign, f.Path("Feiertage.hsc"))
                                 : FillMessage(DesignFittedMessage, path);
    QCOMPARE(f.Ui.BoxTexts(), std::vector<std::string>{"information:Information:" + note});
    QCOMPARE(f.Window->windowTitle(), "Lorvane: " + QString(fixture).remove(".csc"));
    QCOMPARE(f.Edit(TNumericKind::MarginLeft)->text(), QString::number(f.S().MarginLeft));
}

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
