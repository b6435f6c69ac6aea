// The holiday editor offscreen: number fields with their limits, deleting with
// the Easter rule and the default-holiday question, the name checks on OK, the
// entry bound to its line while its name is typed, refused characters, and
// loading and saving holiday schemes.
#include "Arrangement.h"
#include "DialogEdit.h"
#include "DialogHolidays.h"
#include "DialogTestTools.h"
#include "NameSchemeFile.h"
#include "TextLines.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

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

// The editor as the holiday command opens it on the default table of 2024.
struct TEditorFixture {
    TModelFixture M;
    TRecordingUi Ui;
    TScriptedFileDialogs Files;
    TDialogHolidays Dialog{nullptr, &Ui, &Files};

    TEditorFixture() {
        Dialog.SetHolidays(M.Model.Calendar.HolidayLines(), M.Model.Calendar.HolidayDates, "");
    }

    int Row(const QString &name) const {
        for (int row = 0; row < Dialog.ListBoxHolidayNames->count(); ++row)
            if (Dialog.ListBoxHolidayNames->item(row)->text() == name)
                return row;
        return -1;
    }
    // As a click or the arrow keys select it.
    void Select(const QString &name) { Dialog.ListBoxHolidayNames->setCurrentRow(Row(name)); }
    QStringList Entries() const {
        QStringList entries;
        for (int row = 0; row < Dialog.ListBoxHolidayNames->count(); ++row)
            entries << Dialog.ListBoxHolidayNames->item(row)->text();
        return entries;
    }
    QStringList LineNames() const {
        QStringList names;
        for (const std::string &line : Dialog.HolidayLines)
            names << Q(TextToHoliday(line).Name);
        return names;
    }
    int LineOf(const QString &name) const { return static_cast<int>(LineNames().indexOf(name)); }
    THolidayRec Line(int index) const {
        return TextToHoliday(Dialog.HolidayLines[static_cast<std::size_t>(index)]);
    }
    void Rename(const QString &name) {
        ClearByKeyboard(Dialog.EditName);
        TypeText(Dialog.EditName, name);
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
};

void HolidayEditorTest::opensOnTheTable() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    QCOMPARE(f.Dialog.windowTitle(), QStringLiteral("Feiertage"));
    QVERIFY(f.Dialog.width() >= 313 && f.Dialog.height() >= 240);
    QCOMPARE(f.Dialog.minimumSize(), f.Dialog.maximumSize()); // fixed border
    // clang-format off
    const QStringList misplaced = ArrangementProblems(&f.Dialog, {
        {"PanelHolidayNames", {8, 8, 123, 160}}, {"LabelName", {144, 12, 30, 13}},
        {"EditName", {196, 9, 110, 21}}, {"RadioButtonDateFix", {144, 34, 161, 17}},
        {"RadioButtonDateEaster", {144, 52, 161, 17}}, {"RadioButtonDateOther", {144, 70, 161, 17}},
        {"LabelDay", {144, 92, 20, 13}}, {"EditDay", {196, 89, 36, 21}},
        {"LabelMonth", {234, 92, 30, 13}}, {"EditMonth", {270, 89, 36, 21}},
        {"LabelDiff", {144, 114, 40, 13}}, {"EditDiff", {196, 111, 36, 21}},
        {"CheckBoxHighLighted", {144, 152, 161, 17}}, {"ButtonNew", {9, 176, 60, 21}},
        {"ButtonDelete", {72, 176, 60, 21}}, {"ButtonSchemeLoad", {145, 176, 76, 21}},
        {"ButtonSchemeSave", {230, 176, 76, 21}}, {"ButtonOK", {145, 214, 76, 21}},
        {"ButtonCancel", {230, 214, 76, 21}}});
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
    f.Dialog.ButtonOK->setFocus();
    QStringList visited;
    for (int i = 0; i < 14; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"ButtonOK", "ButtonCancel", "ListBoxHolidayNames", "EditName",
                                   "EditDay", "EditMonth", "EditDiff", "RadioButtonDateOther",
                                   "CheckBoxHighLighted", "ButtonNew", "ButtonDelete",
                                   "ButtonSchemeLoad", "ButtonSchemeSave", "ButtonOK"}));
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
    QCOMPARE(f.Line(1), TextToHoliday(f.M.Model.Calendar.HolidayLines()[1]));
}

