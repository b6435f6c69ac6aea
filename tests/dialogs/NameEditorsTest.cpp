// The weekday and the month/zodiac name editors offscreen: captions, the first
// name selected, renaming letter by letter, the OK checks with their messages,
// refused characters, and loading and saving name schemes.
#include "Arrangement.h"
#include "DialogEdit.h"
#include "DialogMonths.h"
#include "DialogTestTools.h"
#include "DialogWeekdays.h"
#include "TextLines.h"
#include "Zodiac.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {
// Chooses which dialog TNamesFixture builds: Weekdays builds TDialogWeekdays, while Months and
// Zodiac both build TDialogMonths and differ only in its ZodiacMode.
enum class TKind { Weekdays, Months, Zodiac };

// One of the two dialogs, set up as its command sets it up.
struct TNamesFixture {
    // Ui and Files are declared before Dialog, so they exist when their addresses reach the
    // dialog's constructor, and they are destroyed after it. Ui collects each message box as an
    // entry in Boxes. Files hands out the paths queued in OpenAnswers and SaveAnswers and records
    // each OpenRequests entry.
    TRecordingUi Ui;
    TScriptedFileDialogs Files;
    // Held through the base type, so every test drives the weekday and the month dialog by the
    // same members.
    std::unique_ptr<TNameListDialog> Dialog;

    // Sets up seven German weekdays, twelve German months, or the twelve default zodiac names, in
    // that order, with an empty last argument to SetNames.
    explicit TNamesFixture(TKind kind) {
        const TLocaleNames german = GermanLocaleNames();
        if (kind == TKind::Weekdays) {
            Dialog = std::make_unique<TDialogWeekdays>(nullptr, &Ui, &Files);
            Dialog->SetNames(7, german.LongWeekdayNames, "");
        } else {
            // ZodiacMode exists only on TDialogMonths, so it is set through the concrete pointer
            // before that pointer is moved into Dialog.
            auto months = std::make_unique<TDialogMonths>(nullptr, &Ui, &Files);
            months->ZodiacMode = kind == TKind::Zodiac;
            months->SetNames(
                12, kind == TKind::Zodiac ? DefaultZodiacNames() : german.LongMonthNames, "");
            Dialog = std::move(months);
        }
    }
    // Reads the rows the list box shows. Names() reads the dialog's own vector instead, so tests
    // can compare the two and see that they stay in step.
    QStringList Entries() const {
        QStringList entries;
        for (int row = 0; row < Dialog->ListBox->count(); ++row)
            entries << Dialog->ListBox->item(row)->text();
        return entries;
    }
    QStringList Names() const {
        QStringList names;
        for (const std::string &name : Dialog->Names)
            names << Q(name);
        return names;
    }
    // Clears and types through key events rather than calling setText, so each keystroke passes
    // through the edit's change handling as a user's would.
    void Rename(const QString &name) {
        ClearByKeyboard(Dialog->EditName);
        TypeText(Dialog->EditName, name);
    }
};
} // namespace

// Needed so that QTest::addColumn<TKind> and QFETCH can carry the enum in the data tables.
Q_DECLARE_METATYPE(TKind)

class NameEditorsTest : public QObject {
    Q_OBJECT
private slots:
    // Each slot with a _data partner runs once per row that partner adds, with QFETCH reading that
    // row's columns.
    void opening_data();
    void opening();
    void renamingLetterByLetter();
    void okChecksTheName_data();
    void okChecksTheName();
    void refusedCharacters();
    void oneNameSchemeLoads();
    void namesRoundTripByteForByte();
    void schemeOfTheOtherModeIsRefused_data();
    void schemeOfTheOtherModeIsRefused();
    void saveEmptyListWritesNothing();
};

// The zodiac row expects the list box named ListBoxMonths because zodiac mode reuses the months
// dialog.
void NameEditorsTest::opening_data() {
    QTest::addColumn<TKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("listBox");
    QTest::addColumn<QString>("first");
    QTest::newRow("weekdays") << TKind::Weekdays << "Wochentage"
                              << "ListBoxWeekdayNames"
                              << "Sonntag";
    QTest::newRow("months") << TKind::Months << "Monate"
                            << "ListBoxMonths"
                            << "Januar";
    QTest::newRow("zodiac") << TKind::Zodiac << "Tierkreis"
                            << "ListBoxMonths"
                            << "Wassermann";
}

