// The holiday editor offscreen: number fields with their limits, days no year
// has, the weekday of holidays relative to another date, deleting with the
// Easter rule and the default-holiday question, the name checks on OK, the
// entry bound to its line while its name is typed, refused characters,
// loading and saving holiday schemes, the regions' tables and imports.
#include "Arrangement.h"
#include "DialogEdit.h"
#include "DialogHolidays.h"
#include "EditorTestTools.h"
#include "ImportFile.h"
#include "NameSchemeFile.h"
#include "NumberField.h"
#include "RegionSchemes.h"
#include "TextLines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWheelEvent>

namespace {
const QString EasterMessage =
    QStringLiteral("information:Information:Die Ostersonntagsdaten bilden die "
                   "Berechnungsgrundlage\r\nder auf Ostern bezogenen Feiertage!\r\r\nSie können "
                   "nicht gelöscht werden, solange Osterbezüge bestehen.");
const QString AskDefault = QStringLiteral("yesno:Bestätigung:Standardfeiertag löschen?");
const QString NameNeeded =
    QStringLiteral("information:Information:Der Feiertag muß eindeutig benannt werden.");
const QString NameTaken =
    QStringLiteral("information:Information:Ein Feiertag mit diesem Namen existiert schon.");
const QStringList EasterRelatives = {"Karfreitag",     "Ostermontag",   "Himmelfahrt",
                                     "Pfingstsonntag", "Pfingstmontag", "Fronleichnam"};
// The holiday schemes of the regions as the program ships them.
const std::string RegionFolder = std::string(LORVANE_TEST_DATA) + "/../../data/regions";

// The editor as the holiday command opens it on the default table of 2024.
struct TEditorFixture {
    TModelFixture M;
    TRecordingUi Ui;
    TScriptedFileDialogs Files;
    TDialogHolidays Dialog{nullptr, &Ui, &Files};
    std::vector<std::string> KeptLines;
    QStringList KeptEntries;
    std::string KeptScheme;

    TEditorFixture() {
        Dialog.RegionFolders = {RegionFolder};
        Dialog.SetHolidays(HolidayTableLines(M.Model.Design.Holidays), "");
    }

    int Row(const QString &name) const {
        for (int row = 0; row < Dialog.ListBoxHolidayNames->count(); ++row)
            if (Dialog.ListBoxHolidayNames->item(row)->text() == name)
                return row;
        return -1;
    }
    // As a click or the arrow keys select it.
    void Select(const QString &name) { Dialog.ListBoxHolidayNames->setCurrentRow(Row(name)); }
    QStringList Entries() const { return ListEntries(Dialog.ListBoxHolidayNames); }
    QStringList LineNames() const {
        QStringList names;
        for (const std::string &line : Dialog.HolidayLines)
            names << Q(TextToHoliday(line).Name);
        return names;
    }
    int LineOf(const QString &name) const { return static_cast<int>(LineNames().indexOf(name)); }
    // Selects the holiday and gives its line.
    int SelectLine(const QString &name) {
        Select(name);
        return LineOf(name);
    }
    THolidayRec Line(int index) const {
        return TextToHoliday(Dialog.HolidayLines[static_cast<std::size_t>(index)]);
    }
    void Rename(const QString &name) { Retype(Dialog.EditName, name); }
    // Puts the scheme in use and remembers it with the table and the list, so
    // that Changes() names what a step altered of them.
    void Remember(const std::string &scheme) {
        Dialog.SchemeFileName = scheme;
        KeptLines = Dialog.HolidayLines;
        KeptEntries = Entries();
        KeptScheme = scheme;
    }
    QString Changes() const {
        QStringList changed;
        if (Dialog.HolidayLines != KeptLines)
            changed << "lines";
        if (Entries() != KeptEntries)
            changed << "list";
        if (Dialog.SchemeFileName != KeptScheme)
            changed << "scheme " + Q(Dialog.SchemeFileName);
        return changed.join(", ");
    }
    void New(const QString &name) {
        Dialog.ButtonNew->click();
        Rename(name);
    }
    void Delete(const QString &name) {
        Select(name);
        Dialog.ButtonDelete->click();
    }
    // Last line first, so Easter Sunday goes after everything relative to it.
    void DeleteAll() {
        const QStringList names = LineNames();
        for (auto name = names.crbegin(); name != names.crend(); ++name)
            Delete(*name);
    }
};

TDialogEdit *NumberEdit(TDialogHolidays &dialog, const QString &name) {
    return dialog.findChild<TDialogEdit *>(name);
}

std::int32_t Member(const THolidayRec &record, const QString &edit) {
    if (edit == QLatin1String("EditDay"))
        return record.Day;
    if (edit == QLatin1String("EditMonth"))
        return record.Month;
    return record.Diff;
}
} // namespace

class HolidayEditorTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheTable();
    void namesSortedAsGermanReadersExpect();
    void churchSwitchesKept();
    void numberEdits_data();
    void numberEdits();
    void dateKindButtons();
    void dayInNoYear_data();
    void dayInNoYear();
    void okRefusesDayInNoYear();
    void weekdayOfHolidaysRelativeToADate();
    void yearsTheHolidayHoldsIn();
    void deleting_data();
    void deleting();
    void deleteAllThenNew();
    void easterChoiceNeedsEaster();
    void okChecksTheName_data();
    void okChecksTheName();
    void editedHolidayBoundByPosition();
    void bindingFollowsDeletion();
    void refusedCharacters_data();
    void refusedCharacters();
    void loadScheme_data();
    void loadScheme();
    void unreadableLineChangesNothing();
    void saveAndLoadGiveEveryLineBack();
    void saveEmptyTableWritesNothing();
    void failedSaveKeepsTheSchemeName();
    void cancelledFileDialogsChangeNothing();
    void regionChoice_data();
    void regionChoice();
    void import_data();
    void import();
};

