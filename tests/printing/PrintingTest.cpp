// Printing from the main window, offscreen: the print dialog's controls and
// edit rules, the print command with scripted dialog answers over a fake
// printer, the report after a run, the orientation switch, the printer setup,
// and the built-in PDF printer writing real files.
#include "Arrangement.h"
#include "DateTimePicker.h"
#include "NumberField.h"
#include "PaintBoxPreview.h"
#include "PdfTools.h"
#include "QtPrinterPort.h"
#include "RunProgress.h"
#include "ScriptedFileDialogs.h"
#include "WindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

namespace {
using TFakeWindow = TWindowFixture<TTwoPrinterPort>;

// Strips the "Kalender: " prefix from each ended document's title, so tests compare short names
// such as "2024-11". Refused, aborted and failed documents are not in the list.
QStringList Titles(const TFakePrinterPort &printer) {
    QStringList titles;
    for (const std::string &title : printer.Titles())
        titles << QString::fromStdString(title).remove("Kalender: ");
    return titles;
}

// What the printer setup must leave alone when nothing was changed in it.
struct TWindowState {
    // Left, top, right, bottom: the order StateOf copies them in and orientationRoundTrip turns
    // them.
    std::int32_t Margins[4] = {};
    QRect Preview;
    std::int32_t Divisor = 0;
    std::int32_t PaperWidth = 0, PaperHeight = 0;
    bool Portrait = false;
    bool PortraitChecked = false, LandscapeChecked = false;
    QString FieldWidth, FieldHeight;
    std::string Printer;
    int Orientation = 0;

    // Compares field by field so QVERIFY2 can check a whole snapshot. Margins is compared element
    // by element because arrays have no ==.
    bool operator==(const TWindowState &o) const {
        return std::equal(std::begin(Margins), std::end(Margins), std::begin(o.Margins)) &&
               Preview == o.Preview && Divisor == o.Divisor && PaperWidth == o.PaperWidth &&
               PaperHeight == o.PaperHeight && Portrait == o.Portrait &&
               PortraitChecked == o.PortraitChecked && LandscapeChecked == o.LandscapeChecked &&
               FieldWidth == o.FieldWidth && FieldHeight == o.FieldHeight && Printer == o.Printer &&
               Orientation == o.Orientation;
    }
};

// Takes a snapshot of the model, the preview box, the orientation buttons, the field size labels
// and the port's printer. It is a template, so any fixture with Model, Window and Port fits.
template <typename F> TWindowState StateOf(F &f) {
    TWindowState s;
    const TSheetSettings &m = f.Model.Design.Settings;
    const std::int32_t margins[4] = {m.MarginLeft, m.MarginTop, m.MarginRight, m.MarginBottom};
    std::copy(std::begin(margins), std::end(margins), s.Margins);
    s.Preview = ChildNamed<TPaintBoxPreview>(f.Window, "PaintBoxPreview")->geometry();
    s.Divisor = f.Model.PreviewDivisor();
    s.PaperWidth = f.Model.Page().Metrics().PaperWidth;
    s.PaperHeight = f.Model.Page().Metrics().PaperHeight;
    s.Portrait = f.Model.Design.IsPortrait();
    s.PortraitChecked = ChildNamed<QRadioButton>(f.Window, "RadioButtonPortrait")->isChecked();
    s.LandscapeChecked = ChildNamed<QRadioButton>(f.Window, "RadioButtonLandscape")->isChecked();
    s.FieldWidth = ChildNamed<QLabel>(f.Window, "LabelDateWidth")->text();
    s.FieldHeight = ChildNamed<QLabel>(f.Window, "LabelDateHeight")->text();
    s.Printer = f.Port.PrinterName();
    s.Orientation = static_cast<int>(f.Model.Design.Orientation);
    return s;
}

// Text for failure messages only. It shows margins, preview size, printer and orientation, so two
// states that differ in other fields can print alike.
QString Describe(const TWindowState &s) {
    return QString::number(s.Margins[0]) + "/" + QString::number(s.Margins[1]) + "/" +
           QString::number(s.Margins[2]) + "/" + QString::number(s.Margins[3]) + " preview " +
           QString::number(s.Preview.width()) + "x" + QString::number(s.Preview.height()) + " " +
           QString::fromStdString(s.Printer) + (s.Portrait ? " portrait" : " landscape");
}
} // namespace

namespace {
// The print dialog's controls as designed: parent, bounds in the parent, text.
struct TPrintControl {
    // Row names the data row in dialogControls; Bounds is the designed rectangle in the parent's
    // coordinates.
    const char *Row;
    const char *Name;
    const char *Parent;
    QRect Bounds;
    const char *Text;
};
// clang-format off
const TPrintControl PrintControls[] = {
    {"panel", "PanelPrintChoice", "DialogQueryPrint", {8, 8, 229, 101}, ""},
    {"actual", "RadioButtonPrintActual", "PanelPrintChoice", {8, 8, 211, 17}, "&Aktuelles Kalenderblatt"},
    {"year", "RadioButtonPrintYear", "PanelPrintChoice", {8, 28, 173, 17}, "Kalender für das &Jahr"},
    {"year +", "ButtonYearInc", "PanelPrintChoice", {132, 28, 18, 18}, "+"},
    {"year -", "ButtonYearDec", "PanelPrintChoice", {150, 28, 18, 18}, "-"},
    {"year edit", "EditYear", "PanelPrintChoice", {170, 28, 48, 22}, ""},
    {"from", "CheckBoxMonthStart", "PanelPrintChoice", {58, 52, 71, 17}, "ab &Monat"},
    {"from +", "ButtonMonthStartInc", "PanelPrintChoice", {132, 50, 18, 18}, "+"},
    {"from -", "ButtonMonthStartDec", "PanelPrintChoice", {150, 50, 18, 18}, "-"},
    {"from edit", "EditMonthStart", "PanelPrintChoice", {170, 50, 48, 22}, ""},
    {"to", "CheckBoxMonthEnd", "PanelPrintChoice", {58, 74, 71, 17}, "bis Mona&t"},
    {"to +", "ButtonMonthEndInc", "PanelPrintChoice", {132, 72, 18, 18}, "+"},
    {"to -", "ButtonMonthEndDec", "PanelPrintChoice", {150, 72, 18, 18}, "-"},
    {"to edit", "EditMonthEnd", "PanelPrintChoice", {170, 72, 48, 22}, ""},
    {"copies label", "LabelNumCopies", "DialogQueryPrint", {8, 118, 49, 13}, "&Kopien:"},
    {"copies +", "ButtonNumCopiesInc", "DialogQueryPrint", {64, 116, 18, 18}, "+"},
    {"copies -", "ButtonNumCopiesDec", "DialogQueryPrint", {82, 116, 18, 18}, "-"},
    {"copies edit", "EditNumCopies", "DialogQueryPrint", {102, 116, 48, 22}, ""},
    {"order", "CheckBoxInvertOrder", "DialogQueryPrint", {8, 138, 231, 17}, "&umgekehrte Reihenfolge"},
    {"OK", "ButtonOK", "DialogQueryPrint", {83, 162, 75, 21}, "OK"},
    {"cancel", "ButtonCancel", "DialogQueryPrint", {163, 162, 75, 21}, "Abbrechen"},
};
// clang-format on
} // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void dialogControls_data();
    void dialogControls();
    void dialogArrangement();
    void dialogWindow();
    void dialogAccelerators_data();
    void dialogAccelerators();
    void yearOverviewEndsTheRun();
    void editRules_data();
    void editRules();
    void invalidTextTakesTheFocus();
    void leavingWhileClosingKeepsTheFocusAway();
    void stepButtons_data();
    void stepButtons();

    void commandsEnabled();
    void dialogFilledAndStateKept();
    void printAction_data();
    void printAction();
    void failuresReportedOnce_data();
    void failuresReportedOnce();
    void monthBoxesSettleTheRun_data();
    void monthBoxesSettleTheRun();
    void progressAndStop();
    void progressPaintedBeforeTheFirstMonth();
    void longSingleSheetShowsProgressAndStops();
    void openingKeepsPickerSheetAndPrintTogether();
    void orientationRoundTrip_data();
    void orientationRoundTrip();
    void printerSetupWithoutChangesChangesNothing_data();
    void printerSetupWithoutChangesChangesNothing();
    void printerSetupChoosesPrinterPaperAndOrientation();

    void pdfPrinterFolderDefaultsToDocuments();
    void pdfPrinterWritesOneFilePerMonth_data();
    void pdfPrinterWritesOneFilePerMonth();
    void pdfPrinterNeverOverwrites();
    void pdfPrinterUnusableFolder();
};

