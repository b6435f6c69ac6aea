// The main window offscreen: start-up, menus and hints, control font, the
// date picker, orientation, view switches, preview arrangement and resizing.
#include "FormLorvaneMain.h"
#include "ApplicationWindows.h"
#include "DateTimePicker.h"
#include "DialogEdit.h"
#include "DialogRanges.h"
#include "FixedClock.h"
#include "Hints.h"
#include "HolidayRec.h"
#include "LorvaneModel.h"
#include "PaintBoxPreview.h"
#include "PreviewZoom.h"
#include "QtPrinterPort.h"
#include "RecordingUi.h"
#include "ScriptedFileDialogs.h"
#include "Version.h"
#include "WindowTools.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

namespace {
// Fixture shared by every test: a fixed clock, a recording UI and a Qt printer port feed the
// model, and the window is built on top of them. Members are built in declaration order, so
// Printer, Clock and Ui exist before Model takes them. They are destroyed in reverse order, so
// Window goes before Model.
class TMainFixture {
public:
    TQtPrinterPort Printer;
    // The fraction 0.5 is the time of day of the start. startUp reads it back as 12:00, and
    // pickerDateChanges expects it to survive a change of day.
    TFixedClock Clock{EncodeDate(2024, 5, 3) + 0.5}; // Friday, 3 May 2024, noon
    // Records every message box the code raises in Boxes. Most tests end by asserting that Boxes
    // is empty, meaning nothing along the way asked the user anything.
    TRecordingUi Ui;
    // Takes Printer, Clock and Ui as constructor arguments, which is why it must be declared after
    // all three.
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames(), &Ui};
    // Filled by Create. Declared after Model, so the window is destroyed while the model it refers
    // to still exists.
    std::unique_ptr<TFormLorvaneMain> Window;
    // Counted by the wrapper that Create installs around Model.OnRepaint. Tests set it to 0 right
    // before the action whose repaints they count.
    int Repaints = 0; // preview repaint requests

    // Builds the window from the model, the recording UI and the given command-line arguments,
    // then hooks the repaint callback. Call it once per fixture: a second call would wrap the
    // earlier wrapper, and each repaint would then count twice.
    TFormLorvaneMain &Create(const QStringList &arguments = {}) {
        Window = std::make_unique<TFormLorvaneMain>(Model, Ui, arguments);
        // Read only after the window's constructor has run, so that the handler the window
        // installed is the one captured and still called.
        const auto repaint = Model.OnRepaint;
        // Counts first, then forwards to the captured handler, so the preview keeps repainting
        // exactly as without the fixture.
        Model.OnRepaint = [this, repaint] {
            ++Repaints;
            repaint();
        };
        return *Window;
    }

    // Shows the window and waits until it is active. Returns false if that does not happen within
    // the QTest timeout, so callers wrap it in QVERIFY. Tests that depend on the first show
    // (picker hint, orientation, arrangement) call this before their checks.
    bool ShowActive() {
        Window->show();
        Window->activateWindow();
        return QTest::qWaitForWindowActive(Window.get());
    }

    // Sizes the window so that its outer width and height are the given ones.
    void ResizeOuter(int width, int height) {
        // dx and dy are the frame's extra width and height around the client area. For example, a
        // frame 810 wide around a client 800 wide gives dx = 10. ResizeOuter(640, 480) then asks
        // for a client width of 630.
        const int dx = Window->frameGeometry().width() - Window->width();
        const int dy = Window->frameGeometry().height() - Window->height();
        Window->resize(width - dx, height - dy);
        // Lets the resize events and the window's arrangement run before the caller reads any
        // geometry.
        QCoreApplication::processEvents();
    }
};

// Turns a menu into a list comparable with the rows of menus_data. Captions keep their '&'
// mnemonics, and a submenu appears under the text of its menu action.
QStringList MenuEntries(const QMenu *menu) {
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        // A separator is listed as "-" when visible and "(-)" when hidden, so the data rows can
        // pin down separators that exist but are never shown.
        if (action->isSeparator())
            entries << (action->isVisible() ? QStringLiteral("-") : QStringLiteral("(-)"));
        else
            entries << action->text();
    }
    return entries;
}

// Finds the position of a section within the picker's display format by a linear scan, since the
// long German format puts the weekday first. Returns -1 when the format has no such section.
int SectionIndex(const QDateTimeEdit *edit, QDateTimeEdit::Section section) {
    for (int i = 0; i < edit->sectionCount(); ++i)
        if (edit->sectionAt(i) == section)
            return i;
    return -1;
}
} // namespace

// Each slot builds its own fixture, so no window or model state carries over from one test to the
// next. A slot ending in _data supplies the rows that the slot of the same name reads with QFETCH.
class FormLorvaneMainTest : public QObject {
    Q_OBJECT

private slots:
    void startUp();
    void menus_data();
    void menus();
    void commands_data();
    void commands();
    void hintParts_data();
    void hintParts();
    void hintsInStatusBar();
    void controlFontFromCommandLine_data();
    void controlFontFromCommandLine();
    void controlFontCommands();
    void pickerDateChanges();
    void pickerTypedInput();
    void pickerRange_data();
    void pickerRange();
    void pickerStepsMonths_data();
    void pickerStepsMonths();
    void pickerCalendarAndButtons();
    void firstShowIsPortrait();
    void orientationButtons();
    void viewSwitches_data();
    void viewSwitches();
    void previewArrangement_data();
    void previewArrangement();
    void smallWindowScrollsThePages();
    void previewPaintsSheet();
    void previewZoomCommands();
    void previewZoomKeysAndWheel();
    void textWarningsAfterPaint();
    void resizeWhileInactiveOrClosing();
    void tinyWindow();
    void closing();
    void windowsOfARun();
    void rangesKeptBySavingAndOpening();
};

// Checks the state right after construction, before any show, against the fixed clock of the
// fixture.
void FormLorvaneMainTest::startUp() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();

    // Relies on LORVANE_VERSION expanding to a string literal, which is concatenated with "Lorvane
    // " at compile time.
    QCOMPARE(w.windowTitle(), QStringLiteral("Lorvane " LORVANE_VERSION));
    // Qt adds nothing to the title (it would add a display name the title does not end with).
    QVERIFY(w.windowTitle().endsWith(QGuiApplication::applicationDisplayName()));
    QCOMPARE(ChildNamed<QLabel>(w, "StatusPanel")->text(), QStringLiteral("bereit"));
    // Read from the application style, so this tooltip delay is application-wide rather than set
    // on this window.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 200);
    QVERIFY(f.Model.Ready);
    QVERIFY(f.Model.Design.IsPortrait()); // the first show puts the printer so
    QCOMPARE(f.Model.Design.Settings.WeekNumberTemplate, std::string("%s. Woche"));

    // The picker shows the moment of the start, in the German long format.
    QCOMPARE(ChildNamed<TDateTimePicker>(w, "DateTimePicker")->dateTime(),
             QDateTime(QDate(2024, 5, 3), QTime(12, 0), Qt::UTC));
    // The date part of the picker is formatted with German weekday and month names: the fixture
    // clock's date appears as "Freitag, 3. Mai 2024".
    QCOMPARE(ChildNamed<TDateTimePicker>(w, "DateTimePicker")->text(),
             QStringLiteral("Freitag, 3. Mai 2024"));
    // The model's calendar starts at the month and year of the clock, not at whatever the picker
    // last showed.
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 5);
    QCOMPARE(f.Model.Calendar.CurrentYear(), 2024);

    // The non-empty check keeps the following comparison from passing when both the label and the
    // model text are empty.
    QVERIFY(!ChildNamed<QLabel>(w, "LabelDateHeight")->text().isEmpty());
    // The height and width labels must show exactly the text the model computes from the current
    // field size.
    QCOMPARE(ChildNamed<QLabel>(w, "LabelDateHeight")->text(),
             QString::fromStdString(f.Model.FieldSize().HeightText()));
    QCOMPARE(ChildNamed<QLabel>(w, "LabelDateWidth")->text(),
             QString::fromStdString(f.Model.FieldSize().WidthText()));

    QStringList titles;
    for (const QAction *menu : w.menuBar()->actions())
        titles << menu->text();
    // Compares the whole list, so both the order of the menu bar and its mnemonics are fixed here.
    QCOMPARE(titles, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Kalender", "&Hilfe"}));
    QStringList pages;
    // The settings pages are read from the tab widget by index, so this also fixes their order.
    for (int i = 0; i < ChildNamed<QTabWidget>(w, "PageControlSettings")->count(); ++i)
        pages << ChildNamed<QTabWidget>(w, "PageControlSettings")->tabText(i);
    QCOMPARE(pages, (QStringList{"Seite/Datum", "Monat/Woche", "Optionen"}));
    // Building the window must not raise any message box.
    QVERIFY(f.Ui.Boxes.empty());
}