void HolidayEditorTest::opensOnTheTable() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    QCOMPARE(f.Dialog.windowTitle(), QStringLiteral("Feiertage"));
    QVERIFY(f.Dialog.width() >= 399 && f.Dialog.height() >= 265);
    QCOMPARE(f.Dialog.minimumSize(), f.Dialog.maximumSize()); // fixed border
    // clang-format off
    const QStringList misplaced = ArrangementProblems(&f.Dialog, {
        {"PanelHolidayNames", {8, 8, 123, 184}}, {"LabelName", {144, 12, 30, 13}},
        {"EditName", {196, 9, 110, 21}}, {"RadioButtonDateFix", {144, 34, 161, 17}},
        {"RadioButtonDateEaster", {144, 52, 161, 17}}, {"RadioButtonDateOther", {144, 70, 161, 17}},
        {"LabelDay", {144, 92, 20, 13}}, {"EditDay", {196, 89, 36, 21}},
        {"LabelMonth", {234, 92, 30, 13}}, {"EditMonth", {270, 89, 36, 21}},
        {"LabelDiff", {144, 114, 40, 13}}, {"EditDiff", {196, 111, 36, 21}},
        {"LabelWeekday", {144, 136, 50, 13}}, {"ComboBoxWeekday", {196, 133, 110, 17}},
        {"CheckBoxHighLighted", {144, 152, 161, 17}},
        {"LabelRegion", {144, 179, 40, 13}}, {"ComboBoxRegion", {196, 176, 110, 21}},
        {"ButtonNew", {9, 200, 60, 21}}, {"ButtonDelete", {72, 200, 60, 21}},
        {"ButtonSchemeLoad", {145, 200, 76, 21}}, {"ButtonSchemeSave", {230, 200, 76, 21}},
        {"ButtonImport", {315, 200, 76, 21}},
        {"ButtonOK", {230, 238, 76, 21}}, {"ButtonCancel", {315, 238, 76, 21}}});
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
    // clang-format on
    // Whole rows only, as many as fit their place, at least as many as 160 pixels hold.
    QListWidget *list = f.Dialog.ListBoxHolidayNames;
    const int row = list->sizeHintForRow(0);
    QCOMPARE((list->height() - 2 * list->frameWidth()) % row, 0);
    QVERIFY(list->height() + row > f.Dialog.PanelHolidayNames->height());
    QVERIFY(list->height() + row > 160);
    // The frame holds everything but OK and "Abbrechen".
    for (QWidget *control : std::initializer_list<QWidget *>{
             list, f.Dialog.EditName, f.Dialog.CheckBoxHighLighted, f.Dialog.ButtonSchemeSave})
        QVERIFY(f.Dialog.BevelFrame->isAncestorOf(control));
    QVERIFY(!f.Dialog.BevelFrame->isAncestorOf(f.Dialog.ButtonOK));
    QVERIFY(f.Dialog.ButtonOK->isDefault());

    // Sorted as a German reader expects; the first entry is selected and shown.
    const QStringList entries = f.Entries();
    QCOMPARE(entries.size(), 20);
    QCOMPARE(entries.first(), QStringLiteral("1. Advent"));
    QVERIFY(entries.indexOf("Allerheiligen") < entries.indexOf("Fronleichnam"));
    QVERIFY(entries.indexOf("Silvester") < entries.indexOf("Tag der Arbeit"));
    QCOMPARE(f.Dialog.ListBoxHolidayNames->currentRow(), 0);
    QCOMPARE(f.Dialog.EditName->text(), QStringLiteral("1. Advent"));
    QVERIFY(f.Dialog.RadioButtonDateOther->isChecked());
    QVERIFY(f.Dialog.RadioButtonDateOther->isEnabled());
    QCOMPARE(f.Dialog.EditDiff->text(), QStringLiteral("-29"));
    QVERIFY(f.Dialog.ListBoxHolidayNames->hasFocus());

    // Tab visits the controls in their intended order; of the date kinds only
    // the checked one, and the two hidden switches not at all.
    QCOMPARE(TabVisits(f.Dialog.ButtonOK, 19, false),
             (QStringList{"ButtonOK", "ButtonCancel", "ListBoxHolidayNames", "EditName", "EditDay",
                          "EditMonth", "EditDiff", "RadioButtonDateOther", "ComboBoxWeekday",
                          "CheckBoxHighLighted", "EditFirstYear", "EditLastYear", "ButtonNew",
                          "ButtonDelete", "ComboBoxRegion", "ButtonSchemeLoad", "ButtonSchemeSave",
                          "ButtonImport", "ButtonOK"}));
    QVERIFY(f.Ui.Boxes.empty());

    f.Select("Karfreitag");
    QVERIFY(f.Dialog.RadioButtonDateEaster->isChecked());
    QVERIFY(!f.Dialog.EditDay->isEnabled());
    QVERIFY(f.Dialog.EditDay->text().isEmpty());
    QCOMPARE(f.Dialog.EditDiff->text(), QStringLiteral("-2"));
    QVERIFY(!f.Dialog.RadioButtonDateOther->isEnabled());
    QVERIFY(f.Dialog.ListBoxHolidayNames->hasFocus());
    // Nothing was changed by looking.
    QCOMPARE(f.Dialog.HolidayLines.size(), std::size_t(20));
    QCOMPARE(f.Line(1), TextToHoliday(HolidayTableLines(f.M.Model.Design.Holidays)[1]));
}

void HolidayEditorTest::namesSortedAsGermanReadersExpect() {
    TEditorFixture f;
    std::vector<std::string> lines;
    for (const char *name :
         {"Zuckerfest", "bergfest", "Ägidius", "Allerheiligen", "Öffnungstag", "Ostern"})
        lines.push_back(
            HolidayToText(static_cast<int>(lines.size()),
                          THolidayRec{name, 1, 1, 0, false, false, false, false, false}));
    f.Dialog.SetHolidays(lines, "");
    QCOMPARE(f.Entries(), (QStringList{"Ägidius", "Allerheiligen", "bergfest", "Öffnungstag",
                                       "Ostern", "Zuckerfest"}));
    // Each entry still edits its own line.
    QVERIFY(ShowActive(f.Dialog));
    f.Select("bergfest");
    f.Rename("Bergfest");
    QCOMPARE(Q(f.Line(1).Name), QStringLiteral("Bergfest"));
}

// The editor offers no switches for the churches; a holiday keeps them through
// every change made to it.
void HolidayEditorTest::churchSwitchesKept() {
    TEditorFixture f;
    f.Dialog.SetHolidays({HolidayToText(0, THolidayRec{"Reformationstag", 31, 10, 0, false, false,
                                                       false, true, false})},
                         "");
    QVERIFY(ShowActive(f.Dialog));
    f.Rename("Reformationsfest");
    f.Dialog.CheckBoxHighLighted->click();
    TypeText(f.Dialog.EditDay, QStringLiteral("1"));
    const THolidayRec kept = f.Line(0);
    QCOMPARE(Q(kept.Name), QStringLiteral("Reformationsfest"));
    QVERIFY(kept.HighLighted);
    QCOMPARE(std::make_pair(kept.Evangelic, kept.Catholic), std::make_pair(true, false));
}

