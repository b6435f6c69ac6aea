// The calendar commands with their dialogs on a real model: cancelling changes
// nothing, OK takes the edits back (scheme file names included), lists of the
// wrong length start again from their start-up content, relative holidays
// stand on their days at once, the week-number text from the template dialog
// to the sheet, the date ranges, and the regions' holidays.
#include "CalendarCommands.h"
#include "CommandGuard.h"
#include "DialogAboutLorvane.h"
#include "DialogEdit.h"
#include "DialogHolidays.h"
#include "DialogMonths.h"
#include "DialogQueryTextFormat.h"
#include "DialogRanges.h"
#include "DialogTestTools.h"
#include "DialogWeekdays.h"
#include "SheetRenderer.h"
#include "Zodiac.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

namespace {
enum class TCommand { Holidays, Weekdays, Months, Zodiac, WeekNumText, Ranges };

// The holiday schemes of the regions as the program ships them.
const std::string RegionFolder = std::string(LORVANE_TEST_DATA) + "/../../data/regions";

// Everything the commands may change on the model.
struct TModelState {
    std::vector<std::string> HolidayList, WeekdayNames, MonthNames, ZodiacNames;
    std::string HolidaySchemeFile, WeekSchemeFile, MonthSchemeFile, ZodiacSchemeFile;
    std::string WeekNumberTemplate;
    std::vector<TDateRange> Ranges;
    std::string RangeSchemeFile;

    explicit TModelState(const TLorvaneModel &m)
        : HolidayList(HolidayTableLines(m.Design.Holidays)), WeekdayNames(m.Design.WeekdayNames),
          MonthNames(m.Design.MonthNames), ZodiacNames(m.Design.ZodiacNames),
          HolidaySchemeFile(m.Design.Files.HolidayScheme),
          WeekSchemeFile(m.Design.Files.WeekScheme), MonthSchemeFile(m.Design.Files.MonthScheme),
          ZodiacSchemeFile(m.Design.Files.ZodiacScheme),
          WeekNumberTemplate(m.Design.Settings.WeekNumberTemplate), Ranges(m.Design.Ranges),
          RangeSchemeFile(m.Design.Files.RangeScheme) {}
    bool operator==(const TModelState &o) const {
        return HolidayList == o.HolidayList && WeekdayNames == o.WeekdayNames &&
               MonthNames == o.MonthNames && ZodiacNames == o.ZodiacNames &&
               HolidaySchemeFile == o.HolidaySchemeFile && WeekSchemeFile == o.WeekSchemeFile &&
               MonthSchemeFile == o.MonthSchemeFile && ZodiacSchemeFile == o.ZodiacSchemeFile &&
               WeekNumberTemplate == o.WeekNumberTemplate && Ranges == o.Ranges &&
               RangeSchemeFile == o.RangeSchemeFile;
    }
};

struct TCommandsFixture {
    TModelFixture M;
    TScriptedFileDialogs Files;
    QTemporaryDir NoNotes; // the about box finds no version notes here
    TDialogHolidays Holidays{nullptr, &M.Ui, &Files};
    TDialogWeekdays Weekdays{nullptr, &M.Ui, &Files};
    TDialogMonths Months{nullptr, &M.Ui, &Files};
    TDialogQueryTextFormat QueryTextFormat{nullptr, &M.Ui};
    TDialogAboutLorvane About{nullptr, &M.Ui, {NoNotes.path(), NoNotes.path()}};
    TDialogRanges Ranges{nullptr, &M.Ui, &Files};
    TCalendarCommands Commands{
        M.Model, M.Ui, {&Holidays, &Weekdays, &Months, &QueryTextFormat, &About, &Ranges}};

    // What the user does while a dialog is open; a dialog still open after it
    // is cancelled.
    std::function<void(QDialog &)> Script;
    QDialog *Shown = nullptr;

