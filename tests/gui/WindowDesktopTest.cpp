// The main window as a desktop program: keys that work wherever the focus is,
// the help, a scheme named on the command line, dropped files, the recently
// used schemes, the window's place between runs and its title.
#include "DroppedFiles.h"
#include "FakePrinterPort.h"
#include "FileCommands.h"
#include "FixedClock.h"
#include "FormLorvaneMain.h"
#include "HelpWindow.h"
#include "LorvaneModel.h"
#include "PrintCommands.h"
#include "RecentSchemes.h"
#include "RecordingUi.h"
#include "ScriptedFileDialogs.h"
#include "UserSettings.h"
#include "Version.h"
#include "WindowDocuments.h"
#include "WindowPlacement.h"
#include "WindowTools.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

namespace {
// A control that claims every key for itself before the window's shortcuts,
// as a date or line edit does with Ctrl+E under a desktop's key scheme.
class TGreedyEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent *event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        return QLineEdit::event(event);
    }
};

class TDesktopFixture {
public:
    TFakePrinterPort Printer;
    TFixedClock Clock{EncodeDate(2024, 5, 3) + 0.5};
    TRecordingUi Ui;
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames(), &Ui};
    TScriptedFileDialogs Dialogs;
    std::unique_ptr<TFormLorvaneMain> Window;

    explicit TDesktopFixture(const QStringList &arguments = {}) {
        Window = std::make_unique<TFormLorvaneMain>(Model, Ui, arguments);
        Window->SetFileDialogs(Dialogs);
        auto *greedy = new TGreedyEdit(ChildNamed(*Window, "PanelControls"));
        greedy->setObjectName(QStringLiteral("GreedyEdit"));
        greedy->setText(QStringLiteral("Text"));
    }

    bool ShowActive() { return ShowActiveAt(*Window, QSize(1280, 800)); }

    TWindowDocuments &Documents() { return Window->Documents(); }

    // The control gets the focus, its page in front, as the user clicks it.
    QWidget *Focus(const char *name) {
        QWidget *control = ChildNamed(*Window, name);
        ShowPageOf(ChildNamed<QTabWidget>(*Window, "PageControlSettings"), control);
        control->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        return QApplication::focusWidget();
    }

    // Drags path over the control and drops it; whether the window took it.
    // File managers send the file's name as text too.
    bool Drop(const QString &path, QWidget *control = nullptr) {
        QWidget *target = control ? control : Window.get();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        data.setText(path);
        const QPoint centre = target->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        // The drop is taken once the drag's loop is over.
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }

    void Save(const QString &path) {
        Dialogs.Answers.push_back(path.toStdString());
        Window->ActFileSave->trigger();
    }
};

QString TestData(const char *name) {
    return QStringLiteral(LORVANE_TEST_DATA "/") + QString::fromLatin1(name);
}

// Qt adds the application's display name to a title that does not end with it.
bool TitleShownAsItIs(const QWidget &window) {
    return window.windowTitle().endsWith(QGuiApplication::applicationDisplayName());
}
} // namespace

class WindowDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commandKeysFromEveryControl_data();
    void commandKeysFromEveryControl();
    void textEditingKeysStayWithText();
    void menuLettersWinOverLabels_data();
    void menuLettersWinOverLabels();
    void helpShowsUsingLorvane();
    void schemeOfArguments_data();
    void schemeOfArguments();
    void schemeFromCommandLine_data();
    void schemeFromCommandLine();
    void droppedFiles_data();
    void droppedFiles();
    void droppedSchemeAsksForUnsavedChanges();
    void recentSchemesKeptInUserSettings();
    void firstNormalGeometryFitsTheScreen_data();
    void firstNormalGeometryFitsTheScreen();
    void fittedGeometry_data();
    void fittedGeometry();
    void placementKeptBetweenRuns();
    void printDialogSaysWhereItPrints_data();
    void printDialogSaysWhereItPrints();

private:
    QTemporaryDir FConfig;
};