void HolidayEditorTest::numberEdits_data() {
    QTest::addColumn<QString>("holiday");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed"); // letter by letter, else as one change (pasted)
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("refused");   // the edit says why
    QTest::addColumn<bool>("focusKept"); // when Tab tries to leave
    QTest::addColumn<QString>("box");

    // clang-format off
    QTest::newRow("-3 typed into Karfreitag") << "Karfreitag" << "EditDiff" << "-3" << true << -3 << false << false << "";
    QTest::newRow("-1000") << "Karfreitag" << "EditDiff" << "-1000" << false << -2 << true << true << "";
    QTest::newRow("1000") << "Karfreitag" << "EditDiff" << "1000" << false << -2 << true << true << "";
    // 100 was good on the way; the difference goes back to its value before the typing.
    QTest::newRow("1000 typed") << "Karfreitag" << "EditDiff" << "1000" << true << -2 << true << true << "";
    QTest::newRow("999") << "Karfreitag" << "EditDiff" << "999" << false << 999 << false << false << "";
    QTest::newRow("-999") << "Karfreitag" << "EditDiff" << "-999" << false << -999 << false << false << "";
    QTest::newRow("empty difference may be left") << "Karfreitag" << "EditDiff" << "" << false << -2 << true << false << "";
    QTest::newRow("day 0") << "Neujahr" << "EditDay" << "0" << false << 1 << true << true << "";
    QTest::newRow("day 32") << "Neujahr" << "EditDay" << "32" << false << 1 << true << true << "";
    QTest::newRow("day 31") << "Neujahr" << "EditDay" << "31" << false << 31 << false << false << "";
    QTest::newRow("empty day") << "Neujahr" << "EditDay" << "" << false << 1 << true << true << "";
    QTest::newRow("day -1") << "Neujahr" << "EditDay" << "-1" << true << 1 << true << true << "";
    QTest::newRow("month 13") << "Neujahr" << "EditMonth" << "13" << false << 1 << true << true << "";
    QTest::newRow("month 12 typed") << "Neujahr" << "EditMonth" << "12" << true << 12 << false << false << "";
    // Letters are shown as typed and never cut down to the digits around them.
    QTest::newRow("letters typed") << "Neujahr" << "EditDay" << "2x5" << true << 1 << true << false
        << "error:Fehler:'2x5' ist kein gültiger ganzzahliger Wert.";
    QTest::newRow("letters pasted") << "Neujahr" << "EditDay" << "1a" << false << 1 << true << false
        << "error:Fehler:'1a' ist kein gültiger ganzzahliger Wert.";
    QTest::newRow("a minus alone is no number") << "Neujahr" << "EditDay" << "-" << true << 1 << true << false
        << "error:Fehler:'-' ist kein gültiger ganzzahliger Wert.";
    // clang-format on
}

void HolidayEditorTest::numberEdits() {
    QFETCH(QString, holiday);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(int, stored);
    QFETCH(bool, refused);
    QFETCH(bool, focusKept);
    QFETCH(QString, box);

    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    const int line = f.SelectLine(holiday);
    TDialogEdit *control = NumberEdit(f.Dialog, edit);
    QVERIFY(control && control->isEnabled());
    control->setFocus();
    if (typed) {
        ClearByKeyboard(control);
        TypeText(control, text);
    } else {
        control->selectAll();
        control->insert(text);
    }
    QCOMPARE(control->text(), text);
    QCOMPARE(Member(f.Line(line), edit), stored);
    const QString reason = control->findChild<TNumberField *>()->Refusal();
    QCOMPARE(!reason.isEmpty(), refused);
    if (refused)
        QVERIFY2(reason.endsWith(" Es bleibt bei " + QString::number(stored) + "."),
                 qPrintable(reason));
    QCOMPARE(QApplication::focusWidget(), control);

    LeaveByTab(control);
    QCOMPARE(QApplication::focusWidget() == control, focusKept);
    QCOMPARE(BoxTexts(f.Ui), BoxOrNone(box));
    QCOMPARE(Member(f.Line(line), edit), stored);
}

// A click on a kind changes the holiday's switch, keeps day, month and
// difference, and takes the focus to the date that matters for the kind.
void HolidayEditorTest::dateKindButtons() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    const int line = f.SelectLine("Neujahr");
    QTest::mouseClick(f.Dialog.RadioButtonDateEaster, Qt::LeftButton);
    THolidayRec r = f.Line(line);
    QVERIFY(r.Relative);
    QCOMPARE(r.Day, 1);
    QCOMPARE(r.Month, 1);
    QVERIFY(!f.Dialog.EditDay->isEnabled());
    QVERIFY(f.Dialog.EditDiff->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.Dialog.EditDiff);

    f.Select("Karfreitag");
    QTest::mouseClick(f.Dialog.RadioButtonDateFix, Qt::LeftButton);
    r = f.Line(f.LineOf("Karfreitag"));
    QVERIFY(!r.Relative);
    QCOMPARE(r.Diff, -2);
    QVERIFY(!f.Dialog.EditDiff->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.Dialog.EditDay);
    QVERIFY(f.Ui.Boxes.empty());
}

void HolidayEditorTest::dayInNoYear_data() {
    QTest::addColumn<QString>("holiday");
    QTest::addColumn<QString>("start");     // day.month put into the edits by the program
    QTest::addColumn<QStringList>("typed"); // "Day=31": pasted into EditDay, in this order
    QTest::addColumn<QString>("stored");    // day.month after leaving both edits
    QTest::addColumn<QString>("box");       // empty: none, the date is taken

    const QString february = "error:Eingabefehler:Den 31. Februar gibt es in keinem Jahr: Der "
                             "Februar hat höchstens 29 Tage.";
    // clang-format off
    QTest::newRow("31.2.") << "Neujahr" << "1.2" << QStringList{"Day=31"} << "1.2" << february;
    QTest::newRow("30.2.") << "Neujahr" << "1.2" << QStringList{"Day=30"} << "1.2"
        << "error:Eingabefehler:Den 30. Februar gibt es in keinem Jahr: Der Februar hat höchstens 29 Tage.";
    QTest::newRow("29.2. is a day of leap years") << "Neujahr" << "1.2" << QStringList{"Day=29"} << "29.2" << "";
    QTest::newRow("31.4.") << "Neujahr" << "1.4" << QStringList{"Day=31"} << "1.4"
        << "error:Eingabefehler:Den 31. April gibt es in keinem Jahr: Der April hat nur 30 Tage.";
    QTest::newRow("month 2 under day 31") << "Silvester" << "31.1" << QStringList{"Month=2"} << "31.1" << february;
    QTest::newRow("day first, then the month") << "Silvester" << "15.2" << QStringList{"Day=31", "Month=3"} << "31.3" << "";
    QTest::newRow("month first, then the day") << "Silvester" << "31.1" << QStringList{"Month=4", "Day=30"} << "30.4" << "";
    QTest::newRow("a reference date as well") << "1. Advent" << "31.12" << QStringList{"Month=11"} << "31.12"
        << "error:Eingabefehler:Den 31. November gibt es in keinem Jahr: Der November hat nur 30 Tage.";
    // clang-format on
}

