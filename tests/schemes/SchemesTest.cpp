// Opening and saving calendar schemes on the model: what the model holds
// afterwards, what is reported, and that a refused file changes nothing.
#include "CalendarSchemeIo.h"
#include "FakePrinterPort.h"
#include "FileTestTools.h"
#include "FixedClock.h"
#include "HolidayRec.h"
#include "NameSchemeFile.h"
#include "RecordingCanvas.h"
#include "SchemeReferences.h"
#include "SettingsCompare.h"
#include "SettingsRules.h"
#include "SheetRenderer.h"
#include "TextLines.h"

#include <QTest>

Q_DECLARE_METATYPE(TFileMessage)

namespace QTest {
// Messages compared in full when a comparison fails.
template <> inline char *toString(const std::vector<TFileMessage> &messages) {
    QStringList texts;
    for (const TFileMessage &message : messages)
        texts << QString::fromStdString(message.Caption + ": " + message.Text)
                     .replace(QLatin1String("\r\n"), QLatin1String(" / "));
    return qstrdup(qPrintable("[" + texts.join(QLatin1String("; ")) + "]"));
}
} // namespace QTest

namespace {
std::string Fixture(const char *name) {
    return std::string(LORVANE_TEST_DATA "/") + name;
}

const TDateTime Today = EncodeDate(2024, 3, 10) + 0.5;

struct TModelFixture {
    TFakePrinterPort Printer;
    TFixedClock Clock{Today};
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames()};

    TModelFixture() {
        Model.Create();
        Model.SetOrientation(true); // the first showing of the window
        Model.SetPreviewCanvas(620, 877);
        // The sheet shows July 2023 while the clock says March 2024.
        Model.SetPickerDate(EncodeDate(2023, 7, 15));
        Model.DateChanged();
    }
};

// What the Garten fixture holds, on top of the defaults.
TSheetSettings GartenSettings() {
    TSheetSettings s;
    s.MarginLeft = 120;
    s.MarginRight = 110;
    s.MarginTop = 100;
    s.MarginBottom = 90;
    s.DateBorder = false;
    s.DateFont.Color = 255;
    s.DateBorderColor = 65280;
    s.DateSize = 70;
    s.SundayBold = false;
    s.UseDayHighColor = false;
    s.ShowNeighbourDays = false;
    s.DayHighColor = 16711680;
    s.DayLowColor = 8421504;
    s.DateAlign = AlignRight;
    s.DateFont.Charset = 0;
    s.DateFont.Name = "Verdana";
    s.DateFont.Pitch = 2;
    s.DateFont.Style = fsItalic;
    s.UniFont = false;
    s.MonthVisible = false;
    s.MonthBorder = true;
    s.MonthBorderColor = 255;
    s.MonthHeight = 160;
    s.MonthSize = 90;
    s.MonthCase = CaseLower;
    s.YearVisible = false;
    s.MonthAlign = AlignLeft;
    s.MonthFont.Name = "Georgia";
    s.MonthFont.Pitch = 1;
    s.MonthFont.Style = fsBold | fsItalic;
    s.WeekBorder = false;
    s.WeekFont.Color = 128;
    s.WeekHeight = 70;
    s.WeekSize = 40;
    s.WeekCase = CaseUpper;
    s.WeekShortNames = true;
    s.WeekAlign = AlignRight;
    s.WeekFont.Name = "Arial";
    s.WeekFont.Style = fsUnderline;
    s.ShowMoon = false;
    s.MoonFullColor = 12345;
    s.MoonNewColor = 54321;
    s.MoonSize = 45;
    s.ShowWeekNumbers = false;
    s.WeekNumberColor = 32768;
    s.WeekNumberTemplate = "KW %s";
    s.ShowZodiac = false;
    s.ZodiacColor = 4210752;
    s.ExtraSize = 30;
    s.ExtraAlign = AlignLeft;
    s.ExtraFont.Name = "Times New Roman";
    s.ExtraFont.Style = fsStrikeOut;
    s.ShowWarnings = true;
    s.ShowMargins = false;
    s.ShowPrintableArea = false;
    return s;
}

// Everything an opening may change.
struct TModelState {
    TSheetSettings Settings;
    std::vector<std::string> WeekdayNames, MonthNames, ZodiacNames, HolidayList;
    std::vector<std::string> Files; // config, calendar, month, week, holiday, zodiac
    std::int32_t ControlFontIndex = 0;
    bool IsPortrait = false;
    TOrientation Orientation = TOrientation::Portrait;
    TDateTime PickerDate = 0;
    int CurrentMonth = 0, CurrentYear = 0;
};

