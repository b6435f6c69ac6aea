// Opening and saving calendar schemes on the model: what the model holds
// afterwards, what is reported, and that a refused file changes nothing.
#include "CalendarSchemeIo.h"
#include "FakePrinterPort.h"
#include "FileTestTools.h"
#include "HolidayRec.h"
#include "NameSchemeFile.h"
#include "RecordingCanvas.h"
#include "SettingsCompare.h"
#include "SettingsRules.h"
#include "TextLines.h"

#include <QTest>

Q_DECLARE_METATYPE(TFileMessage)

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
    int Orientation = 0;
    TDateTime PickerDate = 0;
    int CurrentMonth = 0, CurrentYear = 0;
};

TModelState StateOf(const TLorvaneModel &m) {
    return {m.Settings,
            m.WeekdayNames,
            m.MonthNames,
            m.ZodiacNames,
            m.Calendar.HolidayLines(),
            {m.ConfigFileName, m.CalendarSchemeFile, m.MonthSchemeFile, m.WeekSchemeFile,
             m.HolidaySchemeFile, m.ZodiacSchemeFile},
            m.ControlFontIndex,
            m.IsPortrait,
            m.Orientation,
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

// A model whose every part differs from what any fixture would give it.
void MakeDistinct(TLorvaneModel &m) {
    m.Settings = NonDefaultSettings();
    m.Settings.HolidayTextColor = 0x00ABCDEF;
    m.Settings.ExtraFont.Color = 0x00123456;
    m.WeekdayNames[0] = "Sonnabend";
    m.MonthNames[0] = "Hartung";
    m.ZodiacNames[0] = "Aquarius";
    m.Calendar.Holidays.push_back(TextToHoliday("20|Eigener Tag|3|3|0|0|0|1|1|1|0|"));
    m.ConfigFileName = "/alt/Alt.cfg";
    m.CalendarSchemeFile = "/alt/Alt.csc";
    m.MonthSchemeFile = "/alt/M.ysc";
    m.WeekSchemeFile = "/alt/W.dsc";
    m.HolidaySchemeFile = "/alt/F.hsc";
    m.ZodiacSchemeFile = "/alt/Z.zsc";
    m.ControlFontIndex = 0;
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

TDateTime HolidayDate(const TLorvaneModel &m, const std::string &name) {
    for (const std::string &line : m.Calendar.HolidayLines()) {
        const THolidayRec holiday = TextToHoliday(line);
        if (holiday.Name == name)
            return holiday.Date;
    }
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
    void saveKeepsEditedHolidaysAndNames();
    void umlautSchemeRewritesIdentically();
    void maxWidthTakesThisPrintersBorders();
    void uniFontCopiesDateFont();
    void failedSaveKeepsConfiguration();
};

void SchemesTest::initTestCase() {
    // The fixtures name their scheme files relative to the working directory.
    QVERIFY(QDir::setCurrent(QStringLiteral(LORVANE_TEST_DATA)));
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
    m.Settings.HolidayTextColor = 0x00ABCDEF;
    m.Settings.ExtraFont.Color = 0x00123456;
    const std::vector<std::string> weekdays = m.WeekdayNames;
    const std::vector<std::string> zodiac = m.ZodiacNames;
    const std::string path = Fixture(Std(fixture).c_str());

    const TSchemeOpenResult result = OpenCalendarScheme(m, path);
    QVERIFY(result.Opened);
    QCOMPARE(result.Messages, std::vector<TFileMessage>{});
    QCOMPARE(result.Title, "Lorvane: " + Std(QFileInfo(fixture).baseName()));
    QVERIFY(result.SelectControlFont);

    // Month lower, week upper; the unsaved colours back at their defaults.
    QCOMPARE(SettingsDifferences(m.Settings, GartenSettings()).join(QLatin1Char(' ')), QString());
    QCOMPARE(m.ControlFontIndex, 1);
    QVERIFY(!m.IsPortrait);
    QCOMPARE(int(m.Orientation), 1);
    QCOMPARE(m.CalendarSchemeFile, path);
    QCOMPARE(m.ConfigFileName, ConfigPathFor(path));

    // A month scheme of five names is taken as it is.
    QCOMPARE(m.MonthNames, (std::vector<std::string>{"Jänner", "Feber", "März", "April", "Mai"}));
    QCOMPARE(m.MonthSchemeFile, std::string("Monate5.ysc"));
    QCOMPARE(m.WeekdayNames, weekdays);
    QCOMPARE(m.ZodiacNames, zodiac);
    QCOMPARE(m.WeekSchemeFile, std::string());

    // The picker is on today; the sheet keeps July 2023 and its holidays fall
    // on their days of 2023, not on the dates stored in the scheme.
    QCOMPARE(m.PickerDate(), Today);
    QCOMPARE(m.Calendar.CurrentMonth(), 7);
    QCOMPARE(m.Calendar.CurrentYear(), 2023);
    QCOMPARE(m.HolidaySchemeFile, std::string("Feiertage.hsc"));
    QCOMPARE(int(m.Calendar.Holidays.size()), 4);
    QCOMPARE(HolidayDate(m, "Ostersonntag"), EncodeDate(2023, 4, 9));
    QCOMPARE(HolidayDate(m, "Karfreitag"), EncodeDate(2023, 4, 7));
    QCOMPARE(HolidayDate(m, "1. Advent"), EncodeDate(2023, 12, 3));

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
    QVERIFY(QFile::copy(QString::fromStdString(Fixture("Garten.csc")), scheme));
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
        QCOMPARE(f.Model.ConfigFileName, Fixture("Vertippt.cfg"));
        QCOMPARE(f.Model.ControlFontIndex, 1);
        QVERIFY(!f.Model.IsPortrait);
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
    QCOMPARE(f.Model.ControlFontIndex, DefaultControlFontIndex);
    QVERIFY(f.Model.IsPortrait);
    QVERIFY(result.SelectControlFont);
    QCOMPARE(SettingsDifferences(f.Model.Settings, GartenSettings()).join(QLatin1Char(' ')),
             QString());
}

void SchemesTest::unusableReferencesWarnAndKeepLists() {
    TModelFixture f;
    MakeDistinct(f.Model);
    const TModelState before = StateOf(f.Model);
    const TSchemeOpenResult result = OpenCalendarScheme(f.Model, Fixture("Verweise.csc"));
    QVERIFY(result.Opened);
    // A holiday scheme with an unreadable line counts as invalid.
    const std::vector<TFileMessage> expected{
        Warning(NotFound("Monatsschemadatei", "Fehlt.ysc")),
        Warning(NotFound("Feiertagsschemadatei", "Feiertage-kaputt.hsc"))};
    QCOMPARE(result.Messages, expected);
    QCOMPARE(f.Model.MonthNames, before.MonthNames);
    QCOMPARE(f.Model.MonthSchemeFile, before.Files[2]);
    QCOMPARE(f.Model.Calendar.HolidayLines(), before.HolidayList);
    QCOMPARE(f.Model.HolidaySchemeFile, before.Files[4]);
    QCOMPARE(SettingsDifferences(f.Model.Settings, GartenSettings()).join(QLatin1Char(' ')),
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
    QVERIFY(f.Model.HolidaySchemeFile.empty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Familie.hsc"))));

    THolidayRec fest;
    fest.Name = "Vereinsfest";
    fest.Day = 14;
    fest.Month = 6;
    fest.HighLighted = true;
    f.Model.Calendar.Holidays.push_back(fest);
    f.Model.MonthNames[5] = "Brachet";
    SaveCalendarScheme(f.Model, Std(path));
    // The edited table and list are written beside the scheme and referenced;
    // the untouched lists stay without a file.
    QCOMPARE(f.Model.HolidaySchemeFile, Std(dir.filePath(QStringLiteral("Familie.hsc"))));
    QCOMPARE(f.Model.MonthSchemeFile, Std(dir.filePath(QStringLiteral("Familie.ysc"))));
    QVERIFY(f.Model.WeekSchemeFile.empty());
    QVERIFY(f.Model.ZodiacSchemeFile.empty());
    const std::vector<std::string> lines = ReadTextLines(Std(path));
    QCOMPARE(lines[1], "Months=" + f.Model.MonthSchemeFile);
    QCOMPARE(lines[3], "Holidays=" + f.Model.HolidaySchemeFile);

    TModelFixture g;
    const TSchemeOpenResult result = OpenCalendarScheme(g.Model, Std(path));
    QVERIFY(result.Opened);
    QCOMPARE(result.Messages, std::vector<TFileMessage>{});
    QCOMPARE(g.Model.MonthNames[5], std::string("Brachet"));
    QCOMPARE(TextToHoliday(g.Model.Calendar.HolidayLines().back()).Name,
             std::string("Vereinsfest"));
}

void SchemesTest::saveWithoutSchemesInUse() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Leer.csc"));
    TModelFixture f;
    SaveCalendarScheme(f.Model, Std(path));
    QCOMPARE(f.Model.CalendarSchemeFile, Std(path));
    QCOMPARE(f.Model.ConfigFileName, Std(dir.filePath(QStringLiteral("Leer.cfg"))));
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
    QCOMPARE(g.Model.MonthNames, before.MonthNames);
    QCOMPARE(g.Model.WeekdayNames, before.WeekdayNames);
    QCOMPARE(g.Model.ZodiacNames, before.ZodiacNames);
    QCOMPARE(g.Model.Calendar.HolidayLines(), before.HolidayList);
    // UniFont is on by default: the month band loses its bold to the date font.
    TSheetSettings expected = f.Model.Settings;
    expected.MonthFont = expected.WeekFont = expected.ExtraFont = expected.DateFont;
    QCOMPARE(SettingsDifferences(g.Model.Settings, expected).join(QLatin1Char(' ')), QString());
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
    f.Model.Settings = NonDefaultSettings();
    f.Model.Settings.MaxWidth = f.Model.Settings.MaxHeight = false;
    f.Model.MonthNames = names;
    f.Model.MonthSchemeFile = months;
    f.Model.ControlFontIndex = 2;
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
    QCOMPARE(g.Model.MonthNames, names);
    QCOMPARE(SettingsDifferences(g.Model.Settings, f.Model.Settings).join(QLatin1Char(' ')),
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
    f.Model.Settings.MarginTop = 300;
    f.Model.Settings.MarginBottom = 310;
    SaveCalendarScheme(f.Model, path);

    TModelFixture g;
    g.Printer.Device().BorderLeft = 100;
    g.Printer.Device().BorderRight = 80;
    g.Model.ReadPrinterMetrics();
    QVERIFY(OpenCalendarScheme(g.Model, path).Opened);
    // 100 and 80 pixels at 600 dpi are 42.3 and 33.9 dmm.
    QCOMPARE(g.Model.Settings.MarginLeft, 42);
    QCOMPARE(g.Model.Settings.MarginRight, 34);
    QCOMPARE(g.Model.Settings.MarginTop, 300);
    QCOMPARE(g.Model.Settings.MarginBottom, 310);
    QVERIFY(g.Model.Settings.MaxWidth);
}

void SchemesTest::uniFontCopiesDateFont() {
    QTemporaryDir dir;
    const std::string path = Std(dir.filePath(QStringLiteral("Einheitlich.csc")));
    TModelFixture f;
    f.Model.Settings = NonDefaultSettings();
    f.Model.Settings.UniFont = true;
    SaveCalendarScheme(f.Model, path);

    TModelFixture g;
    QVERIFY(OpenCalendarScheme(g.Model, path).Opened);
    const TSheetSettings &s = g.Model.Settings;
    QCOMPARE(s.DateFont.Name, std::string("Bodoni Moda"));
    QVERIFY(s.MonthFont == s.DateFont);
    QVERIFY(s.WeekFont == s.DateFont);
    QVERIFY(s.ExtraFont == s.DateFont);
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
    f.Model.ConfigFileName = "/alt/Alt.cfg";
    QVERIFY_THROWS_EXCEPTION(EFileError, SaveCalendarScheme(f.Model, Std(path)));
    QCOMPARE(FileBytes(config), QByteArray("alt\r\n"));
    QVERIFY(QFileInfo(path + QStringLiteral("/innen")).isDir());
    QCOMPARE(f.Model.CalendarSchemeFile, Std(path));
    QCOMPARE(f.Model.ConfigFileName, std::string("/alt/Alt.cfg"));
}

QTEST_GUILESS_MAIN(SchemesTest)
#include "SchemesTest.moc"