// Each row names a menu by object name, with its expected title, the status tip of its menu
// action, and its entries in the form MenuEntries produces.
void FormLorvaneMainTest::menus_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QStringList>("entries");

    // "-" a separator, "(-)" one that is never shown.
    QTest::newRow("Datei") << "MenuFile"
                           << "&Datei"
                           << "Dateibefehle"
                           << QStringList{"Ö&ffnen",
                                          "&Speichern",
                                          "Speichern &unter...",
                                          "&Zuletzt geöffnet",
                                          "(-)",
                                          "&Drucken...",
                                          "Druckerein&richtung...",
                                          "-",
                                          "&Exportieren...",
                                          "Als &iCalendar exportieren...",
                                          "Druckerei-&PDF...",
                                          "-",
                                          "&Beenden"};
    // The whole Bearbeiten menu holds just the undo and redo pair, with no separator.
    QTest::newRow("Bearbeiten") << "MenuEdit"
                                << "&Bearbeiten"
                                << "Änderungen zurücknehmen oder wiederholen"
                                << QStringList{"&Rückgängig", "&Wiederholen"};
    // An empty status tip means the menu action of Ansicht carries none, unlike Datei and
    // Bearbeiten.
    QTest::newRow("Ansicht") << "MenuView"
                             << "&Ansicht"
                             << ""
                             << QStringList{"&Steuerelementschrift",
                                            "-",
                                            "Seitenr&and",
                                            "Druck&bereich",
                                            "-",
                                            "&Ganze Seite",
                                            "&100 %",
                                            "&200 %",
                                            "&Vergrößern",
                                            "Ver&kleinern",
                                            "-",
                                            "&Titelblatt"};
    // The submenu is found by its own object name, because findChild searches the whole object
    // tree and not only the menu bar.
    QTest::newRow("Steuerelementschrift")
        << "MenuViewControlFont"
        << "&Steuerelementschrift"
        << "Schriftart der Steuerelemente einstellen"
        << QStringList{"MS &Sans Serif", "MS Seri&f", "&Tahoma", "Times New &Roman"};
    QTest::newRow("Kalender") << "MenuCalendar"
                              << "&Kalender"
                              << ""
                              << QStringList{"&Feiertage...",
                                             "Feiertage der &Region",
                                             "-",
                                             "&Zeiträume...",
                                             "-",
                                             "&Wochentage...",
                                             "-",
                                             "Wochenn&ummern",
                                             "Text...",
                                             "-",
                                             "&Monate...",
                                             "-",
                                             "&Tierkreis...",
                                             "-",
                                             "&Bilder..."};
    // Lists each region entry in menu order, with Österreich last after the sixteen German states.
    QTest::newRow("Feiertage der Region")
        << "MenuCalendarRegions"
        << "Feiertage der &Region"
        << "Die Feiertage eines Bundeslandes oder Österreichs laden"
        << QStringList{"Baden-Württemberg",
                       "Bayern",
                       "Berlin",
                       "Brandenburg",
                       "Bremen",
                       "Hamburg",
                       "Hessen",
                       "Mecklenburg-Vorpommern",
                       "Niedersachsen",
                       "Nordrhein-Westfalen",
                       "Rheinland-Pfalz",
                       "Saarland",
                       "Sachsen",
                       "Sachsen-Anhalt",
                       "Schleswig-Holstein",
                       "Thüringen",
                       "Österreich"};
    // The help menu holds just two entries.
    QTest::newRow("Hilfe") << "MenuHelp"
                           << "&Hilfe"
                           << "Hilfethemen" << QStringList{"Lorvane-&Handbuch", "&Info..."};
}

void FormLorvaneMainTest::menus() {
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QString, statusTip);
    QFETCH(QStringList, entries);

    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    // A null result means no menu with that object name exists anywhere under the window.
    const QMenu *found = w.findChild<QMenu *>(menu);
    QVERIFY(found);
    QCOMPARE(found->title(), title);
    // The status tip sits on the menu action, which is what the menu bar shows when a menu title
    // is hovered.
    QCOMPARE(found->menuAction()->statusTip(), statusTip);
    QCOMPARE(MenuEntries(found), entries);
}

// One row per QAction, addressed by object name. The tip column is the tooltip and the status
// column is the status tip. The enabled column false marks commands that are disabled on a window
// built alone; windowsOfARun checks several of the same commands enabled once TApplicationWindows
// builds the window.
void FormLorvaneMainTest::commands_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checkable");

    // This hint contains no bar, so the tooltip and the status text are the same whole sentence,
    // as in the "no bar: both" row of hintParts_data.
    const QString font = QStringLiteral("Diese Schriftart für die Steuerelemente wählen");
    // clang-format off
    QTest::newRow("Öffnen") << "ActFileOpen" << "Ö&ffnen" << "Ctrl+O" << "Öffnen" << "Eine Datei öffnen" << true << false;
    QTest::newRow("Speichern") << "ActFileSave" << "&Speichern" << "Ctrl+S" << "Speichern" << "Aktuelle Datei speichern" << true << false;
    QTest::newRow("Speichern unter") << "ActFileSaveAs" << "Speichern &unter..." << "" << "Speichern unter" << "Eine Datei unter einem anderen Namen speichern" << true << false;
    QTest::newRow("Drucken") << "ActFilePrint" << "&Drucken..." << "Ctrl+P" << "Drucken..." << "Dialogfenster zum Drucken öffnen..." << true << false;
    QTest::newRow("Druckereinrichtung") << "ActFilePrinterSetup" << "Druckerein&richtung..." << "" << "Druckereinrichtung..." << "Dialogfenster zum Einstellen des Druckers öffnen..." << true << false;
    QTest::newRow("Exportieren") << "ActFileExport" << "&Exportieren..." << "Ctrl+E" << "Exportieren..." << "Kalenderblätter als PDF-, PNG- oder SVG-Dateien speichern" << true << false;
    QTest::newRow("Als iCalendar exportieren") << "ActFileExportIcs" << "Als &iCalendar exportieren..." << "" << "Als iCalendar exportieren..." << "Feiertage, Zeiträume und Mondphasen des angezeigten Jahres als iCalendar-Datei speichern" << true << false;
    QTest::newRow("Druckerei-PDF") << "ActFilePrintShop" << "Druckerei-&PDF..." << "" << "Druckerei-PDF..." << "Das ganze Jahr als ein PDF/X-4 mit Anschnitt und Schnittmarken für die Druckerei speichern" << true << false;
    QTest::newRow("Beenden") << "ActFileExit" << "&Beenden" << "Alt+X" << "Beenden" << "Das Programm beenden" << true << false;
    QTest::newRow("Rückgängig") << "ActEditUndo" << "&Rückgängig" << "Ctrl+Z" << "Rückgängig" << "Die letzte Änderung am Kalender zurücknehmen" << false << false;
    QTest::newRow("Wiederholen") << "ActEditRedo" << "&Wiederholen" << "Ctrl+Y" << "Wiederholen" << "Die zuletzt zurückgenommene Änderung wieder ausführen" << false << false;
    QTest::newRow("MS Sans Serif") << "ActViewFontMSSansSerif" << "MS &Sans Serif" << "" << font << font << true << true;
    QTest::newRow("MS Serif") << "ActViewFontMSSerif" << "MS Seri&f" << "" << font << font << true << true;
    QTest::newRow("Tahoma") << "ActViewFontTahoma" << "&Tahoma" << "" << font << font << true << true;
    QTest::newRow("Times New Roman") << "ActViewFontTimesNewRoman" << "Times New &Roman" << "" << font << font << true << true;
    QTest::newRow("Seitenrand") << "ActViewMargins" << "Seitenr&and" << "" << "Hilfslinien an/aus" << "In der Vorschau den Seitenrand (blau) ein- oder ausblenden" << true << true;
    QTest::newRow("Druckbereich") << "ActViewPRNMargins" << "Druck&bereich" << "" << "Hilfslinien an/aus" << "In der Vorschau den bedruckbaren Bereich (grau) ein- oder ausblenden" << true << true;
    QTest::newRow("Feiertage") << "ActCalendarHolidays" << "&Feiertage..." << "" << "Feiertage ändern..." << "Feiertage ändern..." << false << false;
    QTest::newRow("Bayern") << "ActCalendarRegionDEBY" << "Bayern" << "" << "Feiertage von Bayern laden" << "Die Feiertage von Bayern laden; sie ersetzen die bisherigen Feiertage" << false << false;
    QTest::newRow("Österreich") << "ActCalendarRegionAT" << "Österreich" << "" << "Feiertage von Österreich laden" << "Die Feiertage von Österreich laden; sie ersetzen die bisherigen Feiertage" << false << false;
    QTest::newRow("Zeiträume") << "ActCalendarRanges" << "&Zeiträume..." << "" << "Zeiträume ändern..." << "Zeiträume ändern..." << false << false;
    QTest::newRow("Wochentage") << "ActCalendarWeekdays" << "&Wochentage..." << "" << "Wochentagsnamen ändern..." << "Wochentagsnamen ändern..." << false << false;
    QTest::newRow("Wochennummern") << "ActCalendarWeekNumbers" << "Wochenn&ummern" << "" << "Wochennummern an/aus" << "Die Anzeige der Wochennummern im ersten Feld einer Zeile an- oder ausschalten" << true << true;
    QTest::newRow("Text") << "ActCalendarWeekNumText" << "Text..." << "" << "Wochenummern-Text" << "Text für die Wochenummern ändern..." << false << false;
    QTest::newRow("Monate") << "ActCalendarMonths" << "&Monate..." << "" << "Monatsnamen ändern..." << "Monatsnamen ändern..." << false << false;
    QTest::newRow("Tierkreis") << "ActCalendarZodiac" << "&Tierkreis..." << "" << "Tierkreisnamen ändern..." << "Tierkreisnamen ändern..." << false << false;
    QTest::newRow("Bilder") << "ActCalendarPictures" << "&Bilder..." << "" << "Bilder des Fotokalenders ändern..." << "Bilder des Fotokalenders ändern..." << false << false;
    QTest::newRow("Info") << "ActHelpAbout" << "&Info..." << "" << "Info" << "Anzeige von Informationen, Versionsnummer und Copyright-Vermerk" << false << false;
    // clang-format on
}