TModelState StateOf(const TLorvaneModel &m) {
    return {m.Design.Settings,
            m.Design.WeekdayNames,
            m.Design.MonthNames,
            m.Design.ZodiacNames,
            HolidayTableLines(m.Design.Holidays),
            {m.Design.Files.Config, m.Design.Files.CalendarScheme, m.Design.Files.MonthScheme,
             m.Design.Files.WeekScheme, m.Design.Files.HolidayScheme, m.Design.Files.ZodiacScheme},
            m.Design.ControlFontIndex,
            m.Design.IsPortrait(),
            m.Design.Orientation,
            m.Calendar.PickerDate,
            m.Calendar.CurrentMonth(),
            m.Calendar.CurrentYear()};
}

void CompareStates(const TModelState &actual, const TModelState &expected) {
    QCOMPARE(SettingsDifferences(actual.Settings, expected.Settings).join(QLatin1Char(' ')),
             QString());
    QCOMPARE(actual.WeekdayNames, expected.WeekdayNames);
    QCOMPARE(actual.MonthNames, expected.MonthNames);
    QCOMPARE(actual.ZodiacNames, expected.ZodiacNames);
    QCOMPARE(actual.HolidayList, expected.HolidayList);
    QCOMPARE(actual.Files, expected.Files);
    QCOMPARE(actual.ControlFontIndex, expected.ControlFontIndex);
    QCOMPARE(actual.IsPortrait, expected.IsPortrait);
    QCOMPARE(actual.Orientation, expected.Orientation);
    QCOMPARE(actual.PickerDate, expected.PickerDate);
    QCOMPARE(actual.CurrentMonth, expected.CurrentMonth);
    QCOMPARE(actual.CurrentYear, expected.CurrentYear);
}

// Settings unlike the defaults in every field, with lengths a sheet can draw
// (opening refuses any other).
TSheetSettings DrawableSettings() {
    TSheetSettings s = NonDefaultSettings();
    s.DateSize = 70;
    s.MoonSize = 45;
    s.ExtraSize = 30;
    return s;
}

// The table's lines as rules, without the numbers and the dates older versions wrote.
std::vector<std::string> Normalised(const std::vector<std::string> &lines) {
    std::vector<std::string> out;
    for (const std::string &line : lines)
        out.push_back(HolidayToText(0, TextToHoliday(line)));
    return out;
}

// A model whose every part differs from what any fixture would give it.
void MakeDistinct(TLorvaneModel &m) {
    m.Design.Settings = NonDefaultSettings();
    m.Design.Settings.HolidayTextColor = 0x00ABCDEF;
    m.Design.Settings.ExtraFont.Color = 0x00123456;
    m.Design.WeekdayNames[0] = "Sonnabend";
    m.Design.MonthNames[0] = "Hartung";
    m.Design.ZodiacNames[0] = "Aquarius";
    m.Design.Holidays.push_back(TextToHoliday("20|Eigener Tag|3|3|0|0|0|1|1|1|0|"));
    m.Design.Files.Config = "/alt/Alt.cfg";
    m.Design.Files.CalendarScheme = "/alt/Alt.csc";
    m.Design.Files.MonthScheme = "/alt/M.ysc";
    m.Design.Files.WeekScheme = "/alt/W.dsc";
    m.Design.Files.HolidayScheme = "/alt/F.hsc";
    m.Design.Files.ZodiacScheme = "/alt/Z.zsc";
    m.Design.ControlFontIndex = 0;
}

TFileMessage Error(const std::string &text) {
    return {TMessageKind::Error, text, "Fehler"};
}
TFileMessage Warning(const std::string &text) {
    return {TMessageKind::Warning, text, "Warnung"};
}

std::string NotFound(const char *what, const std::string &path) {
    return std::string("Die ") + what + "\r\n" + path +
           "\r\nwurde nicht gefunden oder ist ungültig.";
}

// The day the holiday of that name falls on in the year shown.
TDateTime HolidayDate(const TLorvaneModel &m, const std::string &name) {
    for (const THolidayRec &holiday : m.Design.Holidays)
        if (holiday.Name == name)
            return HolidayDayInYear(holiday, m.Calendar.CurrentYear()).value_or(-1);
    return -1;
}
} // namespace

class SchemesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensScheme_data();
    void opensScheme();
    void refusedSchemeChangesNothing_data();
    void refusedSchemeChangesNothing();
    void missingConfigAsksForOne();
    void shortConfigIsReportedAndSkipped();
    void unusableReferencesWarnAndKeepLists();
    void saveWithoutSchemesInUse();
    void rangesKeptBesideTheScheme();
    void saveKeepsEditedHolidaysAndNames();
    void umlautSchemeRewritesIdentically();
    void maxWidthTakesThisPrintersBorders();
    void designForLargerPaperIsFitted();
    void referenceFoundBesideTheScheme();
    void openAndSaveKeepsTheBytes_data();
    void openAndSaveKeepsTheBytes();
    void uniFontSchemeOpensAsSaved();
    void failedSaveKeepsConfiguration();
};