// One row per entry of PrintControls, so adding a control to the table adds a test row.
void PrintingTest::dialogControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    for (const TPrintControl &control : PrintControls)
        QTest::newRow(control.Row)
            << control.Name << control.Parent << QString::fromUtf8(control.Text);
}

void PrintingTest::dialogControls() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    TDialogQueryPrint dialog;
    // findChild searches all descendants, so the controls inside the panel are found from the
    // dialog.
    QWidget *control = dialog.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QString shown;
    // Only buttons, labels and line edits give a text. Any other widget, such as the panel, reads
    // as empty and matches its "" entry.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        shown = button->text();
    else if (auto *label = qobject_cast<QLabel *>(control))
        shown = label->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        shown = edit->text();
    QCOMPARE(shown, text);
}

// As designed: at least the designed sizes, in the designed rows and columns.
// In the design the year's radio button reaches under its buttons; here it
// ends before them. The edits take the height of the buttons beside them.
void PrintingTest::dialogArrangement() {
    TDialogQueryPrint dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    std::vector<TDesignedControl> design;
    for (const TPrintControl &control : PrintControls) {
        const QString name = QString::fromLatin1(control.Name);
        QRect bounds = control.Bounds;
        // Panel children are designed relative to the panel, which sits at (8, 8) in the dialog,
        // so they are shifted into dialog coordinates: EditYear's (170, 28) becomes (178, 36).
        if (QLatin1String(control.Parent) == QLatin1String("PanelPrintChoice"))
            bounds.translate(8, 8);
        // A width of 1 asks for no real width, so the radio button may end before the step buttons
        // beside it.
        if (name == QLatin1String("RadioButtonPrintYear"))
            bounds.setWidth(1);
        // 18 is the height of the step buttons in the design.
        if (name.startsWith(QLatin1String("Edit")))
            bounds.setHeight(18);
        design.push_back({name, bounds});
    }
    // Each string names one control out of place; all of them are joined into the failure message.
    const QStringList misplaced = ArrangementProblems(&dialog, design);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
}

void PrintingTest::dialogWindow() {
    // The window the dialog belongs to gives it its font.
    QWidget window;
    // A font unlike the default, so the comparison below shows the dialog took its font from the
    // parent.
    window.setFont(QFont(QStringLiteral("Tahoma"), 13));
    TDialogQueryPrint dialog(&window);
    QCOMPARE(dialog.windowTitle(), QString("Kalender drucken"));
    QVERIFY(dialog.width() >= 244 && dialog.height() >= 192);
    // An equal minimum and maximum size means the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize()); // fixed border
    QVERIFY(dialog.RadioButtonPrintActual->isChecked());
    QVERIFY(dialog.PrintActual);
    QVERIFY(!dialog.CheckBoxMonthStart->isChecked());
    QVERIFY(!dialog.CheckBoxMonthEnd->isChecked());
    QVERIFY(dialog.ButtonOK->isDefault());
    QCOMPARE(dialog.LabelNumCopies->buddy(), static_cast<QWidget *>(dialog.EditNumCopies));
    // One font, the window's, for every control.
    for (QWidget *control :
         std::initializer_list<QWidget *>{dialog.EditYear, dialog.EditNumCopies, dialog.ButtonOK,
                                          dialog.ButtonCancel, dialog.CheckBoxInvertOrder})
        QCOMPARE(control->font(), window.font());

    // Shown, every edit is as high as the "+" buttons, and the dialog sits
    // in the middle of the screen.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.ButtonYearInc->height() >= 18);
    for (QLineEdit *edit :
         {dialog.EditYear, dialog.EditMonthStart, dialog.EditMonthEnd, dialog.EditNumCopies})
        QCOMPARE(edit->height(), dialog.ButtonYearInc->height());
    // Allows one pixel, for rounding when an odd size is centred.
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY(qAbs(dialog.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(dialog.frameGeometry().center().y() - screen.center().y()) <= 1);

    // Escape cancels, Enter confirms.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Escape hid the dialog, so it is shown and activated again before Enter can reach it.
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Enter goes to the focused control if there is one, so the default button must take it from
    // there.
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void PrintingTest::dialogAccelerators_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    QTest::newRow("Alt+J") << int(Qt::Key_J) << "year";
    QTest::newRow("Alt+A") << int(Qt::Key_A) << "actual";
    QTest::newRow("Alt+M") << int(Qt::Key_M) << "from";
    QTest::newRow("Alt+T") << int(Qt::Key_T) << "to";
    QTest::newRow("Alt+U") << int(Qt::Key_U) << "order";
    QTest::newRow("Alt+K") << int(Qt::Key_K) << "copies";
    QTest::newRow("Alt+Ü") << int(Qt::Key_Udiaeresis) << "overview";
}

void PrintingTest::dialogAccelerators() {
    QFETCH(int, key);
    QFETCH(QString, effect);
    TDialogQueryPrint dialog;
    // Every edit holds a valid number, so no refusal pulls the focus while the keys are pressed.
    for (QLineEdit *edit :
         {dialog.EditYear, dialog.EditMonthStart, dialog.EditMonthEnd, dialog.EditNumCopies})
        edit->setText("1");
    // The year button starts checked only for the Alt+A row, so each key has a state to change:
    // Alt+J leaves the current sheet, and Alt+A returns to it.
    dialog.RadioButtonPrintYear->setChecked(effect == "actual");
    // The focus starts on another edit, so the Alt+K row shows a real move to the copies edit.
    dialog.EditMonthEnd->setFocus();
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key(key), Qt::AltModifier);
    // A button's accelerator clicks it a moment later (Qt animates the click).
    if (effect == "year")
        QTRY_VERIFY(!dialog.PrintActual);
    else if (effect == "actual")
        QTRY_VERIFY(dialog.PrintActual);
    else if (effect == "from")
        QTRY_VERIFY(dialog.CheckBoxMonthStart->isChecked());
    else if (effect == "to")
        QTRY_VERIFY(dialog.CheckBoxMonthEnd->isChecked());
    else if (effect == "order")
        QTRY_VERIFY(dialog.InvertOrder);
    else if (effect == "overview")
        QTRY_VERIFY(dialog.CheckBoxYearOverview->isChecked());
    else
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget *>(dialog.EditNumCopies));
}