void WindowDesktopTest::initTestCase() {
    // Every QSettings of the run goes to a folder of the test's own.
    QVERIFY(FConfig.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FConfig.path()));
    QCOMPARE(UserSettingsFile(), FConfig.filePath(QStringLiteral("lorvane.conf")));
}

void WindowDesktopTest::commandKeysFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("command");

    // clang-format off
    QTest::newRow("Ctrl+E in the date picker") << "DateTimePicker" << QKeySequence("Ctrl+E") << "ActFileExport";
    QTest::newRow("Ctrl+E in a margin") << "EditMarginLeft" << QKeySequence("Ctrl+E") << "ActFileExport";
    QTest::newRow("Ctrl+O in the date picker") << "DateTimePicker" << QKeySequence("Ctrl+O") << "ActFileOpen";
    QTest::newRow("Ctrl+S in a margin") << "EditMarginLeft" << QKeySequence("Ctrl+S") << "ActFileSave";
    QTest::newRow("Ctrl+P in a field size") << "EditDateSize" << QKeySequence("Ctrl+P") << "ActFilePrint";
    QTest::newRow("Ctrl+Q in a margin") << "EditMarginTop" << QKeySequence("Ctrl+Q") << "ActFileExit";
    QTest::newRow("Alt+X in the date picker") << "DateTimePicker" << QKeySequence("Alt+X") << "ActFileExit";
    QTest::newRow("F1 in the date picker") << "DateTimePicker" << QKeySequence("F1") << "ActHelpContents";
    QTest::newRow("Ctrl+E on the page Monat/Woche") << "EditMonthSize" << QKeySequence("Ctrl+E") << "ActFileExport";
    QTest::newRow("Ctrl+E in a control claiming every key") << "GreedyEdit" << QKeySequence("Ctrl+E") << "ActFileExport";
    QTest::newRow("Ctrl+O in a control claiming every key") << "GreedyEdit" << QKeySequence("Ctrl+O") << "ActFileOpen";
    QTest::newRow("F1 in a control claiming every key") << "GreedyEdit" << QKeySequence("F1") << "ActHelpContents";
    // clang-format on
}

void WindowDesktopTest::commandKeysFromEveryControl() {
    QFETCH(QString, control);
    QFETCH(QKeySequence, key);
    QFETCH(QString, command);
    TDesktopFixture f;
    QVERIFY(f.ShowActive());
    QWidget *focus = f.Focus(control.toLatin1().constData());
    QVERIFY(focus);
    const QString textBefore = f.Window->findChild<QWidget *>(control)->property("text").toString();
    auto *action = f.Window->findChild<QAction *>(command);
    QVERIFY(action);
    // Only whether the key reaches the command: no dialog opens.
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(action, &QAction::triggered);

    QTest::keyClick(focus, key[0].key(), key[0].keyboardModifiers());
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(f.Window->findChild<QWidget *>(control)->property("text").toString(), textBefore);
}

// A window command on a text-editing key (Ctrl+A) does not take the key from a
// text control that selects with it. (Ctrl+Z and Ctrl+Y are the design's undo
// and redo in every control of the window; the undo tests cover them.)
void WindowDesktopTest::textEditingKeysStayWithText() {
    TDesktopFixture f;
    QVERIFY(f.ShowActive());
    auto *selectAll = new QAction(QStringLiteral("Alles"), f.Window.get());
    selectAll->setShortcut(QKeySequence::SelectAll);
    f.Window->addAction(selectAll);
    QSignalSpy triggered(selectAll, &QAction::triggered);
    QWidget *greedy = f.Focus("GreedyEdit");
    QTest::keyClick(greedy, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 0);
    // Where no control claims it, the window's command runs.
    QTest::keyClick(f.Focus("PaintBoxPreview"), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
}

void WindowDesktopTest::menuLettersWinOverLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("letter");
    QTest::addColumn<QString>("menu");

    // clang-format off
    QTest::newRow("Alt+A on Seite/Datum") << "EditMarginLeft" << Qt::Key_A << "MenuView";
    QTest::newRow("Alt+H on Seite/Datum") << "EditMarginLeft" << Qt::Key_H << "MenuHelp";
    QTest::newRow("Alt+K on Monat/Woche") << "EditMonthSize" << Qt::Key_K << "MenuCalendar";
    QTest::newRow("Alt+D in the date picker") << "DateTimePicker" << Qt::Key_D << "MenuFile";
    // clang-format on
}