// A fixed date or a reference date no year has is not stored; leaving the
// two fields says why and keeps the focus in the field left.
void HolidayEditorTest::dayInNoYear() {
    QFETCH(QString, holiday);
    QFETCH(QString, start);
    QFETCH(QStringList, typed);
    QFETCH(QString, stored);
    QFETCH(QString, box);

    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    const int line = f.SelectLine(holiday);
    f.Dialog.EditDay->setText(start.section('.', 0, 0));
    f.Dialog.EditMonth->setText(start.section('.', 1, 1));
    QCOMPARE(QString("%1.%2").arg(f.Line(line).Day).arg(f.Line(line).Month), start);

    TDialogEdit *last = nullptr;
    for (const QString &step : typed) {
        last = NumberEdit(f.Dialog, "Edit" + step.section('=', 0, 0));
        // Going from one of the two fields to the other says nothing yet.
        last->setFocus();
        last->selectAll();
        last->insert(step.section('=', 1, 1));
        QVERIFY(f.Ui.Boxes.empty());
    }
    f.Dialog.CheckBoxHighLighted->setFocus();

    QCOMPARE(BoxTexts(f.Ui), BoxOrNone(box));
    QCOMPARE(QString("%1.%2").arg(f.Line(line).Day).arg(f.Line(line).Month), stored);
    QCOMPARE(QApplication::focusWidget(),
             box.isEmpty() ? static_cast<QWidget *>(f.Dialog.CheckBoxHighLighted) : last);
}

// Clicked while a field shows a day the month never has, OK says so once and
// stays; once the day exists, OK takes it.
void HolidayEditorTest::okRefusesDayInNoYear() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    const int line = f.SelectLine("Neujahr");
    f.Dialog.EditMonth->setText("2");
    f.Dialog.EditDay->setFocus();
    f.Dialog.EditDay->selectAll();
    f.Dialog.EditDay->insert("31");
    QTest::mouseClick(f.Dialog.ButtonOK, Qt::LeftButton);

    QCOMPARE(BoxTexts(f.Ui), QStringList{"error:Eingabefehler:Den 31. Februar gibt es in keinem "
                                         "Jahr: Der Februar hat höchstens 29 Tage."});
    QVERIFY(f.Dialog.isVisible());
    QCOMPARE(QApplication::focusWidget(), f.Dialog.EditDay);
    QCOMPARE(f.Line(line).Day, 1);

    f.Dialog.EditDay->selectAll();
    f.Dialog.EditDay->insert("29");
    QTest::mouseClick(f.Dialog.ButtonOK, Qt::LeftButton);
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(f.Dialog.result(), int(QDialog::Accepted));
    QCOMPARE(std::make_pair(f.Line(line).Day, f.Line(line).Month), std::make_pair(29, 2));
}

// The weekday is offered exactly for holidays relative to another date; a
// choice other than Sunday is kept in the line's twelfth field, through
// saving and loading.
void HolidayEditorTest::weekdayOfHolidaysRelativeToADate() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = S(dir.filePath("Sachsen.hsc"));
    TEditorFixture f;
    QComboBox *weekday = f.Dialog.ComboBoxWeekday;
    QStringList offered;
    for (int i = 0; i < weekday->count(); ++i)
        offered << weekday->itemText(i);
    QCOMPARE(offered, (QStringList{"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag",
                                   "Samstag", "Sonntag"}));

    f.Dialog.SetHolidays({"0|Ostersonntag|0|0|0|0|1|0|1|1|0|",
                          "1|Buß- und Bettag|23|11|0|-8|1|1|0|1|0|4|",
                          "2|Neujahr|1|1|0|0|0|1|1|1|0|"},
                         "");
    QVERIFY(ShowActive(f.Dialog));
    for (const QString name : {"Neujahr", "Ostersonntag"}) {
        f.Select(name);
        QVERIFY2(!weekday->isEnabled() && weekday->currentIndex() < 0, qPrintable(name));
    }
    f.Select("Buß- und Bettag");
    QVERIFY(weekday->isEnabled());
    QCOMPARE(weekday->currentText(), QStringLiteral("Mittwoch"));
    // Looking changes nothing; another change leaves the weekday as it is.
    f.Dialog.EditDiff->selectAll();
    f.Dialog.EditDiff->insert("-9");
    QCOMPARE(f.Dialog.HolidayLines[1], std::string("1|Buß- und Bettag|23|11|0|-9|1|1|0|1|0|4|"));

    weekday->setCurrentIndex(weekday->findText("Donnerstag"));
    QCOMPARE(f.Dialog.HolidayLines[1], std::string("1|Buß- und Bettag|23|11|0|-9|1|1|0|1|0|5|"));
    f.Files.SaveAnswers.push_back(path);
    f.Dialog.ButtonSchemeSave->click();
    QVERIFY(FileBytes(Q(path)).contains("\r\n1|Bu\xdf- und Bettag|23|11|0|-9|1|1|0|1|0|5|\r\n"));

    // Sunday, the default, goes back to eleven fields.
    weekday->setCurrentIndex(weekday->findText("Sonntag"));
    QCOMPARE(f.Dialog.HolidayLines[1], std::string("1|Buß- und Bettag|23|11|0|-9|1|1|0|1|0|"));
    // A fixed date has no weekday to step to.
    QTest::mouseClick(f.Dialog.RadioButtonDateFix, Qt::LeftButton);
    QVERIFY(!weekday->isEnabled() && weekday->currentIndex() < 0);

    f.Files.OpenAnswers.push_back(path);
    f.Dialog.ButtonSchemeLoad->click();
    f.Select("Buß- und Bettag");
    QCOMPARE(weekday->currentText(), QStringLiteral("Donnerstag"));
    QCOMPARE(f.Line(1).Weekday, 5);
    QVERIFY(f.Ui.Boxes.empty());
}