void PrintingTest::editRules_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("storedWhileTyping"); // the field after the keys
    QTest::addColumn<bool>("refused");          // the field says why
    QTest::addColumn<QString>("textAfterLeaving");
    QTest::addColumn<int>("storedAfterLeaving");
    QTest::addColumn<bool>("focusBack"); // leaving pulled the focus back
    // Every edit starts as the print command fills it: 2024, 5, 5, 1. Each key
    // is a change of its own; a refused text leaves the field at its number
    // from before the typing, also after good ones on the way.
    // clang-format off
    QTest::newRow("month 0")            << "EditMonthStart" << "0"     << 5    << true  << "1"     << 1    << true;
    QTest::newRow("month 13")           << "EditMonthEnd"   << "13"    << 5    << true  << "12"    << 12   << true;
    QTest::newRow("month 12")           << "EditMonthEnd"   << "12"    << 12   << false << "12"    << 12   << false;
    QTest::newRow("year empty")         << "EditYear"       << ""      << 2024 << true  << ""      << 2024 << true;
    QTest::newRow("a letter is shown, never stored") << "EditYear" << "19x4" << 2024 << true << "19x4" << 2024 << true;
    QTest::newRow("year 0")             << "EditYear"       << "0"     << 0    << false << "0"     << 0    << false;
    // The keys give "1", "10", "100" and "1000", all accepted, then "10000" is refused. The field
    // goes back to 2024 from before the typing, not to 1000, and leaving then clamps the text to
    // 9999.
    QTest::newRow("year 10000")         << "EditYear"       << "10000" << 2024 << true  << "9999"  << 9999 << true;
    QTest::newRow("nor a sign")         << "EditYear"       << "-5"    << 2024 << true  << "-5"    << 2024 << true;
    QTest::newRow("copies 100")         << "EditNumCopies"  << "100"   << 100  << false << "100"   << 100  << false;
    // "2" and "25" are accepted on the way and "250" is refused, so the stored copies fall back to
    // 1. Leaving clamps to 100.
    QTest::newRow("copies 250")         << "EditNumCopies"  << "250"   << 1    << true  << "100"   << 100  << true;
    // Leading zeros are accepted and kept in the text, and 7 is stored.
    QTest::newRow("copies 007")         << "EditNumCopies"  << "007"   << 7    << false << "007"   << 7    << false;
    // clang-format on
}

void PrintingTest::editRules() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(int, storedWhileTyping);
    QFETCH(bool, refused);
    QFETCH(QString, textAfterLeaving);
    QFETCH(int, storedAfterLeaving);
    QFETCH(bool, focusBack);

    TDialogQueryPrint dialog;
    // Both month boxes are ticked, so the month edits are enabled and take keys.
    dialog.CheckBoxMonthStart->setChecked(true);
    dialog.CheckBoxMonthEnd->setChecked(true);
    dialog.EditYear->setText("2024");
    dialog.EditMonthStart->setText("5");
    dialog.EditMonthEnd->setText("5");
    dialog.EditNumCopies->setText("1");
    // Maps each edit's name to the value behind it, so one row format covers all four edits.
    const std::map<QString, std::int32_t *> fields = {{"EditYear", &dialog.YearValue},
                                                      {"EditMonthStart", &dialog.MonthStartValue},
                                                      {"EditMonthEnd", &dialog.MonthEndValue},
                                                      {"EditNumCopies", &dialog.NumCopiesValue}};
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *control = dialog.findChild<QLineEdit *>(edit);
    QVERIFY(control);
    Type(control, typed);
    // The text is checked only after the last key; the stored value must already show what the
    // keys on the way did.
    QCOMPARE(control->text(), typed);
    QCOMPARE(*fields.at(edit), storedWhileTyping);
    // The refusal text belongs to the TNumberField found under the edit; empty means the text was
    // accepted.
    const QString reason = control->findChild<TNumberField *>()->Refusal();
    QCOMPARE(!reason.isEmpty(), refused);
    if (refused)
        QVERIFY2(reason.endsWith(" Es bleibt bei " + QString::number(storedWhileTyping) + "."),
                 qPrintable(reason));

    // Tab leaves the edit, which runs the correction made on leaving.
    QTest::keyClick(control, Qt::Key_Tab);
    QCOMPARE(control->text(), textAfterLeaving);
    QCOMPARE(*fields.at(edit), storedAfterLeaving);
    // Rows with focusBack expect the edit to keep the focus after Tab.
    QCOMPARE(dialog.focusWidget() == control, focusBack);
}

void PrintingTest::invalidTextTakesTheFocus() {
    TDialogQueryPrint dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.CheckBoxMonthStart->setChecked(true);
    // The focus starts on another control, so a move of the focus into the edit can be seen.
    dialog.CheckBoxInvertOrder->setFocus();
    // A valid text set from code stores its value and leaves the focus where it is.
    dialog.EditMonthStart->setText("7");
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget *>(dialog.CheckBoxInvertOrder));
    QCOMPARE(dialog.MonthStartValue, 7);
    // An invalid text takes the focus into the edit even without typing, and the stored value
    // stays 7.
    dialog.EditMonthStart->setText("0");
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget *>(dialog.EditMonthStart));
    QCOMPARE(dialog.MonthStartValue, 7);
}

void PrintingTest::leavingWhileClosingKeepsTheFocusAway() {
    TDialogQueryPrint dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(!dialog.DialogClosing);
    // Rejecting marks the dialog as closing. Showing it again must clear the flag, or the next run
    // would never get the focus back.
    dialog.reject();
    QVERIFY(dialog.DialogClosing);
    dialog.show();
    QVERIFY(!dialog.DialogClosing); // cleared when shown again
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    dialog.CheckBoxMonthStart->setChecked(true);
    Type(dialog.EditMonthStart, "0");
    // Set by hand, as if closing had begun while the edit still holds the invalid text.
    dialog.DialogClosing = true;
    QTest::keyClick(dialog.EditMonthStart, Qt::Key_Tab);
    QCOMPARE(dialog.EditMonthStart->text(), QString("1")); // still corrected
    QVERIFY(dialog.focusWidget() != dialog.EditMonthStart);
}

void PrintingTest::stepButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("error");
    // clang-format off
    QTest::newRow("year + at 9999")  << "ButtonYearInc"       << "9999" << "9999" << "";
    QTest::newRow("year - at 0")     << "ButtonYearDec"       << "0"    << "0"    << "";
    QTest::newRow("year +")          << "ButtonYearInc"       << "2024" << "2025" << "";
    QTest::newRow("year -")          << "ButtonYearDec"       << "1"    << "0"    << "";
    QTest::newRow("month + at 12")   << "ButtonMonthStartInc" << "12"   << "12"   << "";
    QTest::newRow("month - at 1")    << "ButtonMonthEndDec"   << "1"    << "1"    << "";
    QTest::newRow("month +")         << "ButtonMonthEndInc"   << "11"   << "12"   << "";
    QTest::newRow("copies + at 100") << "ButtonNumCopiesInc"  << "100"  << "100"  << "";
    QTest::newRow("copies -")        << "ButtonNumCopiesDec"  << "2"    << "1"    << "";
    // A text that is no whole number stays as it is, and one error box quotes it in single quotes.
    QTest::newRow("no number")       << "ButtonYearInc"       << "20x4" << "20x4" << "'20x4' ist kein gültiger ganzzahliger Wert.";
    QTest::newRow("empty")           << "ButtonNumCopiesDec"  << ""     << ""     << "'' ist kein gültiger ganzzahliger Wert.";
    // clang-format on
}

