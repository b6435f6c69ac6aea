// A year exported as an iCalendar file, read back through libical (by the
// importer) and checked where other programs look.
#include "ExchangeTestTools.h"
#include "FileBytes.h"
#include "IcsExport.h"
#include "IcsImport.h"
#include "Version.h"

#include <QTest>

namespace {
int Day(int y, int m, int d) {
    return DaySerialFromCivil(y, m, d);
}

TIcsExport Year2024() {
    TIcsExport data;
    data.Year = 2024;
    data.Holidays = {{"Neujahr", Day(2024, 1, 1), true},
                     {"Valentinstag", Day(2024, 2, 14), false},
                     {"Friedensfest; Augsburg, Mariä", Day(2024, 8, 8), false},
                     {"Silvester 2023", Day(2023, 12, 31), false}};
    data.Ranges = {Range("Weihnachtsferien 2023", Day(2023, 12, 23), Day(2024, 1, 5)),
                   Range("Weihnachtsferien 2024", Day(2024, 12, 23), Day(2025, 1, 4)),
                   Range("Sommerferien 2023", Day(2023, 7, 31), Day(2023, 9, 11)),
                   Range("Chorfreizeit der Gemeinde Sankt Ägidius und Sankt Höchstädt an "
                         "der Donau",
                         Day(2024, 5, 9), Day(2024, 5, 12))};
    data.MoonPhases = {{Day(2024, 1, 11), 0},
                       {Day(2024, 1, 18), 1},
                       {Day(2024, 1, 25), 2},
                       {Day(2024, 2, 2), 3},
                       {Day(2025, 1, 6), 1}};
    data.NowUtc = EncodeDate(2024, 5, 1) + (12 * 3600 + 34 * 60 + 56) / 86400.0;
    return data;
}

QString Unfolded(const std::string &text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n "), QString());
}

} // namespace

class ExportTest : public QObject {
    Q_OBJECT
private slots:
    void readsBackAsWritten();
    void marksAndStamps();
    void reproducibleAndUnique();
    void lastDayOfTheCalendar();
    void refusals();
    void fileReplacedWhole();
};

void ExportTest::readsBackAsWritten() {
    // Every event is an all-day event of its own, so the importer sees ranges.
    const TImportResult back = ImportIcsText(IcsCalendarText(Year2024()), "/k/2024.ics");
    // clang-format off
    const QStringList expected{
        "Weihnachtsferien 2023|2023-12-23|2024-01-05", // runs into the year: whole
        "Neujahr|2024-01-01|2024-01-01",
        "Neumond|2024-01-11|2024-01-11",
        "Erstes Viertel|2024-01-18|2024-01-18",
        "Vollmond|2024-01-25|2024-01-25",
        "Letztes Viertel|2024-02-02|2024-02-02",
        "Valentinstag|2024-02-14|2024-02-14",
        "Chorfreizeit der Gemeinde Sankt Ägidius und Sankt Höchstädt an der Donau|2024-05-09|2024-05-12",
        "Friedensfest; Augsburg, Mariä|2024-08-08|2024-08-08",
        "Weihnachtsferien 2024|2024-12-23|2025-01-04"}; // runs out of the year: whole
    // clang-format on
    QCOMPARE(RangeLines(back), expected);
    QCOMPARE(back.SkippedFor(TSkipReason::TimedEvent), 0);
}