void SchemesTest::initTestCase() {
    // The fixtures name their scheme files relative to their own folder, which
    // is not where the program runs.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void SchemesTest::opensScheme_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("as written") << "Garten.csc";
    QTest::newRow("15 lines") << "Lang.csc";
    QTest::newRow("misspelt keys of the right length") << "Vertippt.csc";
}

void SchemesTest::opensScheme() {
    QFETCH(QString, fixture);
    TModelFixture f;
    TLorvaneModel &m = f.Model;
    m.Design.Settings.HolidayTextColor = 0x00ABCDEF;
    m.Design.Settings.ExtraFont.Color = 0x00123456;
    const std::vector<std::string> weekdays = m.Design.WeekdayNames;
    const std::vector<std::string> zodiac = m.Design.ZodiacNames;
    const std::string path = Fixture(Std(fixture).c_str());

    const TSchemeOpenResult result = OpenCalendarScheme(m, path);
    QVERIFY(result.Opened);
    QCOMPARE(result.Messages, std::vector<TFileMessage>{});
    QCOMPARE(result.Title, "Lorvane: " + Std(QFileInfo(fixture).baseName()));
    QVERIFY(result.SelectControlFont);

    // Month lower, week upper; the unsaved colours back at their defaults.
    QCOMPARE(SettingsDifferences(m.Design.Settings, GartenSettings()).join(QLatin1Char(' ')),
             QString());
    QCOMPARE(m.Design.ControlFontIndex, 1);
    QVERIFY(!m.Design.IsPortrait());
    QVERIFY(m.Design.Orientation == TOrientation::Landscape);
    QCOMPARE(m.Design.Files.CalendarScheme, path);
    QCOMPARE(m.Design.Files.Config, ConfigPathFor(path));

    // A month scheme of five names is taken as it is.
    QCOMPARE(m.Design.MonthNames,
             (std::vector<std::string>{"Jänner", "Feber", "März", "April", "Mai"}));
    QCOMPARE(m.Design.Files.MonthScheme, Fixture("Monate5.ysc"));
    QCOMPARE(m.Design.WeekdayNames, weekdays);
    QCOMPARE(m.Design.ZodiacNames, zodiac);
    QCOMPARE(m.Design.Files.WeekScheme, std::string());

    // The picker is on today and the sheet follows it; the holidays fall on
    // their days of 2024, not on the dates stored in the scheme.
    QCOMPARE(m.PickerDate(), Today);
    QCOMPARE(m.Calendar.CurrentMonth(), 3);
    QCOMPARE(m.Calendar.CurrentYear(), 2024);
    QCOMPARE(m.Design.Files.HolidayScheme, Fixture("Feiertage.hsc"));
    QCOMPARE(int(m.Design.Holidays.size()), 4);
    QCOMPARE(HolidayDate(m, "Ostersonntag"), EncodeDate(2024, 3, 31));
    QCOMPARE(HolidayDate(m, "Karfreitag"), EncodeDate(2024, 3, 29));
    QCOMPARE(HolidayDate(m, "1. Advent"), EncodeDate(2024, 12, 1));

    // Months beyond the five names draw too.
    for (int month = 1; month <= 12; ++month) {
        m.SetPickerDate(EncodeDate(2023, month, 1));
        m.DateChanged();
        TRecordingCanvas canvas;
        DrawSheet(canvas, m.SheetView(false));
        QVERIFY(!canvas.Calls.empty());
    }
}

void SchemesTest::refusedSchemeChangesNothing_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<TFileMessage>("message");
    const std::string missing = Fixture("Fehlt.csc");
    const std::string shortScheme = Fixture("Kurz.csc");
    // clang-format off
    QTest::newRow("missing") << "Fehlt.csc" << Error(NotFound("Kalenderdatei", missing));
    QTest::newRow("13 lines") << "Kurz.csc" << Error(NotFound("Kalenderdatei", shortScheme));
    QTest::newRow("a field no integer")
        << "Kaputt.csc" << Error("'25x' ist kein gültiger ganzzahliger Wert.");
    QTest::newRow("configuration lines swapped")
        << "Vertauscht.csc" << Error("'tation=1' ist kein gültiger ganzzahliger Wert.");
    // Numbers no field lets the user type: the file is damaged, not a design.
    QTest::newRow("margin beyond any paper")
        << "Riesenrand.csc" << Error("Die Kalenderdatei\r\n" + Fixture("Riesenrand.csc") +
                                     "\r\nenthält bei „Margins=“ den Wert 99999999; "
                                     "erlaubt sind 0 bis 14560.");
    QTest::newRow("negative date size")
        << "Minusschrift.csc" << Error("Die Kalenderdatei\r\n" + Fixture("Minusschrift.csc") +
                                       "\r\nenthält bei „Date=“ den Wert -5; "
                                       "erlaubt sind 0 bis 14560.");
    QTest::newRow("no text")
        << "Binaer.csc" << Error("Die Datei " + Fixture("Binaer.csc") + " ist keine Textdatei.");
    // clang-format on
}

