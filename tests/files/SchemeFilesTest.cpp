// Calendar scheme and configuration files by line position, and the name and
// holiday scheme files with their header checks.
#include "CalendarSchemeFile.h"
#include "FileMessages.h"
#include "FileTestTools.h"
#include "HolidayRec.h"
#include "NameSchemeFile.h"
#include "SchemeValueLimits.h"
#include "TextFields.h"
#include "TextLines.h"

#include <QTest>

Q_DECLARE_METATYPE(TSchemeKind)

namespace {
QString Fixture(const char *name) {
    return QStringLiteral(LORVANE_TEST_DATA "/") + name;
}

// The values of the Garten fixture, which the other scheme fixtures repeat.
TCalendarSchemeText GartenTexts() {
    TCalendarSchemeText t;
    t.MonthSchemeFile = "Monate5.ysc";
    t.HolidaySchemeFile = "Feiertage.hsc";
    t.MarginsText = "0|0|120|110|100|90";
    t.DateText = "0|255|65280|70|0|0|0|16711680|8421504|1|0|Verdana|2|0|1|0|0|0";
    t.MonthText = "0|1|-16777208|255|160|90|1|0|0|0|1|Georgia|1|1|1|0|0";
    t.WeekText = "1|0|128|0|70|40|0|1|1|1|1|Arial|0|0|0|1|0";
    t.MoonText = "0|12345|54321|45";
    t.WeekNumbersText = "0|32768|KW %s";
    t.ZodiacText = "0|4210752";
    t.ExtraText = "30|0|1|Times New Roman|0|0|0|0|1";
    t.ViewText = "1|0|0";
    return t;
}
} // namespace

class SchemeFilesTest : public QObject {
    Q_OBJECT
private slots:
    void calendarSchemeLines();
    void lengthLimits_data();
    void lengthLimits();
    void schemeByLinePosition_data();
    void schemeByLinePosition();
    void valueAfterKey_data();
    void valueAfterKey();
    void configLines();
    void configByLinePosition_data();
    void configByLinePosition();
    void configPathAndTitle_data();
    void configPathAndTitle();
    void messagesFilledPlainly();
    void kindInfos_data();
    void kindInfos();
    void schemeHeaderChecks_data();
    void schemeHeaderChecks();
    void unreadableHolidayLineChangesNothing();
    void nameSchemeRoundTrip();
    void holidaySchemeRoundTrip();
    void emptyListWritesNothing();
    void referencedSchemeUnchecked_data();
    void referencedSchemeUnchecked();
};

void SchemeFilesTest::calendarSchemeLines() {
    // No name or holiday scheme in use: the four keys stand alone.
    TCalendarSchemeText texts;
    EncodeSchemeRecords(TSheetSettings(), texts);
    const std::vector<std::string> expected{
        "Lorvane 1.2.1 Kalenderschema",
        "Months=",
        "Weeks=",
        "Holidays=",
        "Zodiacs=",
        "Margins=0|0|35|35|79|160",
        "Date=1|-16777208|0|80|1|1|1|255|12632256|0|1|Tahoma|0|0|0|0|0|1",
        "Month=1|0|-16777208|0|150|100|0|1|1|2|1|Tahoma|0|1|0|0|0",
        "Week=1|1|-16777208|0|60|36|0|1|0|2|1|Tahoma|0|0|0|0|0",
        "Moon=1|16777215|12632256|60",
        "Weeknumbers=1|0|%s. Woche",
        "Zodiac=1|0",
        "Extra=25|2|1|Tahoma|0|0|0|0|0",
        "View=0|1|1"};
    QCOMPARE(CalendarSchemeLines(texts), expected);

    TCalendarSchemeText back;
    QVERIFY(ParseCalendarSchemeLines(expected, back));
    QVERIFY(back == texts);
}

void SchemeFilesTest::schemeByLinePosition_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("read");
    QTest::newRow("14 lines") << Fixture("Garten.csc") << true;
    QTest::newRow("13 lines refused") << Fixture("Kurz.csc") << false;
    QTest::newRow("15 lines, no final line end") << Fixture("Lang.csc") << true;
    QTest::newRow("misspelt keys of the right length") << Fixture("Vertippt.csc") << true;
}