// Checks each command's caption, shortcut, tooltip, status tip, enabled and checkable states, then
// checks that its status text reaches the window.
void FormLorvaneMainTest::commands() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, tip);
    QFETCH(QString, status);
    QFETCH(bool, enabled);
    QFETCH(bool, checkable);

    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    // Looked up by object name anywhere under the window, including actions that belong only to
    // submenus.
    QAction *command = w.findChild<QAction *>(name);
    QVERIFY(command);
    QCOMPARE(command->text(), caption);
    // PortableText gives "Ctrl+O" on every platform, so the data rows do not depend on the native
    // modifier names.
    QCOMPARE(command->shortcut().toString(QKeySequence::PortableText), shortcut);
    QCOMPARE(command->toolTip(), tip);
    QCOMPARE(command->statusTip(), status);
    QCOMPARE(command->isEnabled(), enabled);
    QCOMPARE(command->isCheckable(), checkable);

    // Hovering a menu entry sends its status text to the window.
    command->showStatusText(&w);
    QCOMPARE(ChildNamed<QLabel>(w, "StatusPanel")->text(), status);
}

// Each row gives a hint string and the two parts it splits into at its first '|'. For example,
// "a|b|c" gives "a" as the short part and "b|c" as the long part. With no bar, both parts are the
// whole text.
void FormLorvaneMainTest::hintParts_data() {
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortPart");
    QTest::addColumn<QString>("longPart");

    QTest::newRow("short|long") << "Öffnen|Eine Datei öffnen"
                                << "Öffnen"
                                << "Eine Datei öffnen";
    QTest::newRow("no bar: both") << "Feiertage ändern..."
                                  << "Feiertage ändern..."
                                  << "Feiertage ändern...";
    // A leading bar leaves the short part empty, so SetHint gives the control no tooltip but still
    // a status text.
    QTest::newRow("leading bar: no tooltip") << "|nur in der Statuszeile"
                                             << ""
                                             << "nur in der Statuszeile";
    QTest::newRow("second bar stays in the long part") << "a|b|c"
                                                       << "a"
                                                       << "b|c";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

// Checks the split functions directly, then SetHint, which puts the short part in the tooltip and
// the long part in the status tip.
void FormLorvaneMainTest::hintParts() {
    QFETCH(QString, hint);
    QFETCH(QString, shortPart);
    QFETCH(QString, longPart);

    QCOMPARE(ShortHint(hint), shortPart);
    QCOMPARE(LongHint(hint), longPart);
    // A parentless widget is enough here, since SetHint only sets the two tip properties that are
    // read back.
    QWidget control;
    SetHint(&control, hint);
    QCOMPARE(control.toolTip(), shortPart);
    QCOMPARE(control.statusTip(), longPart);
}

// Shows that entering a control puts its long hint in the status panel, and that leaving it clears
// the panel.
void FormLorvaneMainTest::hintsInStatusBar() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    QCOMPARE(ChildNamed<QLabel>(w, "StatusPanel")->text(), QStringLiteral("bereit"));

    // The mouse over a control shows its long hint; leaving it clears the panel.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(ChildNamed<QCheckBox>(w, "CheckBoxShowPRNMargins"), &enter);
    QCOMPARE(
        ChildNamed<QLabel>(w, "StatusPanel")->text(),
        QStringLiteral("In der Vorschau den bedruckbaren Bereich (grau) ein- oder ausblenden"));
    QCOMPARE(ChildNamed<QCheckBox>(w, "CheckBoxShowPRNMargins")->toolTip(),
             QStringLiteral("Hilfslinien an/aus"));
    // After the leave, the panel is empty rather than back to "bereit".
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ChildNamed<QCheckBox>(w, "CheckBoxShowPRNMargins"), &leave);
    QCOMPARE(ChildNamed<QLabel>(w, "StatusPanel")->text(), QString());

    // The same enter event object is reused for each control; only the target of sendEvent
    // changes.
    QCoreApplication::sendEvent(ChildNamed<QLabel>(w, "LabelDateHeight"), &enter);
    QCOMPARE(ChildNamed<QLabel>(w, "StatusPanel")->text(),
             QStringLiteral("Die Feldhöhe ergibt sich aus dem oberen und unteren Seitenrand sowie "
                            "der Höhe der Kopfzeile."));

    // The picker gets its hint at the first show.
    QCOMPARE(ChildNamed<TDateTimePicker>(w, "DateTimePicker")->toolTip(),
             QStringLiteral("Datum einstellen"));
    // The picker's hint has no bar, so its status text equals its tooltip.
    QCoreApplication::sendEvent(ChildNamed<TDateTimePicker>(w, "DateTimePicker"), &enter);
    QCOMPARE(ChildNamed<QLabel>(w, "StatusPanel")->text(), QStringLiteral("Datum einstellen"));

    // A hint longer than the window does not widen it.
    const int width = w.width();
    // 2000 characters, far wider than any window, to see whether the panel's size hint pushes up
    // the window's minimum width.
    QStatusTipEvent longHint(QString(2000, QLatin1Char('x')));
    QCoreApplication::sendEvent(&w, &longHint);
    // Lets any layout request from the changed label take effect before the width is read.
    QCoreApplication::processEvents();
    QCOMPARE(w.width(), width);
}