void PrintingTest::stepButtons() {
    QFETCH(QString, button);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, error);
    TRecordingUi ui;
    // Passing the recording UI makes the error box land in ui.Boxes instead of being shown.
    TDialogQueryPrint dialog(nullptr, &ui);
    // Both boxes are ticked so the month step buttons are enabled; while unticked they are
    // disabled and a click would do nothing.
    dialog.CheckBoxMonthStart->setChecked(true);
    dialog.CheckBoxMonthEnd->setChecked(true);
    auto *step = dialog.findChild<QPushButton *>(button);
    QVERIFY(step);
    // The edit is chosen by the button's name prefix; any other button is taken to be a copies
    // button.
    QLineEdit *edit = button.startsWith("ButtonYear")         ? dialog.EditYear
                      : button.startsWith("ButtonMonthStart") ? dialog.EditMonthStart
                      : button.startsWith("ButtonMonthEnd")   ? dialog.EditMonthEnd
                                                              : dialog.EditNumCopies;
    edit->setText(before);
    step->click();
    QCOMPARE(edit->text(), after);
    if (error.isEmpty()) {
        QVERIFY(ui.Boxes.empty());
    } else {
        QCOMPARE(ui.Boxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ui.Boxes[0].Text), error);
        QCOMPARE(ui.Boxes[0].Caption, std::string("Fehler"));
    }
}

void PrintingTest::commandsEnabled() {
    TFakeWindow f;
    QVERIFY(f.Window.ActFilePrint->isEnabled());
    QVERIFY(f.Window.ActFilePrinterSetup->isEnabled());
    // Ctrl+P opens the print dialog.
    QTest::keyClick(&f.Window, Qt::Key_P, Qt::ControlModifier);
    // Ctrl+P reaches the print action through its shortcut. The dialog counts as shown once, and
    // nothing is printed.
    QCOMPARE(f.Shown, 1);
    // The printer setup also shows one dialog, so the count goes to 2.
    f.Window.ActFilePrinterSetup->trigger();
    QCOMPARE(f.Shown, 2);
    QVERIFY(f.Port.Documents.empty());
    QVERIFY(f.Ui.Boxes.empty());
}

void PrintingTest::dialogFilledAndStateKept() {
    TFakeWindow f;
    // The picker shows 31 August 2023, which the dialog takes as year 2023 and months 8 and 8.
    f.ShowDate(2023, 8, 31);
    f.Script = [](QDialog &shown) {
        auto &d = dynamic_cast<TDialogQueryPrint &>(shown);
        QCOMPARE(d.EditYear->text(), QString("2023"));
        QCOMPARE(d.EditMonthStart->text(), QString("8"));
        QCOMPARE(d.EditMonthEnd->text(), QString("8"));
        QCOMPARE(d.EditNumCopies->text(), QString("1"));
        QVERIFY(d.CheckBoxInvertOrder->isChecked() && d.InvertOrder);
        QCOMPARE(d.YearValue, 2023);
        QCOMPARE(d.MonthStartValue, 8);
        // Changes every choice and field and then cancels, to show what a cancelled dialog keeps.
        d.RadioButtonPrintYear->click();
        d.CheckBoxMonthStart->click();
        d.CheckBoxInvertOrder->click();
        Type(d.EditYear, "1990");
        Type(d.EditNumCopies, "4");
        d.ButtonCancel->click();
    };
    f.Window.PrintAction();
    QVERIFY(f.Port.Documents.empty());

    // Another month is shown before the second run, to show the edits are filled from the shown
    // date and not from the last dialog.
    f.ShowDate(2025, 2, 1);
    f.Script = [](QDialog &shown) {
        auto &d = dynamic_cast<TDialogQueryPrint &>(shown);
        // The choices stay, the edits and the order box are filled anew.
        QVERIFY(d.RadioButtonPrintYear->isChecked() && !d.PrintActual);
        QVERIFY(d.CheckBoxMonthStart->isChecked());
        // Untouched in the first run, the end box stays unticked.
        QVERIFY(!d.CheckBoxMonthEnd->isChecked());
        QCOMPARE(d.EditYear->text(), QString("2025"));
        QCOMPARE(d.EditMonthStart->text(), QString("2"));
        QCOMPARE(d.EditNumCopies->text(), QString("1"));
        QCOMPARE(d.NumCopiesValue, 1);
        // The order box was unticked before cancelling, yet comes back ticked.
        QVERIFY(d.CheckBoxInvertOrder->isChecked() && d.InvertOrder);
        d.ButtonCancel->click();
    };
    f.Window.PrintAction();
    QCOMPARE(f.Shown, 2);
    QVERIFY(f.Ui.Boxes.empty());
}

// Lets TPrintAnswer values sit in QTest data columns and be read by QFETCH.
Q_DECLARE_METATYPE(TPrintAnswer)

// "Jahresübersicht", after the months in the tab order, adds the overview
// after December; the date picker is never asked to show it.
void PrintingTest::yearOverviewEndsTheRun() {
    TFakeWindow f;
    f.ShowDate(2023, 8, 31);
    f.Script = [&](QDialog &dialog) {
        auto &d = dynamic_cast<TDialogQueryPrint &>(dialog);
        QVERIFY(!d.CheckBoxYearOverview->isChecked());
        // The tab order puts the overview box after the month end edit and before the copies
        // buttons.
        QCOMPARE(d.EditMonthEnd->nextInFocusChain(), d.CheckBoxYearOverview);
        QCOMPARE(d.CheckBoxYearOverview->nextInFocusChain(), d.ButtonNumCopiesInc);
        d.CheckBoxYearOverview->setChecked(true);
        // The run covers November and December 2024; the overview adds a third document,
        // "2024-Jahr".
        Answer(dialog, TPrintAnswer{true, "2024", "11", "12", "", 0, true});
    };
    f.Window.ActFilePrint->trigger();
    QCOMPARE(Titles(f.Port), (QStringList{"2024-11", "2024-12", "2024-Jahr"}));
    // The calendar is back on August after the run.
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 8);
}