// "gilt von … bis …": the years are the line's last two fields, empty for an
// open end; a text that is no year is not stored, years in the wrong order are
// refused on OK.
void HolidayEditorTest::yearsTheHolidayHoldsIn() {
    TEditorFixture f;
    f.Dialog.SetHolidays(
        {"0|Ostersonntag|0|0|0|0|1|0|1|1|0|", "1|Frauentag|8|3|0|0|0|1|1|1|0|1|2019||"}, "");
    QVERIFY(ShowActive(f.Dialog));
    f.Select("Ostersonntag");
    QCOMPARE(f.Dialog.EditFirstYear->text(), QString());
    QCOMPARE(f.Dialog.EditLastYear->text(), QString());
    f.Select("Frauentag");
    QCOMPARE(f.Dialog.EditFirstYear->text(), QStringLiteral("2019"));
    QCOMPARE(f.Dialog.EditLastYear->text(), QString());

    const auto type = [&f](QLineEdit *edit, const char *text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    };
    type(f.Dialog.EditLastYear, "2023");
    QCOMPARE(f.Dialog.HolidayLines[1], std::string("1|Frauentag|8|3|0|0|0|1|1|1|0|1|2019|2023|"));
    // A text that is no year leaves the year of before the typing.
    f.Dialog.EditFirstYear->setFocus();
    type(f.Dialog.EditLastYear, "20x");
    QCOMPARE(f.Dialog.HolidayLines[1], std::string("1|Frauentag|8|3|0|0|0|1|1|1|0|1|2019|2023|"));
    type(f.Dialog.EditLastYear, "");
    type(f.Dialog.EditFirstYear, "");
    // Open at both ends: the line is as older versions write it.
    QCOMPARE(f.Dialog.HolidayLines[1], std::string("1|Frauentag|8|3|0|0|0|1|1|1|0|"));

    type(f.Dialog.EditFirstYear, "2030");
    type(f.Dialog.EditLastYear, "2020");
    QCOMPARE(f.Line(1).LastYear, 0); // held back while the order is wrong
    QTest::mouseClick(f.Dialog.ButtonOK, Qt::LeftButton);
    QCOMPARE(
        BoxTexts(f.Ui),
        QStringList{"error:Eingabefehler:Das erste Jahr 2030 liegt nach dem letzten Jahr 2020."});
    QVERIFY(f.Dialog.isVisible());
    type(f.Dialog.EditFirstYear, "2010");
    QTest::mouseClick(f.Dialog.ButtonOK, Qt::LeftButton);
    QCOMPARE(f.Dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.Dialog.ConfirmedLines()[1],
             std::string("1|Frauentag|8|3|0|0|0|1|1|1|0|1|2010|2020|"));
}

void HolidayEditorTest::deleting_data() {
    QTest::addColumn<int>("year"); // shown when the editor opens
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("gone");

    QStringList relativesThenEaster = EasterRelatives;
    relativesThenEaster << "Ostersonntag";
    QStringList sevenQuestions;
    for (int i = 0; i < 7; ++i)
        sevenQuestions << AskDefault;
    // clang-format off
    QTest::newRow("Easter Sunday while others refer to it") << 2024 << QStringList{"Ostersonntag"} << true
        << QStringList{EasterMessage} << QStringList{};
    QTest::newRow("Easter Sunday after everything relative to it") << 2024 << relativesThenEaster << true
        << sevenQuestions << relativesThenEaster;
    QTest::newRow("a default holiday, answered No") << 2024 << QStringList{"Neujahr"} << false
        << QStringList{AskDefault} << QStringList{};
    QTest::newRow("a default holiday, answered Yes") << 2024 << QStringList{"Neujahr"} << true
        << QStringList{AskDefault} << QStringList{"Neujahr"};
    QTest::newRow("a holiday added with Neu") << 2024 << QStringList{"Testtag"} << true
        << QStringList{} << QStringList{"Testtag"};
    // Default holidays are known by their rule, whatever year they were computed for.
    QTest::newRow("relative to Easter, in another year") << 2027 << QStringList{"Karfreitag"} << true
        << QStringList{AskDefault} << QStringList{"Karfreitag"};
    QTest::newRow("relative to a date, in another year") << 2027 << QStringList{"1. Advent"} << false
        << QStringList{AskDefault} << QStringList{};
    QTest::newRow("Easter Sunday last, in another year") << 2019 << relativesThenEaster << true
        << sevenQuestions << relativesThenEaster;
    // clang-format on
}

void HolidayEditorTest::deleting() {
    QFETCH(int, year);
    QFETCH(QStringList, deleted);
    QFETCH(bool, yes);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, gone);

    TEditorFixture f;
    if (year != 2024) {
        f.M.ShowMonth(year, 5);
        f.Dialog.SetHolidays(HolidayTableLines(f.M.Model.Design.Holidays), "");
    }
    QVERIFY(ShowActive(f.Dialog));
    if (deleted.contains("Testtag"))
        f.New("Testtag");
    const QStringList before = f.LineNames();
    f.Ui.YesAnswer = yes;
    for (const QString &name : deleted)
        f.Delete(name);

    QCOMPARE(BoxTexts(f.Ui), boxes);
    QStringList expected = before;
    for (const QString &name : gone)
        expected.removeOne(name);
    QCOMPARE(f.LineNames(), expected);
    QCOMPARE(f.Dialog.HolidayLines.size(), expected.size());
    QStringList sorted = f.Entries();
    QCOMPARE(sorted.size(), expected.size());
    for (const QString &name : expected)
        QVERIFY2(sorted.contains(name), qPrintable(name));
}

void HolidayEditorTest::deleteAllThenNew() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.DeleteAll();
    QVERIFY(f.Dialog.HolidayLines.empty());
    QCOMPARE(f.Dialog.ListBoxHolidayNames->count(), 0);
    QVERIFY(!f.Dialog.ButtonDelete->isEnabled());
    QVERIFY(!f.Dialog.ButtonSchemeSave->isEnabled());
    QVERIFY(!f.Dialog.EditName->isEnabled());

    f.Ui.Boxes.clear();
    f.New("Testtag");
    QVERIFY(f.Dialog.ButtonDelete->isEnabled());
    QVERIFY(f.Dialog.ButtonSchemeSave->isEnabled());
    QCOMPARE(f.LineNames(), QStringList{"Testtag"});
    f.Delete("Testtag");
    QVERIFY(f.Dialog.HolidayLines.empty());
    QVERIFY(f.Ui.Boxes.empty());
}