void ExportTest::marksAndStamps() {
    const std::string text = IcsCalendarText(Year2024());
    QVERIFY(text.compare(0, 17, "BEGIN:VCALENDAR\r\n") == 0);
    const QString unfolded = Unfolded(text);
    QVERIFY(unfolded.contains("\r\nVERSION:2.0\r\n"));
    QVERIFY(unfolded.contains("\r\nPRODID:-//Lorvane//Lorvane " LORVANE_VERSION "//DE\r\n"));
    QCOMPARE(unfolded.count("BEGIN:VEVENT"), 10);
    QCOMPARE(unfolded.count("\r\nDTSTAMP:20240501T123456Z\r\n"), 10);
    QCOMPARE(unfolded.count("\r\nDTSTART;VALUE=DATE:"), 10);
    QCOMPARE(unfolded.count("\r\nDTEND;VALUE=DATE:"), 10);
    QCOMPARE(unfolded.count("\r\nCATEGORIES:Feiertag\r\n"), 1);
    QCOMPARE(unfolded.count("\r\nDESCRIPTION:gesetzlicher Feiertag\r\n"), 1);
    QCOMPARE(unfolded.count("\r\nCATEGORIES:Gedenktag\r\n"), 2);
    QCOMPARE(unfolded.count("\r\nCATEGORIES:Mondphase\r\n"), 4);
    // The highlighted holiday carries both marks, in its own event.
    const int neujahr = unfolded.indexOf("SUMMARY:Neujahr");
    const int eventStart = unfolded.lastIndexOf("BEGIN:VEVENT", neujahr);
    const int eventEnd = unfolded.indexOf("END:VEVENT", neujahr);
    const QString event = unfolded.mid(eventStart, eventEnd - eventStart);
    QVERIFY2(event.contains("CATEGORIES:Feiertag") && event.contains("DESCRIPTION:gesetzlicher"),
             qPrintable(event));
    QVERIFY(event.contains("DTSTART;VALUE=DATE:20240101\r\nDTEND;VALUE=DATE:20240102"));
    // Text values escaped as RFC 5545 asks.
    QVERIFY(unfolded.contains("SUMMARY:Friedensfest\\; Augsburg\\, Mariä\r\n"));
}

void ExportTest::reproducibleAndUnique() {
    TIcsExport data = Year2024();
    // The same holiday twice still gives two events with their own UIDs.
    data.Holidays.push_back(data.Holidays.front());
    const std::string first = IcsCalendarText(data);
    QCOMPARE(IcsCalendarText(data), first);

    QStringList uids;
    for (const QString &line : Unfolded(first).split("\r\n"))
        if (line.startsWith("UID:"))
            uids << line;
    QCOMPARE(uids.size(), 11);
    QCOMPARE(QSet<QString>(uids.begin(), uids.end()).size(), 11);

    // Another day of export changes the stamps only.
    data.NowUtc += 1.5;
    QString later = QString::fromStdString(IcsCalendarText(data));
    QCOMPARE(later.count("DTSTAMP:20240503T003456Z"), 11);
    later.replace("DTSTAMP:20240503T003456Z", "DTSTAMP:20240501T123456Z");
    QCOMPARE(later, QString::fromStdString(first));
}

void ExportTest::lastDayOfTheCalendar() {
    // After 31 December 9999 there is no date for an exclusive end.
    TIcsExport data;
    data.Year = 9999;
    data.Ranges = {Range("Ende", Day(9999, 12, 30), Day(9999, 12, 31))};
    data.Holidays = {{"Silvester", Day(9999, 12, 31), true}};
    const std::string text = IcsCalendarText(data);
    QVERIFY(Unfolded(text).contains("DURATION:P2D"));
    const TImportResult back = ImportIcsText(text, "/k/9999.ics");
    QCOMPARE(RangeLines(back),
             (QStringList{"Ende|9999-12-30|9999-12-31", "Silvester|9999-12-31|9999-12-31"}));
}

void ExportTest::refusals() {
    TIcsExport data = Year2024();
    data.MoonPhases.push_back({Day(2024, 3, 3), 4});
    QVERIFY_EXCEPTION_THROWN(IcsCalendarText(data), std::invalid_argument);
    for (const int year : {0, 10000}) {
        data = Year2024();
        data.Year = year;
        QVERIFY_EXCEPTION_THROWN(IcsCalendarText(data), std::invalid_argument);
    }
}

void ExportTest::fileReplacedWhole() {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("Kalender 2024.ics")).toStdString();
    WriteFileBytes(path, "alt");
    ExportIcs(path, Year2024());
    QCOMPARE(ReadFileBytes(path), IcsCalendarText(Year2024()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // Nothing is written when the data cannot be exported.
    TIcsExport broken = Year2024();
    broken.MoonPhases.push_back({Day(2024, 3, 3), 7});
    QVERIFY_EXCEPTION_THROWN(ExportIcs(path, broken), std::invalid_argument);
    QCOMPARE(ReadFileBytes(path), IcsCalendarText(Year2024()));

    const std::string missing = dir.filePath(QStringLiteral("fehlt/2024.ics")).toStdString();
    try {
        ExportIcs(missing, Year2024());
        QFAIL("written");
    } catch (const EFileError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(QString::fromStdString(missing)),
                 error.what());
        QVERIFY2(QString::fromUtf8(error.what()).contains("kann nicht gespeichert werden"),
                 error.what());
    }
}

QTEST_GUILESS_MAIN(ExportTest)
#include "ExportTest.moc"