void PrintingTest::printAction_data() {
    QTest::addColumn<TPrintAnswer>("answer");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("status");

    // Start 11 and end 3 cover March to November, 9 months, printed from November down.
    TPrintAnswer swapped{true, "2024", "11", "3", "", -1, true};
    TPrintAnswer single{true, "2024", "5", "5", "", 1, true};
    // This answer carries another year and other months, which must be ignored: the sheet shown is
    // 2023-08.
    TPrintAnswer current{false, "1999", "1", "12", "2", 0, true};
    TPrintAnswer copies{true, "2024", "1", "2", "3", 0, true};
    // A cancelled answer; the expected status is the one set before the run.
    TPrintAnswer cancelled{true, "2024", "1", "12", "", -1, false};
    // clang-format off
    QTest::newRow("11 to 3: March to November, November first") << swapped
        << QStringList{"2024-11", "2024-10", "2024-09", "2024-08", "2024-07", "2024-06", "2024-05", "2024-04", "2024-03"}
        << 1 << "9 Kalenderblätter an den Drucker „Fake“ übergeben.";
    QTest::newRow("5 to 5, reverse order") << single << QStringList{"2024-05"} << 1
        << "1 Kalenderblatt an den Drucker „Fake“ übergeben.";
    QTest::newRow("current sheet, whatever the fields hold") << current << QStringList{"2023-08"} << 2
        << "1 Kalenderblatt an den Drucker „Fake“ übergeben.";
    QTest::newRow("3 copies of 1 to 2") << copies << QStringList{"2024-01", "2024-02"} << 3
        << "2 Kalenderblätter an den Drucker „Fake“ übergeben.";
    QTest::newRow("cancelled") << cancelled << QStringList{} << 1 << "bereit";
    // clang-format on
}

void PrintingTest::printAction() {
    QFETCH(TPrintAnswer, answer);
    QFETCH(QStringList, titles);
    QFETCH(int, copies);
    QFETCH(QString, status);

    TFakeWindow f;
    f.ShowDate(2023, 8, 31);
    // A known status text, so the cancelled row shows the status bar left untouched.
    ChildNamed<QLabel>(f.Window, "StatusPanel")->setText("bereit");
    QStringList pickerMonths;
    // Runs at each BeginDoc, so pickerMonths records the month the picker showed while each
    // document was printed.
    f.Port.OnBeginDoc = [&](const TFakePrinterPort::TDocument &) {
        pickerMonths
            << ChildNamed<TDateTimePicker>(f.Window, "DateTimePicker")->date().toString("yyyy-MM");
    };
    f.Script = [&](QDialog &dialog) { Answer(dialog, answer); };
    f.Window.ActFilePrint->trigger();

    QCOMPARE(Titles(f.Port), titles);
    // Also checks that no document exists beyond the ended ones, none refused or unfinished.
    QCOMPARE(int(f.Port.Documents.size()), titles.size());
    for (const TFakePrinterPort::TDocument &document : f.Port.Documents)
        QCOMPARE(document.Copies, copies);
    // The date picker follows the run, and shows the month before afterwards.
    QCOMPARE(pickerMonths, titles);
    QCOMPARE(ChildNamed<TDateTimePicker>(f.Window, "DateTimePicker")->date(), QDate(2023, 8, 31));
    QCOMPARE(f.Model.Calendar.CurrentYear(), 2023);
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 8);
    // The preview is drawn for its paint box again, not for the printer page.
    QCOMPARE(f.Model.Geometry(false).CanvasWidth,
             ChildNamed<TPaintBoxPreview>(f.Window, "PaintBoxPreview")->width());
    QCOMPARE(f.Model.Geometry(false).CanvasHeight,
             ChildNamed<TPaintBoxPreview>(f.Window, "PaintBoxPreview")->height());
    // The sheet must end inside the paint box, a further sign that printer-scale values did not
    // stay.
    QVERIFY(f.Model.Geometry(false).SheetRight <
            ChildNamed<TPaintBoxPreview>(f.Window, "PaintBoxPreview")->width());
    QCOMPARE(f.Status(), status);
    QVERIFY(f.Ui.Boxes.empty());
    // Every busy cursor begun during the run was ended.
    QCOMPARE(f.Ui.BusyDepth, 0);
}

void PrintingTest::failuresReportedOnce_data() {
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("message"); // empty: no box
    // Shared tail of the box texts, after the list of months the printer refused.
    const QString refusal =
        "Der Drucker „Fake“ war nicht erreichbar oder hat den Druckauftrag abgelehnt.";
    // clang-format off
    QTest::newRow("all printed") << QStringList{} << true
        << "4 Kalenderblätter an den Drucker „Fake“ übergeben." << "";
    // Refused titles must be the full document titles with the prefix, since the port matches the
    // title exactly as set.
    QTest::newRow("two refused") << QStringList{"Kalender: 2024-02", "Kalender: 2024-03"} << true
        << "2 Kalenderblätter an den Drucker „Fake“ übergeben. 2 nicht gedruckt."
        << "2 von 4 Kalenderblättern konnten nicht gedruckt werden:\r\n\r\n"
           "Februar 2024, März 2024:\r\n" + refusal;
    // With no printer all four months fail for one reason, and the status bar says none was
    // printed.
    QTest::newRow("no printer") << QStringList{} << false << "Kein Kalenderblatt gedruckt."
        << "Keines der 4 Kalenderblätter konnte gedruckt werden:\r\n\r\n"
           "Januar 2024, Februar 2024, März 2024, April 2024:\r\nEs ist kein Drucker eingerichtet.";
    // clang-format on
}

void PrintingTest::failuresReportedOnce() {
    QFETCH(QStringList, refused);
    QFETCH(bool, available);
    QFETCH(QString, status);
    QFETCH(QString, message);
    TFakeWindow f;
    for (const QString &title : refused)
        f.Port.RefuseTitles.insert(title.toStdString());
    // Unavailable, the port reports no printer and gives no device values.
    f.Port.Available = available;
    f.Script = [](QDialog &dialog) {
        Answer(dialog, TPrintAnswer{true, "2024", "1", "4", "", 0, true});
    };
    f.Window.PrintAction();
    QCOMPARE(f.Status(), status);
    if (message.isEmpty()) {
        QVERIFY(f.Ui.Boxes.empty());
        return;
    }
    // Exactly one box, however many months failed.
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(f.Ui.Boxes[0].Kind, std::string("error"));
    QCOMPARE(f.Ui.Boxes[0].Caption, std::string("Fehler"));
    QCOMPARE(QString::fromStdString(f.Ui.Boxes[0].Text), message);
}

void PrintingTest::monthBoxesSettleTheRun_data() {
    QTest::addColumn<int>("fromBox");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("toBox");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("titles");
    // The dialog comes filled with August, the month shown.
    // clang-format off
    QTest::newRow("neither ticked: the whole year") << 0 << "" << 0 << ""
        << QStringList{"2024-01", "2024-02", "2024-03", "2024-04", "2024-05", "2024-06",
                       "2024-07", "2024-08", "2024-09", "2024-10", "2024-11", "2024-12"};
    QTest::newRow("from November: to December") << 1 << "11" << 0 << ""
        << QStringList{"2024-11", "2024-12"};
    QTest::newRow("to March: from January") << 0 << "" << 1 << "3"
        << QStringList{"2024-01", "2024-02", "2024-03"};
    QTest::newRow("both ticked") << 1 << "4" << 1 << "6"
        << QStringList{"2024-04", "2024-05", "2024-06"};
    // clang-format on
}