    TCommandsFixture() {
        M.Ui.Boxes.clear(); // the about box's missing notes
        Commands.RegionFolders = {RegionFolder};
        Commands.ExecDialog = [this](QDialog &dialog) {
            Shown = &dialog;
            dialog.setResult(QDialog::Rejected);
            if (!ShowActive(dialog))
                return int(QDialog::Rejected);
            if (Script)
                Script(dialog);
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        };
    }

    void Run(TCommand command) {
        M.Repaints = 0;
        switch (command) {
        case TCommand::Holidays:
            Commands.EditHolidays();
            break;
        case TCommand::Weekdays:
            Commands.EditWeekdayNames();
            break;
        case TCommand::Months:
            Commands.EditMonthNames();
            break;
        case TCommand::Zodiac:
            Commands.EditZodiacNames();
            break;
        case TCommand::WeekNumText:
            Commands.EditWeekNumberText();
            break;
        case TCommand::Ranges:
            Commands.EditRanges();
            break;
        }
    }

    QStringList SheetTexts() {
        // The printer's page: without a window the preview has no size, and its
        // fields no room for a text.
        M.Model.ReadPrinterMetrics();
        TRecordingCanvas canvas;
        DrawSheet(canvas, M.Model.SheetView(true));
        QStringList texts;
        for (const std::string &text : canvas.Texts())
            texts << Q(text);
        return texts;
    }
};

void Rename(QLineEdit *edit, const QString &text) {
    ClearByKeyboard(edit);
    TypeText(edit, text);
}

// What a user does in the name dialogs and the holiday editor in these tests.
void RenameFirstName(QDialog &dialog) {
    auto &names = static_cast<TNameListDialog &>(dialog);
    Rename(names.EditName, "Geändert");
}

void AddHoliday(TDialogHolidays &dialog, const QString &name) {
    dialog.ButtonNew->click();
    Rename(dialog.EditName, name);
}

void SelectHoliday(TDialogHolidays &dialog, const QString &name) {
    const QList<QListWidgetItem *> found =
        dialog.ListBoxHolidayNames->findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    dialog.ListBoxHolidayNames->setCurrentItem(found.first());
}

const THolidayRec *FindHoliday(const std::vector<std::string> &lines, const std::string &name,
                               THolidayRec &record) {
    for (const std::string &line : lines) {
        record = TextToHoliday(line);
        if (record.Name == name)
            return &record;
    }
    return nullptr;
}
} // namespace

Q_DECLARE_METATYPE(TCommand)

class CalendarCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void cancellingChangesNothing_data();
    void cancellingChangesNothing();
    void schemeFileNameComesBackUnlessLoadedOrSaved_data();
    void schemeFileNameComesBackUnlessLoadedOrSaved();
    void wrongLengthStartsAgainFromStartUp_data();
    void wrongLengthStartsAgainFromStartUp();
    void confirmedNamesReachTheSheet();
    void relativeHolidaysOnTheirDayAtOnce_data();
    void relativeHolidaysOnTheirDayAtOnce();
    void weekNumberText_data();
    void weekNumberText();
    void templateDialogLeavingAndClosing();
    void rangesReachTheSheet();
    void regionHolidays_data();
    void regionHolidays();
    void commandsRunTheirDialogs();
};

void CalendarCommandsTest::cancellingChangesNothing_data() {
    QTest::addColumn<TCommand>("command");
    QTest::addColumn<bool>("escape"); // else "Abbrechen"
    QTest::newRow("holidays") << TCommand::Holidays << false;
    QTest::newRow("holidays, Escape") << TCommand::Holidays << true;
    QTest::newRow("weekdays") << TCommand::Weekdays << false;
    QTest::newRow("months") << TCommand::Months << true;
    QTest::newRow("zodiac") << TCommand::Zodiac << false;
    QTest::newRow("week-number text") << TCommand::WeekNumText << true;
    QTest::newRow("ranges") << TCommand::Ranges << false;
}