void SchemesTest::refusedSchemeChangesNothing() {
    QFETCH(QString, fixture);
    QFETCH(TFileMessage, message);
    TModelFixture f;
    MakeDistinct(f.Model);
    const TModelState before = StateOf(f.Model);
    const TSchemeOpenResult result = OpenCalendarScheme(f.Model, Fixture(Std(fixture).c_str()));
    QVERIFY(!result.Opened);
    QCOMPARE(result.Messages, std::vector<TFileMessage>{message});
    CompareStates(StateOf(f.Model), before);
}

void SchemesTest::missingConfigAsksForOne() {
    QTemporaryDir dir;
    const QString scheme = dir.filePath(QStringLiteral("Garten.csc"));
    for (const char *name : {"Garten.csc", "Monate5.ysc", "Feiertage.hsc"})
        QVERIFY(QFile::copy(QString::fromStdString(Fixture(name)), dir.filePath(name)));
    const std::string missingConfig = Std(dir.filePath(QStringLiteral("Garten.cfg")));
    const TFileMessage missing = Error(NotFound("Konfigurationsdatei", missingConfig));

    // Another configuration file picked in the dialog is used.
    {
        TModelFixture f;
        std::vector<TFileMessage> asked;
        std::string askedFor;
        const auto pick = [&](const TFileMessage &error, const std::string &schemePath) {
            asked.push_back(error);
            askedFor = schemePath;
            return std::optional<std::string>(Fixture("Vertippt.cfg"));
        };
        const TSchemeOpenResult result = OpenCalendarScheme(f.Model, Std(scheme), pick);
        QVERIFY(result.Opened);
        QCOMPARE(asked, std::vector<TFileMessage>{missing});
        QCOMPARE(askedFor, Std(scheme));
        QCOMPARE(result.Messages, std::vector<TFileMessage>{});
        QCOMPARE(f.Model.Design.Files.Config, Fixture("Vertippt.cfg"));
        QCOMPARE(f.Model.Design.ControlFontIndex, 1);
        QVERIFY(!f.Model.Design.IsPortrait());
    }
    // Cancelled, or nobody to ask: reading the missing file fails, nothing changes.
    for (const bool ask : {true, false}) {
        TModelFixture f;
        MakeDistinct(f.Model);
        const TModelState before = StateOf(f.Model);
        const auto cancel = [](const TFileMessage &, const std::string &) {
            return std::optional<std::string>();
        };
        const TSchemeOpenResult result =
            OpenCalendarScheme(f.Model, Std(scheme), ask ? TAskConfigFile(cancel) : nullptr);
        QVERIFY(!result.Opened);
        QCOMPARE(result.Messages.size(), std::size_t(ask ? 1 : 2));
        if (!ask)
            QCOMPARE(result.Messages.front(), missing);
        const TFileMessage &failure = result.Messages.back();
        QCOMPARE(failure.Caption, std::string("Fehler"));
        QVERIFY2(
            QString::fromStdString(failure.Text).contains(QString::fromStdString(missingConfig)),
            failure.Text.c_str());
        CompareStates(StateOf(f.Model), before);
    }
}

void SchemesTest::shortConfigIsReportedAndSkipped() {
    TModelFixture f;
    const std::string path = Fixture("KurzeKonfig.csc");
    const TSchemeOpenResult result = OpenCalendarScheme(f.Model, path);
    QVERIFY(result.Opened);
    QCOMPARE(result.Messages, std::vector<TFileMessage>{
                                  Error(NotFound("Konfigurationsdatei", ConfigPathFor(path)))});
    QCOMPARE(f.Model.Design.ControlFontIndex, DefaultControlFontIndex);
    QVERIFY(f.Model.Design.IsPortrait());
    QVERIFY(result.SelectControlFont);
    QCOMPARE(SettingsDifferences(f.Model.Design.Settings, GartenSettings()).join(QLatin1Char(' ')),
             QString());
}