// As the dialog reads: a month box not ticked means January or December, and
// its number can then not be changed either.
void PrintingTest::monthBoxesSettleTheRun() {
    QFETCH(int, fromBox);
    QFETCH(QString, start);
    QFETCH(int, toBox);
    QFETCH(QString, end);
    QFETCH(QStringList, titles);
    TFakeWindow f;
    f.ShowDate(2023, 8, 31);
    f.Script = [&](QDialog &shown) {
        auto &d = dynamic_cast<TDialogQueryPrint &>(shown);
        // Each month box with the edit and step buttons it governs.
        const struct {
            QCheckBox *Box;
            QWidget *Controls[3];
        } rows[] = {
            {d.CheckBoxMonthStart,
             {d.EditMonthStart, d.ButtonMonthStartInc, d.ButtonMonthStartDec}},
            {d.CheckBoxMonthEnd, {d.EditMonthEnd, d.ButtonMonthEndInc, d.ButtonMonthEndDec}}};
        for (const auto &row : rows) {
            // The row's controls start disabled and ticking enables them. A second click leaves
            // the box as it was, so the answer below decides it.
            for (QWidget *control : row.Controls)
                QVERIFY(!control->isEnabled());
            row.Box->click();
            for (QWidget *control : row.Controls)
                QVERIFY(control->isEnabled());
            row.Box->click();
        }
        // The data's fromBox and toBox go into the answer with start and end; start and end are
        // empty for an unticked row.
        Answer(shown, TPrintAnswer{true, "2024", start, end, "", 0, true, fromBox, toBox});
    };
    f.Window.PrintAction();
    QCOMPARE(Titles(f.Port), titles);
    QVERIFY(f.Ui.Boxes.empty());
}

// A run of months shows its progress; "Abbrechen" ends it within the month in
// hand, which is not printed; the months printed stay printed and the status
// bar says so. One month shows no progress.
void PrintingTest::progressAndStop() {
    TFakeWindow f;
    f.ShowDate(2023, 8, 31);
    QStringList labels;
    QString afterCancel;
    // Runs once per month while the dialog is shown. The bar's value counts the months done before
    // the one in the label, so it is 0 for "Monat 1".
    f.Window.PrintCommands().OnProgress = [&](TDialogProgress &d) {
        QVERIFY(d.isVisible());
        QCOMPARE(d.windowTitle(), QString("Kalender drucken"));
        labels << d.LabelProgress->text();
        QCOMPARE(d.ProgressBar->value(), labels.size() - 1);
        // At the third label, Cancel changes the label at once and disables the button, so it
        // cannot be pressed twice.
        if (labels.size() == 3) {
            d.ButtonCancel->click();
            afterCancel = d.LabelProgress->text();
            QVERIFY(!d.ButtonCancel->isEnabled());
        }
    };
    PrintWith(f, TPrintAnswer{true, "2024", "1", "12", "", 0, true});
    QCOMPARE(labels, (QStringList{"Drucke Monat 1 von 12 …", "Drucke Monat 2 von 12 …",
                                  "Drucke Monat 3 von 12 …"}));
    QCOMPARE(afterCancel, QString("Wird nach diesem Monat abgebrochen …"));
    // Month 3 was begun but aborted; it is the last document and is not among the titles.
    QCOMPARE(Titles(f.Port), (QStringList{"2024-01", "2024-02"}));
    QVERIFY(f.Port.Documents.back().Aborted);
    // 10 = 12 months - 2 printed; the aborted third month counts as not printed.
    QCOMPARE(f.Status(), QString("2 Kalenderblätter an den Drucker „Fake“ übergeben. "
                                 "Abgebrochen: 10 Kalenderblätter nicht gedruckt."));
    QVERIFY(f.Ui.Boxes.empty());
    QVERIFY(!f.Window.findChild<TDialogProgress *>());
    QCOMPARE(ChildNamed<TDateTimePicker>(f.Window, "DateTimePicker")->date(), QDate(2023, 8, 31));

    labels.clear();
    // A second run of one sheet gives no progress callback.
    PrintWith(f, CurrentSheetAnswer());
    QVERIFY(labels.isEmpty());
    // Two months from the first run plus one now.
    QCOMPARE(f.Port.Titles().size(), std::size_t(3));
}

namespace {
// Counts the paint events of the progress dialog and its controls.
class TProgressPaints : public QObject {
public:
    // The filter sits on the whole application, because paint events also go to the dialog's child
    // widgets.
    TProgressPaints() { QCoreApplication::instance()->installEventFilter(this); }
    // Removed in the destructor, so the filter does not outlive the counter.
    ~TProgressPaints() override { QCoreApplication::instance()->removeEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Counts paints of any widget whose top-level window is a progress dialog.
        if (event->type() == QEvent::Paint && widget &&
            qobject_cast<TDialogProgress *>(widget->window()))
            ++Paints;
        // Returns false, so each event still reaches its widget.
        return false;
    }
};
} // namespace

// The progress dialog shows its text before the first month keeps the event
// loop busy, not an empty frame.
void PrintingTest::progressPaintedBeforeTheFirstMonth() {
    TFakeWindow f;
    TProgressPaints paints;
    int paintsAtFirstDocument = -1;
    bool labelShown = false;
    f.Port.OnBeginDoc = [&](const TFakePrinterPort::TDocument &) {
        // Only the first BeginDoc is measured.
        if (paintsAtFirstDocument >= 0)
            return;
        paintsAtFirstDocument = paints.Paints;
        const auto *dialog = f.Window.findChild<TDialogProgress *>();
        // True only if the progress dialog exists, is visible and already shows month 1 of 3.
        labelShown = dialog && dialog->isVisible() &&
                     dialog->LabelProgress->text() == QString("Drucke Monat 1 von 3 …");
    };
    PrintWith(f, TPrintAnswer{true, "2024", "1", "3", "", 0, true});
    // Clears the callback, which refers to this test's locals, before they go out of scope.
    f.Port.OnBeginDoc = nullptr;
    QVERIFY(labelShown);
    // At least one paint of the progress dialog happened before the first document began.
    QVERIFY(paintsAtFirstDocument > 0);
    QCOMPARE(Titles(f.Port), (QStringList{"2024-01", "2024-02", "2024-03"}));
}

// A single sheet that takes long shows the progress while it is drawn, and
// "Abbrechen" gives it up before it is finished.
void PrintingTest::longSingleSheetShowsProgressAndStops() {
    TFakeWindow f;
    // Saved so it can be restored, because it is a static shared with every later test.
    const int longSheet = TRunProgress::LongSheetMs;
    TRunProgress::LongSheetMs = 0; // every sheet counts as long
    QStringList labels;
    f.Window.PrintCommands().OnProgress = [&](TDialogProgress &d) {
        QVERIFY(d.isVisible());
        labels << d.LabelProgress->text();
        // Cancel at the first progress report, while the only sheet is still being drawn.
        d.ButtonCancel->click();
    };
    PrintWith(f, CurrentSheetAnswer());
    TRunProgress::LongSheetMs = longSheet;

    QCOMPARE(labels, QStringList{"Drucke Monat 1 von 1 …"});
    // One document was begun and aborted and none ended, so Titles is empty.
    QCOMPARE(f.Port.Documents.size(), std::size_t(1));
    QVERIFY(f.Port.Documents.front().Aborted);
    QVERIFY(f.Port.Titles().empty());
    QCOMPARE(f.Status(), QString("Kein Kalenderblatt gedruckt. Abgebrochen: 1 Kalenderblatt "
                                 "nicht gedruckt."));
    QVERIFY(f.Ui.Boxes.empty());
    QVERIFY(!f.Window.findChild<TDialogProgress *>());
}