// On opening, the first row is current, its name is in the edit, focus is in the list, and OK is
// the default button.
void NameEditorsTest::opening() {
    QFETCH(TKind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, listBox);
    QFETCH(QString, first);

    TNamesFixture f(kind);
    QVERIFY(ShowActive(*f.Dialog));
    QCOMPARE(f.Dialog->windowTitle(), caption);
    QCOMPARE(f.Dialog->ListBox->objectName(), listBox);
    QCOMPARE(f.Dialog->ListBox->currentRow(), 0);
    QCOMPARE(f.Dialog->EditName->text(), first);
    QVERIFY(f.Dialog->ListBox->hasFocus());
    QVERIFY(f.Dialog->ButtonOK->isDefault());
    // Every name is in sight at once.
    const int rows = kind == TKind::Weekdays ? 7 : 12;
    QCOMPARE(f.Entries().size(), rows);
    // The last row's bottom lies inside the viewport, so no scrolling is needed to see every name.
    QVERIFY(f.Dialog->ListBox->visualItemRect(f.Dialog->ListBox->item(rows - 1)).bottom() <
            f.Dialog->ListBox->viewport()->height());
    // The list on the left; beside it the name at the top and the scheme buttons
    // at its foot, which never reach up into the name; OK and "Abbrechen" below.
    const int foot = 8 + 2 + rows * 13;
    // clang-format off
    const QStringList misplaced = ArrangementProblems(f.Dialog.get(), {
        {listBox, {8, 8, 121, foot - 8}}, {"LabelName", {137, 12, 40, 13}},
        {"EditName", {137, 28, 116, 21}}, {"ButtonSchemeLoad", {137, foot - 46, 76, 21}},
        {"ButtonSchemeSave", {137, foot - 21, 76, 21}}, {"ButtonOK", {97, foot + 10, 76, 21}},
        {"ButtonCancel", {177, foot + 10, 76, 21}}});
    // For weekdays, foot = 8 + 2 + 7 × 13 = 101, so the list is 93 high, Save sits at y 80, Load
    // at 55, and OK and Abbrechen at y 111. With twelve months foot is 166. Any non-empty result
    // is printed one problem per line.
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
    // clang-format on
    // The label's accelerator leads to the edit.
    QTest::keyClick(f.Dialog.get(), Qt::Key_N, Qt::AltModifier);
    // Alt+N must land in EditName, not merely on the label.
    QVERIFY(f.Dialog->EditName->hasFocus());
    // No message box may appear while the dialog opens.
    QVERIFY(f.Ui.Boxes.empty());
}

// Each keystroke in the edit is copied into the current row at once. Clearing the edit leaves that
// row with empty text.
void NameEditorsTest::renamingLetterByLetter() {
    TNamesFixture f(TKind::Weekdays);
    QVERIFY(ShowActive(*f.Dialog));
    f.Dialog->ListBox->setCurrentRow(1);
    QCOMPARE(f.Dialog->EditName->text(), QStringLiteral("Montag"));
    ClearByKeyboard(f.Dialog->EditName);
    QCOMPARE(f.Dialog->ListBox->item(1)->text(), QString());
    QStringList seen;
    for (const char *letter : {"M", "o", "n", "d", "a", "y"}) {
        TypeText(f.Dialog->EditName, QString::fromLatin1(letter));
        seen << f.Dialog->ListBox->item(1)->text();
    }
    QCOMPARE(seen, (QStringList{"M", "Mo", "Mon", "Mond", "Monda", "Monday"}));
    // The dialog's Names vector follows the typing too, not only the list box.
    QCOMPARE(f.Names()[1], QStringLiteral("Monday"));

    // For a moment the same name as the entry before; typing goes on in this one.
    f.Dialog->ListBox->setCurrentRow(0);
    // A duplicate name is tolerated while editing. Only OK rejects it, so this duplicate must not
    // block further typing.
    f.Rename("Monday");
    TypeText(f.Dialog->EditName, "X");
    // Only row 0 changes. Row 1 keeps "Monday" in both the vector and the list.
    QCOMPARE(f.Names().mid(0, 2), (QStringList{"MondayX", "Monday"}));
    QCOMPARE(f.Entries().mid(0, 2), (QStringList{"MondayX", "Monday"}));
}

