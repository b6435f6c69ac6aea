// Calendars and address books from other programs: school holidays and
// birthdays come in, everything else is counted as left out.
#include "Cp1252.h"
#include "ExchangeTestTools.h"
#include "FileBytes.h"
#include "IcsImport.h"
#include "SavableText.h"
#include "VcardImport.h"

#include <QStringEncoder>
#include <QTest>

Q_DECLARE_METATYPE(TSkipReason)

namespace {
// Ranges as "Name|first|last", then holidays as "Name|day.month", with
// "|first-last" for one that holds only in some years.
QStringList Entries(const TImportResult &result) {
    QStringList out = RangeLines(result);
    for (const THolidayRec &h : result.Holidays) {
        // Every import is a fixed-date holiday that is not highlighted.
        if (h.Relative || h.HighLighted || h.Catholic || h.Evangelic || h.OtherDateMark ||
            h.Diff != 0)
            out << "unexpected switches: " + QString::fromStdString(h.Name);
        std::string line = h.Name + "|" + std::to_string(h.Day) + "." + std::to_string(h.Month);
        if (h.IsBounded())
            line += "|" + std::to_string(h.FirstYear) + "-" + std::to_string(h.LastYear);
        out << QString::fromStdString(line);
    }
    return out;
}

// Skip counts as "reason=count" for the reasons that occurred.
QStringList Skips(const TImportResult &result) {
    static const char *const names[SkipReasonCount] = {"timed",      "recurrence", "nodate",
                                                       "baddate",    "cancelled",  "nobirthday",
                                                       "unreadable", "noname",     "present"};
    QStringList out;
    for (std::size_t k = 0; k < SkipReasonCount; ++k)
        if (result.Skipped[k])
            out << QString("%1=%2").arg(names[k]).arg(result.Skipped[k]);
    return out;
}

const char *const Calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\n";
} // namespace

class ImportTest : public QObject {
    Q_OBJECT
private slots:
    void calendarFiles_data();
    void calendarFiles();
    void eventShapes_data();
    void eventShapes();
    void brokenCalendars_data();
    void brokenCalendars();
    void byteOrderMarks_data();
    void byteOrderMarks();
    void addressBooks_data();
    void addressBooks();
    void brokenAddressBooks_data();
    void brokenAddressBooks();
    void birthdayValues_data();
    void birthdayValues();
    void savableText_data();
    void savableText();
};

void ImportTest::calendarFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("skips");
    QTest::addColumn<int>("replaced");
    // clang-format off
    QTest::newRow("school holidays") << "Schulferien.ics"
        << QStringList{"Herbstferien|2024-10-28|2024-10-31",   // folded summary
                       "Buß- und Bettag|2024-11-20|2024-11-20", // no end: one day
                       "Weihnachtsferien|2024-12-23|2025-01-03",
                       "Frühjahrsferien|2025-03-03|2025-03-07", // duration, fold inside "ü"
                       "Osterferien|2025-04-14|2025-04-25",
                       "Pfingstferien|2025-06-10|2025-06-20",   // midnight to midnight in a zone
                       "Sommerferien|2025-08-01|2025-09-15"}
        << QStringList{"timed=1"} << 0;
    QTest::newRow("birthday calendar") << "Geburtstage.ics"
        << QStringList{"Anna Schmidt|14.7", "Geburtstag von Lea Wójcik|29.2",
                       "Hochzeitstag Jana / Tim|3.11"}
        << QStringList{} << 0;
    QTest::newRow("appointments") << "Termine.ics"
        << QStringList{"Flohmarkt|2024-09-28|2024-09-28"}
        << QStringList{"timed=2", "recurrence=3", "cancelled=1"} << 0;
    QTest::newRow("phone: empty properties ignored, unreadable dates skipped") << "Telefon.ics"
        << QStringList{"Urlaub Ostsee|2025-07-14|2025-07-25", "Urlaub Ostsee|2026-07-13|2026-07-24",
                       "Ohne Titel|2025-05-01|2025-05-01", "Geburtstag Mia|21.3"}
        << QStringList{"baddate=6"} << 0;
    QTest::newRow("each line in its own character set") << "Abfuhr.ics"
        << QStringList{"Müllabfuhr|2025-01-07|2025-01-07", "Müllabfuhr|2025-01-14|2025-01-14",
                       "Müllabfuhr|2025-01-21|2025-01-21", "Müllabfuhr|2025-01-28|2025-01-28",
                       "Gelbe Säcke|2025-01-10|2025-01-10", "Grünschnitt|2025-01-17|2025-01-17",
                       "Altpapier – Tonne|2025-01-24|2025-01-24"}
        << QStringList{} << 0;
    // clang-format on
}