// Opening a scheme puts the date picker on today; the sheet and the print
// dialog follow it, whatever month was shown before.
void PrintingTest::openingKeepsPickerSheetAndPrintTogether() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TFakeWindow f;
    TScriptedFileDialogs files;
    // The file dialogs are answered from the Answers queue; one answer is pushed before each file
    // command.
    f.Window.SetFileDialogs(files);
    const std::string scheme = folder.filePath("Plan.csc").toStdString();
    files.Answers.push_back(scheme);
    // Saves the scheme first, so there is a file to open.
    f.Window.ActFileSave->trigger();
    // Another month is shown before opening, to show that opening resets it.
    f.ShowDate(2027, 7, 14);
    files.Answers.push_back(scheme);
    f.Window.ActFileOpen->trigger();
    QCOMPARE(f.Window.windowTitle(), QString("Lorvane: Plan"));

    QCOMPARE(ChildNamed<TDateTimePicker>(f.Window, "DateTimePicker")->date(), QDate(2024, 5, 3));
    QCOMPARE(f.Model.Calendar.CurrentYear(), 2024);
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 5);
    QString filled;
    f.Script = [&](QDialog &shown) {
        auto &d = dynamic_cast<TDialogQueryPrint &>(shown);
        filled = d.EditYear->text() + "-" + d.EditMonthStart->text();
        Answer(shown, CurrentSheetAnswer());
    };
    f.Window.PrintAction();
    // The print dialog is filled from the same month: year 2024, start 5.
    QCOMPARE(filled, QString("2024-5"));
    QCOMPARE(Titles(f.Port), QStringList{"2024-05"});
    QVERIFY(f.Ui.Boxes.empty());
}

void PrintingTest::orientationRoundTrip_data() {
    QTest::addColumn<QList<int>>("margins"); // dmm, left top right bottom; empty: the defaults
    // The printer's borders: 51, 152, 102, 102 dmm.
    QTest::newRow("margins clear of the borders") << QList<int>{160, 200, 300, 400};
    QTest::newRow("default margins, raised to the borders") << QList<int>{};
}

void PrintingTest::orientationRoundTrip() {
    QFETCH(QList<int>, margins);
    TFakeWindow f;
    TSheetSettings &s = f.Model.Design.Settings;
    if (!margins.isEmpty()) {
        s.MarginLeft = margins[0];
        s.MarginTop = margins[1];
        s.MarginRight = margins[2];
        s.MarginBottom = margins[3];
        // Recomputes the window from the new margins, as a printer change would.
        f.Window.PrinterChanged();
    }
    const TWindowState portrait = StateOf(f);
    QVERIFY(portrait.Preview.height() > portrait.Preview.width());

    ChildNamed<QRadioButton>(f.Window, "RadioButtonLandscape")->click();
    const TWindowState landscape = StateOf(f);
    QVERIFY(f.Model.Design.Orientation == TOrientation::Landscape);
    QVERIFY(landscape.Preview.width() > landscape.Preview.height());
    // Each margin stays with its paper edge.
    const QList<int> turned{portrait.Margins[3], portrait.Margins[0], portrait.Margins[1],
                            portrait.Margins[2]};
    QCOMPARE((QList<int>{s.MarginLeft, s.MarginTop, s.MarginRight, s.MarginBottom}), turned);

    ChildNamed<QRadioButton>(f.Window, "RadioButtonPortrait")->click();
    const TWindowState back = StateOf(f);
    // Turning back must restore every field of the snapshot, the margins included.
    QVERIFY2(back == portrait, qPrintable(Describe(back) + " != " + Describe(portrait)));
    QVERIFY(f.Ui.Boxes.empty());
}

void PrintingTest::printerSetupWithoutChangesChangesNothing_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("portrait, OK") << false << true;
    QTest::newRow("landscape, OK") << true << true;
    QTest::newRow("changed, then cancelled") << false << false;
}

void PrintingTest::printerSetupWithoutChangesChangesNothing() {
    QFETCH(bool, landscape);
    QFETCH(bool, confirm);
    TFakeWindow f;
    // The landscape row turns the window before the snapshot, so the setup must also keep
    // landscape.
    if (landscape)
        ChildNamed<QRadioButton>(f.Window, "RadioButtonLandscape")->click();
    const TWindowState before = StateOf(f);
    f.Script = [&](QDialog &shown) {
        auto &d = dynamic_cast<TDialogPrinterSetup &>(shown);
        QCOMPARE(d.ComboBoxPrinter->currentText(), QString("Fake"));
        QCOMPARE(d.RadioButtonSetupLandscape->isChecked(), landscape);
        // The cancelled row changes printer and orientation in the dialog before cancelling; none
        // of it may reach the window.
        if (!confirm) {
            d.ComboBoxPrinter->setCurrentText("Klein");
            (landscape ? d.RadioButtonSetupPortrait : d.RadioButtonSetupLandscape)->click();
        }
        (confirm ? d.ButtonOK : d.ButtonCancel)->click();
    };
    f.Window.PrinterSetupAction();
    // Only the setup dialog was shown.
    QCOMPARE(f.Shown, 1);
    const TWindowState after = StateOf(f);
    QVERIFY2(after == before, qPrintable(Describe(after) + " != " + Describe(before)));
    QVERIFY(f.Ui.Boxes.empty());
}

void PrintingTest::printerSetupChoosesPrinterPaperAndOrientation() {
    TFakeWindow f;
    // The preview box for "Fake", kept to show that it changes.
    const QRect fakePreview = ChildNamed<TPaintBoxPreview>(f.Window, "PaintBoxPreview")->geometry();
    f.Script = [](QDialog &shown) {
        auto &d = dynamic_cast<TDialogPrinterSetup &>(shown);
        QCOMPARE(d.ComboBoxPrinter->count(), 2);
        d.ComboBoxPrinter->setCurrentText("Klein");
        QVERIFY(!d.EditPdfFolder->isVisible()); // only for the built-in PDF printer
        d.ButtonOK->click();
    };
    f.Window.PrinterSetupAction();
    // Layout and preview follow the new printer at once: A5 at 300 dpi.
    QCOMPARE(f.Port.PrinterName(), std::string("Klein"));
    QCOMPARE(f.Model.Page().Metrics().DotsPerInchX, 300);
    QCOMPARE(f.Model.Page().Metrics().PaperWidth, 1748);
    QCOMPARE(f.Model.Page().Metrics().PaperHeight, 2480);
    const QRect kleinPreview =
        ChildNamed<TPaintBoxPreview>(f.Window, "PaintBoxPreview")->geometry();
    QVERIFY(kleinPreview != fakePreview);
    // The preview width is the paper width divided by the preview divisor.
    QCOMPARE(kleinPreview.width(), 1748 / f.Model.PreviewDivisor());
    QVERIFY(f.Model.Design.IsPortrait());

    // Landscape chosen in the setup turns the window too.
    const TSheetSettings portrait = f.Model.Design.Settings;
    f.Script = [](QDialog &shown) {
        auto &d = dynamic_cast<TDialogPrinterSetup &>(shown);
        QCOMPARE(d.ComboBoxPrinter->currentText(), QString("Klein"));
        d.RadioButtonSetupLandscape->click();
        d.ButtonOK->click();
    };
    f.Window.PrinterSetupAction();
    QVERIFY(!f.Model.Design.IsPortrait());
    QVERIFY(ChildNamed<QRadioButton>(f.Window, "RadioButtonLandscape")->isChecked());
    QVERIFY(f.Model.Design.Orientation == TOrientation::Landscape);
    // Landscape from the setup turns the margins as the window's radio button does: left takes the
    // portrait bottom.
    QCOMPARE(f.Model.Design.Settings.MarginLeft, portrait.MarginBottom);
    QVERIFY(ChildNamed<TPaintBoxPreview>(f.Window, "PaintBoxPreview")->width() >
            ChildNamed<TPaintBoxPreview>(f.Window, "PaintBoxPreview")->height());

    // The print job uses the chosen printer in its orientation.
    f.Script = [](QDialog &dialog) { Answer(dialog, CurrentSheetAnswer()); };
    f.Window.PrintAction();
    QCOMPARE(f.Port.Documents.size(), std::size_t(1));
    QCOMPARE(f.Port.Documents[0].Printer, std::string("Klein"));
    // 1 is the landscape value, as chosen in the setup.
    QCOMPARE(f.Port.Documents[0].Orientation, 1);
    QVERIFY(f.Ui.Boxes.empty());
}