void SchemesTest::unusableReferencesWarnAndKeepLists() {
    TModelFixture f;
    MakeDistinct(f.Model);
    const TModelState before = StateOf(f.Model);
    const TSchemeOpenResult result = OpenCalendarScheme(f.Model, Fixture("Verweise.csc"));
    QVERIFY(result.Opened);
    // A holiday scheme with an unreadable line counts as invalid.
    // The warning names the line that cannot be read.
    const std::vector<TFileMessage> expected{
        Warning(NotFound("Monatsschemadatei", Fixture("Fehlt.ysc"))),
        Warning("Die Feiertagsschemadatei\r\n" + Fixture("Feiertage-kaputt.hsc") +
                "\r\nenthält in Zeile 3 keinen lesbaren Feiertag:\r\n"
                "1|Karfreitag|0|0|x|-2|1|1|1|1|0|\r\n'x' ist kein gültiger ganzzahliger Wert.")};
    QCOMPARE(result.Messages, expected);
    QCOMPARE(f.Model.Design.MonthNames, before.MonthNames);
    QCOMPARE(f.Model.Design.Files.MonthScheme, before.Files[2]);
    QCOMPARE(Normalised(HolidayTableLines(f.Model.Design.Holidays)),
             Normalised(before.HolidayList));
    QCOMPARE(f.Model.Design.Files.HolidayScheme, before.Files[4]);
    QCOMPARE(SettingsDifferences(f.Model.Design.Settings, GartenSettings()).join(QLatin1Char(' ')),
             QString());
}

void SchemesTest::saveKeepsEditedHolidaysAndNames() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Familie.csc"));
    TModelFixture f;
    // Years shown since start-up change the computed dates, not the table.
    f.Model.SetPickerDate(EncodeDate(2031, 6, 1));
    f.Model.DateChanged();
    SaveCalendarScheme(f.Model, Std(path));
    QVERIFY(f.Model.Design.Files.HolidayScheme.empty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Familie.hsc"))));

    THolidayRec fest;
    fest.Name = "Vereinsfest";
    fest.Day = 14;
    fest.Month = 6;
    fest.HighLighted = true;
    f.Model.Design.Holidays.push_back(fest);
    f.Model.Design.MonthNames[5] = "Brachet";
    SaveCalendarScheme(f.Model, Std(path));
    // The edited table and list are written beside the scheme and referenced;
    // the untouched lists stay without a file.
    QCOMPARE(f.Model.Design.Files.HolidayScheme, Std(dir.filePath(QStringLiteral("Familie.hsc"))));
    QCOMPARE(f.Model.Design.Files.MonthScheme, Std(dir.filePath(QStringLiteral("Familie.ysc"))));
    QVERIFY(f.Model.Design.Files.WeekScheme.empty());
    QVERIFY(f.Model.Design.Files.ZodiacScheme.empty());
    const std::vector<std::string> lines = ReadTextLines(Std(path));
    QCOMPARE(lines[1], "Months=" + f.Model.Design.Files.MonthScheme);
    QCOMPARE(lines[3], "Holidays=" + f.Model.Design.Files.HolidayScheme);

    TModelFixture g;
    const TSchemeOpenResult result = OpenCalendarScheme(g.Model, Std(path));
    QVERIFY(result.Opened);
    QCOMPARE(result.Messages, std::vector<TFileMessage>{});
    QCOMPARE(g.Model.Design.MonthNames[5], std::string("Brachet"));
    QCOMPARE(TextToHoliday(HolidayTableLines(g.Model.Design.Holidays).back()).Name,
             std::string("Vereinsfest"));
}

// Date ranges go to a range scheme beside the calendar scheme, named by a 15th
// line; a design without them keeps the 14 lines of older versions, and opening
// one leaves no ranges behind.
void SchemesTest::rangesKeptBesideTheScheme() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Schule.csc"));
    TModelFixture f;
    const TDateRange summer{"Sommerferien", DaySerialFromCivil(2026, 7, 30),
                            DaySerialFromCivil(2026, 9, 14), 0x0080FFFF};
    const TDateRange christmas{"Weihnachtsferien", DaySerialFromCivil(2026, 12, 21),
                               DaySerialFromCivil(2027, 1, 2), DefaultRangeColor};
    f.Model.Design.Ranges = {summer, christmas};
    SaveCalendarScheme(f.Model, Std(path));
    const std::string ranges = Std(dir.filePath(QStringLiteral("Schule.rsc")));
    QCOMPARE(f.Model.Design.Files.RangeScheme, ranges);
    const std::vector<std::string> lines = ReadTextLines(Std(path));
    QCOMPARE(lines.size(), std::size_t(15));
    QCOMPARE(lines[14], "Ranges=" + ranges);
    QVERIFY(FileBytes(QString::fromStdString(ranges))
                .startsWith("Lorvane 1.2.1 Zeitraumschema\r\n"
                            "Sommerferien|2026-07-30|2026-09-14|8454143\r\n"));

    TModelFixture g;
    QVERIFY(OpenCalendarScheme(g.Model, Std(path)).Opened);
    QVERIFY(g.Model.Design.Ranges == (std::vector<TDateRange>{summer, christmas}));
    // Saved again unchanged: the same bytes, no new range file.
    const QByteArray scheme = FileBytes(path);
    SaveCalendarScheme(g.Model, Std(path));
    QCOMPARE(FileBytes(path), scheme);

    // A scheme without ranges takes them away.
    QVERIFY(OpenCalendarScheme(g.Model, Fixture("Garten.csc")).Opened);
    QVERIFY(g.Model.Design.Ranges.empty());
}

