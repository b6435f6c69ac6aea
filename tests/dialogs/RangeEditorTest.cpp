// The range editor offscreen: the list in the table's order, adding, changing
// and deleting ranges, a last day before the first refused, the name's
// refused characters and the check on OK, loading and saving range schemes,
// and imports of calendars and address books.
#include "Arrangement.h"
#include "DialogEdit.h"
#include "DialogRanges.h"
#include "EditorTestTools.h"
#include "ImportFile.h"
#include "ListBox.h"

#include <QDateEdit>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
const QString Refused =
    QStringLiteral("error:Eingabefehler:Der letzte Tag %1 liegt vor dem ersten Tag %2.\r\nEin "
                   "Zeitraum endet frühestens an dem Tag, an dem er beginnt.");
const QString NameNeeded =
    QStringLiteral("information:Information:Der Zeitraum muss einen Namen haben.");

int Day(int year, int month, int day) {
    return DaySerialFromCivil(year, month, day);
}

// The editor as the range command opens it on two ranges, new ones on 1 May 2024.
struct TRangesFixture {
    TRecordingUi Ui;
    TScriptedFileDialogs Files;
    TDialogRanges Dialog{nullptr, &Ui, &Files};
    std::deque<std::optional<TColor>> ColorAnswers;
    std::vector<TColor> ColorsOpened;

    TRangesFixture() {
        Dialog.ChooseColor = [this](TColor &color) {
            ColorsOpened.push_back(color);
            if (ColorAnswers.empty() || !ColorAnswers.front()) {
                if (!ColorAnswers.empty())
                    ColorAnswers.pop_front();
                return false;
            }
            color = *ColorAnswers.front();
            ColorAnswers.pop_front();
            return true;
        };
        Dialog.SetRanges({{"Pfingstferien", Day(2024, 5, 21), Day(2024, 5, 31), 0x00FFC0C0},
                          {"Herbstferien", Day(2024, 10, 28), Day(2024, 10, 31), 0x00C0FFC0}},
                         "", Day(2024, 5, 1));
    }

    QStringList Entries() const { return ListEntries(Dialog.ListBoxRanges); }
    QStringList Names() const {
        QStringList names;
        for (const TDateRange &range : Dialog.Ranges)
            names << Q(range.Name);
        return names;
    }
    void Select(int row) { Dialog.ListBoxRanges->setCurrentRow(row); }
    void Rename(const QString &name) { Retype(Dialog.EditName, name); }
    QColor Swatch() const { return Dialog.PanelColor->palette().color(QPalette::Window); }
};
} // namespace

class RangeEditorTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheRanges();
    void addChangeDelete();
    void lastDayBeforeFirst_data();
    void lastDayBeforeFirst();
    void typedLastDayBeforeFirstKeepsTheDialogOpen();
    void cancelledAfterARefusedDay();
    void names_data();
    void names();
    void loadAndSave();
    void unusableSchemes_data();
    void unusableSchemes();
    void import_data();
    void import();
};