void SchemeFilesTest::schemeByLinePosition() {
    QFETCH(QString, fixture);
    QFETCH(bool, read);
    TCalendarSchemeText texts;
    texts.ViewText = "unberührt";
    QCOMPARE(ParseCalendarSchemeLines(ReadTextLines(Std(fixture)), texts), read);
    if (read)
        QVERIFY(texts == GartenTexts());
    else
        QCOMPARE(texts.ViewText, std::string("unberührt"));
}

void SchemeFilesTest::valueAfterKey_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("value")                << "Months=/a/b.ysc" << 7 << "/a/b.ysc";
    QTest::newRow("key only")             << "Months="         << 7 << "";
    QTest::newRow("shorter than the key") << "Mon"             << 7 << "";
    QTest::newRow("umlaut in the key")    << "Märgins=0|1"     << 8 << "0|1";
    QTest::newRow("umlaut in the value")  << "Weeks=Wöche"     << 6 << "Wöche";
    QTest::newRow("key never compared")   << "Font=Orientation=1" << 12 << "tion=1";
    // clang-format on
}

void SchemeFilesTest::valueAfterKey() {
    QFETCH(QString, line);
    QFETCH(int, keyLength);
    QFETCH(QString, value);
    QCOMPARE(QString::fromStdString(ValueAfterKey(Std(line), keyLength)), value);
}

void SchemeFilesTest::configLines() {
    const std::vector<std::string> expected{"Lorvane 1.2.1 Konfigurationen",
                                            "File=/home/jürgen/Kalender/Familie.csc", "Font=3",
                                            "Orientation=1"};
    QCOMPARE(ConfigFileLines("/home/jürgen/Kalender/Familie.csc", 3, 1), expected);
}

void SchemeFilesTest::configByLinePosition_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("font");        // -1: not set
    QTest::addColumn<int>("orientation"); // -1: not set
    QTest::addColumn<QString>("error");
    const QString header = QStringLiteral("Lorvane 1.2.1 Konfigurationen");
    const QString file = QStringLiteral("File=/k/a.csc");
    // clang-format off
    QTest::newRow("as written")       << QStringList{header, file, "Font=2", "Orientation=1"}
                                      << true << 2 << 1 << "";
    QTest::newRow("3 lines")          << QStringList{header, file, "Font=2"}
                                      << false << -1 << -1 << "";
    QTest::newRow("empty values")     << QStringList{header, file, "Font=", "Orientation="}
                                      << true << -1 << -1 << "";
    QTest::newRow("misspelt keys")    << QStringList{"x", "y", "Schr=0", "Ausrichtung=0"}
                                      << true << 0 << 0 << "";
    QTest::newRow("low 8 bits")       << QStringList{header, file, "Font=1", "Orientation=257"}
                                      << true << 1 << 1 << "";
    // Lines taken by position: swapped, each is read with the other's key length.
    QTest::newRow("font and orientation swapped")
                                      << QStringList{header, file, "Orientation=1", "Font=2"}
                                      << true << -1 << -1
                                      << QString::fromUtf8("'tation=1' ist kein gültiger ganzzahliger Wert.");
    QTest::newRow("file and orientation swapped")
                                      << QStringList{header, "Orientation=0", "Font=2", "File=a.csc"}
                                      << true << 2 << -1 << "";
    QTest::newRow("font converted first")
                                      << QStringList{header, file, "Font=x", "Orientation=y"}
                                      << true << -1 << -1
                                      << QString::fromUtf8("'x' ist kein gültiger ganzzahliger Wert.");
    // clang-format on
}

void SchemeFilesTest::configByLinePosition() {
    QFETCH(QStringList, lines);
    QFETCH(bool, read);
    QFETCH(int, font);
    QFETCH(int, orientation);
    QFETCH(QString, error);
    TConfigValues values;
    QString raised;
    bool parsed = false;
    try {
        parsed = ParseConfigLines(StdLines(lines), values);
    } catch (const EConvertError &e) {
        raised = QString::fromUtf8(e.what());
        parsed = true;
    }
    QCOMPARE(raised, error);
    QCOMPARE(parsed, read);
    QCOMPARE(values.ControlFontIndex.value_or(-1), font);
    QCOMPARE(values.Orientation ? int(*values.Orientation) : -1, orientation);
}