void WindowDesktopTest::menuLettersWinOverLabels() {
    QFETCH(QString, control);
    QFETCH(Qt::Key, letter);
    QFETCH(QString, menu);
    TDesktopFixture f;
    QVERIFY(f.ShowActive());
    QWidget *focus = f.Focus(control.toLatin1().constData());
    const QByteArray settingsBefore = QByteArray::number(f.Model.Design.Settings.MaxHeight) +
                                      QByteArray::number(f.Model.Design.Settings.MonthCase);
    auto *opened = f.Window->findChild<QMenu *>(menu);
    QVERIFY(opened);

    QTest::keyClick(focus, letter, Qt::AltModifier);
    QTRY_VERIFY(opened->isVisible());
    QCOMPARE(f.Window->menuBar()->activeAction(), opened->menuAction());
    // No check box or label of the page took the letter.
    QCOMPARE(QByteArray::number(f.Model.Design.Settings.MaxHeight) +
                 QByteArray::number(f.Model.Design.Settings.MonthCase),
             settingsBefore);
    opened->close();
}

void WindowDesktopTest::helpShowsUsingLorvane() {
    TDesktopFixture f;
    QVERIFY(f.ShowActive());
    QTest::keyClick(f.Focus("EditMarginLeft"), Qt::Key_F1);
    THelpWindow *help = f.Documents().Help();
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    const QString text = help->Browser->toPlainText();
    // The section from its heading to the next one, as Markdown (no "**" left).
    QVERIFY(text.startsWith(QStringLiteral("Using Lorvane")));
    QVERIFY(text.contains(QStringLiteral("Ansicht → Steuerelementschrift")));
    QVERIFY(!text.contains(QStringLiteral("**")));
    QVERIFY(!text.contains(QStringLiteral("Lorvane reads and writes only files you choose")));
    // In the help menu, first.
    QCOMPARE(f.Window->findChild<QMenu *>("MenuHelp")->actions().value(0),
             f.Documents().ActHelpContents);
}

void WindowDesktopTest::schemeOfArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("scheme");
    const QString here = QDir::currentPath() + QLatin1Char('/');
    // clang-format off
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("switches only") << QStringList{"Tahoma", "SSerif"} << "";
    QTest::newRow("a relative scheme") << QStringList{"Familie.csc"} << here + "Familie.csc";
    QTest::newRow("beside a switch") << QStringList{"Serif", "/k/Plan.CSC"} << "/k/Plan.CSC";
    QTest::newRow("the last of two") << QStringList{"/k/a.csc", "/k/b.csc"} << "/k/b.csc";
    QTest::newRow("an option") << QStringList{"--x"} << "";
    QTest::newRow("a word that is no file") << QStringList{"Tahoma2"} << "";
    QTest::newRow("a file without the ending") << QStringList{TestData("Garten.cfg")} << TestData("Garten.cfg");
    // clang-format on
}

void WindowDesktopTest::schemeOfArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, scheme);
    QCOMPARE(SchemeOfArguments(arguments), scheme);
}

void WindowDesktopTest::schemeFromCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("box");

    const QString version = QStringLiteral("Lorvane " LORVANE_VERSION);
    // clang-format off
    QTest::newRow("a scheme") << QStringList{"Tahoma", TestData("Garten.csc")} << "Lorvane: Garten" << "";
    QTest::newRow("a missing scheme") << QStringList{"/nirgends/Weg.csc"} << version << "error:Fehler:";
    QTest::newRow("a damaged scheme") << QStringList{TestData("Kaputt.csc")} << version << "error:Fehler:";
    QTest::newRow("no scheme") << QStringList{"Serif"} << version << "";
    // clang-format on
}

