// The region table, the lookup of a region's scheme among the data folders,
// and the shipped region schemes against the public holidays they stand for.
#include "FileTestTools.h"
#include "HolidayRec.h"
#include "HolidayTable.h"
#include "NameSchemeFile.h"
#include "RegionSchemes.h"
#include "TextLines.h"

#include <QFileInfo>
#include <QTest>

#include <set>

namespace {
QString SchemePath(const TRegion &region) {
    return QStringLiteral(LORVANE_REGIONS_DIR "/") + region.FileName;
}

std::vector<std::string> SchemeLines(const QString &code) {
    const TRegion *region = FindRegion(Std(code));
    std::vector<std::string> lines;
    if (!region || !ReadSchemeFile(Std(SchemePath(*region)), TSchemeKind::Holidays, lines))
        qFatal("no scheme for %s", qPrintable(code));
    return lines;
}

// A scheme's rules as a design takes them; the days of the year on which a
// line applies, as "MM-DD".
struct TRegionYear {
    THolidayTable Holidays;
    int Year = 0;

    TRegionYear(const QString &code, int year)
        : Holidays(HolidayTableFromLines(SchemeLines(code))), Year(year) {}

    QStringList Days(bool highlightedOnly) const {
        QStringList days;
        const int last = DaySerialFromCivil(Year, 12, 31);
        for (int serial = DaySerialFromCivil(Year, 1, 1); serial <= last; ++serial) {
            const TCivilDate date = CivilFromDaySerial(serial);
            for (const THolidayRec &holiday : Holidays)
                if ((holiday.HighLighted || !highlightedOnly) && HolidayFallsOn(holiday, serial)) {
                    days << QString::asprintf("%02d-%02d", date.Month, date.Day);
                    break;
                }
        }
        return days;
    }

    QStringList NamesOn(const QString &monthDay) const {
        const int month = monthDay.left(2).toInt();
        const int day = monthDay.right(2).toInt();
        QStringList names;
        for (const THolidayRec &holiday : Holidays)
            if (HolidayFallsOn(holiday, DaySerialFromCivil(Year, month, day)))
                names << QString::fromStdString(holiday.Name);
        names.sort();
        return names;
    }
};

// The public holidays of every German state, "MM-DD", for the years of the tables.
QStringList GermanyEverywhere(int year) {
    // Neujahr, Karfreitag, Ostermontag, 1. Mai, Christi Himmelfahrt, Pfingstmontag,
    // 3. Oktober, 25. and 26. December.
    // clang-format off
    switch (year) {
    case 2025: return {"01-01", "04-18", "04-21", "05-01", "05-29", "06-09", "10-03", "12-25", "12-26"};
    case 2026: return {"01-01", "04-03", "04-06", "05-01", "05-14", "05-25", "10-03", "12-25", "12-26"};
    case 2027: return {"01-01", "03-26", "03-29", "05-01", "05-06", "05-17", "10-03", "12-25", "12-26"};
    // Easter on its latest day, 25 April
    case 2038: return {"01-01", "04-23", "04-26", "05-01", "06-03", "06-14", "10-03", "12-25", "12-26"};
    // Easter on its earliest day, 22 March: Christi Himmelfahrt the day before 1 May
    case 2285: return {"01-01", "03-20", "03-23", "04-30", "05-01", "05-11", "10-03", "12-25", "12-26"};
    }
    // clang-format on
    qFatal("no table for %d", year);
}
} // namespace

class RegionsTest : public QObject {
    Q_OBJECT
private slots:
    void tableInMenuOrder();
    void findRegion_data();
    void findRegion();
    void findRegionScheme();
    void everySchemeIsAProgramWrittenHolidayScheme();
    void highlightedDays_data();
    void highlightedDays();
    void lawChanges_data();
    void lawChanges();
    void listedOnly_data();
    void listedOnly();
    void namesPeopleUse_data();
    void namesPeopleUse();
};

void RegionsTest::tableInMenuOrder() {
    const std::vector<TRegion> &regions = Regions();
    QCOMPARE(regions.size(), std::size_t(17));
    QCOMPARE(QString(regions.back().Code), QString("AT"));
    QCOMPARE(QString(regions.back().Name), QString("Österreich"));
    QStringList germanNames, files;
    for (const TRegion &region : regions) {
        QCOMPARE(QString(region.FileName), QString(region.Code) + ".hsc");
        files << region.FileName;
        if (&region != &regions.back()) {
            QVERIFY(QString(region.Code).contains(QRegularExpression("^DE-[A-Z]{2}$")));
            germanNames << QString::fromUtf8(region.Name);
        }
    }
    QStringList sorted = germanNames;
    sorted.sort();
    QCOMPARE(germanNames, sorted);
    QCOMPARE(germanNames.first(), QString("Baden-Württemberg"));
    QCOMPARE(germanNames.last(), QString("Thüringen"));
    // Exactly the table's files are shipped.
    files.sort();
    QCOMPARE(QDir(LORVANE_REGIONS_DIR).entryList({"*.hsc"}, QDir::Files, QDir::Name), files);
}