void SchemeFilesTest::configPathAndTitle_data() {
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("plain")             << "/k/Familie.csc" << "/k/Familie.cfg" << "Lorvane: Familie";
    QTest::newRow("two dots")          << "/k/Familie.2006.csc" << "/k/Familie.2006.cfg"
                                       << "Lorvane: Familie";
    QTest::newRow("no extension")      << "/k.d/Plan" << "/k.d/Plan.cfg" << "Lorvane: Plan";
    QTest::newRow("relative")          << "Übersicht.csc" << "Übersicht.cfg" << "Lorvane: Übersicht";
    // clang-format on
}

void SchemeFilesTest::configPathAndTitle() {
    QFETCH(QString, scheme);
    QFETCH(QString, config);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(ConfigPathFor(Std(scheme))), config);
    QCOMPARE(QString::fromStdString(CalendarSchemeTitle(Std(scheme))), title);
}

void SchemeFilesTest::messagesFilledPlainly() {
    // A "%" in a path is text, not a format.
    QCOMPARE(FillMessage(CalendarFileErrorMessage, "/k/100%s %d.csc"),
             std::string("Die Kalenderdatei\r\n/k/100%s %d.csc\r\nwurde nicht gefunden oder ist "
                         "ungültig."));
    QCOMPARE(SchemeLoadErrorText(TSchemeKind::Zodiacs, "/k/T.zsc"),
             std::string("Fehler beim Laden des Tierkreisschemas:\r\n/k/T.zsc"));
}

void SchemeFilesTest::kindInfos_data() {
    QTest::addColumn<TSchemeKind>("kind");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("loadError");
    // clang-format off
    QTest::newRow("holidays") << TSchemeKind::Holidays << "Lorvane 1.2.1 Feiertagsschema" << "hsc"
                              << "Feiertagsschema (*.hsc)|*.hsc" << "Fehler beim Laden des Feiertagsschemas:\r\n/k/x";
    QTest::newRow("weekdays") << TSchemeKind::Weekdays << "Lorvane 1.2.1 Wochentagsschema" << "dsc"
                              << "Wochentagsschema (*.dsc)|*.dsc" << "Fehler beim Laden des Wochentagsschemas:\r\n/k/x";
    QTest::newRow("months")   << TSchemeKind::Months << "Lorvane 1.2.1 Monatsschema" << "ysc"
                              << "Monatsschema (*.ysc)|*.ysc" << "Fehler beim Laden des Monatsschemas:\r\n/k/x";
    QTest::newRow("zodiacs")  << TSchemeKind::Zodiacs << "Lorvane 1.2.1 Tierkreisschema" << "zsc"
                              << "Tierkreisschema (*.zsc)|*.zsc" << "Fehler beim Laden des Tierkreisschemas:\r\n/k/x";
    QTest::newRow("ranges")   << TSchemeKind::Ranges << "Lorvane 1.2.1 Zeitraumschema" << "rsc"
                              << "Zeitraumschema (*.rsc)|*.rsc" << "Fehler beim Laden des Zeitraumschemas:\r\n/k/x";
    // clang-format on
}

void SchemeFilesTest::kindInfos() {
    QFETCH(TSchemeKind, kind);
    QFETCH(QString, header);
    QFETCH(QString, extension);
    QFETCH(QString, filter);
    QFETCH(QString, loadError);
    const TSchemeKindInfo &info = SchemeKindInfo(kind);
    QCOMPARE(QString::fromUtf8(info.Header), header);
    QCOMPARE(QString::fromUtf8(info.Extension), extension);
    QCOMPARE(QString::fromUtf8(info.Filter), filter);
    QCOMPARE(QString::fromStdString(SchemeLoadErrorText(kind, "/k/x")), loadError);
    // Every kind reads its own header and only its own.
    const std::vector<std::string> lines{info.Header, "Eintrag"};
    for (const TSchemeKind other : {TSchemeKind::Holidays, TSchemeKind::Weekdays,
                                    TSchemeKind::Months, TSchemeKind::Zodiacs, TSchemeKind::Ranges})
        QCOMPARE(IsSchemeOfKind(lines, other), other == kind);
}