void CalendarCommandsTest::cancellingChangesNothing() {
    QFETCH(TCommand, command);
    QFETCH(bool, escape);

    TCommandsFixture f;
    f.M.Model.Design.Files.HolidayScheme = "/alt/Feiertage.hsc";
    f.M.Model.Design.Files.WeekScheme = "/alt/Wochentage.dsc";
    f.M.Model.Design.Files.MonthScheme = "/alt/Monate.ysc";
    f.M.Model.Design.Files.ZodiacScheme = "/alt/Tierkreis.zsc";
    f.M.Model.Design.Files.RangeScheme = "/alt/Ferien.rsc";
    f.M.Model.Design.Ranges = {{"Ferien", 45000, 45010, DefaultRangeColor}};
    const TModelState before(f.M.Model);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    f.Script = [&](QDialog &dialog) {
        if (&dialog == &f.Holidays) {
            AddHoliday(f.Holidays, "Testtag");
            f.Files.OpenAnswers.push_back(Fixture("Feiertage.hsc"));
            f.Holidays.ButtonSchemeLoad->click();
        } else if (&dialog == &f.QueryTextFormat) {
            Rename(f.QueryTextFormat.EditTemplate, "KW %s");
        } else if (&dialog == &f.Ranges) {
            Rename(f.Ranges.EditName, "Andere Ferien");
            f.Ranges.ButtonNew->click();
            f.Files.OpenAnswers.push_back(Fixture("Ferien.rsc"));
            f.Ranges.ButtonSchemeLoad->click();
        } else {
            RenameFirstName(dialog);
            // A scheme saved before cancelling stays on disk; the name in use does not change.
            f.Files.SaveAnswers.push_back(S(dir.filePath("Namen")));
            static_cast<TNameListDialog &>(dialog).ButtonSchemeSave->click();
        }
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.findChild<QPushButton *>("ButtonCancel")->click();
        QVERIFY(!dialog.isVisible());
    };
    f.Run(command);

    QVERIFY(f.Shown);
    QCOMPARE(f.Shown->result(), int(QDialog::Rejected));
    QVERIFY(TModelState(f.M.Model) == before);
    QCOMPARE(f.M.Repaints, 0);
    QVERIFY(f.M.Ui.Boxes.empty());
}

void CalendarCommandsTest::schemeFileNameComesBackUnlessLoadedOrSaved_data() {
    QTest::addColumn<TCommand>("command");
    QTest::addColumn<QString>("action"); // ok, save or load
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("entries"); // in the model's list afterwards

    // clang-format off
    QTest::newRow("holidays, OK") << TCommand::Holidays << "ok" << "" << 20;
    QTest::newRow("holidays, saved") << TCommand::Holidays << "save" << "" << 20;
    QTest::newRow("holidays, loaded") << TCommand::Holidays << "load" << "Feiertage.hsc" << 4;
    QTest::newRow("weekdays, OK") << TCommand::Weekdays << "ok" << "" << 7;
    QTest::newRow("weekdays, saved") << TCommand::Weekdays << "save" << "" << 7;
    QTest::newRow("weekdays, loaded") << TCommand::Weekdays << "load" << "Wochentage-ein-Name.dsc" << 1;
    QTest::newRow("months, OK") << TCommand::Months << "ok" << "" << 12;
    QTest::newRow("months, saved") << TCommand::Months << "save" << "" << 12;
    QTest::newRow("months, loaded") << TCommand::Months << "load" << "Monate5.ysc" << 5;
    QTest::newRow("zodiac, OK") << TCommand::Zodiac << "ok" << "" << 12;
    QTest::newRow("zodiac, saved") << TCommand::Zodiac << "save" << "" << 12;
    QTest::newRow("ranges, OK") << TCommand::Ranges << "ok" << "" << 1;
    QTest::newRow("ranges, saved") << TCommand::Ranges << "save" << "" << 1;
    QTest::newRow("ranges, loaded") << TCommand::Ranges << "load" << "Ferien.rsc" << 3;
    // clang-format on
}