void HolidayEditorTest::namesSortedAsGermanReadersExpect() {
    TEditorFixture f;
    std::vector<std::string> lines;
    for (const char *name :
         {"Zuckerfest", "bergfest", "Ägidius", "Allerheiligen", "Öffnungstag", "Ostern"})
        lines.push_back(
            HolidayToText(static_cast<int>(lines.size()),
                          THolidayRec{name, 1, 1, 0, 0, false, false, false, false, false}));
    f.Dialog.SetHolidays(lines, {}, "");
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
    f.Dialog.SetHolidays({HolidayToText(0, THolidayRec{"Reformationstag", 31, 10, 0, 0, false,
                                                       false, false, true, false})},
                         {}, "");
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
    QTest::addColumn<bool>("focusKept"); // when Tab tries to leave
    QTest::addColumn<QString>("box");

    // clang-format off
    QTest::newRow("-3 typed into Karfreitag") << "Karfreitag" << "EditDiff" << "-3" << true << -3 << false << "";
    QTest::newRow("-1000") << "Karfreitag" << "EditDiff" << "-1000" << false << -2 << true << "";
    QTest::newRow("1000") << "Karfreitag" << "EditDiff" << "1000" << false << -2 << true << "";
    QTest::newRow("999") << "Karfreitag" << "EditDiff" << "999" << false << 999 << false << "";
    QTest::newRow("-999") << "Karfreitag" << "EditDiff" << "-999" << false << -999 << false << "";
    QTest::newRow("empty difference may be left") << "Karfreitag" << "EditDiff" << "" << false << -2 << false << "";
    QTest::newRow("day 0") << "Neujahr" << "EditDay" << "0" << false << 1 << true << "";
    QTest::newRow("day 32") << "Neujahr" << "EditDay" << "32" << false << 1 << true << "";
    QTest::newRow("day 31") << "Neujahr" << "EditDay" << "31" << false << 31 << false << "";
    QTest::newRow("empty day") << "Neujahr" << "EditDay" << "" << false << 1 << true << "";
    QTest::newRow("month 13") << "Neujahr" << "EditMonth" << "13" << false << 1 << true << "";
    QTest::newRow("month 12 typed") << "Neujahr" << "EditMonth" << "12" << true << 12 << false << "";
    // Letters never get in, typed or pasted; what is typed around them stays.
    QTest::newRow("letters typed") << "Neujahr" << "EditDay" << "2x5" << true << 25 << false << "";
    QTest::newRow("letters pasted") << "Neujahr" << "EditDay" << "1a" << false << 1 << false << "";
    QTest::newRow("a minus alone is no number") << "Neujahr" << "EditDay" << "-" << true << 1 << false
        << "error:Fehler:'-' ist kein gültiger ganzzahliger Wert.";
    // clang-format on
}

void HolidayEditorTest::numberEdits() {
    QFETCH(QString, holiday);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(int, stored);
    QFETCH(bool, focusKept);
    QFETCH(QString, box);

    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Select(holiday);
    const int line = f.LineOf(holiday);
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
    QVERIFY(!control->text().contains(QRegularExpression(QStringLiteral("[^-0-9]"))));
    QCOMPARE(Member(f.Line(line), edit), stored);
    QCOMPARE(QApplication::focusWidget(), control);

    LeaveByTab(control);
    QCOMPARE(QApplication::focusWidget() == control, focusKept);
    QCOMPARE(BoxTexts(f.Ui), box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(Member(f.Line(line), edit), stored);
}

// A click on a kind changes the holiday's switch, keeps day, month and
// difference, and takes the focus to the date that matters for the kind.
void HolidayEditorTest::dateKindButtons() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Select("Neujahr");
    const int line = f.LineOf("Neujahr");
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

void HolidayEditorTest::deleting_data() {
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
    QTest::newRow("Easter Sunday while others refer to it") << QStringList{"Ostersonntag"} << true
        << QStringList{EasterMessage} << QStringList{};
    QTest::newRow("Easter Sunday after everything relative to it") << relativesThenEaster << true
        << sevenQuestions << relativesThenEaster;
    QTest::newRow("a default holiday, answered No") << QStringList{"Neujahr"} << false
        << QStringList{AskDefault} << QStringList{};
    QTest::newRow("a default holiday, answered Yes") << QStringList{"Neujahr"} << true
        << QStringList{AskDefault} << QStringList{"Neujahr"};
    QTest::newRow("a holiday added with Neu") << QStringList{"Testtag"} << true
        << QStringList{} << QStringList{"Testtag"};
    // clang-format on
}

void HolidayEditorTest::deleting() {
    QFETCH(QStringList, deleted);
    QFETCH(bool, yes);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, gone);

    TEditorFixture f;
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
    QCOMPARE(f.Dialog.HolidayLineCount, static_cast<std::int32_t>(expected.size()));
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

    QCOMPARE(BoxTexts(f.Ui), box.isEmpty() ? QStringList() : QStringList{box});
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
    QCOMPARE(BoxTexts(f.Ui), box.isEmpty() ? QStringList() : QStringList{box});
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
    f.Dialog.SchemeFileName = "alt.hsc";
    const std::vector<std::string> before = f.Dialog.HolidayLines;
    const std::string path = Fixture(qPrintable(file));
    f.Files.OpenAnswers.push_back(path);
    f.Dialog.ButtonSchemeLoad->click();

    if (lines.isEmpty()) {
        QCOMPARE(BoxTexts(f.Ui),
                 QStringList{Q("error:Fehler:Fehler beim Laden des Feiertagsschemas:\r\n" + path)});
        QVERIFY(f.Dialog.HolidayLines == before);
        QCOMPARE(f.Dialog.ListBoxHolidayNames->count(), 20);
        QCOMPARE(f.Dialog.SchemeFileName, std::string("alt.hsc"));
        return;
    }
    QVERIFY(f.Ui.Boxes.empty());
    std::vector<std::string> expected;
    for (const QString &line : lines)
        expected.push_back(S(line));
    QVERIFY(f.Dialog.HolidayLines == expected);
    QCOMPARE(f.Dialog.HolidayLineCount, 2);
    QCOMPARE(f.Entries(), (QStringList{"Mariä Himmelfahrt", "Ostersonntag"}));
    QCOMPARE(f.Dialog.SchemeFileName, path);
}