// Each row gives the command-line arguments, the expected font family and its index 0..3 among the
// four font actions. Names match case-sensitively, unknown arguments are skipped, and the last
// recognised name wins. With none, the default is index 3, Times New Roman.
void FormLorvaneMainTest::controlFontFromCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("index");

    QTest::newRow("no parameter") << QStringList{} << "Times New Roman" << 3;
    QTest::newRow("Tahoma then SSerif: the last wins")
        << QStringList{"Tahoma", "SSerif"} << "MS Sans Serif" << 0;
    QTest::newRow("SSerif then Tahoma") << QStringList{"SSerif", "Tahoma"} << "Tahoma" << 2;
    QTest::newRow("Serif") << QStringList{"Serif"} << "MS Serif" << 1;
    // "tahoma" differs from "Tahoma" only in case and is still skipped, so the default stays.
    QTest::newRow("lower case is ignored") << QStringList{"tahoma"} << "Times New Roman" << 3;
    QTest::newRow("others are ignored")
        << QStringList{"--x", "Serif", "SERIF", "Tahoma2"} << "MS Serif" << 1;
}

// Checks the index stored in the design, the window font, the font inherited by a control, and
// which single font action is ticked.
void FormLorvaneMainTest::controlFontFromCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, family);
    QFETCH(int, index);

    TMainFixture f;
    TFormLorvaneMain &w = f.Create(arguments);
    QCOMPARE(f.Model.Design.ControlFontIndex, index);
    QCOMPARE(w.font().family(), family);
    QCOMPARE(ChildNamed<QCheckBox>(w, "CheckBoxShowMargins")->font().family(),
             family); // the controls inherit it
    // Ordered like the index values, so ticked[i] is the action expected checked when index == i.
    const QString ticked[] = {"ActViewFontMSSansSerif", "ActViewFontMSSerif", "ActViewFontTahoma",
                              "ActViewFontTimesNewRoman"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.findChild<QAction *>(ticked[i])->isChecked(), i == index);
}

// Triggering a font action sets the design index and the window font, and moves the tick to that
// action.
void FormLorvaneMainTest::controlFontCommands() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();

    w.ActViewFontTahoma->trigger();
    // Tahoma is index 2, matching its place in the action group checked below.
    QCOMPARE(f.Model.Design.ControlFontIndex, 2);
    QCOMPARE(w.font().family(), QStringLiteral("Tahoma"));
    QVERIFY(w.ActViewFontTahoma->isChecked());
    QVERIFY(!w.ActViewFontTimesNewRoman->isChecked());

    // One choice: the menu draws radio marks, and a tick moves rather than adds.
    QActionGroup *group = w.ActViewFontTahoma->actionGroup();
    QVERIFY(group && group->isExclusive());
    QCOMPARE(group->actions(), (QList<QAction *>{w.ActViewFontMSSansSerif, w.ActViewFontMSSerif,
                                                 w.ActViewFontTahoma, w.ActViewFontTimesNewRoman}));
    QCOMPARE(group->checkedAction(), w.ActViewFontTahoma);

    // Choosing the ticked one again keeps its tick.
    w.ActViewFontTahoma->trigger();
    QVERIFY(w.ActViewFontTahoma->isChecked());
    QCOMPARE(w.font().family(), QStringLiteral("Tahoma"));

    w.ActViewFontMSSansSerif->trigger();
    QCOMPARE(f.Model.Design.ControlFontIndex, 0);
    QCOMPARE(w.font().family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(w.ActViewFontMSSansSerif->isChecked());
    QVERIFY(!w.ActViewFontTahoma->isChecked());

    // The family survives the size the window arrangement sets.
    QVERIFY(f.ShowActive());
    // A resize makes the window arrange itself again; the family must not be replaced by the font
    // that arrangement applies.
    f.ResizeOuter(700, 500);
    QCOMPARE(w.font().family(), QStringLiteral("MS Sans Serif"));
}

// Setting the picker's date acts like a user change. The calendar always follows the date, but the
// sheet is repainted only when the month or year changes.
void FormLorvaneMainTest::pickerDateChanges() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    TCalendar &calendar = f.Model.Calendar;

    // Another day of the same month: the grid follows, the sheet stays.
    f.Repaints = 0;
    ChildNamed<TDateTimePicker>(w, "DateTimePicker")->setDate(QDate(2024, 5, 20));
    QCOMPARE(f.Repaints, 0);
    QCOMPARE(DecodeDate(f.Model.PickerDate()).Day, 20);
    // PickerDate is a day value with the time of day as its fraction, and WholeDay removes the
    // fraction. The difference is still the fixture's 0.5 after the day changed from 3 to 20.
    QCOMPARE(f.Model.PickerDate() - WholeDay(f.Model.PickerDate()), 0.5); // time of day kept
    QCOMPARE(calendar.CurrentMonth(), 5);

    // Another month: the sheet is redrawn.
    ChildNamed<TDateTimePicker>(w, "DateTimePicker")->setDate(QDate(2024, 6, 3));
    QVERIFY(f.Repaints > 0);
    QCOMPARE(calendar.CurrentMonth(), 6);
    // For June, the previous and next months shown on the sheet are May and July.
    QCOMPARE(calendar.Shown().PrevMonth(), 5);
    QCOMPARE(calendar.Shown().NextMonth(), 7);

    // Another year: the sheet shows it.
    f.Repaints = 0;
    ChildNamed<TDateTimePicker>(w, "DateTimePicker")->setDate(QDate(2025, 6, 3));
    QVERIFY(f.Repaints > 0);
    QCOMPARE(calendar.CurrentYear(), 2025);
    QCOMPARE(calendar.Shown().YearText(), std::string("2025"));

    // January back to December of the year before.
    ChildNamed<TDateTimePicker>(w, "DateTimePicker")->setDate(QDate(2025, 1, 10));
    ChildNamed<TDateTimePicker>(w, "DateTimePicker")->setDate(QDate(2024, 12, 10));
    QCOMPARE(calendar.CurrentYear(), 2024);
    // From December 2024, the previous month is November 2024 and the next is January 2025, so the
    // year moves with the month.
    QCOMPARE(calendar.Shown().PrevMonth(), 11);
    QCOMPARE(calendar.Shown().PrevYear(), 2024);
    QCOMPARE(calendar.Shown().NextMonth(), 1);
    QCOMPARE(calendar.Shown().NextYear(), 2025);

    // A date set by code does not run the refresh.
    f.Repaints = 0;
    // A date set through the window moves the picker without the refresh. The calendar still
    // reports December, the month of the last user change, and nothing is repainted.
    w.SetPickerDate(EncodeDate(2024, 8, 1));
    QCOMPARE(ChildNamed<TDateTimePicker>(w, "DateTimePicker")->date(), QDate(2024, 8, 1));
    QCOMPARE(calendar.CurrentMonth(), 12);
    QCOMPARE(f.Repaints, 0);
    QVERIFY(f.Ui.Boxes.empty());
}

// Typing a year into the picker updates the text at once, but the calendar takes the new year only
// when the input is confirmed.
void FormLorvaneMainTest::pickerTypedInput() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    TDateTimePicker *picker = ChildNamed<TDateTimePicker>(w, "DateTimePicker");
    picker->setFocus();
    // The year is found by position in the format rather than assumed, because the weekday and day
    // come before it.
    const int year = SectionIndex(picker, QDateTimeEdit::YearSection);
    QVERIFY(year >= 0);
    picker->setCurrentSectionIndex(year);
    picker->setSelectedSection(QDateTimeEdit::YearSection);

    // Captures the calendar's year at the moment UserInput fires, to show the signal comes before
    // the model takes the new date.
    int yearAtUserInput = 0;
    connect(picker, &TDateTimePicker::UserInput, this,
            [&] { yearAtUserInput = f.Model.Calendar.CurrentYear(); });

    // The shown weekday must not stop the typing of a year (2 May is no Friday).
    QTest::keyClicks(picker, QStringLiteral("2026"));
    // The weekday in the text is recomputed for the typed year: 3 May 2026 is shown as a Sunday.
    QCOMPARE(picker->text(), QStringLiteral("Sonntag, 3. Mai 2026"));
    QCOMPARE(f.Model.Calendar.CurrentYear(), 2024); // half-typed years do not count

    // Return confirms the typed input; only then does the calendar move to 2026.
    QTest::keyClick(picker, Qt::Key_Return);
    QCOMPARE(yearAtUserInput, 2024); // announced before the new value arrives
    QCOMPARE(f.Model.Calendar.CurrentYear(), 2026);
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 5);
    // Only the year was typed, so the day of the start date is kept.
    QCOMPARE(DecodeDate(f.Model.PickerDate()).Day, 3);
    QVERIFY(f.Ui.Boxes.empty());
}