void RangeEditorTest::opensOnTheRanges() {
    TRangesFixture f;
    QVERIFY(ShowActive(f.Dialog));
    QCOMPARE(f.Dialog.windowTitle(), QStringLiteral("Zeiträume"));
    QCOMPARE(f.Dialog.minimumSize(), f.Dialog.maximumSize()); // fixed border
    // clang-format off
    const QStringList misplaced = ArrangementProblems(&f.Dialog, {
        {"PanelRanges", {8, 8, 123, 100}}, {"LabelName", {144, 12, 30, 13}},
        {"EditName", {210, 9, 110, 21}}, {"LabelFirstDay", {144, 36, 50, 13}},
        {"DateEditFirstDay", {210, 33, 90, 21}}, {"LabelLastDay", {144, 60, 50, 13}},
        {"DateEditLastDay", {210, 57, 90, 21}}, {"LabelColor", {144, 84, 30, 13}},
        {"PanelColor", {210, 81, 36, 21}}, {"ButtonColor", {250, 81, 76, 21}},
        {"ButtonNew", {9, 136, 60, 21}}, {"ButtonDelete", {72, 136, 60, 21}},
        {"ButtonSchemeLoad", {145, 136, 76, 21}}, {"ButtonSchemeSave", {230, 136, 76, 21}},
        {"ButtonImport", {315, 136, 76, 21}},
        {"ButtonOK", {230, 172, 76, 21}}, {"ButtonCancel", {315, 172, 76, 21}}});
    // clang-format on
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
    QVERIFY(f.Dialog.ButtonOK->isDefault());

    // The table's order; the first range selected and shown.
    QCOMPARE(f.Entries(), (QStringList{"Pfingstferien", "Herbstferien"}));
    QCOMPARE(f.Dialog.ListBoxRanges->currentRow(), 0);
    QCOMPARE(f.Dialog.EditName->text(), QStringLiteral("Pfingstferien"));
    QCOMPARE(f.Dialog.DateEditFirstDay->date(), QDate(2024, 5, 21));
    QCOMPARE(f.Dialog.DateEditLastDay->date(), QDate(2024, 5, 31));
    QCOMPARE(f.Dialog.DateEditFirstDay->text(), QStringLiteral("21.05.2024"));
    QCOMPARE(f.Swatch(), QColor(0xC0, 0xC0, 0xFF)); // 0x00BBGGRR
    QVERIFY(f.Dialog.ListBoxRanges->hasFocus());

    f.Select(1);
    QCOMPARE(f.Dialog.EditName->text(), QStringLiteral("Herbstferien"));
    QCOMPARE(f.Dialog.DateEditLastDay->date(), QDate(2024, 10, 31));
    QCOMPARE(f.Swatch(), QColor(0xC0, 0xFF, 0xC0));

    // Tab visits the controls in their order; in a date field it steps from
    // day to month to year first.
    QCOMPARE(
        TabVisits(f.Dialog.ButtonOK, 17, true),
        (QStringList{"ButtonOK", "ButtonCancel", "ListBoxRanges", "EditName", "DateEditFirstDay",
                     "DateEditLastDay", "ButtonColor", "ButtonNew", "ButtonDelete",
                     "ButtonSchemeLoad", "ButtonSchemeSave", "ButtonImport", "ButtonOK"}));
    QVERIFY(f.Ui.Boxes.empty());
}

// A new range starts on the given day under a placeholder name; name, days
// and colour go into the selected range only; deleting selects the one above.
void RangeEditorTest::addChangeDelete() {
    TRangesFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Dialog.ButtonNew->click();
    QCOMPARE(f.Entries(), (QStringList{"Pfingstferien", "Herbstferien", "(Neuer Zeitraum)"}));
    QCOMPARE(f.Dialog.ListBoxRanges->currentRow(), 2);
    QCOMPARE(QApplication::focusWidget(), f.Dialog.EditName);
    QVERIFY(f.Dialog.Ranges[2] ==
            (TDateRange{"(Neuer Zeitraum)", Day(2024, 5, 1), Day(2024, 5, 1), DefaultRangeColor}));

    // The placeholder is selected: typing replaces it.
    TypeText(f.Dialog.EditName, "Sportwoche");
    f.Dialog.DateEditLastDay->setDate(QDate(2024, 5, 10));
    f.Dialog.DateEditFirstDay->setDate(QDate(2024, 5, 6));
    f.ColorAnswers = {0x00FF8000, std::nullopt};
    f.Dialog.ButtonColor->click();
    QTest::mouseClick(f.Dialog.PanelColor, Qt::LeftButton); // cancelled
    QCOMPARE(f.ColorsOpened, (std::vector<TColor>{DefaultRangeColor, 0x00FF8000}));
    QVERIFY(f.Dialog.Ranges[2] ==
            (TDateRange{"Sportwoche", Day(2024, 5, 6), Day(2024, 5, 10), 0x00FF8000}));
    QCOMPARE(f.Entries().last(), QStringLiteral("Sportwoche"));
    QCOMPARE(f.Swatch(), QColor(0x00, 0x80, 0xFF));

    // Moved past its last day, a range keeps its length.
    f.Dialog.DateEditFirstDay->setDate(QDate(2024, 5, 20));
    QCOMPARE(f.Dialog.DateEditLastDay->date(), QDate(2024, 5, 24));
    QCOMPARE(f.Dialog.Ranges[2].LastDay, Day(2024, 5, 24));
    // The others are untouched.
    QCOMPARE(f.Dialog.Ranges[0].Name, std::string("Pfingstferien"));
    QCOMPARE(f.Dialog.Ranges[1].LastDay, Day(2024, 10, 31));

    f.Select(1);
    f.Dialog.ButtonDelete->click();
    QCOMPARE(f.Names(), (QStringList{"Pfingstferien", "Sportwoche"}));
    QCOMPARE(f.Dialog.ListBoxRanges->currentRow(), 0);
    QCOMPARE(f.Dialog.EditName->text(), QStringLiteral("Pfingstferien"));
    f.Dialog.ButtonDelete->click();
    f.Dialog.ButtonDelete->click();
    QVERIFY(f.Dialog.Ranges.empty());
    for (QWidget *control : std::initializer_list<QWidget *>{
             f.Dialog.EditName, f.Dialog.DateEditFirstDay, f.Dialog.ButtonColor,
             f.Dialog.ButtonDelete, f.Dialog.ButtonSchemeSave})
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    QVERIFY(f.Dialog.EditName->text().isEmpty());
    f.Dialog.ButtonOK->click();
    QCOMPARE(f.Dialog.result(), int(QDialog::Accepted));
    QVERIFY(f.Ui.Boxes.empty());
}