// The header is fine, line 3 is not: the error names the text and the table,
// the list and the scheme in use stay as they were.
void HolidayEditorTest::unreadableLineChangesNothing() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Dialog.SchemeFileName = "alt.hsc";
    const std::vector<std::string> before = f.Dialog.HolidayLines;
    const QStringList entries = f.Entries();
    const std::string path = Fixture("Feiertage-kaputt.hsc");
    f.Files.OpenAnswers.push_back(path);
    f.Dialog.ButtonSchemeLoad->click();

    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    const TRecordingUi::TBox &box = f.Ui.Boxes[0];
    QCOMPARE(box.Kind + ":" + box.Caption, std::string("error:Fehler"));
    QVERIFY(Q(box.Text).contains(Q(path)));
    QVERIFY(Q(box.Text).contains("'x' ist kein gültiger ganzzahliger Wert."));
    QCOMPARE(f.Ui.BusyDepth, 0);
    QVERIFY(f.Dialog.HolidayLines == before);
    QCOMPARE(f.Entries(), entries);
    QCOMPARE(f.Dialog.SchemeFileName, std::string("alt.hsc"));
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
    f.Dialog.SetHolidays({"0|Ostersonntag|0|0|0|0|1|1|1|1|0|"}, f.Dialog.HolidayDates, "");
    f.Files.OpenAnswers.push_back(path);
    f.Dialog.ButtonSchemeLoad->click();
    QVERIFY(f.Ui.Boxes.empty());
    QVERIFY(f.Dialog.HolidayLines == saved);
    QCOMPARE(f.Dialog.HolidayLineCount, 21);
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
    f.Dialog.SchemeFileName = "alt.hsc";
    const std::vector<std::string> before = f.Dialog.HolidayLines;
    f.Files.SaveAnswers.push_back(std::string("/kein/solcher/ordner/Feiertage.hsc"));
    f.Dialog.ButtonSchemeSave->click();

    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(f.Ui.Boxes[0].Kind, std::string("error"));
    QCOMPARE(f.Ui.BusyDepth, 0); // the busy cursor is back
    QCOMPARE(f.Dialog.SchemeFileName, std::string("alt.hsc"));
    QVERIFY(f.Dialog.HolidayLines == before);
}

void HolidayEditorTest::cancelledFileDialogsChangeNothing() {
    TEditorFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Dialog.SchemeFileName = "/daten/alt.hsc";
    const std::vector<std::string> before = f.Dialog.HolidayLines;
    f.Dialog.ButtonSchemeLoad->click();
    f.Dialog.ButtonSchemeSave->click();

    QVERIFY(f.Ui.Boxes.empty());
    QVERIFY(f.Dialog.HolidayLines == before);
    QCOMPARE(f.Dialog.SchemeFileName, std::string("/daten/alt.hsc"));
    // Both dialogs start from the scheme in use, with the holiday scheme's kind.
    QCOMPARE(f.Files.OpenRequests.size(), std::size_t(1));
    QCOMPARE(f.Files.SaveRequests.size(), std::size_t(1));
    for (const TFileDialogRequest &request : {f.Files.OpenRequests[0], f.Files.SaveRequests[0]}) {
        QCOMPARE(request.InitialFileName, std::string("/daten/alt.hsc"));
        QCOMPARE(request.DefaultExtension, std::string("hsc"));
        QCOMPARE(request.Filter, std::string("Feiertagsschema (*.hsc)|*.hsc"));
    }
}

QTEST_MAIN(HolidayEditorTest)
#include "HolidayEditorTest.moc"