// The picker's limits are 1 January of year 1 and 31 December 9999. Each row starts on one limit
// and steps past it.
void FormLorvaneMainTest::pickerRange_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("steps");

    QTest::newRow("last day, up") << QDate(9999, 12, 31) << 1;
    QTest::newRow("first day, down") << QDate(1, 1, 1) << -1;
}

// Stepping any section past a limit must leave both the picker's year and the calendar's year
// unchanged.
void FormLorvaneMainTest::pickerRange() {
    QFETCH(QDate, start);
    QFETCH(int, steps);

    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    TDateTimePicker *picker = ChildNamed<TDateTimePicker>(w, "DateTimePicker");
    QCOMPARE(picker->minimumDate(), QDate(1, 1, 1));
    QCOMPARE(picker->maximumDate(), QDate(9999, 12, 31));

    // Setting the limit date also moves the calendar to that year, which the next line checks
    // before any step.
    picker->setDate(start);
    QCOMPARE(f.Model.Calendar.CurrentYear(), start.year());
    for (const QDateTimeEdit::Section section :
         {QDateTimeEdit::YearSection, QDateTimeEdit::MonthSection, QDateTimeEdit::DaySection}) {
        // A section missing from the format would give -1 here; all three are checked at the start
        // of the loop.
        picker->setCurrentSectionIndex(SectionIndex(picker, section));
        picker->stepBy(steps);
        QCOMPARE(picker->date().year(), start.year());
        QCOMPARE(f.Model.Calendar.CurrentYear(), start.year());
    }
    QVERIFY(f.Ui.Boxes.empty());
}

// Each row gives the starting date, the key and the expected date. Page keys step a month and
// clamp the day to the length of the target month: 31 January 2024 plus one month gives 29
// February, since 2024 is a leap year. At the limits, the date stays put.
void FormLorvaneMainTest::pickerStepsMonths_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("expected");

    // clang-format off
    QTest::newRow("Page Down")                  << QDate(2024, 5, 3)   << int(Qt::Key_PageDown) << QDate(2024, 4, 3);
    QTest::newRow("Page Up, day kept in range") << QDate(2024, 1, 31)  << int(Qt::Key_PageUp)   << QDate(2024, 2, 29);
    QTest::newRow("up: December to January")    << QDate(2024, 12, 15) << int(Qt::Key_Up)       << QDate(2025, 1, 15);
    QTest::newRow("down: January to December")  << QDate(2024, 1, 15)  << int(Qt::Key_Down)     << QDate(2023, 12, 15);
    QTest::newRow("Page Up at the last month")  << QDate(9999, 12, 5)  << int(Qt::Key_PageUp)   << QDate(9999, 12, 5);
    QTest::newRow("down at the first month")    << QDate(1, 1, 5)      << int(Qt::Key_Down)     << QDate(1, 1, 5);
    // clang-format on
}

// Page Up and Page Down step a month from any section; the arrows do on the
// month, across the turn of the year, and the sheet follows.
void FormLorvaneMainTest::pickerStepsMonths() {
    QFETCH(QDate, start);
    QFETCH(int, key);
    QFETCH(QDate, expected);

    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    TDateTimePicker *picker = ChildNamed<TDateTimePicker>(w, "DateTimePicker");
    picker->setDate(start);
    picker->setFocus();
    // The arrows step the current section, so the month section is selected for them. The page
    // keys are tried from the day section, which shows they step months from any section.
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down;
    picker->setCurrentSectionIndex(
        SectionIndex(picker, arrow ? QDateTimeEdit::MonthSection : QDateTimeEdit::DaySection));
    // The key is stored as int in the data table and converted back to Qt::Key here.
    QTest::keyClick(picker, Qt::Key(key));
    QCOMPARE(picker->date(), expected);
    // The calendar follows the stepped date, including across the turn of the year.
    QCOMPARE(f.Model.Calendar.CurrentYear(), expected.year());
    QCOMPARE(f.Model.Calendar.CurrentMonth(), expected.month());
    // After an arrow key, the month section stays selected, so a repeated press keeps stepping
    // months.
    if (arrow)
        QCOMPARE(picker->currentSection(), QDateTimeEdit::MonthSection);
    QVERIFY(f.Ui.Boxes.empty());
}

// The picker drops down a calendar; "‹" and "›" beside it step a month and
// are reached by Tab right after it.
void FormLorvaneMainTest::pickerCalendarAndButtons() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    TDateTimePicker *picker = ChildNamed<TDateTimePicker>(w, "DateTimePicker");
    QVERIFY(picker->calendarPopup());
    auto *back = ChildNamed<QToolButton>(w, "ButtonPrevMonth");
    auto *on = ChildNamed<QToolButton>(w, "ButtonNextMonth");
    QCOMPARE(back->text(), QString("‹"));
    QCOMPARE(back->toolTip(), QString("Voriger Monat"));
    QCOMPARE(on->text(), QString("›"));
    QCOMPARE(on->toolTip(), QString("Nächster Monat"));

    // From 31 December, "›" gives 31 January 2025. Two presses of "‹" then give 31 December and 30
    // November, since November has only 30 days.
    picker->setDate(QDate(2024, 12, 31));
    QTest::mouseClick(on, Qt::LeftButton);
    QCOMPARE(picker->date(), QDate(2025, 1, 31));
    QCOMPARE(f.Model.Calendar.CurrentYear(), 2025);
    QTest::mouseClick(back, Qt::LeftButton);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(picker->date(), QDate(2024, 11, 30));
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 11);

    // Tab walks the picker's sections first and leaves it from the last one.
    picker->setFocus();
    // Selects the last section, because Tab first walks through the picker's own sections and
    // leaves it only from the last one.
    picker->setCurrentSectionIndex(picker->sectionCount() - 1);
    QTest::keyClick(picker, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), back);
    QTest::keyClick(back, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), on);
    // Space activates the focused next-month button. The day stays 30, because the earlier clamp
    // to 30 November stuck: the result is 30 December.
    QTest::keyClick(on, Qt::Key_Space);
    QCOMPARE(picker->date(), QDate(2024, 12, 30));
    QVERIFY(f.Ui.Boxes.empty());
}

// FirstShow is true until the first show, and that show is what switches the design to portrait.
void FormLorvaneMainTest::firstShowIsPortrait() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(w.FirstShow);
    QVERIFY(f.ShowActive());

    QVERIFY(!w.FirstShow);
    QVERIFY(f.Model.Design.IsPortrait());
    QCOMPARE(int(f.Model.Design.Orientation), 0);
    QVERIFY(ChildNamed<QRadioButton>(w, "RadioButtonPortrait")->isChecked());
    // The page metrics follow the design: portrait paper is taller than it is wide.
    QVERIFY(f.Model.Page().Metrics().PaperHeight > f.Model.Page().Metrics().PaperWidth);
    QVERIFY(ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->isVisible());
    // The preview box takes the shape of the paper, so in portrait it is taller than it is wide.
    QVERIFY(ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->height() >
            ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->width());

    // Every later show runs the date-changed refresh, but not the orientation again.
    ChildNamed<QRadioButton>(w, "RadioButtonLandscape")->click();
    w.hide();
    f.Model.SetPickerDate(EncodeDate(2024, 9, 10));
    w.show();
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 9);
    QVERIFY(!f.Model.Design.IsPortrait());
    QVERIFY(f.Ui.Boxes.empty());
}