void CalendarCommandsTest::schemeFileNameComesBackUnlessLoadedOrSaved() {
    QFETCH(TCommand, command);
    QFETCH(QString, action);
    QFETCH(QString, fixture);
    QFETCH(int, entries);

    TCommandsFixture f;
    TLorvaneModel &m = f.M.Model;
    std::string *schemeFile = nullptr;
    const std::vector<std::string> *list = nullptr;
    switch (command) {
    case TCommand::Holidays:
        schemeFile = &m.Design.Files.HolidayScheme;
        break;
    case TCommand::Ranges:
        schemeFile = &m.Design.Files.RangeScheme;
        m.Design.Ranges = {{"Ferien", 45000, 45010, DefaultRangeColor}};
        break;
    case TCommand::Weekdays:
        schemeFile = &m.Design.Files.WeekScheme;
        list = &m.Design.WeekdayNames;
        break;
    case TCommand::Months:
        schemeFile = &m.Design.Files.MonthScheme;
        list = &m.Design.MonthNames;
        break;
    default:
        schemeFile = &m.Design.Files.ZodiacScheme;
        list = &m.Design.ZodiacNames;
        break;
    }
    *schemeFile = "/alt/geoeffnet";
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::string chosen = "/alt/geoeffnet";
    if (action == QLatin1String("save")) {
        chosen = S(dir.filePath("gespeichert"));
        f.Files.SaveAnswers.push_back(chosen);
    } else if (action == QLatin1String("load")) {
        chosen = Fixture(qPrintable(fixture));
        f.Files.OpenAnswers.push_back(chosen);
    }
    f.Script = [&](QDialog &dialog) {
        const QString button = action == QLatin1String("save")   ? "ButtonSchemeSave"
                               : action == QLatin1String("load") ? "ButtonSchemeLoad"
                                                                 : "";
        if (!button.isEmpty())
            dialog.findChild<QPushButton *>(button)->click();
        dialog.findChild<QPushButton *>("ButtonOK")->click();
    };
    f.Run(command);

    QVERIFY(f.M.Ui.Boxes.empty());
    QCOMPARE(f.Shown->result(), int(QDialog::Accepted));
    QCOMPARE(*schemeFile, chosen);
    const int listed = list                          ? static_cast<int>(list->size())
                       : command == TCommand::Ranges ? int(m.Design.Ranges.size())
                                                     : int(m.Design.Holidays.size());
    QCOMPARE(listed, entries);
    QCOMPARE(f.M.Repaints, 1);
    if (!f.Files.OpenRequests.empty())
        QCOMPARE(f.Files.OpenRequests[0].InitialFileName, std::string("/alt/geoeffnet"));
    if (!f.Files.SaveRequests.empty())
        QCOMPARE(f.Files.SaveRequests[0].InitialFileName, std::string("/alt/geoeffnet"));
}

void CalendarCommandsTest::wrongLengthStartsAgainFromStartUp_data() {
    QTest::addColumn<TCommand>("command");
    QTest::newRow("weekdays") << TCommand::Weekdays;
    QTest::newRow("months") << TCommand::Months;
    QTest::newRow("zodiac") << TCommand::Zodiac;
}