void SchemesTest::saveWithoutSchemesInUse() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Leer.csc"));
    TModelFixture f;
    SaveCalendarScheme(f.Model, Std(path));
    QCOMPARE(f.Model.Design.Files.CalendarScheme, Std(path));
    QCOMPARE(f.Model.Design.Files.Config, Std(dir.filePath(QStringLiteral("Leer.cfg"))));
    const std::vector<std::string> lines = ReadTextLines(Std(path));
    QCOMPARE(lines.size(), std::size_t(14));
    QCOMPARE(std::vector<std::string>(lines.begin() + 1, lines.begin() + 5),
             (std::vector<std::string>{"Months=", "Weeks=", "Holidays=", "Zodiacs="}));
    QCOMPARE(FileBytes(dir.filePath(QStringLiteral("Leer.cfg"))),
             "Lorvane 1.2.1 Konfigurationen\r\nFile=" + QFile::encodeName(path) +
                 "\r\nFont=3\r\nOrientation=0\r\n");

    // Opening it keeps the lists and the table, without a warning.
    TModelFixture g;
    MakeDistinct(g.Model);
    const TModelState before = StateOf(g.Model);
    const TSchemeOpenResult result = OpenCalendarScheme(g.Model, Std(path));
    QVERIFY(result.Opened);
    QCOMPARE(result.Messages, std::vector<TFileMessage>{});
    QCOMPARE(g.Model.Design.MonthNames, before.MonthNames);
    QCOMPARE(g.Model.Design.WeekdayNames, before.WeekdayNames);
    QCOMPARE(g.Model.Design.ZodiacNames, before.ZodiacNames);
    QCOMPARE(Normalised(HolidayTableLines(g.Model.Design.Holidays)),
             Normalised(before.HolidayList));
    // Every band keeps its font, the bold month band too (UniFont is on by default).
    QCOMPARE(SettingsDifferences(g.Model.Design.Settings, f.Model.Design.Settings)
                 .join(QLatin1Char(' ')),
             QString());
}

void SchemesTest::umlautSchemeRewritesIdentically() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QString::fromUtf8("Kalender Jürgen"));
    QVERIFY(QDir().mkpath(folder));
    const std::string months = Std(folder + QString::fromUtf8("/Monate Österreich.ysc"));
    const std::vector<std::string> names{"Jänner", "Feber",   "März",     "April",
                                         "Mai",    "Juni",    "Juli",     "August",
                                         "Sept.",  "Oktober", "November", "Dezember – Ende"};
    QVERIFY(WriteSchemeFile(months, TSchemeKind::Months, names));
    const QString path = folder + QString::fromUtf8("/Familie Größe.csc");
    const QString config = folder + QString::fromUtf8("/Familie Größe.cfg");

    TModelFixture f;
    f.Model.Design.Settings = DrawableSettings();
    f.Model.Design.Settings.MaxWidth = f.Model.Design.Settings.MaxHeight = false;
    f.Model.Design.MonthNames = names;
    f.Model.Design.Files.MonthScheme = months;
    f.Model.Design.ControlFontIndex = 2;
    SaveCalendarScheme(f.Model, Std(path));
    const QByteArray scheme = FileBytes(path);
    const QByteArray configuration = FileBytes(config);
    QVERIFY(scheme.contains("Kalender J\xFCrgen/Monate \xD6sterreich.ysc\r\n"));
    QVERIFY(configuration.contains("Familie Gr\xF6\xDF"
                                   "e.csc\r\n"));

    TModelFixture g;
    const TSchemeOpenResult result = OpenCalendarScheme(g.Model, Std(path));
    QVERIFY(result.Opened);
    QCOMPARE(result.Messages, std::vector<TFileMessage>{});
    QCOMPARE(g.Model.Design.MonthNames, names);
    QCOMPARE(SettingsDifferences(g.Model.Design.Settings, f.Model.Design.Settings)
                 .join(QLatin1Char(' ')),
             QString());
    SaveCalendarScheme(g.Model, Std(path));
    QCOMPARE(FileBytes(path), scheme);
    QCOMPARE(FileBytes(config), configuration);
}