// Turning the paper rotates the margins with it, and turning it back restores every margin and the
// preview size exactly.
void FormLorvaneMainTest::orientationButtons() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    // A full copy of the portrait settings, for comparing the margins after each turn.
    const TSheetSettings portrait = f.Model.Design.Settings;
    const QSize portraitBox = ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->size();

    ChildNamed<QRadioButton>(w, "RadioButtonLandscape")->click();
    QVERIFY(!f.Model.Design.IsPortrait());
    // Landscape paper metrics are wider than tall, and the preview box follows that shape on the
    // next lines.
    QVERIFY(f.Model.Page().Metrics().PaperWidth > f.Model.Page().Metrics().PaperHeight);
    QVERIFY(!ChildNamed<QRadioButton>(w, "RadioButtonPortrait")->isChecked());
    QVERIFY(ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->width() >
            ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->height());
    // Each margin stays with its paper edge.
    QCOMPARE(f.Model.Design.Settings.MarginLeft, portrait.MarginBottom);
    QCOMPARE(f.Model.Design.Settings.MarginTop, portrait.MarginLeft);
    QCOMPARE(ChildNamed<QLabel>(w, "LabelDateHeight")->text(),
             QString::fromStdString(f.Model.FieldSize().HeightText()));
    QCOMPARE(ChildNamed<QLabel>(w, "LabelDateWidth")->text(),
             QString::fromStdString(f.Model.FieldSize().WidthText()));
    // Saved to show that turning back to portrait changes the width label again.
    const QString landscapeWidth = ChildNamed<QLabel>(w, "LabelDateWidth")->text();

    // A round trip through landscape must be lossless: all four margins and the preview box size
    // equal their portrait values.
    ChildNamed<QRadioButton>(w, "RadioButtonPortrait")->click();
    QVERIFY(f.Model.Design.IsPortrait());
    QCOMPARE(f.Model.Design.Settings.MarginLeft, portrait.MarginLeft);
    QCOMPARE(f.Model.Design.Settings.MarginTop, portrait.MarginTop);
    QCOMPARE(f.Model.Design.Settings.MarginRight, portrait.MarginRight);
    QCOMPARE(f.Model.Design.Settings.MarginBottom, portrait.MarginBottom);
    QCOMPARE(ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->size(), portraitBox);
    QVERIFY(ChildNamed<QLabel>(w, "LabelDateWidth")->text() != landscapeWidth);
    QCOMPARE(ChildNamed<QLabel>(w, "LabelDateWidth")->text(),
             QString::fromStdString(f.Model.FieldSize().WidthText()));
    QVERIFY(f.Ui.Boxes.empty());
}

// Each row pairs a menu command with the settings-page check box that mirrors it. printableArea
// selects which of the two design settings they both control.
void FormLorvaneMainTest::viewSwitches_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<bool>("printableArea");

    QTest::newRow("Seitenrand") << "ActViewMargins"
                                << "CheckBoxShowMargins" << false;
    QTest::newRow("Druckbereich") << "ActViewPRNMargins"
                                  << "CheckBoxShowPRNMargins" << true;
}

// The menu command and the check box stay in step. Each user change flips the setting and repaints
// once; a state set by code only moves the other control.
void FormLorvaneMainTest::viewSwitches() {
    QFETCH(QString, command);
    QFETCH(QString, checkBox);
    QFETCH(bool, printableArea);

    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    QAction *action = w.findChild<QAction *>(command);
    QCheckBox *box = w.findChild<QCheckBox *>(checkBox);
    QVERIFY(action && box);
    // Reads the setting anew at each call, so every check sees the current design value.
    const auto setting = [&] {
        return printableArea ? f.Model.Design.Settings.ShowPrintableArea
                             : f.Model.Design.Settings.ShowMargins;
    };
    // The box shows the command's caption and status text, so both places describe the same
    // switch.
    QCOMPARE(box->text(), action->text());
    QCOMPARE(box->statusTip(), action->statusTip());
    // Both guides start switched on.
    QVERIFY(action->isChecked() && box->isChecked() && setting());

    f.Repaints = 0;
    action->trigger(); // from the menu
    QVERIFY(!action->isChecked());
    QVERIFY(!box->isChecked());
    QVERIFY(!setting());
    // Exactly one repaint for one user change: a count of 2 would mean the mirrored box also ran
    // the handler.
    QCOMPARE(f.Repaints, 1);

    box->click(); // from the settings page
    QVERIFY(action->isChecked());
    QVERIFY(box->isChecked());
    QVERIFY(setting());
    // The box click is the second user change, giving a running total of 2.
    QCOMPARE(f.Repaints, 2);

    // A state set by code moves the box but runs nothing.
    action->setChecked(false);
    QVERIFY(!box->isChecked());
    // The design setting is still on after the code change, so the controls and the setting
    // disagree until the next user change.
    QVERIFY(setting());
    QCOMPARE(f.Repaints, 2);

    // The defaults switch both guides on again.
    f.Model.ResetSettings();
    QVERIFY(action->isChecked() && box->isChecked());
}

// Outer window sizes, including one taller than wide, where the preview square is limited by the
// width rather than the height.
void FormLorvaneMainTest::previewArrangement_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // Outer sizes.
    QTest::newRow("640 x 480") << 640 << 480;
    QTest::newRow("800 x 600") << 800 << 600;
    QTest::newRow("1280 x 800") << 1280 << 800;
    QTest::newRow("1920 x 1080") << 1920 << 1080;
    QTest::newRow("taller than wide") << 700 << 900;
}

// At each outer size: the font is unchanged, the preview panel is a square placed left of the
// controls, and the sheet is drawn at an integer fraction of the paper size, centred in that
// square.
void FormLorvaneMainTest::previewArrangement() {
    QFETCH(int, width);
    QFETCH(int, height);

    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    // Taken before the resize, to show that arranging never scales the font.
    const QFont font = w.font();
    f.ResizeOuter(width, height);
    QCOMPARE(w.frameGeometry().size(), QSize(width, height));

    // One font size, whatever the size of the window.
    QCOMPARE(w.font(), font);
    QCOMPARE(w.font().pointSizeF(), QApplication::font().pointSizeF());

    // A square panel of the client height, unless the controls beside it would
    // get less than they need; the paper divided by the smallest divisor that
    // fits it, centred.
    const QSize client = w.centralWidget()->size();
    const int controls = ChildNamed<QWidget>(w, "PanelControls")->minimumSizeHint().width();
    // The side p of the square is the smaller of the client height and the width left after the
    // controls' minimum. For example, a client of 790 x 550 with controls needing 300 gives p =
    // min(550, 490) = 490.
    const int p = std::min(client.height(), client.width() - controls);
    QCOMPARE(ChildNamed<QFrame>(w, "PanelPreview")->geometry(), QRect(0, 0, p, p));
    QCOMPARE(ChildNamed<QWidget>(w, "PanelControls")->geometry(),
             QRect(p, 0, client.width() - p, client.height()));
    const TPrinterMetricsRec &layout = f.Model.Page().Metrics();
    // d is the smallest divisor at which the paper fits the square. With paper of 1000 x 1400 and
    // p = 500: d = 2 gives a height of 700, too tall, while d = 3 gives 333 x 466, which fits.
    const int d = f.Model.PreviewDivisor();
    QVERIFY(d >= 1);
    const QRect box = ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->geometry();
    QCOMPARE(box.size(), QSize(layout.PaperWidth / d, layout.PaperHeight / d));
    QVERIFY(box.width() <= p && box.height() <= p);
    // Confirms d is the smallest such divisor: one less would make one side larger than the
    // square.
    if (d > 1)
        QVERIFY(layout.PaperWidth / (d - 1) > p || layout.PaperHeight / (d - 1) > p);
    // Centred with integer division: (500 - 333) / 2 = 83 pixels from the left edge.
    QCOMPARE(box.left(), (p - box.width()) / 2);
    QCOMPARE(box.top(), (p - box.height()) / 2);
    // The sheet is laid out at the preview box's size, not at a larger size and then scaled down.
    QCOMPARE(f.Model.Geometry(false).CanvasWidth, box.width());
    QCOMPARE(f.Model.Geometry(false).CanvasHeight, box.height());
    QVERIFY(f.Ui.Boxes.empty());
}