// A list loaded from a scheme with another number of names is handed over as
// it is; the next opening of its editor starts from the start-up names.
void CalendarCommandsTest::wrongLengthStartsAgainFromStartUp() {
    QFETCH(TCommand, command);

    TCommandsFixture f;
    TLorvaneModel &m = f.M.Model;
    const TLocaleNames german = GermanLocaleNames();
    std::vector<std::string> *list = command == TCommand::Weekdays ? &m.Design.WeekdayNames
                                     : command == TCommand::Months ? &m.Design.MonthNames
                                                                   : &m.Design.ZodiacNames;
    const std::vector<std::string> startUp = command == TCommand::Weekdays ? german.LongWeekdayNames
                                             : command == TCommand::Months ? german.LongMonthNames
                                                                           : DefaultZodiacNames();
    QCOMPARE(*list, startUp);
    *list = {"Eins", "Zwei", "Drei", "Vier", "Fünf"};
    std::vector<std::string> offered;
    f.Script = [&](QDialog &dialog) {
        offered = static_cast<TNameListDialog &>(dialog).Names;
        QCOMPARE(static_cast<TNameListDialog &>(dialog).ListBox->count(),
                 static_cast<int>(startUp.size()));
    };
    f.Run(command); // cancelled

    QVERIFY(offered == startUp);
    QVERIFY(*list == startUp);
    QCOMPARE(f.M.Repaints, 1); // the sheet shows the names it now has
}

void CalendarCommandsTest::confirmedNamesReachTheSheet() {
    TCommandsFixture f;
    f.M.ShowMonth(2024, 1);
    f.Script = [&](QDialog &dialog) {
        RenameFirstName(dialog);
        f.Months.ButtonOK->click();
    };
    f.Run(TCommand::Months);

    QCOMPARE(f.M.Model.Design.MonthNames.size(), std::size_t(12));
    QCOMPARE(f.M.Model.Design.MonthNames[0], std::string("Geändert"));
    QCOMPARE(f.M.Repaints, 1);
    // The month band writes it in capitals by default.
    QVERIFY(f.SheetTexts().join('\n').contains("GEÄNDERT"));
}

void CalendarCommandsTest::relativeHolidaysOnTheirDayAtOnce_data() {
    QTest::addColumn<bool>("pickerOnSheet");
    QTest::newRow("picker on the month shown") << true;
    // As after opening a calendar scheme: the picker shows today, the sheet its month.
    QTest::newRow("picker on another year") << false;
}

// Holidays added or changed relative to Easter or to another date stand on
// their days of the year on the sheet as soon as the editor is confirmed.
void CalendarCommandsTest::relativeHolidaysOnTheirDayAtOnce() {
    QFETCH(bool, pickerOnSheet);

    TCommandsFixture f;
    f.M.ShowMonth(2025, 4);
    if (!pickerOnSheet)
        f.M.Model.SetPickerDate(EncodeDate(2024, 5, 3) + 0.5);
    const TDateTime picker = f.M.Model.PickerDate();
    f.Script = [&](QDialog &) {
        TDialogHolidays &d = f.Holidays;
        AddHoliday(d, "Testtag");
        QTest::mouseClick(d.RadioButtonDateEaster, Qt::LeftButton);
        d.EditDiff->setText("7");
        // Fixed on 25 December, then made relative: to that date, not to Easter.
        AddHoliday(d, "Weihnachtssonntag");
        d.EditDay->setText("25");
        d.EditMonth->setText("12");
        QTest::mouseClick(d.RadioButtonDateEaster, Qt::LeftButton);
        SelectHoliday(d, "Karfreitag");
        d.EditDiff->setText("-3");
        d.ButtonOK->click();
    };
    f.Run(TCommand::Holidays);

    QVERIFY(f.M.Ui.Boxes.empty());
    const std::vector<std::string> &lines = HolidayTableLines(f.M.Model.Design.Holidays);
    THolidayRec r;
    // Easter Sunday 2025 is 20 April.
    QVERIFY(FindHoliday(lines, "Testtag", r));
    QCOMPARE(HolidayDayInYear(r, 2025).value_or(0), DaySerialFromCivil(2025, 4, 27));
    QVERIFY(FindHoliday(lines, "Karfreitag", r));
    QCOMPARE(HolidayDayInYear(r, 2025).value_or(0), DaySerialFromCivil(2025, 4, 17));
    // Thursday 25 December 2025: the first Sunday after it.
    QVERIFY(FindHoliday(lines, "Weihnachtssonntag", r));
    QCOMPARE(HolidayDayInYear(r, 2025).value_or(0), DaySerialFromCivil(2025, 12, 28));
    // The sheet keeps its month, the picker its date.
    QCOMPARE(f.M.Model.Calendar.CurrentYear(), 2025);
    QCOMPARE(f.M.Model.Calendar.CurrentMonth(), 4);
    QCOMPARE(f.M.Model.PickerDate(), picker);
    QCOMPARE(f.M.Repaints, 1);
    QVERIFY(f.SheetTexts().contains("Testtag"));
}