void RegionsTest::findRegion_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name"); // empty: none
    // clang-format off
    QTest::newRow("as written")     << "DE-BY"  << "Bayern";
    QTest::newRow("lower case")     << "de-by"  << "Bayern";
    QTest::newRow("mixed case")     << "De-Nw"  << "Nordrhein-Westfalen";
    QTest::newRow("country")        << "at"     << "Österreich";
    QTest::newRow("last state")     << "DE-TH"  << "Thüringen";
    QTest::newRow("empty")          << ""       << "";
    QTest::newRow("country only")   << "DE"     << "";
    QTest::newRow("without prefix") << "BY"     << "";
    QTest::newRow("unknown")        << "DE-XX"  << "";
    QTest::newRow("trailing blank") << "DE-BY " << "";
    QTest::newRow("longer")         << "DE-BYX" << "";
    QTest::newRow("file name")      << "AT.hsc" << "";
    // clang-format on
}

void RegionsTest::findRegion() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    const TRegion *region = FindRegion(Std(code));
    QCOMPARE(region ? QString::fromUtf8(region->Name) : QString(), name);
}

void RegionsTest::findRegionScheme() {
    QTemporaryDir first, second;
    const std::string a = Std(first.path());
    const std::string b = Std(second.path());
    QVERIFY(PutBytes(second.path() + "/DE-SN.hsc", "x"));
    QVERIFY(PutBytes(second.path() + "/XX.hsc", "x"));
    QVERIFY(QDir(first.path()).mkdir("AT.hsc")); // a folder is no file

    // The first folder that holds the file, whatever case the code has.
    QCOMPARE(FindRegionScheme({a, b}, "de-sn"), std::optional<std::string>(b + "/DE-SN.hsc"));
    QCOMPARE(FindRegionScheme({"", a + "/", b + "/"}, "DE-SN"),
             std::optional<std::string>(b + "/DE-SN.hsc"));
    QVERIFY(PutBytes(first.path() + "/DE-SN.hsc", "x"));
    QCOMPARE(FindRegionScheme({a, b}, "DE-SN"), std::optional<std::string>(a + "/DE-SN.hsc"));

    QCOMPARE(FindRegionScheme({a, b}, "AT"), std::nullopt);
    QCOMPARE(FindRegionScheme({a, b}, "XX"), std::nullopt); // a file, but no region
    QCOMPARE(FindRegionScheme({}, "DE-SN"), std::nullopt);
    QCOMPARE(FindRegionScheme({LORVANE_REGIONS_DIR}, "at"),
             std::optional<std::string>(LORVANE_REGIONS_DIR "/AT.hsc"));

    // The region a scheme file in use belongs to, however its path is written;
    // a copy of a region's file is no region's.
    const auto regionOf = [&](const std::string &path) {
        const TRegion *region = RegionOfScheme({a, b}, path);
        return region ? std::string(region->Code) : std::string();
    };
    QCOMPARE(regionOf(a + "/DE-SN.hsc"), std::string("DE-SN"));
    QCOMPARE(regionOf(a + "/../" + Std(QFileInfo(first.path()).fileName()) + "/DE-SN.hsc"),
             std::string("DE-SN"));
    QCOMPARE(regionOf(b + "/DE-SN.hsc"), std::string()); // hidden by the first folder's file
    QCOMPARE(regionOf(b + "/XX.hsc"), std::string());
    QCOMPARE(regionOf(a + "/fehlt.hsc"), std::string());
    QCOMPARE(regionOf(""), std::string());
}