void RangeEditorTest::lastDayBeforeFirst_data() {
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QDate>("kept");
    QTest::addColumn<QString>("box");
    // clang-format off
    QTest::newRow("a day before the first") << QDate(2024, 5, 20) << QDate(2024, 5, 31)
        << Refused.arg("20.05.2024", "21.05.2024");
    QTest::newRow("a year before") << QDate(2023, 5, 25) << QDate(2024, 5, 31)
        << Refused.arg("25.05.2023", "21.05.2024");
    QTest::newRow("the first day itself") << QDate(2024, 5, 21) << QDate(2024, 5, 21) << "";
    // clang-format on
}

void RangeEditorTest::lastDayBeforeFirst() {
    QFETCH(QDate, last);
    QFETCH(QDate, kept);
    QFETCH(QString, box);

    TRangesFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Dialog.DateEditLastDay->setDate(last);
    QCoreApplication::processEvents(); // the box comes once the change is handled

    QCOMPARE(BoxTexts(f.Ui), BoxOrNone(box));
    QCOMPARE(f.Dialog.DateEditLastDay->date(), kept);
    QCOMPARE(f.Dialog.Ranges[0].LastDay, Day(kept.year(), kept.month(), kept.day()));
    QCOMPARE(f.Dialog.Ranges[0].FirstDay, Day(2024, 5, 21));
    if (!box.isEmpty())
        QCOMPARE(QApplication::focusWidget(), f.Dialog.DateEditLastDay);
}

// Typed and confirmed with Enter, a refused last day keeps the dialog open
// for its message; the day typed next is taken.
void RangeEditorTest::typedLastDayBeforeFirstKeepsTheDialogOpen() {
    TRangesFixture f;
    QVERIFY(ShowActive(f.Dialog));
    QDateEdit *edit = f.Dialog.DateEditLastDay;
    edit->setFocus();
    // The year half typed is no day yet: nothing is judged before Enter.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("3"));
    QVERIFY(f.Ui.Boxes.empty());
    QCOMPARE(f.Dialog.Ranges[0].LastDay, Day(2024, 5, 31));
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();

    QCOMPARE(BoxTexts(f.Ui), QStringList{Refused.arg("31.05.2023", "21.05.2024")});
    QVERIFY(f.Dialog.isVisible());
    QCOMPARE(f.Dialog.Ranges[0].LastDay, Day(2024, 5, 31));

    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(f.Dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.Dialog.Ranges[0].LastDay, Day(2025, 5, 31));
}

// Left for "Abbrechen", a refused last day goes with the dialog: no box
// comes after it has closed.
void RangeEditorTest::cancelledAfterARefusedDay() {
    TRangesFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Dialog.DateEditLastDay->setDate(QDate(2024, 5, 1));
    f.Dialog.ButtonCancel->click();
    QCoreApplication::processEvents();
    QCOMPARE(f.Dialog.result(), int(QDialog::Rejected));
    QVERIFY(f.Ui.Boxes.empty());
}