void CalendarCommandsTest::weekNumberText_data() {
    QTest::addColumn<QString>("typed"); // over the template; "-": left as it is
    QTest::addColumn<QString>("testLine");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("stored"); // empty: refused, the template stays
    QTest::addColumn<QString>("onSheet");

    const QString missing = "error:Eingabefehler:Platzhalter ( %s ) fehlt,\r\nFormatierung "
                            "nicht möglich.";
    const QString bar = "error:Eingabefehler:Das Zeichen „|“ ist hier nicht erlaubt: Es trennt "
                        "in den Dateien des Programms die Felder.";
    // clang-format off
    QTest::newRow("default template") << "-" << "##. Woche" << QStringList{} << "%s. Woche" << "12. Woche";
    QTest::newRow("letters before the placeholder") << "KW %s" << "KW ##" << QStringList{} << "KW %s" << "KW 12";
    QTest::newRow("placeholder at the start") << "%s" << "##" << QStringList{} << "%s" << "12";
    QTest::newRow("percent sign before it") << "100%s" << "100##" << QStringList{} << "100%s" << "10012";
    QTest::newRow("another specifier stays as typed") << "%d %s" << "%d ##" << QStringList{} << "%d %s" << "%d 12";
    QTest::newRow("placeholder twice") << "%s/%s" << "##/##" << QStringList{} << "%s/%s" << "12/12";
    QTest::newRow("capital S is no placeholder") << "%S" << "" << QStringList{missing} << "" << "";
    QTest::newRow("cleared") << "" << "" << QStringList{missing} << "" << "";
    QTest::newRow("field separator refused where typed") << "KW|%s" << "KW##" << QStringList{bar} << "KW%s" << "KW12";
    // clang-format on
}

void CalendarCommandsTest::weekNumberText() {
    QFETCH(QString, typed);
    QFETCH(QString, testLine);
    QFETCH(QStringList, boxes);
    QFETCH(QString, stored);
    QFETCH(QString, onSheet);

    TCommandsFixture f;
    f.M.ShowMonth(2024, 3); // row 4 is week 12
    QString shownTestLine;
    QString example;
    f.Script = [&](QDialog &) {
        TDialogQueryTextFormat &d = f.QueryTextFormat;
        example = d.LabelExample->text();
        if (typed != QLatin1String("-"))
            Rename(d.EditTemplate, typed);
        shownTestLine = d.LabelFormatted->text();
        d.ButtonOK->click();
    };
    f.Run(TCommand::WeekNumText);

    QCOMPARE(example, QStringLiteral("\"%s\" = \"12\", => \"%s. Woche\" => \"12. Woche\""));
    QCOMPARE(f.QueryTextFormat.EditTest->text(), QStringLiteral("##"));
    QCOMPARE(shownTestLine, testLine);
    QCOMPARE(BoxTexts(f.M.Ui), boxes);
    if (stored.isEmpty()) {
        QCOMPARE(f.Shown->result(), int(QDialog::Rejected));
        QCOMPARE(f.M.Model.Design.Settings.WeekNumberTemplate, std::string("%s. Woche"));
        QCOMPARE(f.M.Repaints, 0);
        return;
    }
    QCOMPARE(Q(f.M.Model.Design.Settings.WeekNumberTemplate), stored);
    QCOMPARE(f.M.Repaints, 1);
    QVERIFY2(f.SheetTexts().contains(onSheet), qPrintable(onSheet));
}