void HolidayEditorTest::easterChoiceNeedsEaster() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Select("Neujahr");
    QVERIFY(f.Dialog.EasterExists);
    QVERIFY(f.Dialog.RadioButtonDateEaster->isEnabled());

    for (const QString &name : EasterRelatives)
        f.Delete(name);
    f.Delete("Ostersonntag");
    QVERIFY(!f.Dialog.EasterExists);
    for (const QString &name : f.Entries()) {
        f.Select(name);
        QVERIFY2(!f.Dialog.RadioButtonDateEaster->isEnabled(), qPrintable(name));
    }
}

void HolidayEditorTest::okChecksTheName_data() {
    QTest::addColumn<QString>("select"); // empty: a new holiday
    QTest::addColumn<QString>("name");   // "-": left as it is
    QTest::addColumn<QString>("box");    // empty: closes with OK

    // clang-format off
    QTest::newRow("new holiday with its placeholder") << "" << "-" << NameNeeded;
    QTest::newRow("emptied name") << "Karfreitag" << "" << NameNeeded;
    QTest::newRow("second holiday with an existing name") << "" << "Neujahr" << NameTaken;
    QTest::newRow("renamed to another holiday's name") << "Karfreitag" << "Ostermontag" << NameTaken;
    QTest::newRow("other case is another name") << "" << "neujahr" << "";
    QTest::newRow("new unique name") << "" << "Testtag" << "";
    QTest::newRow("unchanged") << "Silvester" << "-" << "";
    // clang-format on
}

void HolidayEditorTest::okChecksTheName() {
    QFETCH(QString, select);
    QFETCH(QString, name);
    QFETCH(QString, box);

    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    if (select.isEmpty())
        f.Dialog.ButtonNew->click();
    else
        f.Select(select);
    if (name != QLatin1String("-"))
        f.Rename(name);
    f.Dialog.ButtonOK->click();

    QCOMPARE(BoxTexts(f.Ui), BoxOrNone(box));
    QCOMPARE(f.Dialog.isVisible(), !box.isEmpty());
    if (box.isEmpty())
        QCOMPARE(f.Dialog.result(), int(QDialog::Accepted));
    else
        QCOMPARE(QApplication::focusWidget(), f.Dialog.EditName);
}

// While its name equals another holiday's for a moment, the holiday being
// typed stays the one that changes.
void HolidayEditorTest::editedHolidayBoundByPosition() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    // "Silvester" (line 19) comes after "Neujahr" (line 7) in the table.
    const THolidayRec newYear = f.Line(7);
    QCOMPARE(newYear.Name, std::string("Neujahr"));
    f.Select("Silvester");
    const int row = f.Dialog.ListBoxHolidayNames->currentRow();

    f.Rename("Neujahr");
    QCOMPARE(f.Line(19).Name, std::string("Neujahr"));
    f.Dialog.EditDay->selectAll();
    f.Dialog.EditDay->insert("30");
    TypeText(f.Dialog.EditName, "X");

    QCOMPARE(f.Line(19).Name, std::string("NeujahrX"));
    QCOMPARE(f.Line(19).Day, 30);
    QCOMPARE(f.Line(7), newYear);
    // The entry keeps its place until the list is filled again.
    QCOMPARE(f.Dialog.ListBoxHolidayNames->item(row)->text(), QStringLiteral("NeujahrX"));
    QCOMPARE(f.Entries().count("Neujahr"), 1);
}

// After a line is deleted the entries below it still edit their own lines.
void HolidayEditorTest::bindingFollowsDeletion() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    QStringList expected = f.LineNames();
    f.Delete("Karfreitag");
    f.Select("Silvester");
    f.Rename("Jahresende");
    f.Select("Ostermontag");
    f.Dialog.CheckBoxHighLighted->click();

    expected.removeOne("Karfreitag");
    expected.replace(expected.indexOf("Silvester"), "Jahresende");
    QCOMPARE(f.LineNames(), expected);
    QVERIFY(!f.Line(f.LineOf("Ostermontag")).HighLighted);
    QVERIFY(f.Line(f.LineOf("Neujahr")).HighLighted);
    // Each line is written with its position.
    QCOMPARE(f.Dialog.HolidayLines[static_cast<std::size_t>(f.LineOf("Jahresende"))].substr(0, 3),
             std::string("18|"));
}

void HolidayEditorTest::refusedCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("box");

    const QString bar =
        QStringLiteral("error:Eingabefehler:Das Zeichen „|“ ist hier nicht "
                       "erlaubt: Es trennt in den Dateien des Programms die Felder.");
    // clang-format off
    QTest::newRow("field separator") << "|" << false << "Karfreitag" << bar;
    QTest::newRow("pasted with a separator") << " A|B" << true << "Karfreitag" << bar;
    QTest::newRow("outside Windows-1252") << "→" << false << "Karfreitag"
        << "error:Eingabefehler:Das Zeichen „→“ kann nicht gespeichert werden: Die Dateien des "
           "Programms verwenden den Zeichensatz Windows-1252, der es nicht enthält.";
    QTest::newRow("euro sign is in Windows-1252") << "€" << false << "Karfreitag€" << "";
    QTest::newRow("umlauts") << " Äö" << false << "Karfreitag Äö" << "";
    // clang-format on
}

void HolidayEditorTest::refusedCharacters() {
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, name);
    QFETCH(QString, box);

    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Select("Karfreitag");
    f.Dialog.EditName->setFocus();
    f.Dialog.EditName->end(false);
    if (pasted) {
        f.Dialog.EditName->insert(typed);
        QCoreApplication::processEvents();
    } else {
        TypeText(f.Dialog.EditName, typed);
    }

    QCOMPARE(f.Dialog.EditName->text(), name);
    QCOMPARE(Q(f.Line(1).Name), name);
    QCOMPARE(f.Dialog.ListBoxHolidayNames->currentItem()->text(), name);
    QCOMPARE(BoxTexts(f.Ui), BoxOrNone(box));
    // Typing goes on where it stopped.
    TypeText(f.Dialog.EditName, "X");
    QCOMPARE(f.Dialog.EditName->text(), name + "X");
}