void SchemeFilesTest::schemeHeaderChecks_data() {
    QTest::addColumn<TSchemeKind>("kind");
    QTest::addColumn<QStringList>("lines"); // empty: no file at all
    QTest::addColumn<bool>("usable");
    const QString holiday = QStringLiteral("1|Neujahr|1|1|0|0|0|1|1|1|0|");
    // clang-format off
    QTest::newRow("as written")         << TSchemeKind::Holidays
                                        << QStringList{"Lorvane 1.2.1 Feiertagsschema", holiday} << true;
    QTest::newRow("other version, more words") << TSchemeKind::Holidays
                                        << QStringList{"Lorvane 7.0 Feiertagsschema (Bayern)", holiday} << true;
    QTest::newRow("leading blank")      << TSchemeKind::Holidays
                                        << QStringList{" Lorvane 1.2.1 Feiertagsschema", holiday} << false;
    QTest::newRow("product in lower case") << TSchemeKind::Holidays
                                        << QStringList{"lorvane 1.2.1 Feiertagsschema", holiday} << false;
    QTest::newRow("kind word in lower case") << TSchemeKind::Holidays
                                        << QStringList{"Lorvane 1.2.1 feiertagsschema", holiday} << false;
    QTest::newRow("header only")        << TSchemeKind::Weekdays
                                        << QStringList{"Lorvane 1.2.1 Wochentagsschema"} << false;
    QTest::newRow("header and one name") << TSchemeKind::Weekdays
                                        << QStringList{"Lorvane 1.2.1 Wochentagsschema", "Sonntag"} << true;
    QTest::newRow("months offered as zodiac") << TSchemeKind::Zodiacs
                                        << QStringList{"Lorvane 1.2.1 Monatsschema", "Januar"} << false;
    QTest::newRow("zodiac offered as months") << TSchemeKind::Months
                                        << QStringList{"Lorvane 1.2.1 Tierkreisschema", "Widder"} << false;
    QTest::newRow("ranges offered as holidays") << TSchemeKind::Holidays
                                        << QStringList{"Lorvane 1.2.1 Zeitraumschema", holiday} << false;
    QTest::newRow("missing file")       << TSchemeKind::Months << QStringList{} << false;
    // clang-format on
}

void SchemeFilesTest::schemeHeaderChecks() {
    QFETCH(TSchemeKind, kind);
    QFETCH(QStringList, lines);
    QFETCH(bool, usable);
    QTemporaryDir dir;
    const std::string path = Std(dir.filePath(QStringLiteral("Schema")));
    if (!lines.isEmpty())
        WriteTextLines(path, StdLines(lines));
    std::vector<std::string> entries{"vorher"};
    QCOMPARE(ReadSchemeFile(path, kind, entries), usable);
    if (usable)
        QCOMPARE(entries, StdLines(lines.mid(1)));
    else
        QCOMPARE(entries, std::vector<std::string>{"vorher"});
}

void SchemeFilesTest::unreadableHolidayLineChangesNothing() {
    const std::string path = Std(Fixture("Feiertage-kaputt.hsc"));
    std::vector<std::string> entries{"vorher"};
    try {
        ReadSchemeFile(path, TSchemeKind::Holidays, entries);
        QFAIL("no error");
    } catch (const EHolidayLineError &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(QString::fromStdString(path)), error.what());
        QVERIFY2(message.contains(QStringLiteral("Zeile 3")), error.what());
        QVERIFY2(message.contains(QStringLiteral("1|Karfreitag|0|0|x|-2|1|1|1|1|0|")),
                 error.what());
        QVERIFY2(message.contains(QStringLiteral("'x' ist kein")), error.what());
    }
    QCOMPARE(entries, std::vector<std::string>{"vorher"});
}