void WindowDesktopTest::schemeFromCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(QString, box);
    TDesktopFixture f(arguments);
    // Nothing opens before the window is shown.
    QCOMPARE(f.Window->windowTitle(), QStringLiteral("Lorvane " LORVANE_VERSION));
    QVERIFY(f.ShowActive());
    QTest::qWait(50);

    QCOMPARE(f.Window->windowTitle(), title);
    QVERIFY(TitleShownAsItIs(*f.Window));
    if (box.isEmpty()) {
        QCOMPARE(f.Ui.Boxes.size(), std::size_t(0));
    } else {
        QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(f.Ui.BoxTexts()[0]).startsWith(box));
    }
    // The window goes on: another command works.
    QVERIFY(f.Window->isVisible());
    QTemporaryDir folder;
    f.Save(folder.filePath(QStringLiteral("Weiter.csc")));
    QCOMPARE(f.Documents().Recent().Paths().value(0),
             folder.filePath(QStringLiteral("Weiter.csc")));
}

void WindowDesktopTest::droppedFiles_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("ranges");
    QTest::addColumn<int>("holidays");
    QTest::addColumn<QString>("box");

    // clang-format off
    QTest::newRow("a scheme") << "" << TestData("Garten.csc") << true << 0 << 0 << "";
    QTest::newRow("a scheme on a margin") << "EditMarginLeft" << TestData("Garten.csc") << true << 0 << 0 << "";
    QTest::newRow("school holidays") << "" << TestData("import/Schulferien.ics") << true << 1 << 0 << "information:Information:";
    QTest::newRow("on the date picker") << "DateTimePicker" << TestData("import/Schulferien.ics") << true << 1 << 0 << "information:Information:";
    QTest::newRow("an address book") << "" << TestData("import/Thunderbird.vcf") << true << 0 << 1 << "information:Information:";
    QTest::newRow("a damaged calendar") << "" << TestData("import/Kaputt.ics") << true << 0 << 0 << "error:Fehler:";
    QTest::newRow("another kind") << "" << TestData("Feiertage.hsc") << false << 0 << 0 << "";
    // clang-format on
}

void WindowDesktopTest::droppedFiles() {
    QFETCH(QString, control);
    QFETCH(QString, file);
    QFETCH(bool, taken);
    QFETCH(int, ranges);
    QFETCH(int, holidays);
    QFETCH(QString, box);
    TDesktopFixture f;
    QVERIFY(f.ShowActive());
    f.Model.Design.Ranges.clear();
    const std::size_t holidaysBefore = f.Model.Design.Holidays.size();
    QWidget *target = control.isEmpty() ? nullptr : f.Window->findChild<QWidget *>(control);

    QCOMPARE(f.Drop(file, target), taken);
    if (target) // the file's name is no text for the control
        QVERIFY(!target->property("text").toString().contains(QFileInfo(file).baseName()));
    QCOMPARE(f.Model.Design.Ranges.empty(), ranges == 0);
    QCOMPARE(f.Model.Design.Holidays.size() > holidaysBefore, holidays > 0);
    if (box.isEmpty()) {
        QCOMPARE(f.Ui.Boxes.size(), std::size_t(0));
        return;
    }
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    const QString shown = QString::fromStdString(f.Ui.BoxTexts()[0]);
    QVERIFY2(shown.startsWith(box), qPrintable(shown));
    if (!taken || box.startsWith(QStringLiteral("error")))
        return;
    QVERIFY2(shown.contains(QStringLiteral("übernommen")), qPrintable(shown));
    // The same file once more adds nothing: it is all there already.
    const std::size_t rangesAfter = f.Model.Design.Ranges.size();
    const std::size_t holidaysAfter = f.Model.Design.Holidays.size();
    QVERIFY(f.Drop(file, target));
    QCOMPARE(f.Model.Design.Ranges.size(), rangesAfter);
    QCOMPARE(f.Model.Design.Holidays.size(), holidaysAfter);
    QVERIFY(f.Ui.Boxes.back().Text.find("übersprungen") != std::string::npos);
}