// The test value changes only the test line; leaving the template without
// its placeholder is reported, but not when the dialog is being closed.
void CalendarCommandsTest::templateDialogLeavingAndClosing() {
    TCommandsFixture f;
    TDialogQueryTextFormat &d = f.QueryTextFormat;
    f.Script = [&](QDialog &) {
        Rename(d.EditTest, "7");
        QCOMPARE(d.LabelFormatted->text(), QStringLiteral("7. Woche"));
        QCOMPARE(d.EditTemplate->text(), QStringLiteral("%s. Woche"));

        ClearByKeyboard(d.EditTemplate);
        QCOMPARE(d.LabelFormatted->text(), QString());
        LeaveByTab(d.EditTemplate);
        QCOMPARE(f.M.Ui.Boxes.size(), std::size_t(1));
        QCOMPARE(QApplication::focusWidget(), d.EditTemplate);
        QVERIFY(!d.DialogClosing);

        // Going for "Abbrechen" or pressing Escape shows nothing more.
        QTest::mousePress(d.ButtonCancel, Qt::LeftButton);
        QCOMPARE(f.M.Ui.Boxes.size(), std::size_t(1));
        d.EditTemplate->setFocus();
        QTest::keyClick(d.EditTemplate, Qt::Key_Escape);
        QVERIFY(d.DialogClosing);
        QVERIFY(!d.isVisible());
    };
    f.Run(TCommand::WeekNumText);
    QCOMPARE(f.M.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(f.M.Model.Design.Settings.WeekNumberTemplate, std::string("%s. Woche"));

    // Shown again, the mark is cleared.
    f.Script = [&](QDialog &) { QVERIFY(!d.DialogClosing); };
    f.Run(TCommand::WeekNumText);
}

// Ranges confirmed in their editor tint the sheet and carry their names; the
// editor starts new ranges in the month shown.
void CalendarCommandsTest::rangesReachTheSheet() {
    TCommandsFixture f;
    f.M.ShowMonth(2024, 7);
    f.Script = [&](QDialog &) {
        TDialogRanges &d = f.Ranges;
        d.ButtonNew->click();
        QCOMPARE(d.DateEditFirstDay->date(), QDate(2024, 7, 1));
        Rename(d.EditName, "Sommerfest");
        d.DateEditLastDay->setDate(QDate(2024, 7, 3));
        d.DateEditFirstDay->setDate(QDate(2024, 7, 2));
        d.ButtonOK->click();
    };
    f.Run(TCommand::Ranges);

    QVERIFY(f.M.Ui.Boxes.empty());
    QCOMPARE(f.M.Repaints, 1);
    QVERIFY(f.M.Model.Design.Ranges ==
            (std::vector<TDateRange>{{"Sommerfest", DaySerialFromCivil(2024, 7, 2),
                                      DaySerialFromCivil(2024, 7, 3), DefaultRangeColor}}));
    QVERIFY(f.SheetTexts().contains("Sommerfest"));
    // The switch on the options page hides them.
    f.M.Model.Design.Settings.ShowRanges = false;
    QVERIFY(!f.SheetTexts().contains("Sommerfest"));
}

void CalendarCommandsTest::regionHolidays_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("found");
    QTest::newRow("Bayern") << "DE-BY" << true;
    QTest::newRow("Österreich") << "AT" << true;
    QTest::newRow("no region folder") << "DE-SN" << false;
}