void ImportTest::calendarFiles() {
    QFETCH(QString, file);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, skips);
    QFETCH(int, replaced);
    const TImportResult result = ImportIcsFile(Fixture(file.toUtf8().constData()));
    QCOMPARE(Entries(result), entries);
    QCOMPARE(Skips(result), skips);
    QCOMPARE(result.ReplacedCharacters, replaced);
    QVERIFY(!result.FromContacts);
    for (const TDateRange &range : result.Ranges)
        QCOMPARE(range.Color, DefaultRangeColor);
}

void ImportTest::eventShapes_data() {
    QTest::addColumn<QByteArray>("event"); // the lines between BEGIN:VEVENT and END:VEVENT
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("skips");
    // clang-format off
    QTest::newRow("end not after start: one day")
        << QByteArray("DTSTART;VALUE=DATE:20250101\r\nDTEND;VALUE=DATE:20250101\r\nSUMMARY:A\r\n")
        << QStringList{"A|2025-01-01|2025-01-01"} << QStringList{};
    QTest::newRow("date without VALUE=DATE")
        << QByteArray("DTSTART:20250101\r\nDTEND:20250103\r\nSUMMARY:A\r\n")
        << QStringList{"A|2025-01-01|2025-01-02"} << QStringList{};
    QTest::newRow("duration in weeks")
        << QByteArray("DTSTART;VALUE=DATE:20250728\r\nDURATION:P2W\r\nSUMMARY:A\r\n")
        << QStringList{"A|2025-07-28|2025-08-10"} << QStringList{};
    QTest::newRow("whole days from midnight by duration")
        << QByteArray("DTSTART:20250728T000000\r\nDURATION:P3D\r\nSUMMARY:A\r\n")
        << QStringList{"A|2025-07-28|2025-07-30"} << QStringList{};
    QTest::newRow("midnight in UTC is a time of day elsewhere")
        << QByteArray("DTSTART:20250728T000000Z\r\nDTEND:20250729T000000Z\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"timed=1"};
    QTest::newRow("midnight to noon")
        << QByteArray("DTSTART:20250728T000000\r\nDTEND:20250728T120000\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"timed=1"};
    QTest::newRow("timed without end")
        << QByteArray("DTSTART:20250728T090000\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"timed=1"};
    QTest::newRow("no start")
        << QByteArray("SUMMARY:A\r\n") << QStringList{} << QStringList{"nodate=1"};
    QTest::newRow("no summary")
        << QByteArray("DTSTART;VALUE=DATE:20250101\r\n")
        << QStringList{"Ohne Titel|2025-01-01|2025-01-01"} << QStringList{};
    QTest::newRow("escapes and a line break in the summary")
        << QByteArray("DTSTART;VALUE=DATE:20250101\r\nSUMMARY:Ferien\\, Bayern\\;\\nTeil 2\r\n")
        << QStringList{"Ferien, Bayern; Teil 2|2025-01-01|2025-01-01"} << QStringList{};
    QTest::newRow("yearly in the start's month and day")
        << QByteArray("DTSTART;VALUE=DATE:20000102\r\nRRULE:FREQ=YEARLY;BYMONTH=1;BYMONTHDAY=2;COUNT=50\r\nSUMMARY:A\r\n")
        << QStringList{"A|2.1|2000-2049"} << QStringList{};
    QTest::newRow("yearly without end")
        << QByteArray("DTSTART;VALUE=DATE:20000102\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:A\r\n")
        << QStringList{"A|2.1"} << QStringList{};
    QTest::newRow("yearly until its day")
        << QByteArray("DTSTART;VALUE=DATE:20150704\r\nRRULE:FREQ=YEARLY;UNTIL=20190704\r\nSUMMARY:Sommerfest Kita\r\n")
        << QStringList{"Sommerfest Kita|4.7|2015-2019"} << QStringList{};
    QTest::newRow("yearly until the day before")
        << QByteArray("DTSTART;VALUE=DATE:20150704\r\nRRULE:FREQ=YEARLY;UNTIL=20190703T235959Z\r\nSUMMARY:A\r\n")
        << QStringList{"A|4.7|2015-2018"} << QStringList{};
    QTest::newRow("yearly until before the start")
        << QByteArray("DTSTART;VALUE=DATE:20150704\r\nRRULE:FREQ=YEARLY;UNTIL=20150101\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"recurrence=1"};
    QTest::newRow("29 February counted in leap years")
        << QByteArray("DTSTART;VALUE=DATE:20240229\r\nRRULE:FREQ=YEARLY;COUNT=2\r\nSUMMARY:A\r\n")
        << QStringList{"A|29.2|2024-2028"} << QStringList{};
    QTest::newRow("a count beyond the calendar ends in 9999")
        << QByteArray("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=YEARLY;COUNT=100000\r\nSUMMARY:A\r\n")
        << QStringList{"A|1.1|2024-9999"} << QStringList{};
    QTest::newRow("one year left out splits the line")
        << QByteArray("DTSTART;VALUE=DATE:20010616\r\nRRULE:FREQ=YEARLY\r\nEXDATE;VALUE=DATE:20270616\r\nSUMMARY:Hochzeitstag\r\n")
        << QStringList{"Hochzeitstag|16.6|2001-2026", "Hochzeitstag|16.6|2028-0"} << QStringList{};
    QTest::newRow("years left out at both ends and a list")
        << QByteArray("DTSTART;VALUE=DATE:20200101\r\nRRULE:FREQ=YEARLY;COUNT=5\r\nEXDATE;VALUE=DATE:20200101,20220101\r\nEXDATE;VALUE=DATE:20240101\r\nSUMMARY:A\r\n")
        << QStringList{"A|1.1|2021-2021", "A|1.1|2023-2023"} << QStringList{};
    QTest::newRow("a day left out that is no occurrence")
        << QByteArray("DTSTART;VALUE=DATE:20200101\r\nRRULE:FREQ=YEARLY;COUNT=2\r\nEXDATE;VALUE=DATE:20200102\r\nSUMMARY:A\r\n")
        << QStringList{"A|1.1|2020-2021"} << QStringList{};
    QTest::newRow("every year left out")
        << QByteArray("DTSTART;VALUE=DATE:20200101\r\nRRULE:FREQ=YEARLY;COUNT=1\r\nEXDATE;VALUE=DATE:20200101\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"recurrence=1"};
    QTest::newRow("left out on an unreadable day")
        << QByteArray("DTSTART;VALUE=DATE:20200101\r\nRRULE:FREQ=YEARLY\r\nEXDATE:bald\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"baddate=1"};
    QTest::newRow("yearly on another day")
        << QByteArray("DTSTART;VALUE=DATE:20000102\r\nRRULE:FREQ=YEARLY;BYMONTHDAY=3\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"recurrence=1"};
    QTest::newRow("yearly on a weekday")
        << QByteArray("DTSTART;VALUE=DATE:20250511\r\nRRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=2SU\r\nSUMMARY:Muttertag\r\n")
        << QStringList{} << QStringList{"recurrence=1"};
    QTest::newRow("every other year")
        << QByteArray("DTSTART;VALUE=DATE:20000102\r\nRRULE:FREQ=YEARLY;INTERVAL=2\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"recurrence=1"};
    QTest::newRow("extra dates")
        << QByteArray("DTSTART;VALUE=DATE:20250102\r\nRDATE;VALUE=DATE:20250302\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"recurrence=1"};
    QTest::newRow("start no date")
        << QByteArray("DTSTART:Ostern\r\nSUMMARY:A\r\n") << QStringList{} << QStringList{"baddate=1"};
    QTest::newRow("30 February")
        << QByteArray("DTSTART;VALUE=DATE:20250230\r\nSUMMARY:A\r\n") << QStringList{} << QStringList{"baddate=1"};
    QTest::newRow("end month 13")
        << QByteArray("DTSTART;VALUE=DATE:20250101\r\nDTEND;VALUE=DATE:20251301\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"baddate=1"};
    QTest::newRow("rule no rule")
        << QByteArray("DTSTART;VALUE=DATE:20250101\r\nRRULE:JEDES JAHR\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"baddate=1"};
    QTest::newRow("extra dates unreadable")
        << QByteArray("DTSTART;VALUE=DATE:20250102\r\nRDATE:irgendwann\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"baddate=1"};
    QTest::newRow("end no property line")
        << QByteArray("DTSTART;VALUE=DATE:20250102\r\nDTEND 20250110\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"baddate=1"};
    QTest::newRow("a parameter that cannot be read leaves the date")
        << QByteArray("DTSTART;VALUE=DATE;=x:20250102\r\nDTEND;VALUE=FOO:20250104\r\nSUMMARY:A\r\n")
        << QStringList{"A|2025-01-02|2025-01-03"} << QStringList{};
    QTest::newRow("empty status")
        << QByteArray("DTSTART;VALUE=DATE:20250102\r\nSTATUS:\r\nSUMMARY:A\r\n")
        << QStringList{"A|2025-01-02|2025-01-02"} << QStringList{};
    QTest::newRow("cancelled with an unreadable start")
        << QByteArray("DTSTART:Ostern\r\nSTATUS:CANCELLED\r\nSUMMARY:A\r\n")
        << QStringList{} << QStringList{"cancelled=1"};
    // clang-format on
}

void ImportTest::eventShapes() {
    QFETCH(QByteArray, event);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, skips);
    const std::string text = std::string(Calendar) + "BEGIN:VEVENT\r\nUID:1\r\n" +
                             event.toStdString() + "END:VEVENT\r\nEND:VCALENDAR\r\n";
    const TImportResult result = ImportIcsText(text, "/k/t.ics");
    QCOMPARE(Entries(result), entries);
    QCOMPARE(Skips(result), skips);
}

void ImportTest::brokenCalendars_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: the Kaputt.ics fixture
    QTest::addColumn<QString>("message");  // part of the message after the path
    const QString noCalendar = QStringLiteral("ist keine lesbare iCalendar-Datei");
    const QByteArray goodEvent =
        "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20250101\r\nSUMMARY:Gut\r\nEND:VEVENT\r\n";
    // clang-format off
    QTest::newRow("download broken off")  << QByteArray() << noCalendar;
    QTest::newRow("empty file")           << QByteArray("") << noCalendar;
    QTest::newRow("a web page")           << QByteArray("<!DOCTYPE html>\n<html><body>404</body></html>\n") << noCalendar;
    QTest::newRow("an address book")      << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nEND:VCARD\r\n") << noCalendar;
    QTest::newRow("no end of calendar")   << QByteArray(Calendar) + goodEvent << noCalendar;
    // clang-format on
}

void ImportTest::brokenCalendars() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const std::string path = bytes.isNull() ? Fixture("Kaputt.ics") : "/k/Schulferien 2025.ics";
    try {
        const TImportResult result =
            bytes.isNull() ? ImportIcsFile(path) : ImportIcsText(bytes.toStdString(), path);
        QFAIL(qPrintable("read: " + Entries(result).join(", ")));
    } catch (const EImportError &error) {
        const QString text = QString::fromUtf8(error.what());
        QVERIFY2(text.contains(QString::fromStdString("\r\n" + path + "\r\n")), error.what());
        QVERIFY2(text.contains(message), error.what());
    }
}

void ImportTest::byteOrderMarks_data() {
    QTest::addColumn<bool>("calendar");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("entry");
    const QString calendar =
        QString(Calendar) + "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20250117\r\n" +
        QStringLiteral("SUMMARY:Grünschnitt\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const QString card = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jörg Groß\r\n"
                                        "BDAY:--1009\r\nEND:VCARD\r\n");
    const auto encoded = [](const QString &text, QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder(text));
    };
    const QString grass = QStringLiteral("Grünschnitt|2025-01-17|2025-01-17");
    const QString birthday = QStringLiteral("Geburtstag Jörg Groß|9.10");
    // clang-format off
    QTest::newRow("calendar, UTF-8")    << true  << encoded(calendar, QStringConverter::Utf8) << grass;
    QTest::newRow("calendar, UTF-16LE") << true  << encoded(calendar, QStringConverter::Utf16LE) << grass;
    QTest::newRow("calendar, UTF-16BE") << true  << encoded(calendar, QStringConverter::Utf16BE) << grass;
    QTest::newRow("contacts, UTF-16BE") << false << encoded(card, QStringConverter::Utf16BE) << birthday;
    QTest::newRow("contacts, UTF-32LE") << false << encoded(card, QStringConverter::Utf32LE) << birthday;
    // clang-format on
}

void ImportTest::byteOrderMarks() {
    QFETCH(bool, calendar);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, entry);
    const TImportResult result = calendar ? ImportIcsText(bytes.toStdString(), "/k/t.ics")
                                          : ImportVcardText(bytes.toStdString(), "/k/t.vcf");
    QCOMPARE(Entries(result), QStringList{entry});
}

void ImportTest::addressBooks_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("skips");
    QTest::addColumn<int>("replaced");
    // clang-format off
    QTest::newRow("Apple Contacts, vCard 3.0") << "Apple.vcf"
        << QStringList{"Geburtstag Jürgen Müller|8.3", "Geburtstag Lukasz Kowalski|30.11",
                       "Geburtstag Klaus Schneider, sen.|30.1"}
        << QStringList{"nobirthday=1"} << 1;
    QTest::newRow("Android, vCard 2.1 quoted-printable") << "Android.vcf"
        << QStringList{"Geburtstag Ayse Öztürk|29.2",
                       "Geburtstag Hildegard von Brünninghausen-Schloßberg (Großmutter)|24.12",
                       "Geburtstag Tom Becker|14.7"}
        << QStringList{"nobirthday=1"} << 1;
    QTest::newRow("Thunderbird, vCard 4.0") << "Thunderbird.vcf"
        << QStringList{"Geburtstag Petra Schulz|12.5", "Geburtstag Antonín Dvorák|8.9",
                       "Geburtstag Eva Wagner|2.4"}
        << QStringList{"unreadable=1"} << 1;
    QTest::newRow("vCard 2.1 in the character sets it names") << "Nokia.vcf"
        << QStringList{"Geburtstag Jirí Dvorák|15.3", "Geburtstag Lech Walesa|29.9",
                       "Geburtstag Sergej Petrov|7.2", "Geburtstag Jürgen Weiß|4.7",
                       "Geburtstag Zoë Brandt|22.11"}
        << QStringList{} << 16;
    QTest::newRow("vCard 3.0 with a byte order mark") << "MitBOM.vcf"
        << QStringList{"Geburtstag Anna Schmidt|1.6", "Geburtstag Jörg Groß|9.10"}
        << QStringList{} << 0;
    QTest::newRow("UTF-16 with its mark") << "Outlook.vcf"
        << QStringList{"Geburtstag Jürgen Weiß|4.7", "Geburtstag Ewa Lukasiewicz|24.12"}
        << QStringList{} << 1;
    QTest::newRow("names in other scripts") << "Weltweit.vcf"
        << QStringList{"Geburtstag Wang Xiao Ming|1.5", "Geburtstag Wang Xiao Ming|1.5",
                       "Geburtstag Sokrates Papadopoulos|30.8", "Geburtstag Oma Erna|3.3"}
        << QStringList{"noname=1"} << 27;
    // clang-format on
}

void ImportTest::addressBooks() {
    QFETCH(QString, file);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, skips);
    QFETCH(int, replaced);
    const TImportResult result = ImportVcardFile(Fixture(file.toUtf8().constData()));
    QCOMPARE(Entries(result), entries);
    QCOMPARE(Skips(result), skips);
    QCOMPARE(result.ReplacedCharacters, replaced);
    QVERIFY(result.FromContacts);
    QVERIFY(result.Ranges.empty());
}

void ImportTest::brokenAddressBooks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("empty")          << QByteArray("") << "enthält keine Kontakte";
    QTest::newRow("a calendar")     << QByteArray(Calendar) + "END:VCALENDAR\r\n" << "enthält keine Kontakte";
    QTest::newRow("last one cut off") << QByteArray("BEGIN:VCARD\r\nFN:A\r\nBDAY:20000101\r\nEND:VCARD\r\n"
                                                    "BEGIN:VCARD\r\nFN:B\r\nBDAY:2000")
                                    << "endet mitten in einem Kontakt";
    // clang-format on
}

void ImportTest::brokenAddressBooks() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    try {
        ImportVcardText(bytes.toStdString(), "/k/Kontakte.vcf");
        QFAIL("read");
    } catch (const EImportError &error) {
        const QString text = QString::fromUtf8(error.what());
        QVERIFY2(text.contains(QStringLiteral("\r\n/k/Kontakte.vcf\r\n")), error.what());
        QVERIFY2(text.contains(message), error.what());
    }
}

void ImportTest::birthdayValues_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("day"); // 0: refused
    QTest::addColumn<int>("month");
    // clang-format off
    QTest::newRow("basic")              << "19800714"             << 14 << 7;
    QTest::newRow("extended")           << "1980-07-14"           << 14 << 7;
    QTest::newRow("no year, basic")     << "--0714"               << 14 << 7;
    QTest::newRow("no year, extended")  << "--07-14"              << 14 << 7;
    QTest::newRow("date-time")          << "1980-07-14T00:00:00Z" << 14 << 7;
    QTest::newRow("basic date-time")    << "19800714T120000"      << 14 << 7;
    QTest::newRow("blanks around")      << " 1980-07-14 "         << 14 << 7;
    QTest::newRow("29 February, leap")  << "1996-02-29"           << 29 << 2;
    QTest::newRow("29 February, no year") << "--0229"             << 29 << 2;
    QTest::newRow("year 0 for unknown") << "0000-02-29"           << 29 << 2;
    QTest::newRow("29 February 1981")   << "1981-02-29"           << 0  << 0;
    QTest::newRow("month 13")           << "1980-13-01"           << 0  << 0;
    QTest::newRow("day only")           << "---14"                << 0  << 0;
    QTest::newRow("year and month")     << "1980-07"              << 0  << 0;
    QTest::newRow("German date")        << "14.07.1980"           << 0  << 0;
    QTest::newRow("text")               << "um 1950"              << 0  << 0;
    QTest::newRow("empty")              << ""                     << 0  << 0;
    // clang-format on
}

void ImportTest::birthdayValues() {
    QFETCH(QString, value);
    QFETCH(int, day);
    QFETCH(int, month);
    int d = 0;
    int m = 0;
    QCOMPARE(BirthdayFromText(value.toStdString(), d, m), day != 0);
    QCOMPARE(d, day);
    QCOMPARE(m, month);
}

void ImportTest::savableText_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("replaced");
    QTest::addColumn<bool>("asName");
    // clang-format off
    QTest::newRow("Windows-1252 as it is")  << QByteArray("Größe € „Zitat“ – œ") << "Größe € „Zitat“ – œ" << 0 << false;
    QTest::newRow("Polish")                 << QByteArray("Łódź, Wrocław, Łukasz") << "Lódz, Wroclaw, Lukasz" << 4 << false;
    QTest::newRow("Hungarian")              << QByteArray("Erdős, Győr, Űrhajó") << "Erdös, Györ, Ürhajó" << 3 << false;
    QTest::newRow("Czech")                  << QByteArray("Dvořák, Čapek")       << "Dvorák, Capek" << 2 << false;
    QTest::newRow("Turkish")                << QByteArray("Ağaoğlu, Işık")       << "Agaoglu, Isik" << 4 << false;
    QTest::newRow("Romanian comma below")   << QByteArray("Timișoara, Constanța") << "Timisoara, Constanta" << 2 << false;
    QTest::newRow("Vietnamese marks")       << QByteArray("Nguyễn")              << "Nguyên" << 1 << false;
    QTest::newRow("ligature, two letters")  << QByteArray("ﬁnal")                << "final" << 1 << false;
    QTest::newRow("full-width letters")     << QByteArray("ＡＢＣ１")             << "ABC1" << 4 << false;
    QTest::newRow("decomposed umlaut")      << QByteArray("Mu\xCC\x88ller")       << "Müller" << 0 << false;
    QTest::newRow("mark without a pair")    << QByteArray("q\xCC\x88")           << "q" << 1 << false;
    QTest::newRow("Chinese: words capitalised") << QByteArray("王小明")           << "Wang Xiao Ming" << 3 << false;
    QTest::newRow("Chinese among German")   << QByteArray("Herr 王小明, Müller") << "Herr Wang Xiao Ming, Müller" << 3 << false;
    QTest::newRow("Cyrillic keeps its case") << QByteArray("Сергей ИВАНОВ")      << "Sergej IVANOV" << 12 << false;
    QTest::newRow("Greek")                  << QByteArray("Σωκράτης")            << "Sokrates" << 8 << false;
    QTest::newRow("emoji dropped")          << QByteArray("Иван 🎂")             << "Ivan " << 5 << false;
    QTest::newRow("emoji with selector")    << QByteArray("❤️")                   << "" << 2 << false;
    QTest::newRow("broken UTF-8 dropped")   << QByteArray("A\xFF" "B")           << "AB" << 1 << false;
    QTest::newRow("each broken part counted") << QByteArray("A\xC0\xAF\xE2\x82" "B") << "AB" << 3 << false;
    QTest::newRow("beyond what is written out") << QByteArray("王").repeated(2001) + "!"
                                                << QString("Wang ").repeated(1999) + "Wang!" << 2001 << false;
    QTest::newRow("name: bar and breaks")   << QByteArray(" Jana | Tim\r\n\tund  Co ") << "Jana / Tim und Co" << 0 << true;
    QTest::newRow("name: wide spaces")      << QByteArray("Anna\xE2\x80\x83\xE2\x80\xAFMaria\xE2\x80\xA8") << "Anna Maria" << 2 << true;
    QTest::newRow("name: emoji at the end") << QByteArray("Oma Erna 🎂")         << "Oma Erna" << 1 << true;
    QTest::newRow("name: only controls")    << QByteArray("\r\n\t") << "" << 0 << true;
    // clang-format on
}

void ImportTest::savableText() {
    QFETCH(QByteArray, utf8);
    QFETCH(QString, text);
    QFETCH(int, replaced);
    QFETCH(bool, asName);
    const TSavableText result =
        asName ? MakeSavableName(utf8.toStdString()) : MakeSavable(utf8.toStdString());
    QCOMPARE(QString::fromStdString(result.Text), text);
    QCOMPARE(result.Replaced, replaced);
    QVERIFY(IsCp1252Representable(result.Text));
}

QTEST_GUILESS_MAIN(ImportTest)
#include "ImportTest.moc"