// The box column is written as kind:caption:text, as BoxTexts renders a recorded box. An empty
// value means that no box may appear and the dialog must close accepted.
void NameEditorsTest::okChecksTheName_data() {
    QTest::addColumn<TKind>("kind");
    QTest::addColumn<QString>("name"); // typed over the first name
    QTest::addColumn<QString>("box");  // empty: closes with OK

    const QString weekdayTaken =
        "information:Information:Ein Wochentag mit diesem Namen existiert schon.";
    const QString monthTaken =
        "information:Information:Ein Monat mit diesem Namen existiert schon.";
    // clang-format off
    QTest::newRow("weekday used twice") << TKind::Weekdays << "Montag" << weekdayTaken;
    // An emptied name has its own message, distinct from the duplicate message.
    QTest::newRow("weekday emptied") << TKind::Weekdays << ""
        << "information:Information:Der Wochentag muß eindeutig benannt werden.";
    // A name that differs only in letter case counts as new, so "montag" is accepted beside
    // "Montag".
    QTest::newRow("weekday in other case") << TKind::Weekdays << "montag" << "";
    QTest::newRow("weekday new name") << TKind::Weekdays << "Sunday" << "";
    QTest::newRow("month used twice") << TKind::Months << "Dezember" << monthTaken;
    QTest::newRow("month emptied") << TKind::Months << ""
        << "information:Information:Der Monat muß eindeutig benannt werden.";
    // "Fische" is another of the default zodiac names. In zodiac mode the message still uses the
    // month wording.
    QTest::newRow("zodiac sign used twice speaks of Monat") << TKind::Zodiac << "Fische" << monthTaken;
    QTest::newRow("zodiac sign emptied speaks of Monat") << TKind::Zodiac << ""
        << "information:Information:Der Monat muß eindeutig benannt werden.";
    QTest::newRow("zodiac sign in other case") << TKind::Zodiac << "FISCHE" << "";
    // clang-format on
}