// A region's table replaces the holidays as loading its scheme does, with the
// dates of its relative holidays for the year on the sheet at once.
void CalendarCommandsTest::regionHolidays() {
    QFETCH(QString, code);
    QFETCH(bool, found);

    TCommandsFixture f;
    f.M.ShowMonth(2025, 4);
    f.M.Model.SetPickerDate(EncodeDate(2024, 5, 3) + 0.5); // as after opening a scheme
    f.M.Model.Design.Files.HolidayScheme = "/alt/Feiertage.hsc";
    QTemporaryDir empty;
    if (!found)
        f.Commands.RegionFolders = {S(empty.path())};
    const std::vector<std::string> before = HolidayTableLines(f.M.Model.Design.Holidays);
    f.M.Repaints = 0;
    f.Commands.LoadRegion(S(code));

    if (!found) {
        QCOMPARE(BoxTexts(f.M.Ui),
                 QStringList{"error:Fehler:Das Feiertagsschema der Region Sachsen wurde nicht "
                             "gefunden."});
        QVERIFY(HolidayTableLines(f.M.Model.Design.Holidays) == before);
        QCOMPARE(f.M.Model.Design.Files.HolidayScheme, std::string("/alt/Feiertage.hsc"));
        QCOMPARE(f.M.Repaints, 0);
        return;
    }
    const std::string path = RegionFolder + "/" + S(code) + ".hsc";
    std::vector<std::string> lines;
    QVERIFY(ReadSchemeFile(path, TSchemeKind::Holidays, lines));
    QVERIFY(f.M.Ui.Boxes.empty());
    QCOMPARE(f.M.Model.Design.Files.HolidayScheme, path);
    QCOMPARE(f.M.Model.Design.Holidays.size(), lines.size());
    QCOMPARE(f.M.Repaints, 1);
    // Easter Sunday 2025 is 20 April: Good Friday the 18th, Ascension 29 May.
    THolidayRec r;
    const std::vector<std::string> now = HolidayTableLines(f.M.Model.Design.Holidays);
    QVERIFY(FindHoliday(now, "Karfreitag", r));
    QCOMPARE(HolidayDayInYear(r, 2025).value_or(0), DaySerialFromCivil(2025, 4, 18));
    QVERIFY(FindHoliday(now, "Christi Himmelfahrt", r));
    QCOMPARE(HolidayDayInYear(r, 2025).value_or(0), DaySerialFromCivil(2025, 5, 29));
    QVERIFY(f.SheetTexts().contains("Ostermontag"));
}

void CalendarCommandsTest::commandsRunTheirDialogs() {
    TCommandsFixture f;
    QAction holidays, weekdays, weekNumText, months, zodiac, about, ranges, bavaria;
    for (QAction *action :
         {&holidays, &weekdays, &weekNumText, &months, &zodiac, &about, &ranges, &bavaria})
        action->setEnabled(false);
    bavaria.setData(QStringLiteral("DE-BY"));
    f.Commands.Connect(
        {&holidays, &weekdays, &weekNumText, &months, &zodiac, &about, &ranges, {&bavaria}});

    const struct {
        QAction *Action;
        QDialog *Dialog;
        const char *Caption;
    } expected[] = {{&holidays, &f.Holidays, "Feiertage"},
                    {&weekdays, &f.Weekdays, "Wochentage"},
                    {&weekNumText, &f.QueryTextFormat, "Text formatieren"},
                    {&months, &f.Months, "Monate"},
                    {&zodiac, &f.Months, "Tierkreis"},
                    {&about, &f.About, "Info"},
                    {&ranges, &f.Ranges, "Zeiträume"}};
    for (const auto &e : expected) {
        QVERIFY(e.Action->isEnabled());
        f.Shown = nullptr;
        QString caption;
        f.Script = [&caption](QDialog &dialog) { caption = dialog.windowTitle(); };
        e.Action->trigger();
        QCOMPARE(f.Shown, e.Dialog);
        QCOMPARE(caption, QString::fromUtf8(e.Caption));
    }
    QVERIFY(bavaria.isEnabled());
    bavaria.trigger();
    QCOMPARE(f.M.Model.Design.Files.HolidayScheme, RegionFolder + "/DE-BY.hsc");
    QVERIFY(f.M.Ui.Boxes.empty());
}

QTEST_MAIN(CalendarCommandsTest)
#include "CalendarCommandsTest.moc"