void RegionsTest::everySchemeIsAProgramWrittenHolidayScheme() {
    for (const TRegion &region : Regions()) {
        const QString path = SchemePath(region);
        // Windows-1252 with CR LF, as the program writes it: no lone CR or LF,
        // no UTF-8 (its umlauts would be two bytes of 0xC2..0xC3 and 0x80..0xBF).
        const QByteArray bytes = FileBytes(path);
        QVERIFY2(bytes.startsWith("Lorvane 1.2.1 Feiertagsschema\r\n"), region.Code);
        QVERIFY2(bytes.endsWith("|\r\n"), region.Code);
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QVERIFY2(!QRegularExpression("[\\xC2\\xC3][\\x80-\\xBF]")
                      .match(QString::fromLatin1(bytes))
                      .hasMatch(),
                 region.Code);

        std::vector<std::string> lines;
        QVERIFY2(ReadSchemeFile(Std(path), TSchemeKind::Holidays, lines), region.Code);
        // The Easter-relative days are computed from line 0.
        QVERIFY2(TextToHoliday(lines.front()).IsEasterSunday(), region.Code);
        QCOMPARE(QString::fromStdString(TextToHoliday(lines.front()).Name),
                 QString("Ostersonntag"));
        // A name twice only for days of different years (Tag der Befreiung).
        std::set<std::pair<std::string, int>> names;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const THolidayRec holiday = TextToHoliday(lines[i]);
            QVERIFY2(names.insert({holiday.Name, holiday.FirstYear}).second, holiday.Name.c_str());
            // Each line as the editor writes it, numbered by position, without a year's dates.
            QCOMPARE(QString::fromStdString(lines[i]),
                     QString::fromStdString(HolidayToText(static_cast<int>(i), holiday)));
        }
    }
}

void RegionsTest::highlightedDays_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("beyondGermany"); // days besides GermanyEverywhere
    // Austria lists all its days. 8 May 2025 was a holiday in Berlin for that year only.
    // clang-format off
    const QList<int> years = {2025, 2026, 2027, 2038, 2285};
    //                                     2025     2026     2027     2038     2285
    const QStringList easterSunday      = {"04-20", "04-05", "03-28", "04-25", "03-22"};
    const QStringList whitSunday        = {"06-08", "05-24", "05-16", "06-13", "05-10"};
    const QStringList corpusChristi     = {"06-19", "06-04", "05-27", "06-24", "05-21"};
    const QStringList repentanceAndPrayer = {"11-19", "11-18", "11-17", "11-17", "11-18"};
    const QStringList austria[] = {
        {"01-01", "01-06", "04-20", "04-21", "05-01", "05-29", "06-08", "06-09", "06-19", "08-15", "10-26", "11-01", "12-08", "12-25", "12-26"},
        {"01-01", "01-06", "04-05", "04-06", "05-01", "05-14", "05-24", "05-25", "06-04", "08-15", "10-26", "11-01", "12-08", "12-25", "12-26"},
        {"01-01", "01-06", "03-28", "03-29", "05-01", "05-06", "05-16", "05-17", "05-27", "08-15", "10-26", "11-01", "12-08", "12-25", "12-26"},
        {"01-01", "01-06", "04-25", "04-26", "05-01", "06-03", "06-13", "06-14", "06-24", "08-15", "10-26", "11-01", "12-08", "12-25", "12-26"},
        {"01-01", "01-06", "03-22", "03-23", "04-30", "05-01", "05-10", "05-11", "05-21", "08-15", "10-26", "11-01", "12-08", "12-25", "12-26"},
    };
    for (int k = 0; k < years.size(); ++k) {
        const int y = years[k];
        const auto row = [y](const char *code) -> QTestData & {
            return QTest::newRow(qPrintable(QString("%1 %2").arg(code).arg(y))) << QString(code) << y;
        };
        row("DE-BW") << QStringList{"01-06", corpusChristi[k], "11-01"};
        row("DE-BY") << QStringList{"01-06", corpusChristi[k], "11-01"};
        row("DE-BE") << (y == 2025 ? QStringList{"03-08", "05-08"} : QStringList{"03-08"});
        row("DE-BB") << QStringList{easterSunday[k], whitSunday[k], "10-31"};
        row("DE-HB") << QStringList{"10-31"};
        row("DE-HH") << QStringList{"10-31"};
        row("DE-HE") << QStringList{easterSunday[k], whitSunday[k], corpusChristi[k]};
        row("DE-MV") << QStringList{"03-08", "10-31"};
        row("DE-NI") << QStringList{"10-31"};
        row("DE-NW") << QStringList{corpusChristi[k], "11-01"};
        row("DE-RP") << QStringList{corpusChristi[k], "11-01"};
        row("DE-SL") << QStringList{corpusChristi[k], "08-15", "11-01"};
        row("DE-SN") << QStringList{"10-31", repentanceAndPrayer[k]};
        row("DE-ST") << QStringList{"01-06", "10-31"};
        row("DE-SH") << QStringList{"10-31"};
        row("DE-TH") << QStringList{"09-20", "10-31"};
        row("AT") << austria[k];
    }
    // clang-format on
}