// A refused OK leaves the dialog visible and puts focus back into EditName. An accepted one has
// ConfirmedNames()[0] equal to the typed text.
void NameEditorsTest::okChecksTheName() {
    QFETCH(TKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, box);

    TNamesFixture f(kind);
    QVERIFY(ShowActive(*f.Dialog));
    f.Rename(name);
    f.Dialog->ButtonOK->click();

    QCOMPARE(BoxTexts(f.Ui), box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(f.Dialog->isVisible(), !box.isEmpty());
    if (box.isEmpty()) {
        QCOMPARE(f.Dialog->result(), int(QDialog::Accepted));
        QCOMPARE(Q(f.Dialog->ConfirmedNames()[0]), name);
    } else {
        QCOMPARE(QApplication::focusWidget(), f.Dialog->EditName);
    }
}

// The arrow character is refused with an error box, and the name stays "Januar". After that, the
// pipe and an umlaut are accepted without any box.
void NameEditorsTest::refusedCharacters() {
    TNamesFixture f(TKind::Months);
    QVERIFY(ShowActive(*f.Dialog));
    f.Dialog->EditName->setFocus();
    // end(false) moves the cursor to the end without selecting, so typing appends rather than
    // replaces.
    f.Dialog->EditName->end(false);
    TypeText(f.Dialog->EditName, QStringLiteral("→"));
    QCOMPARE(f.Names()[0], QStringLiteral("Januar"));
    QCOMPARE(BoxTexts(f.Ui),
             QStringList{"error:Eingabefehler:Das Zeichen „→“ kann nicht gespeichert werden: Die "
                         "Dateien des Programms verwenden den Zeichensatz Windows-1252, der es "
                         "nicht enthält."});
    // A name is a line of its own in the scheme file: "|" does no harm there.
    f.Ui.Boxes.clear();
    // Boxes was emptied just before, so the check below sees only what this typing raised.
    TypeText(f.Dialog->EditName, QStringLiteral(" | Jänner"));
    QCOMPARE(f.Names()[0], QStringLiteral("Januar | Jänner"));
    QVERIFY(f.Ui.Boxes.empty());
}

// A scheme file with a single name shrinks the dialog to one entry. The list follows, the first
// row is selected and shown in the edit, and SchemeFileName takes the loaded path.
void NameEditorsTest::oneNameSchemeLoads() {
    TNamesFixture f(TKind::Weekdays);
    QVERIFY(ShowActive(*f.Dialog));
    const std::string path = Fixture("Wochentage-ein-Name.dsc");
    // The queued path is what the scripted open dialog returns when ButtonSchemeLoad asks for a
    // file.
    f.Files.OpenAnswers.push_back(path);
    f.Dialog->ButtonSchemeLoad->click();

    QVERIFY(f.Ui.Boxes.empty());
    QCOMPARE(f.Dialog->Names.size(), std::size_t(1));
    QCOMPARE(f.Names(), QStringList{"Sonntag"});
    QCOMPARE(f.Entries(), QStringList{"Sonntag"});
    QCOMPARE(f.Dialog->ListBox->currentRow(), 0);
    QCOMPARE(f.Dialog->EditName->text(), QStringLiteral("Sonntag"));
    QCOMPARE(f.Dialog->SchemeFileName, path);
    // The open request carries the weekday scheme's extension and filter.
    QCOMPARE(f.Files.OpenRequests[0].DefaultExtension, std::string("dsc"));
    QCOMPARE(f.Files.OpenRequests[0].Filter, std::string("Wochentagsschema (*.dsc)|*.dsc"));
}

// Names with blanks and umlauts go to disk in Windows-1252 and come back as
// they were, in order.
void NameEditorsTest::namesRoundTripByteForByte() {
    // Leading and trailing blanks are kept both in the file and after reloading.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = S(dir.filePath("Monate.ysc"));
    TNamesFixture f(TKind::Months);
    QVERIFY(ShowActive(*f.Dialog));
    f.Rename("Jänner");
    // Row 2 is March and row 9 is October, since row 0 holds January.
    f.Dialog->ListBox->setCurrentRow(2);
    f.Rename("März ");
    f.Dialog->ListBox->setCurrentRow(9);
    f.Rename(" Gilbhart Oktober");
    const QStringList edited = f.Names();
    f.Files.SaveAnswers.push_back(path);
    f.Dialog->ButtonSchemeSave->click();

    QVERIFY(f.Ui.Boxes.empty());
    QCOMPARE(f.Dialog->SchemeFileName, path);
    // Expected file: a header line, then the twelve names in order, each ending in CR LF, with
    // blanks at either end kept.
    const QByteArray expected = "Lorvane 1.2.1 Monatsschema\r\nJ\xe4nner\r\nFebruar\r\nM\xe4rz \r\n"
                                "April\r\nMai\r\nJuni\r\nJuli\r\nAugust\r\nSeptember\r\n"
                                " Gilbhart Oktober\r\nNovember\r\nDezember\r\n";
    QCOMPARE(FileBytes(Q(path)), expected);

    // A second, fresh dialog loads the file, so nothing carries over from the dialog that saved
    // it.
    TNamesFixture other(TKind::Months);
    QVERIFY(ShowActive(*other.Dialog));
    other.Files.OpenAnswers.push_back(path);
    other.Dialog->ButtonSchemeLoad->click();
    QVERIFY(other.Ui.Boxes.empty());
    QCOMPARE(other.Names(), edited);
    QCOMPARE(other.Entries(), edited);
    // The loaded scheme holds all twelve months, no more and no fewer.
    QCOMPARE(other.Dialog->Names.size(), std::size_t(12));
}

// Each scheme file of another kind or mode is refused. The message names the dialog's mode, so
// zodiac mode says Tierkreisschema even though it is the months dialog.
void NameEditorsTest::schemeOfTheOtherModeIsRefused_data() {
    QTest::addColumn<TKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("month scheme in zodiac mode") << TKind::Zodiac << "Monate5.ysc"
                                                 << "Fehler beim Laden des Tierkreisschemas:\r\n";
    QTest::newRow("holiday scheme as weekdays") << TKind::Weekdays << "Feiertage.hsc"
                                                << "Fehler beim Laden des Wochentagsschemas:\r\n";
    QTest::newRow("weekday scheme as months") << TKind::Months << "Wochentage-ein-Name.dsc"
                                              << "Fehler beim Laden des Monatsschemas:\r\n";
}

void NameEditorsTest::schemeOfTheOtherModeIsRefused() {
    QFETCH(TKind, kind);
    QFETCH(QString, file);
    QFETCH(QString, message);

    TNamesFixture f(kind);
    QVERIFY(ShowActive(*f.Dialog));
    // Set beforehand, so the test can see that a refused load leaves the scheme file name alone.
    f.Dialog->SchemeFileName = "alt";
    const QStringList before = f.Names();
    const std::string path = Fixture(qPrintable(file));
    f.Files.OpenAnswers.push_back(path);
    f.Dialog->ButtonSchemeLoad->click();

    // The single box reads "error:Fehler:", then the mode's message with its CR LF, then the
    // refused path.
    QCOMPARE(BoxTexts(f.Ui), QStringList{"error:Fehler:" + message + Q(path)});
    QCOMPARE(f.Names(), before);
    QCOMPARE(f.Entries(), before);
    // Both the names and the list stay as they were before the refused load.
    QCOMPARE(f.Dialog->SchemeFileName, std::string("alt"));
}

// Drives SchemeSaveClick directly without showing the dialog. With no names, no file is written
// and no box appears, yet SchemeFileName still takes the chosen path.
void NameEditorsTest::saveEmptyListWritesNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = S(dir.filePath("leer.dsc"));
    TNamesFixture f(TKind::Weekdays);
    f.Dialog->SetNames(7, {}, "alt.dsc");
    f.Files.SaveAnswers.push_back(path);
    f.Dialog->SchemeSaveClick();
    QVERIFY(f.Ui.Boxes.empty());
    QVERIFY(!FileExists(path));
    QCOMPARE(f.Dialog->SchemeFileName, path);
}

// QTEST_MAIN builds the QApplication and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(NameEditorsTest)
#include "NameEditorsTest.moc"