void WindowDesktopTest::droppedSchemeAsksForUnsavedChanges() {
    TDesktopFixture f;
    QVERIFY(f.ShowActive());
    f.Model.Design.Settings.DateSize += 10;
    f.Ui.YesNoCancelAnswer = TYesNoCancel::Cancel;
    QVERIFY(f.Drop(TestData("Garten.csc")));
    QCOMPARE(f.Ui.BoxTexts(),
             std::vector<std::string>{
                 "yesnocancel:Bestätigung:Die Änderungen am Kalenderschema speichern?"});
    QCOMPARE(f.Window->windowTitle(), QStringLiteral("Lorvane " LORVANE_VERSION));

    f.Ui.YesNoCancelAnswer = TYesNoCancel::No;
    QVERIFY(f.Drop(TestData("Garten.csc")));
    QCOMPARE(f.Window->windowTitle(), QStringLiteral("Lorvane: Garten"));
}

// Saved and opened schemes, newest first, five at most, in the user's
// settings for the next run.
void WindowDesktopTest::recentSchemesKeptInUserSettings() {
    QTemporaryDir folder;
    QStringList saved;
    {
        TDesktopFixture f;
        f.Documents().KeepInUserSettings();
        QMenu *recent = f.Window->findChild<QMenu *>("MenuFileRecent");
        QVERIFY(recent);
        QVERIFY(!recent->isEnabled());
        for (int i = 1; i <= 6; ++i) {
            saved.prepend(folder.filePath(QStringLiteral("Plan%1.csc").arg(i)));
            f.Save(saved.front());
        }
        f.Save(saved[3]); // Plan3 again: to the front, once
        saved.move(3, 0);
        saved.removeLast();
        QCOMPARE(f.Documents().Recent().Paths(), saved);
        QVERIFY(recent->isEnabled());
        QCOMPARE(recent->actions().size(), 5);
        QCOMPARE(recent->actions()[0]->text(), QStringLiteral("&1 Plan3.csc"));
        QCOMPARE(recent->actions()[4]->text(), QStringLiteral("&5 Plan2.csc"));
        // Right below "Speichern unter...".
        const QList<QAction *> file = f.Window->findChild<QMenu *>("MenuFile")->actions();
        QCOMPARE(file.indexOf(recent->menuAction()), file.indexOf(f.Window->ActFileSaveAs) + 1);
    }
    QVERIFY(QSettings(UserSettingsFile(), QSettings::IniFormat).contains("RecentSchemes"));

    TDesktopFixture next;
    next.Documents().KeepInUserSettings();
    QCOMPARE(next.Documents().Recent().Paths(), saved);
    // Choosing an entry opens it; an opened scheme comes first.
    const QString config =
        QString(saved[2]).replace(QStringLiteral(".csc"), QStringLiteral(".cfg"));
    QVERIFY(QFile::remove(saved[2]) && QFile::remove(config));
    QVERIFY(QFile::copy(TestData("Garten.csc"), saved[2]));
    QVERIFY(QFile::copy(TestData("Garten.cfg"), config));
    next.Window->findChild<QMenu *>("MenuFileRecent")->actions()[2]->trigger();
    QCOMPARE(next.Window->windowTitle(), QStringLiteral("Lorvane: Plan5"));
    QCOMPARE(next.Documents().Recent().Paths().value(0), saved[2]);
    QFile::remove(UserSettingsFile());
}

void WindowDesktopTest::firstNormalGeometryFitsTheScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::newRow("1366 x 768, panel below") << QRect(0, 0, 1366, 728);
    QTest::newRow("1366 x 768, panel above") << QRect(0, 40, 1366, 728);
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1050);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024);
}

// Room for the window's frame on every side, so that the window taken out of
// "maximised" keeps its title bar and its bottom on the screen; and the
// window takes that size.
void WindowDesktopTest::firstNormalGeometryFitsTheScreen() {
    QFETCH(QRect, available);
    const QRect normal = FirstNormalGeometry(available);
    QVERIFY(available.contains(normal));
    QVERIFY(normal.top() - available.top() >= 30);
    QVERIFY(available.bottom() - normal.bottom() >= 30);
    QVERIFY(normal.left() - available.left() >= 30);
    TDesktopFixture f;
    f.Window->setGeometry(normal);
    QCOMPARE(f.Window->geometry(), normal);
}