void SchemeFilesTest::nameSchemeRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8("Monate Österreich.ysc"));
    const std::vector<std::string> names{"Jänner",     "Feber",     "März",     "April",
                                         "Mai",        "Juni",      "Juli",     "August",
                                         "Sep tember", " Oktober ", "November", "Dezember"};
    QVERIFY(WriteSchemeFile(Std(path), TSchemeKind::Months, names));
    const QByteArray bytes = FileBytes(path);
    QVERIFY(bytes.startsWith("Lorvane 1.2.1 Monatsschema\r\nJ\xE4nner\r\nFeber\r\nM\xE4rz\r\n"));
    QVERIFY(bytes.endsWith("Dezember\r\n"));

    std::vector<std::string> read;
    QVERIFY(ReadSchemeFile(Std(path), TSchemeKind::Months, read));
    QCOMPARE(read, names);
    QVERIFY(WriteSchemeFile(Std(path), TSchemeKind::Months, read));
    QCOMPARE(FileBytes(path), bytes);
}

void SchemeFilesTest::holidaySchemeRoundTrip() {
    std::vector<std::string> lines;
    int number = 0;
    for (const THolidayRec &holiday : DefaultHolidays())
        lines.push_back(HolidayToText(++number, holiday));
    lines.push_back(HolidayToText(++number, TextToHoliday("0|Mariä Lichtmess|2|2|0|0|0|0|1|0|0|")));
    QTemporaryDir dir;
    const std::string path = Std(dir.filePath(QStringLiteral("Feiertage.hsc")));
    QVERIFY(WriteSchemeFile(path, TSchemeKind::Holidays, lines));
    std::vector<std::string> read;
    QVERIFY(ReadSchemeFile(path, TSchemeKind::Holidays, read));
    QCOMPARE(read, lines);
}

void SchemeFilesTest::emptyListWritesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("leer.hsc"));
    QVERIFY(!WriteSchemeFile(Std(path), TSchemeKind::Holidays, {}));
    QVERIFY(!QFile::exists(path));
}

void SchemeFilesTest::referencedSchemeUnchecked_data() {
    QTest::addColumn<QByteArray>("bytes"); // "-": no file
    QTest::addColumn<bool>("read");
    QTest::addColumn<QStringList>("entries");
    // clang-format off
    QTest::newRow("missing")            << QByteArray("-") << false << QStringList{};
    QTest::newRow("empty file")         << QByteArray("") << false << QStringList{};
    QTest::newRow("header only")        << QByteArray("Lorvane 1.2.1 Monatsschema\r\n") << true
                                        << QStringList{};
    QTest::newRow("header not checked") << QByteArray("irgendwas\nA\nB") << true
                                        << QStringList{"A", "B"};
    // clang-format on
}

void SchemeFilesTest::referencedSchemeUnchecked() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    QFETCH(QStringList, entries);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Schema.ysc"));
    if (bytes != "-")
        QVERIFY(PutBytes(path, bytes));
    const std::optional<std::vector<std::string>> lines = ReadReferencedScheme(Std(path));
    QCOMPARE(lines.has_value(), read);
    if (read)
        QCOMPARE(*lines, StdLines(entries));
}

void SchemeFilesTest::lengthLimits_data() {
    QTest::addColumn<int>("marginTop");
    QTest::addColumn<QString>("refusedKey"); // empty: accepted
    // clang-format off
    QTest::newRow("450 mm, made on A2")   << 4500 << "";
    QTest::newRow("the largest paper")    << LargestPaperDmm << "";
    QTest::newRow("beyond every paper")   << LargestPaperDmm + 1 << "Margins=";
    QTest::newRow("negative")             << -1 << "Margins=";
    // clang-format on
}

// A design made for large paper opens again; no paper holds a longer length.
void SchemeFilesTest::lengthLimits() {
    QFETCH(int, marginTop);
    QFETCH(QString, refusedKey);
    TSheetSettings settings;
    settings.MarginTop = marginTop;
    const std::optional<TValueOutOfRange> problem = FindValueOutOfRange(settings);
    QCOMPARE(problem ? QString::fromStdString(problem->Key) : QString(), refusedKey);
}

QTEST_GUILESS_MAIN(SchemeFilesTest)
#include "SchemeFilesTest.moc"