void RangeEditorTest::names_data() {
    QTest::addColumn<QString>("typed"); // after the name, or "-" for the new range as it is
    QTest::addColumn<bool>("clear");    // the name emptied first
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("closes");

    // clang-format off
    QTest::newRow("field separator") << "|" << false << "Herbstferien"
        << "error:Eingabefehler:Das Zeichen „|“ ist hier nicht erlaubt: Es trennt in den Dateien "
           "des Programms die Felder." << true;
    QTest::newRow("outside Windows-1252") << "→" << false << "Herbstferien"
        << "error:Eingabefehler:Das Zeichen „→“ kann nicht gespeichert werden: Die Dateien des "
           "Programms verwenden den Zeichensatz Windows-1252, der es nicht enthält." << true;
    QTest::newRow("umlauts and the euro sign") << " Süd €" << false << "Herbstferien Süd €" << "" << true;
    QTest::newRow("emptied name") << "" << true << "" << NameNeeded << false;
    QTest::newRow("new range with its placeholder") << "-" << false << "(Neuer Zeitraum)" << NameNeeded << false;
    // clang-format on
}

// Names keep what the files can hold; OK wants every range named.
void RangeEditorTest::names() {
    QFETCH(QString, typed);
    QFETCH(bool, clear);
    QFETCH(QString, name);
    QFETCH(QString, box);
    QFETCH(bool, closes);

    TRangesFixture f;
    QVERIFY(ShowActive(f.Dialog));
    const bool placeholder = typed == QLatin1String("-");
    if (placeholder) {
        f.Dialog.ButtonNew->click();
        f.Select(0); // OK finds the unnamed one wherever it is
    } else {
        f.Select(1);
        if (clear)
            ClearByKeyboard(f.Dialog.EditName);
        f.Dialog.EditName->end(false);
        TypeText(f.Dialog.EditName, typed);
    }
    const int row = placeholder ? 2 : 1;
    QCOMPARE(Q(f.Dialog.Ranges[static_cast<std::size_t>(row)].Name), name);
    QCOMPARE(f.Entries()[row], name);
    f.Dialog.ButtonOK->click();

    QCOMPARE(BoxTexts(f.Ui), BoxOrNone(box));
    QCOMPARE(f.Dialog.isVisible(), !closes);
    if (!closes) {
        QCOMPARE(f.Dialog.ListBoxRanges->currentRow(), row);
        QCOMPARE(QApplication::focusWidget(), f.Dialog.EditName);
    }
}

// A saved scheme holds every range in the table's order and loads back the
// same; the scheme in use follows both.
void RangeEditorTest::loadAndSave() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = S(dir.filePath("Ferien.rsc"));
    TRangesFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Select(1);
    f.Rename("Herbstferien Süd");
    const std::vector<TDateRange> saved = f.Dialog.Ranges;
    f.Files.SaveAnswers.push_back(path);
    f.Dialog.ButtonSchemeSave->click();
    QCOMPARE(f.Files.SaveRequests[0].Filter, std::string("Zeitraumschema (*.rsc)|*.rsc"));
    QCOMPARE(f.Files.SaveRequests[0].DefaultExtension, std::string("rsc"));
    QCOMPARE(FileBytes(Q(path)), QByteArray("Lorvane 1.2.1 Zeitraumschema\r\n"
                                            "Pfingstferien|2024-05-21|2024-05-31|16761024\r\n"
                                            "Herbstferien S\xfc"
                                            "d|2024-10-28|2024-10-31|12648384\r\n"));
    QCOMPARE(f.Dialog.SchemeFileName, path);

    f.Files.OpenAnswers.push_back(Fixture("Ferien.rsc"));
    f.Dialog.ButtonSchemeLoad->click();
    QCOMPARE(f.Entries(),
             (QStringList{"Herbstferien", "Weihnachtsferien", "Vereinswoche Mühlheim"}));
    QCOMPARE(f.Dialog.SchemeFileName, Fixture("Ferien.rsc"));
    QCOMPARE(f.Dialog.ListBoxRanges->currentRow(), 0);
    QCOMPARE(f.Dialog.DateEditLastDay->date(), QDate(2024, 10, 31));

    f.Files.OpenAnswers.push_back(path);
    f.Dialog.ButtonSchemeLoad->click();
    QVERIFY(f.Dialog.Ranges == saved);
    QCOMPARE(f.Dialog.SchemeFileName, path);
    QVERIFY(f.Ui.Boxes.empty());
}

void RangeEditorTest::unusableSchemes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message"); // part of the error box's text
    QTest::newRow("a last day before the first") << "Ferien-kaputt.rsc"
                                                 << "enthält in Zeile 3 keinen lesbaren Zeitraum";
    QTest::newRow("a holiday scheme") << "Feiertage.hsc"
                                      << "Fehler beim Laden des Zeitraumschemas";
    QTest::newRow("missing file") << "fehlt.rsc"
                                  << "Fehler beim Laden des Zeitraumschemas";
}