void HolidayEditorTest::loadScheme_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines"); // empty: refused

    const QStringList lines = {"0|Ostersonntag|0|0|0|0|1|1|1|1|0|",
                               "1|Mariä Himmelfahrt|15|8|0|0|0|1|1|0|0|"};
    // clang-format off
    QTest::newRow("header with another version and more words") << "Feiertage-Version.hsc" << lines;
    QTest::newRow("header with a leading blank") << "Feiertage-Leerzeichen.hsc" << QStringList{};
    QTest::newRow("product word in capitals") << "Feiertage-Grossschrift.hsc" << QStringList{};
    QTest::newRow("a month scheme") << "Monate5.ysc" << QStringList{};
    QTest::newRow("missing file") << "fehlt.hsc" << QStringList{};
    // clang-format on
}

void HolidayEditorTest::loadScheme() {
    QFETCH(QString, file);
    QFETCH(QStringList, lines);

    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Remember("alt.hsc");
    const std::string path = Fixture(qPrintable(file));
    f.Files.OpenAnswers.push_back(path);
    f.Dialog.ButtonSchemeLoad->click();

    if (lines.isEmpty()) {
        QCOMPARE(BoxTexts(f.Ui),
                 QStringList{Q("error:Fehler:Fehler beim Laden des Feiertagsschemas:\r\n" + path)});
        QCOMPARE(f.Changes(), QString());
        return;
    }
    QVERIFY(f.Ui.Boxes.empty());
    std::vector<std::string> expected;
    for (const QString &line : lines)
        expected.push_back(S(line));
    QVERIFY(f.Dialog.HolidayLines == expected);
    QCOMPARE(f.Dialog.HolidayLines.size(), std::size_t(2));
    QCOMPARE(f.Entries(), (QStringList{"Mariä Himmelfahrt", "Ostersonntag"}));
    QCOMPARE(f.Dialog.SchemeFileName, path);
}

// The header is fine, line 3 is not: the error names the text and the table,
// the list and the scheme in use stay as they were.
void HolidayEditorTest::unreadableLineChangesNothing() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Remember("alt.hsc");
    const std::string path = Fixture("Feiertage-kaputt.hsc");
    f.Files.OpenAnswers.push_back(path);
    f.Dialog.ButtonSchemeLoad->click();

    const QString problems =
        RefusedFileProblems(f.Ui, {Q(path), "'x' ist kein gültiger ganzzahliger Wert."});
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    QCOMPARE(f.Changes(), QString());
}

void HolidayEditorTest::saveAndLoadGiveEveryLineBack() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = S(dir.filePath("Feiertage.hsc"));
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.New("Mariä Himmelfahrt");
    f.Dialog.RadioButtonDateFix->click();
    f.Dialog.EditDay->setText("15");
    f.Dialog.EditMonth->setText("8");
    const std::vector<std::string> saved = f.Dialog.HolidayLines;
    f.Files.SaveAnswers.push_back(path);
    f.Dialog.ButtonSchemeSave->click();

    QVERIFY(f.Ui.Boxes.empty());
    QCOMPARE(f.Dialog.SchemeFileName, path);
    QVERIFY(f.Dialog.HolidayLines == saved); // no header left in the list
    const QByteArray bytes = FileBytes(Q(path));
    QVERIFY(bytes.startsWith("Lorvane 1.2.1 Feiertagsschema\r\n0|Ostersonntag|"));
    QVERIFY(bytes.endsWith("20|Mari\xe4 Himmelfahrt|15|8|0|0|0|0|0|0|0|\r\n"));

    // A table with the lines of another scheme, then the file loaded back.
    f.Dialog.SetHolidays({"0|Ostersonntag|0|0|0|0|1|1|1|1|0|"}, "");
    f.Files.OpenAnswers.push_back(path);
    f.Dialog.ButtonSchemeLoad->click();
    QVERIFY(f.Ui.Boxes.empty());
    QVERIFY(f.Dialog.HolidayLines == saved);
    QCOMPARE(f.Dialog.HolidayLines.size(), std::size_t(21));
    QCOMPARE(f.Dialog.SchemeFileName, path);
    QCOMPARE(f.Entries().first(), QStringLiteral("1. Advent"));
}

void HolidayEditorTest::saveEmptyTableWritesNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = S(dir.filePath("leer.hsc"));
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.DeleteAll();
    f.Ui.Boxes.clear();
    // The save button is disabled for an empty table; its handler may still run.
    f.Files.SaveAnswers.push_back(path);
    f.Dialog.SchemeSaveClick();

    QVERIFY(f.Ui.Boxes.empty());
    QVERIFY(!FileExists(path));
    QCOMPARE(f.Dialog.SchemeFileName, path);
}

void HolidayEditorTest::failedSaveKeepsTheSchemeName() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Remember("alt.hsc");
    f.Files.SaveAnswers.push_back(std::string("/kein/solcher/ordner/Feiertage.hsc"));
    f.Dialog.ButtonSchemeSave->click();

    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(f.Ui.Boxes[0].Kind, std::string("error"));
    QCOMPARE(f.Ui.BusyDepth, 0); // the busy cursor is back
    QCOMPARE(f.Changes(), QString());
}

void HolidayEditorTest::cancelledFileDialogsChangeNothing() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Remember("/daten/alt.hsc");
    f.Dialog.ButtonSchemeLoad->click();
    f.Dialog.ButtonSchemeSave->click();

    QVERIFY(f.Ui.Boxes.empty());
    QCOMPARE(f.Changes(), QString());
    // Both dialogs start from the scheme in use, with the holiday scheme's kind.
    QCOMPARE(f.Files.OpenRequests.size(), std::size_t(1));
    QCOMPARE(f.Files.SaveRequests.size(), std::size_t(1));
    for (const TFileDialogRequest &request : {f.Files.OpenRequests[0], f.Files.SaveRequests[0]}) {
        QCOMPARE(request.InitialFileName, std::string("/daten/alt.hsc"));
        QCOMPARE(request.DefaultExtension, std::string("hsc"));
        QCOMPARE(request.Filter, std::string("Feiertagsschema (*.hsc)|*.hsc"));
    }
}

void HolidayEditorTest::regionChoice_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("found"); // the region folder holds the file
    QTest::newRow("Sachsen") << "Sachsen" << true;
    QTest::newRow("Österreich, the last one") << "Österreich" << true;
    QTest::newRow("no region folder") << "Bayern" << false;
}