void SchemesTest::maxWidthTakesThisPrintersBorders() {
    QTemporaryDir dir;
    const std::string path = Std(dir.filePath(QStringLiteral("Breit.csc")));
    TModelFixture f;
    MaxWidthRule(f.Model, true);
    f.Model.Design.Settings.MarginTop = 300;
    f.Model.Design.Settings.MarginBottom = 310;
    SaveCalendarScheme(f.Model, path);

    TModelFixture g;
    g.Printer.Device().BorderLeft = 100;
    g.Printer.Device().BorderRight = 80;
    g.Model.ReadPrinterMetrics();
    QVERIFY(OpenCalendarScheme(g.Model, path).Opened);
    // 100 and 80 pixels at 600 dpi are 42.3 and 33.9 dmm.
    QCOMPARE(g.Model.Design.Settings.MarginLeft, 42);
    QCOMPARE(g.Model.Design.Settings.MarginRight, 34);
    QCOMPARE(g.Model.Design.Settings.MarginTop, 300);
    QCOMPARE(g.Model.Design.Settings.MarginBottom, 310);
    QVERIFY(g.Model.Design.Settings.MaxWidth);
}

// With UniFont on, each band still opens with the font it was saved with: what
// was saved is what comes back.
void SchemesTest::uniFontSchemeOpensAsSaved() {
    QTemporaryDir dir;
    const std::string path = Std(dir.filePath(QStringLiteral("Einheitlich.csc")));
    TModelFixture f;
    f.Model.Design.Settings = DrawableSettings();
    f.Model.Design.Settings.UniFont = true;
    SaveCalendarScheme(f.Model, path);

    TModelFixture g;
    QVERIFY(OpenCalendarScheme(g.Model, path).Opened);
    const TSheetSettings &s = g.Model.Design.Settings;
    QCOMPARE(s.DateFont.Name, std::string("Bodoni Moda"));
    for (const auto &[opened, saved] :
         {std::pair{s.MonthFont, f.Model.Design.Settings.MonthFont},
          std::pair{s.WeekFont, f.Model.Design.Settings.WeekFont},
          std::pair{s.ExtraFont, f.Model.Design.Settings.ExtraFont}}) {
        QCOMPARE(opened.Name, saved.Name);
        QCOMPARE(opened.Style, saved.Style);
        QCOMPARE(opened.Charset, saved.Charset);
    }
    QVERIFY(s.MonthFont.Name != s.DateFont.Name);
}

// Margins made for A3 leave no room on A4: they are brought onto the page as
// leaving the fields would, and a note says so; the sheet is never blank.
void SchemesTest::designForLargerPaperIsFitted() {
    TModelFixture f;
    const std::string path = Fixture("FuerA3.csc");
    const TSchemeOpenResult result = OpenCalendarScheme(f.Model, path);
    QVERIFY(result.Opened);
    const TFileMessage note{TMessageKind::Information, FillMessage(DesignFittedMessage, path),
                            "Information"};
    QCOMPARE(result.Messages, std::vector<TFileMessage>{note});
    const TSheetSettings &s = f.Model.Design.Settings;
    const TFieldSize size = f.Model.FieldSize();
    QVERIFY(size.FieldWidthWhole >= MinFieldDmm && size.FieldHeightWhole >= MinFieldDmm);
    QCOMPARE(s.MarginRight, 1500);                   // kept, as typing the left one
    QCOMPARE(s.MarginLeft, 2970 - 70 - 1500);        // landscape A4: 2970 dmm across
    const TSheetGeometry g = f.Model.Geometry(true); // drawn on the printer page
    QVERIFY(g.SheetRight - g.SheetLeft > 0);
}