void PrintingTest::pdfPrinterFolderDefaultsToDocuments() {
    // Uses the Qt printer port, whose printer list includes the built-in PDF printer.
    TWindowFixture<TQtPrinterPort> f;
    QString shownFolder;
    f.Script = [&](QDialog &shown) {
        auto &d = dynamic_cast<TDialogPrinterSetup &>(shown);
        d.ComboBoxPrinter->setCurrentText(TQtPrinterPort::PdfPrinterName);
        QVERIFY(d.EditPdfFolder->isVisible());
        // Separators are normalised so the comparison matches Qt's path form.
        shownFolder = QDir::fromNativeSeparators(d.EditPdfFolder->text());
        d.ButtonCancel->click();
    };
    f.Window.PrinterSetupAction();
    // With no folder set, the Documents folder is offered.
    QCOMPARE(shownFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void PrintingTest::pdfPrinterWritesOneFilePerMonth_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("portrait, 2 copies") << false << 2 << "595 x 842";
    QTest::newRow("landscape") << true << 1 << "842 x 595";
}

void PrintingTest::pdfPrinterWritesOneFilePerMonth() {
    QFETCH(bool, landscape);
    QFETCH(int, copies);
    QFETCH(QString, pageSize);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TWindowFixture<TQtPrinterPort> f;
    // Selects the PDF printer, the orientation and the output folder.
    SetUpPrinter(f, TQtPrinterPort::PdfPrinterName, landscape, folder.path());
    QVERIFY(f.Port.WritesFiles());
    QCOMPARE(f.Model.Design.IsPortrait(), !landscape);

    f.Script = [&](QDialog &dialog) {
        Answer(dialog, TPrintAnswer{true, "2024", "2", "4", QString::number(copies), 0, true});
    };
    f.Window.PrintAction();
    // On failure, the first box's text becomes the message.
    QVERIFY2(f.Ui.Boxes.empty(), f.Ui.Boxes.empty() ? "" : f.Ui.Boxes[0].Text.c_str());
    // Sorted by name, so the files come in month order.
    const QStringList files = QDir(folder.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    QCOMPARE(files,
             (QStringList{"Kalender 2024-02.pdf", "Kalender 2024-03.pdf", "Kalender 2024-04.pdf"}));
    for (const QString &file : files) {
        const QMap<QString, QString> info = PdfInfo(QDir(folder.path()).filePath(file));
        // Each copy is one page in its month's file: 2 copies give 2 pages.
        QCOMPARE(info.value("Pages"), QString::number(copies));
        QCOMPARE(PdfPageSize(info), pageSize);
        // mid(9, 7) skips "Kalender " (9 characters) and takes the 7 characters of "2024-02".
        QCOMPARE(info.value("Title"), "Kalender: " + file.mid(9, 7));
    }
    // A run of months reports the folder, with native separators.
    QCOMPARE(f.Status(), "3 Kalenderblätter als PDF-Dateien gespeichert in " +
                             QDir::toNativeSeparators(folder.path()));
}

void PrintingTest::pdfPrinterNeverOverwrites() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TWindowFixture<TQtPrinterPort> f;
    SetUpPrinter(f, TQtPrinterPort::PdfPrinterName, false, folder.path());
    // March 2024 is shown, so the current sheet goes to "Kalender 2024-03.pdf".
    f.ShowDate(2024, 3, 10);
    const QString first = QDir(folder.path()).filePath("Kalender 2024-03.pdf");
    const QString second = QDir(folder.path()).filePath("Kalender 2024-03 (2).pdf");

    f.Script = [](QDialog &dialog) { Answer(dialog, CurrentSheetAnswer()); };
    f.Window.PrintAction();
    QVERIFY(QFileInfo::exists(first));
    // A single sheet reports its file instead of the folder.
    QCOMPARE(f.Status(), "Kalenderblatt gespeichert: " + QDir::toNativeSeparators(first));
    QFile original(first);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The first file's bytes, to check that the second run leaves them alone.
    const QByteArray content = original.readAll();
    original.close();

    // The same month once more gets a name of its own.
    f.Window.PrintAction();
    // The second file gets " (2)" before the extension.
    QVERIFY(QFileInfo::exists(second));
    QCOMPARE(f.Status(), "Kalenderblatt gespeichert: " + QDir::toNativeSeparators(second));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), content);
    QVERIFY(f.Ui.Boxes.empty());
}

void PrintingTest::pdfPrinterUnusableFolder() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // An empty file whose path is then offered as a folder.
    const QString file = QDir(folder.path()).filePath("schon-da.txt");
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    TWindowFixture<TQtPrinterPort> f;
    // The setup does not take a file for a folder: it says so and stays open.
    bool stayedOpen = false;
    f.Script = [&](QDialog &shown) {
        auto &d = dynamic_cast<TDialogPrinterSetup &>(shown);
        d.ComboBoxPrinter->setCurrentText(TQtPrinterPort::PdfPrinterName);
        d.EditPdfFolder->setText(file);
        d.ButtonOK->click();
        // Read right after OK: a refused folder keeps the dialog open.
        stayedOpen = d.isVisible();
        // A folder that cannot be made (under a file) is only found out when printing.
        d.EditPdfFolder->setText(file + "/Kalender");
        d.ButtonOK->click();
    };
    f.Window.PrinterSetupAction();
    QVERIFY(stayedOpen);
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(f.Ui.Boxes[0].Text),
             "„" + QDir::toNativeSeparators(file) + "“ ist kein Ordner.");
    // The port keeps the folder the setup accepted.
    QCOMPARE(QString::fromStdString(f.Port.OutputFolder()), file + "/Kalender");

    // The setup's box is cleared, so the one box after printing is the print report.
    f.Ui.Boxes.clear();
    f.Script = [](QDialog &dialog) {
        Answer(dialog, TPrintAnswer{true, "2024", "1", "2", "", 0, true});
    };
    f.Window.PrintAction();
    QCOMPARE(f.Status(), QString("Kein Kalenderblatt gedruckt."));
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    // Both months fail for the folder reason, reported in one box.
    QCOMPARE(QString::fromStdString(f.Ui.Boxes[0].Text),
             "Keines der 2 Kalenderblätter konnte gedruckt werden:\r\n\r\n"
             "Januar 2024, Februar 2024:\r\nDer Ordner „" +
                 QDir::toNativeSeparators(file + "/Kalender") +
                 "“ für die PDF-Dateien kann nicht angelegt werden.");
}

QTEST_MAIN(PrintingTest)
#include "PrintingTest.moc"