// A region's table replaces the working list as a loaded scheme does, and the
// region stays shown while its file is the scheme in use.
void HolidayEditorTest::regionChoice() {
    QFETCH(QString, region);
    QFETCH(bool, found);

    TEditorFixture f;
    QTemporaryDir empty;
    if (!found)
        f.Dialog.RegionFolders = {"", S(empty.path())};
    QVERIFY(ShowActive(f.Dialog));
    QComboBox *choice = f.Dialog.ComboBoxRegion;
    QCOMPARE(choice->currentIndex(), -1);
    QCOMPARE(choice->count(), 17);
    f.Remember("alt.hsc");
    // The wheel turned over the choice on the way elsewhere loads nothing.
    QWheelEvent wheel(QPointF(5, 5), choice->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(choice, &wheel);
    QCOMPARE(choice->currentIndex(), -1);
    QCOMPARE(f.Changes(), QString());
    const int index = choice->findText(region);
    QVERIFY(index >= 0);
    choice->setCurrentIndex(index);
    emit choice->activated(index);

    const std::string code = Regions()[static_cast<std::size_t>(index)].Code;
    if (!found) {
        QCOMPARE(BoxTexts(f.Ui), QStringList{"error:Fehler:Das Feiertagsschema der Region " +
                                             region + " wurde nicht gefunden."});
        QCOMPARE(f.Changes(), QString());
        QCOMPARE(choice->currentIndex(), -1);
        return;
    }
    const std::string path = RegionFolder + "/" + code + ".hsc";
    std::vector<std::string> expected;
    QVERIFY(ReadSchemeFile(path, TSchemeKind::Holidays, expected));
    QVERIFY(f.Ui.Boxes.empty());
    QVERIFY(f.Dialog.HolidayLines == expected);
    QCOMPARE(f.Dialog.HolidayLines.size(), expected.size());
    QCOMPARE(f.Entries().size(), static_cast<int>(expected.size()));
    QCOMPARE(f.Dialog.SchemeFileName, path);
    QCOMPARE(choice->currentIndex(), index);

    // Opened again on that scheme, the editor shows the region; saved elsewhere, none.
    f.Dialog.SetHolidays(expected, path);
    QCOMPARE(choice->currentIndex(), index);
    QTemporaryDir dir;
    f.Files.SaveAnswers.push_back(S(dir.filePath("eigene.hsc")));
    f.Dialog.ButtonSchemeSave->click();
    QCOMPARE(choice->currentIndex(), -1);
}

void HolidayEditorTest::import_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("added"); // names with their day.month
    QTest::addColumn<QString>("box");

    // clang-format off
    QTest::newRow("birthday calendar") << "Geburtstage.ics"
        << QStringList{"Anna Schmidt 14.7", "Geburtstag von Lea Wójcik 29.2", "Hochzeitstag Jana / Tim 3.11"}
        << "information:Information:3 Jahrestage übernommen";
    QTest::newRow("address book") << "Thunderbird.vcf"
        << QStringList{"Geburtstag Petra Schulz 12.5", "Geburtstag Antonín Dvorák 8.9", "Geburtstag Eva Wagner 2.4"}
        << "information:Information:3 Geburtstage übernommen; 1 Kontakt mit unlesbarem Geburtstag "
           "übersprungen; 1 Zeichen in Namen ersetzt, die Windows-1252 nicht kennt";
    QTest::newRow("school holidays are the range editor's") << "Schulferien.ics" << QStringList{}
        << "information:Information:Nichts übernommen; 1 Termin mit Uhrzeit übersprungen\r\n"
           "7 Zeiträume der Datei gehören nicht in die Feiertage; sie lassen sich unter "
           "„Kalender → Zeiträume...“ importieren.";
    QTest::newRow("broken file") << "Kaputt.ics" << QStringList{} << "";
    // clang-format on
}

// An import adds the birthdays and yearly events as fixed holidays, each
// name once, and one message says what came in and what did not; a broken
// file changes nothing.
void HolidayEditorTest::import() {
    QFETCH(QString, file);
    QFETCH(QStringList, added);
    QFETCH(QString, box);

    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    const std::vector<std::string> before = f.Dialog.HolidayLines;
    const std::string path = Fixture(qPrintable("import/" + file));
    f.Files.OpenAnswers.push_back(path);
    f.Dialog.ButtonImport->click();

    QCOMPARE(f.Files.OpenRequests.size(), std::size_t(1));
    QCOMPARE(f.Files.OpenRequests[0].Filter, std::string(ImportFileFilter));
    QCOMPARE(f.Ui.BusyDepth, 0);
    if (box.isEmpty()) {
        const QString problems = RefusedFileProblems(f.Ui, {Q(path)});
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QVERIFY(f.Dialog.HolidayLines == before);
        QVERIFY(f.Dialog.ImportFileName.empty());
        return;
    }
    QCOMPARE(BoxTexts(f.Ui), QStringList{box});
    QStringList got;
    for (std::size_t i = before.size(); i < f.Dialog.HolidayLines.size(); ++i) {
        const THolidayRec r = f.Line(static_cast<int>(i));
        QVERIFY(!r.Relative && !r.HighLighted);
        got << QString("%1 %2.%3").arg(Q(r.Name)).arg(r.Day).arg(r.Month);
    }
    QCOMPARE(got, added);
    QCOMPARE(f.Dialog.HolidayLines.size(), before.size() + added.size());
    QCOMPARE(f.Entries().size(), static_cast<int>(before.size() + added.size()));
    QCOMPARE(f.Dialog.ImportFileName, path);

    // The same file once more brings nothing new, and the import starts from it.
    f.Ui.Boxes.clear();
    f.Files.OpenAnswers.push_back(path);
    f.Dialog.ButtonImport->click();
    QCOMPARE(f.Files.OpenRequests[1].InitialFileName, path);
    QCOMPARE(f.Dialog.HolidayLines.size(), before.size() + added.size());
    if (!added.isEmpty()) {
        const QString text = Q(f.Ui.Boxes[0].Text);
        QVERIFY2(text.startsWith("Nichts übernommen; ") &&
                     text.contains(QString("%1 bereits vorhandene Einträge").arg(added.size())),
                 qPrintable(text));
    }
}

QTEST_MAIN(HolidayEditorTest)
#include "HolidayEditorTest.moc"