void RegionsTest::highlightedDays() {
    QFETCH(QString, code);
    QFETCH(int, year);
    QFETCH(QStringList, beyondGermany);
    QStringList expected = beyondGermany;
    if (code.startsWith("DE-"))
        expected += GermanyEverywhere(year);
    expected.sort();
    QCOMPARE(TRegionYear(code, year).Days(true), expected);
}

void RegionsTest::lawChanges_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("day");
    QTest::addColumn<bool>("holiday");
    // clang-format off
    // Reformationstag: the 500th anniversary in every state, then a holiday in the north.
    QTest::newRow("DE-BY 2016 10-31") << "DE-BY" << 2016 << "10-31" << false;
    QTest::newRow("DE-BY 2017 10-31") << "DE-BY" << 2017 << "10-31" << true;
    QTest::newRow("DE-BY 2018 10-31") << "DE-BY" << 2018 << "10-31" << false;
    QTest::newRow("DE-NI 2016 10-31") << "DE-NI" << 2016 << "10-31" << false;
    QTest::newRow("DE-NI 2017 10-31") << "DE-NI" << 2017 << "10-31" << true;
    QTest::newRow("DE-HB 2018 10-31") << "DE-HB" << 2018 << "10-31" << true;
    QTest::newRow("DE-SN 2016 10-31") << "DE-SN" << 2016 << "10-31" << true;
    // Frauentag and Weltkindertag from the year their laws began.
    QTest::newRow("DE-BE 2018 03-08") << "DE-BE" << 2018 << "03-08" << false;
    QTest::newRow("DE-BE 2019 03-08") << "DE-BE" << 2019 << "03-08" << true;
    QTest::newRow("DE-MV 2022 03-08") << "DE-MV" << 2022 << "03-08" << false;
    QTest::newRow("DE-MV 2023 03-08") << "DE-MV" << 2023 << "03-08" << true;
    QTest::newRow("DE-TH 2018 09-20") << "DE-TH" << 2018 << "09-20" << false;
    QTest::newRow("DE-TH 2019 09-20") << "DE-TH" << 2019 << "09-20" << true;
    // 8 May in Berlin: two single years.
    QTest::newRow("DE-BE 2019 05-08") << "DE-BE" << 2019 << "05-08" << false;
    QTest::newRow("DE-BE 2020 05-08") << "DE-BE" << 2020 << "05-08" << true;
    QTest::newRow("DE-BE 2021 05-08") << "DE-BE" << 2021 << "05-08" << false;
    QTest::newRow("DE-BE 2025 05-08") << "DE-BE" << 2025 << "05-08" << true;
    // Buß- und Bettag, the Wednesday before 23 November, everywhere until 1994.
    QTest::newRow("DE-BW 1994 11-16") << "DE-BW" << 1994 << "11-16" << true;
    QTest::newRow("DE-BW 1995 11-22") << "DE-BW" << 1995 << "11-22" << false;
    QTest::newRow("DE-TH 1993 11-17") << "DE-TH" << 1993 << "11-17" << true;
    QTest::newRow("DE-SN 1995 11-22") << "DE-SN" << 1995 << "11-22" << true;
    // Tag der Deutschen Einheit on 3 October since 1990.
    QTest::newRow("DE-HE 1989 10-03") << "DE-HE" << 1989 << "10-03" << false;
    QTest::newRow("DE-HE 1990 10-03") << "DE-HE" << 1990 << "10-03" << true;
    // clang-format on
}

void RegionsTest::lawChanges() {
    QFETCH(QString, code);
    QFETCH(int, year);
    QFETCH(QString, day);
    QFETCH(bool, holiday);
    QCOMPARE(TRegionYear(code, year).Days(true).contains(day), holiday);
}