void WindowDesktopTest::fittedGeometry_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("fitted");
    // A 1366 x 768 screen with a panel of 40 below: (0,0) to (1365,727).
    // clang-format off
    QTest::newRow("fits") << QRect(100, 100, 800, 500) << QRect(100, 100, 800, 500);
    QTest::newRow("the whole screen's size") << QRect(0, 0, 1366, 728) << QRect(8, 32, 1350, 688);
    QTest::newRow("from a larger screen") << QRect(200, 150, 1900, 1000) << QRect(8, 32, 1350, 688);
    QTest::newRow("bottom under the panel") << QRect(300, 400, 800, 500) << QRect(300, 220, 800, 500);
    QTest::newRow("title bar above the screen") << QRect(50, 0, 800, 500) << QRect(50, 32, 800, 500);
    QTest::newRow("on a screen that is gone") << QRect(2000, 100, 800, 500) << QRect(558, 100, 800, 500);
    // clang-format on
}

void WindowDesktopTest::fittedGeometry() {
    QFETCH(QRect, wanted);
    QFETCH(QRect, fitted);
    QCOMPARE(FittedGeometry(wanted, QRect(0, 0, 1366, 728)), fitted);
}

void WindowDesktopTest::placementKeptBetweenRuns() {
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("place.conf")), QSettings::IniFormat);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        // The first run: maximised over the first normal size.
        TDesktopFixture f;
        QVERIFY(RestoreWindowPlacement(*f.Window, settings, available));
        QCOMPARE(f.Window->geometry(), FirstNormalGeometry(available));
        QVERIFY(f.ShowActive());
        f.Window->setGeometry(QRect(available.topLeft() + QPoint(20, 40), QSize(700, 500)));
        QCoreApplication::processEvents();
        SaveWindowPlacement(*f.Window, settings);
    }
    {
        TDesktopFixture f;
        QVERIFY(!RestoreWindowPlacement(*f.Window, settings, available));
        QCOMPARE(f.Window->size(), QSize(700, 500));
        f.Window->showMaximized();
        QTRY_VERIFY(f.Window->isMaximized());
        SaveWindowPlacement(*f.Window, settings);
    }
    {
        TDesktopFixture f;
        QVERIFY(RestoreWindowPlacement(*f.Window, settings, available));
        QCOMPARE(f.Window->size(), QSize(700, 500));
        // Last placed on a larger screen.
        QVERIFY(f.ShowActive());
        f.Window->showNormal();
        f.Window->setGeometry(QRect(available.topLeft(), available.size() * 2));
        QCoreApplication::processEvents();
        SaveWindowPlacement(*f.Window, settings);
    }
    TDesktopFixture f;
    QVERIFY(!RestoreWindowPlacement(*f.Window, settings, available));
    QCOMPARE(f.Window->geometry(), FittedGeometry(f.Window->geometry(), available));
    QVERIFY(available.contains(f.Window->geometry()));
}

void WindowDesktopTest::printDialogSaysWhereItPrints_data() {
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<QString>("text");
    QTest::newRow("portrait") << true << "Drucker: Fake\nPapier: A4 (210 × 297 mm), Hochformat";
    QTest::newRow("landscape") << false << "Drucker: Fake\nPapier: A4 (210 × 297 mm), Querformat";
}

void WindowDesktopTest::printDialogSaysWhereItPrints() {
    QFETCH(bool, portrait);
    QFETCH(QString, text);
    TDesktopFixture f;
    QVERIFY(f.ShowActive());
    f.Window->SetOrientation(portrait);
    QString shown;
    f.Window->PrintCommands().ExecDialog = [&shown](QDialog &dialog) {
        return RunScripted(dialog, [&shown](QDialog &shownDialog) {
            const auto *label = shownDialog.findChild<QLabel *>(QStringLiteral("LabelPrinter"));
            shown = label && label->isVisible() ? label->text() : QStringLiteral("(none)");
        });
    };
    f.Window->ActFilePrint->trigger();
    QCOMPARE(shown, text);
}

QTEST_MAIN(WindowDesktopTest)
#include "WindowDesktopTest.moc"