// Below the size the settings want, the window keeps their text as it is: the
// pages scroll, and the date and the page tabs keep their room.
void FormLorvaneMainTest::smallWindowScrollsThePages() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    QWidget *edit = w.findChild<QWidget *>(QStringLiteral("EditMarginLeft"));
    const QFont font = edit->font();
    // The 1 x 1 request is only a lower bound; the window stays at least as wide as the controls
    // need, which the next line checks.
    f.ResizeOuter(1, 1);
    QVERIFY(w.width() >= ChildNamed<QWidget>(w, "PanelControls")->minimumSizeHint().width());
    QCOMPARE(ChildNamed<QWidget>(w, "PanelControls")->width(),
             ChildNamed<QWidget>(w, "PanelControls")->minimumSizeHint().width());
    QVERIFY(ChildNamed<TDateTimePicker>(w, "DateTimePicker")->width() >=
            ChildNamed<TDateTimePicker>(w, "DateTimePicker")->sizeHint().width());
    // Keeps whatever width the window actually took and cuts only the height, to 360.
    f.ResizeOuter(w.frameGeometry().width(), 360);
    QCOMPARE(edit->font(), font);
    // The date page's content is inside a scroll area, which gets a scroll range rather than
    // shrinking the edits or their font.
    auto *scroll = ChildNamed<QWidget>(w, "TabSheetPageDate")->findChild<QScrollArea *>();
    QVERIFY(scroll);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QVERIFY(f.Ui.Boxes.empty());
}

// Grabs the preview and counts its pixels. A mostly white image with some dark pixels shows paper
// with a sheet drawn on it, not an empty or black box.
void FormLorvaneMainTest::previewPaintsSheet() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    f.ResizeOuter(800, 600);
    const QImage image = ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->grab().toImage();
    QCOMPARE(image.size(),
             ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->size() * image.devicePixelRatio());
    int white = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Gray above 250 counts as white and below 100 as dark; everything between is ignored.
            const int gray = qGray(image.pixel(x, y));
            white += gray > 250;
            dark += gray < 100;
        }
    // White paper with a sheet drawn on it.
    QVERIFY(white > image.width() * image.height() / 2);
    QVERIFY(dark > 0);
    QVERIFY(f.Ui.Boxes.empty());
}

// "100 %" is the paper's true size on the screen and "200 %" twice that, laid
// out at that size and scrolled; "Ganze Seite" returns to the whole page as it
// was. One of the three is ticked.
void FormLorvaneMainTest::previewZoomCommands() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    f.ResizeOuter(800, 600);
    TPreviewZoom &zoom = w.PreviewZoom();
    auto *box = ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview");
    auto *area = ChildNamed<QScrollArea>(w, "ScrollBoxPreview");
    const QRect wholePage = box->geometry();
    const int divisor = f.Model.PreviewDivisor();
    QVERIFY(zoom.ActViewZoomPage->isChecked());
    // At the whole page, the paper fits the panel, so neither scroll bar is shown.
    QVERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());

    const TPrinterMetricsRec &paper = f.Model.Page().Metrics();
    // Screen dots per inch, from the 96 dpi base and the window's screen scale.
    const double dpi = 96.0 / w.ScreenScale();
    int dateFont = 0;
    for (const int percent : {100, 200}) {
        (percent == 100 ? zoom.ActViewZoom100 : zoom.ActViewZoom200)->trigger();
        QCoreApplication::processEvents();
        // Pixels per printer dot. For example, paper 6000 dots high at 600 dots per inch on a 96
        // dpi screen is 960 pixels at 100 % and 1920 at 200 %. The vertical resolution is used for
        // both width and height.
        const double size = percent / 100.0 * dpi / paper.DotsPerInchY;
        // Allows one pixel of rounding against the exact product.
        QVERIFY(qAbs(box->width() - paper.PaperWidth * size) <= 1);
        QVERIFY(qAbs(box->height() - paper.PaperHeight * size) <= 1);
        // Laid out at that size, not enlarged.
        QCOMPARE(f.Model.Geometry(false).CanvasWidth, box->width());
        // Skipped on the first pass; at 200 % the date font must be about twice its size at 100 %,
        // which shows the layout was recomputed at the larger size.
        if (dateFont > 0)
            QVERIFY(qAbs(f.Model.Geometry(false).DateFontSize - 2 * dateFont) <= 1);
        dateFont = f.Model.Geometry(false).DateFontSize;
        QVERIFY(area->verticalScrollBar()->isVisible());
        QCOMPARE(zoom.ActViewZoom100->isChecked(), percent == 100);
        QCOMPARE(zoom.ActViewZoom200->isChecked(), percent == 200);
        QVERIFY(!zoom.ActViewZoomPage->isChecked());
        const QImage image = box->grab().toImage();
        // The enlarged box still paints in full, at its own size in device pixels.
        QCOMPARE(image.size(), box->size() * image.devicePixelRatio());
    }
    // The view scrolls to the bottom of the paper.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QCOMPARE(box->mapTo(area->viewport(), QPoint(0, box->height())).y(),
             area->viewport()->height());

    // Whole page brings back the earlier geometry, the same divisor and a multiplier of 1.
    zoom.ActViewZoomPage->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(box->geometry(), wholePage);
    QCOMPARE(f.Model.PreviewDivisor(), divisor);
    QCOMPARE(f.Model.PreviewMultiplier(), 1);
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QVERIFY(f.Ui.Boxes.empty());
}

// Ctrl++ and Ctrl+- step the zoom, and so does Ctrl with the wheel over the
// preview; the wheel alone scrolls. Zooming out ends at the whole page.
void FormLorvaneMainTest::previewZoomKeysAndWheel() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    f.ResizeOuter(800, 600);
    TPreviewZoom &zoom = w.PreviewZoom();
    auto *area = ChildNamed<QScrollArea>(w, "ScrollBoxPreview");
    const QRect wholePage = ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->geometry();
    QVERIFY(!zoom.ActViewZoomOut->isEnabled());

    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    // The first step from the whole page gives some positive percentage; the second must give a
    // higher one.
    const int first = zoom.Percent();
    QVERIFY(first > 0);
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(zoom.Percent() > first);

    // Builds a wheel event at the centre of the viewport with a vertical angle delta, and sends it
    // straight to the viewport. One ordinary wheel notch is 120.
    const auto turn = [area](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(area->viewport()->width() / 2.0, area->viewport()->height() / 2.0);
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area->viewport(), &wheel);
    };
    const int before = zoom.Percent();
    turn(120, Qt::ControlModifier);
    QVERIFY(zoom.Percent() > before);
    turn(-120, Qt::ControlModifier);
    QCOMPARE(zoom.Percent(), before);
    // Half notches add up to one step.
    turn(60, Qt::ControlModifier);
    QCOMPARE(zoom.Percent(), before);
    turn(60, Qt::ControlModifier);
    QVERIFY(zoom.Percent() > before);
    const int zoomed = zoom.Percent();
    const int scrolled = area->verticalScrollBar()->value();
    // Without Ctrl, the wheel scrolls instead of zooming. A negative delta moves the view down,
    // raising the scroll bar's value.
    turn(-120, Qt::NoModifier);
    QCOMPARE(zoom.Percent(), zoomed);
    QVERIFY(area->verticalScrollBar()->value() > scrolled);

    // Up to 12 presses of Ctrl+-, stopping at Percent 0, so a zoom that never returns to the whole
    // page fails on the next check rather than looping.
    for (int i = 0; i < 12 && zoom.Percent() > 0; ++i)
        QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(zoom.Percent(), 0);
    QVERIFY(zoom.ActViewZoomPage->isChecked());
    QCOMPARE(ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->geometry(), wholePage);
    QVERIFY(f.Ui.Boxes.empty());
}