// A scheme from another computer names its holiday scheme by a path of that
// computer; the file beside it is taken instead, with a note, and saving writes
// the reference back as it was.
void SchemesTest::referenceFoundBesideTheScheme() {
    QTemporaryDir dir;
    const QString scheme = dir.filePath(QStringLiteral("Garten.csc"));
    for (const char *name : {"Garten.cfg", "Monate5.ysc", "Feiertage.hsc"})
        QVERIFY(QFile::copy(QString::fromStdString(Fixture(name)), dir.filePath(name)));
    QByteArray bytes = FileBytes(QString::fromStdString(Fixture("Garten.csc")));
    bytes.replace("Holidays=Feiertage.hsc", "Holidays=C:\\Kalender\\Feiertage.hsc");
    QVERIFY(PutBytes(scheme, bytes));

    TModelFixture f;
    const TSchemeOpenResult result = OpenCalendarScheme(f.Model, Std(scheme));
    QVERIFY(result.Opened);
    const std::string found = Std(dir.filePath(QStringLiteral("Feiertage.hsc")));
    const TFileMessage note{TMessageKind::Information,
                            FoundByNameMessage("C:\\Kalender\\Feiertage.hsc", found),
                            "Information"};
    QCOMPARE(result.Messages, std::vector<TFileMessage>{note});
    QCOMPARE(f.Model.Design.Files.HolidayScheme, found);
    QCOMPARE(int(f.Model.Design.Holidays.size()), 4);
    SaveCalendarScheme(f.Model, Std(scheme));
    QCOMPARE(FileBytes(scheme), bytes);
}

void SchemesTest::openAndSaveKeepsTheBytes_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("Garten") << "Garten.csc";
    QTest::newRow("15 lines") << "Lang.csc";
    QTest::newRow("misspelt keys of the right length") << "Vertippt.csc";
    QTest::newRow("references that cannot be read") << "Verweise.csc";
    QTest::newRow("short configuration") << "KurzeKonfig.csc";
    QTest::newRow("fitted to the page") << "FuerA3.csc";
    QTest::newRow("written by the program") << "";
}

// A design opened and saved again without a change gives the same bytes, the
// scheme and its configuration. The fixtures are copied (with the files they
// name) into a folder of their own, the program's own file is written there.
void SchemesTest::openAndSaveKeepsTheBytes() {
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    for (const char *name : {"Monate5.ysc", "Feiertage.hsc", "Feiertage-kaputt.hsc"})
        QVERIFY(QFile::copy(QString::fromStdString(Fixture(name)), dir.filePath(name)));
    QString scheme = dir.filePath(fixture);
    if (fixture.isEmpty()) {
        scheme = dir.filePath(QStringLiteral("Eigen.csc"));
        TModelFixture writer;
        writer.Model.Design.Settings = DrawableSettings();
        // As the switches leave them: the margins the whole paper gives. One
        // typeface for all, yet a month band of its own (the default design's bold).
        writer.Model.Design.Settings.MaxWidth = writer.Model.Design.Settings.MaxHeight = false;
        writer.Model.Design.Settings.UniFont = true;
        SaveCalendarScheme(writer.Model, Std(scheme));
    } else {
        for (const QString &name : {fixture, QString(fixture).replace(".csc", ".cfg")})
            QVERIFY(QFile::copy(QString::fromStdString(Fixture(Std(name).c_str())),
                                dir.filePath(name)));
        // Once through the program, so that the file is one it wrote.
        TModelFixture first;
        QVERIFY(OpenCalendarScheme(first.Model, Std(scheme)).Opened);
        SaveCalendarScheme(first.Model, Std(scheme));
    }
    const QByteArray written = FileBytes(scheme);
    const QString config = QString(scheme).replace(".csc", ".cfg");
    const QByteArray writtenConfig = FileBytes(config);

    TModelFixture f;
    QVERIFY(OpenCalendarScheme(f.Model, Std(scheme)).Opened);
    SaveCalendarScheme(f.Model, Std(scheme));
    QCOMPARE(FileBytes(scheme), written);
    QCOMPARE(FileBytes(config), writtenConfig);
    if (fixture == QLatin1String("Garten.csc")) // written by the program already
        QCOMPARE(written, FileBytes(QString::fromStdString(Fixture("Garten.csc"))));
}

void SchemesTest::failedSaveKeepsConfiguration() {
    QTemporaryDir dir;
    // The scheme's name is taken by a folder: its write fails, so the old
    // configuration beside it must not be replaced.
    const QString path = dir.filePath(QStringLiteral("Plan.csc"));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/innen")));
    const QString config = dir.filePath(QStringLiteral("Plan.cfg"));
    QVERIFY(PutBytes(config, "alt\r\n"));
    TModelFixture f;
    f.Model.Design.Files.Config = "/alt/Alt.cfg";
    QVERIFY_THROWS_EXCEPTION(EFileError, SaveCalendarScheme(f.Model, Std(path)));
    QCOMPARE(FileBytes(config), QByteArray("alt\r\n"));
    QVERIFY(QFileInfo(path + QStringLiteral("/innen")).isDir());
    QCOMPARE(f.Model.Design.Files.CalendarScheme, Std(path));
    QCOMPARE(f.Model.Design.Files.Config, std::string("/alt/Alt.cfg"));
}

QTEST_GUILESS_MAIN(SchemesTest)
#include "SchemesTest.moc"