void RegionsTest::listedOnly_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("names"); // lines that are not highlighted
    const QStringList advent = {"1. Advent", "2. Advent", "3. Advent", "4. Advent"};
    const QStringList observed = advent + QStringList{"Nikolaus", "Heiligabend", "Silvester"};
    const QStringList sundays = {"Ostersonntag", "Pfingstsonntag"};
    // clang-format off
    QTest::newRow("DE-BW") << "DE-BW" << sundays + observed;
    QTest::newRow("DE-BY") << "DE-BY" << sundays + observed + QStringList{"Augsburger Friedensfest", "Mariä Himmelfahrt"};
    QTest::newRow("DE-BE") << "DE-BE" << sundays + observed;
    QTest::newRow("DE-BB") << "DE-BB" << observed;
    QTest::newRow("DE-HB") << "DE-HB" << sundays + observed;
    QTest::newRow("DE-HH") << "DE-HH" << sundays + observed;
    QTest::newRow("DE-HE") << "DE-HE" << observed;
    QTest::newRow("DE-MV") << "DE-MV" << sundays + observed;
    QTest::newRow("DE-NI") << "DE-NI" << sundays + observed;
    QTest::newRow("DE-NW") << "DE-NW" << sundays + observed;
    QTest::newRow("DE-RP") << "DE-RP" << sundays + observed;
    QTest::newRow("DE-SL") << "DE-SL" << sundays + observed;
    QTest::newRow("DE-SN") << "DE-SN" << sundays + observed + QStringList{"Fronleichnam"};
    QTest::newRow("DE-ST") << "DE-ST" << sundays + observed;
    QTest::newRow("DE-SH") << "DE-SH" << sundays + observed;
    QTest::newRow("DE-TH") << "DE-TH" << sundays + observed + QStringList{"Fronleichnam"};
    QTest::newRow("AT")    << "AT"    << advent + QStringList{"Karfreitag", "Nikolaus", "Heiliger Abend", "Silvester"};
    // clang-format on
}

void RegionsTest::listedOnly() {
    QFETCH(QString, code);
    QFETCH(QStringList, names);
    QStringList listed;
    for (const std::string &line : SchemeLines(code)) {
        const THolidayRec holiday = TextToHoliday(line);
        if (!holiday.HighLighted)
            listed << QString::fromStdString(holiday.Name);
    }
    listed.sort();
    names.sort();
    QCOMPARE(listed, names);
}

void RegionsTest::namesPeopleUse_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("day"); // in 2026
    QTest::addColumn<QStringList>("names");
    for (const TRegion &region : Regions())
        if (QString(region.Code).startsWith("DE-"))
            QTest::newRow(qPrintable(QString(region.Code) + " 10-03"))
                << QString(region.Code) << "10-03" << QStringList{"Tag der Deutschen Einheit"};
    // clang-format off
    QTest::newRow("AT 01-06") << "AT" << "01-06" << QStringList{"Heilige Drei Könige"};
    QTest::newRow("AT 05-01") << "AT" << "05-01" << QStringList{"Staatsfeiertag"};
    QTest::newRow("AT 10-26") << "AT" << "10-26" << QStringList{"Nationalfeiertag"};
    QTest::newRow("AT 12-08") << "AT" << "12-08" << QStringList{"Mariä Empfängnis"};
    QTest::newRow("AT 12-24") << "AT" << "12-24" << QStringList{"Heiliger Abend"};
    QTest::newRow("AT 12-25") << "AT" << "12-25" << QStringList{"Christtag"};
    QTest::newRow("AT 12-26") << "AT" << "12-26" << QStringList{"Stefanitag"};
    QTest::newRow("DE-BE 03-08") << "DE-BE" << "03-08" << QStringList{"Frauentag"};
    QTest::newRow("DE-MV 03-08") << "DE-MV" << "03-08" << QStringList{"Frauentag"};
    QTest::newRow("DE-ST 01-06") << "DE-ST" << "01-06" << QStringList{"Heilige Drei Könige"};
    QTest::newRow("DE-BY 08-08") << "DE-BY" << "08-08" << QStringList{"Augsburger Friedensfest"};
    QTest::newRow("DE-SL 08-15") << "DE-SL" << "08-15" << QStringList{"Mariä Himmelfahrt"};
    QTest::newRow("DE-TH 09-20") << "DE-TH" << "09-20" << QStringList{"Weltkindertag"};
    QTest::newRow("DE-HH 10-31") << "DE-HH" << "10-31" << QStringList{"Reformationstag"};
    QTest::newRow("DE-SN 11-18") << "DE-SN" << "11-18" << QStringList{"Buß- und Bettag"};
    QTest::newRow("DE-BW 05-14") << "DE-BW" << "05-14" << QStringList{"Christi Himmelfahrt"};
    // 6 December 2026 is the second Sunday in Advent.
    QTest::newRow("DE-NI 12-06") << "DE-NI" << "12-06" << QStringList{"2. Advent", "Nikolaus"};
    // clang-format on
}

void RegionsTest::namesPeopleUse() {
    QFETCH(QString, code);
    QFETCH(QString, day);
    QFETCH(QStringList, names);
    QCOMPARE(TRegionYear(code, 2026).NamesOn(day), names);
}

QTEST_APPLESS_MAIN(RegionsTest)
#include "RegionsTest.moc"