// A text that cannot fit raises an information box. The box must come after the paint event, not
// inside it.
void FormLorvaneMainTest::textWarningsAfterPaint() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    f.Model.Design.Settings.ShowWarnings = true;
    // With a month size of 2000, the month name cannot fit, which gives the paint a warning to
    // report.
    f.Model.Design.Settings.MonthSize = 2000; // the month name cannot fit its band
    f.Model.RepaintPreview();

    // Never a modal box inside the paint event; it follows right after.
    ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->repaint();
    QVERIFY(f.Ui.Boxes.empty());
    // The box arrives once queued events are handled.
    QCoreApplication::processEvents();
    QVERIFY(!f.Ui.Boxes.empty());
    QCOMPARE(f.Ui.Boxes.front().Kind, std::string("information"));
    QCOMPARE(f.Ui.Boxes.front().Caption, std::string("Information"));
    QVERIFY(QString::fromStdString(f.Ui.Boxes.front().Text)
                .startsWith("Text wird eventuell unterschnitten"));
}

// The arrangement follows every size the window gets, also one it gets while
// another window is active or while it closes: nothing is left to catch up.
void FormLorvaneMainTest::resizeWhileInactiveOrClosing() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    f.ResizeOuter(640, 480);
    auto *preview = ChildNamed<QFrame>(w, "PanelPreview");
    const QRect arranged = preview->geometry();
    const int divisor = f.Model.PreviewDivisor();

    // A second top-level window takes the activation away from the main window.
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!w.isActiveWindow());
    f.ResizeOuter(1200, 900);
    // At 1200 x 900, the controls leave enough width, so the preview square takes the full client
    // height.
    QCOMPARE(preview->width(), w.centralWidget()->height());
    QVERIFY(preview->geometry() != arranged);
    // A larger square lets the paper fit at a smaller divisor.
    QVERIFY(f.Model.PreviewDivisor() < divisor);

    // Set directly, as ActFileExit does. The geometry must still track the resize after it.
    w.Closing = true;
    f.ResizeOuter(640, 480);
    QCOMPARE(preview->geometry(), arranged);
    QCOMPARE(f.Model.PreviewDivisor(), divisor);
    QVERIFY(f.Ui.Boxes.empty());
}

// Degenerate sizes, down to a window 3 pixels high, must never give a divisor below 1, a negative
// box, or a box outside its panel. Painting at each size must also succeed.
void FormLorvaneMainTest::tinyWindow() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    for (const QSize size : {QSize(1, 1), QSize(12, 40), QSize(60, 30), QSize(640, 3)}) {
        f.ResizeOuter(size.width(), size.height());
        QVERIFY(f.Model.PreviewDivisor() >= 1);
        QVERIFY(ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->width() >= 0 &&
                ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->height() >= 0);
        const QRect box = ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->geometry();
        QVERIFY(box.isEmpty() ||
                QRect(QPoint(0, 0), ChildNamed<QFrame>(w, "PanelPreview")->size()).contains(box));
        // Paints synchronously at each degenerate size, so any failure happens inside the loop.
        w.repaint();
    }
    f.ResizeOuter(640, 480);
    // Back at an ordinary size, the preview has a real width again.
    QVERIFY(ChildNamed<TPaintBoxPreview>(w, "PaintBoxPreview")->width() > 0);
    w.repaint();
    QVERIFY(f.Ui.Boxes.empty());
}

// The exit command marks the window as closing and hides it.
void FormLorvaneMainTest::closing() {
    TMainFixture f;
    TFormLorvaneMain &w = f.Create();
    QVERIFY(f.ShowActive());
    QVERIFY(!w.Closing);
    w.ActFileExit->trigger();
    QVERIFY(w.Closing);
    QVERIFY(!w.isVisible());
}

// The windows of a run: the main window, then the dialogs in the order of the
// program's start, each once. The main window owns them and takes them along.
void FormLorvaneMainTest::windowsOfARun() {
    TMainFixture f;
    auto windows = std::make_unique<TApplicationWindows>(f.Model, f.Ui, QStringList{});
    QStringList captions;
    QList<QPointer<QDialog>> dialogs;
    for (QDialog *dialog :
         windows->Window.findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
        captions << dialog->windowTitle();
        dialogs << dialog;
    }
    QCOMPARE(captions, (QStringList{"Wochentage", "Info", "Kalender drucken", "Feiertage", "Monate",
                                    "Text formatieren", "Zeiträume", "Bilder"}));
    QVERIFY(windows->Window.ActCalendarHolidays->isEnabled());
    QVERIFY(windows->Window.ActCalendarRanges->isEnabled());
    QVERIFY(windows->Window.ActCalendarPictures->isEnabled());
    // With the dialogs wired up, every region command is enabled, unlike on a window built alone.
    for (const QAction *region : windows->Window.ActCalendarRegions)
        QVERIFY(region->isEnabled());
    QVERIFY(windows->Window.ActHelpAbout->isEnabled());

    windows.reset();
    // A QPointer becomes null when its object is deleted, so every pointer being null proves each
    // dialog went with the window.
    for (const QPointer<QDialog> &dialog : dialogs)
        QVERIFY(dialog.isNull());
}

// A range made in the range editor is saved with the design and comes back
// when the design is opened again.
void FormLorvaneMainTest::rangesKeptBySavingAndOpening() {
    TMainFixture f;
    TApplicationWindows windows(f.Model, f.Ui, QStringList{});
    TFormLorvaneMain &w = windows.Window;
    TScriptedFileDialogs files;
    // File dialogs now take their answers from files.Answers, in the order they were pushed.
    w.SetFileDialogs(files);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = dir.filePath("Verein.csc").toStdString();
    TDialogRanges &editor = *windows.DialogRanges;
    std::function<void()> script;
    // Replaces the modal run with a scripted one: preset Rejected, show, wait until active, run
    // the current script, then hide. If the dialog never becomes active, the script does not run
    // and the result stays Rejected.
    windows.CalendarCommands->ExecDialog = [&](QDialog &dialog) {
        // Preset, so a dialog closed without its OK button reports a rejection.
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        dialog.activateWindow();
        if (QTest::qWaitForWindowActive(&dialog))
            script();
        dialog.hide();
        return dialog.result();
    };

    // Adds one range named Sommerfest, from 5 to 7 July, and confirms with OK.
    script = [&] {
        editor.ButtonNew->click();
        editor.EditName->setText("Sommerfest");
        editor.DateEditFirstDay->setDate(QDate(2024, 7, 5));
        editor.DateEditLastDay->setDate(QDate(2024, 7, 7));
        editor.ButtonOK->click();
    };
    w.ActCalendarRanges->trigger();
    // A copy, compared with the ranges after opening the saved file again.
    const std::vector<TDateRange> made = f.Model.Design.Ranges;
    QCOMPARE(made.size(), std::size_t(1));
    QCOMPARE(made[0].Name, std::string("Sommerfest"));
    // Day values: 7 July minus 5 July is 2.
    QCOMPARE(made[0].LastDay - made[0].FirstDay, 2);

    // Queued before the save, whose file dialog takes this path.
    files.Answers.push_back(path);
    w.ActFileSave->trigger();
    // The second script deletes the selected range and confirms, leaving the design with no
    // ranges.
    script = [&] {
        editor.ButtonDelete->click();
        editor.ButtonOK->click();
    };
    w.ActCalendarRanges->trigger();
    QVERIFY(f.Model.Design.Ranges.empty());

    files.Answers.push_back(path); // "Nein" to saving the change first
    w.ActFileOpen->trigger();
    // Exactly one box was recorded: the yes/no/cancel question about the unsaved deletion.
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(f.Ui.Boxes[0].Kind, std::string("yesnocancel"));
    // The ranges read back equal those saved, so the deletion was dropped and the saved design
    // loaded.
    QVERIFY(f.Model.Design.Ranges == made);
    // The range scheme file is named after the design file, in the same folder, with the .rsc
    // extension: Verein.csc gives Verein.rsc.
    QCOMPARE(f.Model.Design.Files.RangeScheme, dir.filePath("Verein.rsc").toStdString());
}

// Creates the application object and runs each private slot as a test.
QTEST_MAIN(FormLorvaneMainTest)
#include "FormLorvaneMainTest.moc"