void RangeEditorTest::unusableSchemes() {
    QFETCH(QString, file);
    QFETCH(QString, message);

    TRangesFixture f;
    QVERIFY(ShowActive(f.Dialog));
    f.Dialog.SchemeFileName = "alt.rsc";
    const std::vector<TDateRange> before = f.Dialog.Ranges;
    f.Files.OpenAnswers.push_back(Fixture(qPrintable(file)));
    f.Dialog.ButtonSchemeLoad->click();

    const QString problems = RefusedFileProblems(f.Ui, {message});
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    QVERIFY(f.Dialog.Ranges == before);
    QCOMPARE(f.Entries(), (QStringList{"Pfingstferien", "Herbstferien"}));
    QCOMPARE(f.Dialog.SchemeFileName, std::string("alt.rsc"));
}

void RangeEditorTest::import_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("added"); // name first|last
    QTest::addColumn<QString>("box");       // empty: the file is refused

    // clang-format off
    QTest::newRow("school holidays") << "Schulferien.ics"
        << QStringList{"Buß- und Bettag 2024-11-20|2024-11-20", "Weihnachtsferien 2024-12-23|2025-01-03",
                       "Frühjahrsferien 2025-03-03|2025-03-07", "Osterferien 2025-04-14|2025-04-25",
                       "Pfingstferien 2025-06-10|2025-06-20", "Sommerferien 2025-08-01|2025-09-15"}
        << "information:Information:6 Zeiträume übernommen; 1 Termin mit Uhrzeit, 1 bereits "
           "vorhandener Eintrag übersprungen";
    QTest::newRow("birthdays are the holiday editor's") << "Geburtstage.ics" << QStringList{}
        << "information:Information:Nichts übernommen\r\n3 Jahrestage der Datei gehören nicht in "
           "die Zeiträume; sie lassen sich unter „Kalender → Feiertage...“ importieren.";
    QTest::newRow("address book") << "Thunderbird.vcf" << QStringList{}
        << "information:Information:Nichts übernommen; 1 Kontakt mit unlesbarem Geburtstag "
           "übersprungen; 1 Zeichen in Namen ersetzt, die Windows-1252 nicht kennt\r\n3 "
           "Geburtstage der Datei gehören nicht in die Zeiträume; sie lassen sich unter „Kalender "
           "→ Feiertage...“ importieren.";
    QTest::newRow("broken file") << "Kaputt.ics" << QStringList{} << "";
    // clang-format on
}

// The ranges of a file come in after the table's, a range the table has
// already (the same name on the same days) is skipped, and one message says
// it all; a broken file changes nothing.
void RangeEditorTest::import() {
    QFETCH(QString, file);
    QFETCH(QStringList, added);
    QFETCH(QString, box);

    TRangesFixture f;
    QVERIFY(ShowActive(f.Dialog));
    const std::vector<TDateRange> before = f.Dialog.Ranges;
    const std::string path = Fixture(qPrintable("import/" + file));
    f.Files.OpenAnswers.push_back(path);
    f.Dialog.ButtonImport->click();

    QCOMPARE(f.Files.OpenRequests[0].Filter, std::string(ImportFileFilter));
    QCOMPARE(f.Ui.BusyDepth, 0);
    if (box.isEmpty()) {
        const QString problems = RefusedFileProblems(f.Ui, {Q(path)});
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
        QVERIFY(f.Dialog.Ranges == before);
        QCOMPARE(f.Entries().size(), 2);
        return;
    }
    QCOMPARE(BoxTexts(f.Ui), QStringList{box});
    QStringList got;
    for (std::size_t i = before.size(); i < f.Dialog.Ranges.size(); ++i) {
        const TDateRange &r = f.Dialog.Ranges[i];
        got << Q(r.Name + " " + IsoDateText(r.FirstDay) + "|" + IsoDateText(r.LastDay));
    }
    QCOMPARE(got, added);
    QCOMPARE(f.Entries().size(), static_cast<int>(before.size() + added.size()));
    // The first range that came in is shown.
    if (!added.isEmpty())
        QCOMPARE(f.Dialog.ListBoxRanges->currentRow(), static_cast<int>(before.size()));
}

QTEST_MAIN(RangeEditorTest)
#include "RangeEditorTest.moc"
