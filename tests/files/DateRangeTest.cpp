// Date ranges in their one-line text form and in range scheme files.
#include "DateRange.h"
#include "FileTestTools.h"
#include "NameSchemeFile.h"
#include "TextLines.h"

#include <QTest>

namespace {
QString Fixture(const char *name) {
    return QStringLiteral(LORVANE_TEST_DATA "/") + name;
}

TDateRange Range(const char *name, int y1, int m1, int d1, int y2, int m2, int d2, TColor color) {
    TDateRange r;
    r.Name = name;
    r.FirstDay = DaySerialFromCivil(y1, m1, d1);
    r.LastDay = DaySerialFromCivil(y2, m2, d2);
    r.Color = color;
    return r;
}
} // namespace

Q_DECLARE_METATYPE(TDateRange)

class DateRangeTest : public QObject {
    Q_OBJECT
private slots:
    void textForm_data();
    void textForm();
    void refusals_data();
    void refusals();
    void unwritableRanges();
    void touchesYear();
    void schemeFileRoundTrip();
    void schemeFileFixture();
    void unreadableLineChangesNothing();
};

void DateRangeTest::textForm_data() {
    QTest::addColumn<TDateRange>("range");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("one day")           << Range("Sportfest", 2024, 7, 3, 2024, 7, 3, 0x00C0FFFF)
                                       << "Sportfest|2024-07-03|2024-07-03|12648447";
    QTest::newRow("across the year")   << Range("Weihnachtsferien", 2024, 12, 23, 2025, 1, 3, 0x00FF8080)
                                       << "Weihnachtsferien|2024-12-23|2025-01-03|16744576";
    QTest::newRow("high bit: negative") << Range("Kur", 2024, 2, 28, 2024, 3, 1, 0xFF000008)
                                       << "Kur|2024-02-28|2024-03-01|-16777208";
    QTest::newRow("umlauts, blanks kept") << Range(" Übung  ", 2024, 2, 29, 2024, 2, 29, 0)
                                       << " Übung  |2024-02-29|2024-02-29|0";
    QTest::newRow("empty name")        << Range("", 2024, 1, 1, 2024, 1, 2, 1) << "|2024-01-01|2024-01-02|1";
    QTest::newRow("first and last day of the calendar")
                                       << Range("Alles", 1, 1, 1, 9999, 12, 31, 0)
                                       << "Alles|0001-01-01|9999-12-31|0";
    // clang-format on
}

void DateRangeTest::textForm() {
    QFETCH(TDateRange, range);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(RangeToText(range)), text);
    QVERIFY(TextToRange(text.toStdString()) == range);
    // Fields a later version may append are passed over.
    QVERIFY(TextToRange(text.toStdString() + "|1|neu") == range);
    QVERIFY(TextToRange(text.toStdString() + "|") == range);
}

void DateRangeTest::refusals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // part of the message
    const QString countReason = QStringLiteral("Erwartet werden Name, erster Tag");
    // clang-format off
    QTest::newRow("empty")               << "" << countReason;
    QTest::newRow("three fields")        << "Ferien|2024-01-01|2024-01-02" << countReason;
    QTest::newRow("German date")         << "Ferien|01.01.2024|2024-01-02|0" << "'01.01.2024' ist kein Datum";
    QTest::newRow("no leading zeros")    << "Ferien|2024-1-1|2024-01-02|0" << "'2024-1-1' ist kein Datum";
    QTest::newRow("blank before the day") << "Ferien| 2024-01-01|2024-01-02|0" << "' 2024-01-01' ist kein Datum";
    QTest::newRow("sign in the month")   << "Ferien|2024-+1-01|2024-01-02|0" << "'2024-+1-01' ist kein Datum";
    QTest::newRow("30 February")         << "Ferien|2024-02-30|2024-03-02|0" << "'2024-02-30' ist kein Datum";
    QTest::newRow("29 February 2023")    << "Ferien|2023-01-01|2023-02-29|0" << "'2023-02-29' ist kein Datum";
    QTest::newRow("month 13")            << "Ferien|2024-13-01|2024-13-02|0" << "'2024-13-01' ist kein Datum";
    QTest::newRow("year 0")              << "Ferien|0000-12-31|2024-01-02|0" << "'0000-12-31' ist kein Datum";
    QTest::newRow("five-digit year")     << "Ferien|2024-01-01|10000-01-01|0" << "'10000-01-01' ist kein Datum";
    QTest::newRow("last before first")   << "Ferien|2024-01-02|2024-01-01|0" << "Der letzte Tag liegt vor dem ersten.";
    QTest::newRow("colour no integer")   << "Ferien|2024-01-01|2024-01-02|gelb"
                                         << "'gelb' ist kein gültiger ganzzahliger Wert.";
    QTest::newRow("colour too large")    << "Ferien|2024-01-01|2024-01-02|4294967295"
                                         << "'4294967295' ist kein gültiger ganzzahliger Wert.";
    QTest::newRow("colour empty")        << "Ferien|2024-01-01|2024-01-02|" << "'' ist kein gültiger";
    // clang-format on
}

void DateRangeTest::refusals() {
    QFETCH(QString, text);
    QFETCH(QString, reason);
    try {
        TextToRange(text.toStdString());
        QFAIL("read");
    } catch (const ERangeTextError &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.startsWith("'" + text + "' ist kein gültiger Zeitraum: "), error.what());
        QVERIFY2(message.contains(reason), error.what());
    }
}

void DateRangeTest::unwritableRanges() {
    // Either would read back as another range or not at all.
    for (const char *name : {"A|B", "Zeile\r\nZwei", "Zeile\nZwei"})
        QVERIFY_EXCEPTION_THROWN(RangeToText(Range(name, 2024, 1, 1, 2024, 1, 1, 0)),
                                 ERangeTextError);
    // A day the calendar does not have: refused, naming the day, not cut.
    TDateRange early = Range("Früh", 1, 1, 1, 1, 1, 1, 0);
    --early.FirstDay;
    TDateRange late = Range("Spät", 9999, 12, 30, 9999, 12, 31, 0);
    late.LastDay += 2;
    for (const auto &[range, day, reason] :
         {std::tuple{early, early.FirstDay,
                     "Der Tag 31.12.0000 liegt vor dem 01.01.0001, dem "
                     "ersten Tag des Kalenders."},
          std::tuple{late, late.LastDay,
                     "Der Tag 02.01.10000 liegt nach dem 31.12.9999, dem "
                     "letzten Tag des Kalenders."}}) {
        try {
            RangeToText(range);
            QFAIL("written");
        } catch (const ERangeTextError &error) {
            QCOMPARE(QString::fromStdString(error.Reason()), QString::fromUtf8(reason));
        }
        QVERIFY_EXCEPTION_THROWN(IsoDateText(day), std::out_of_range);
    }
}

void DateRangeTest::touchesYear() {
    const TDateRange winter = Range("Winter", 2024, 12, 23, 2025, 1, 3, 0);
    QVERIFY(!RangeTouchesYear(winter, 2023));
    QVERIFY(RangeTouchesYear(winter, 2024));
    QVERIFY(RangeTouchesYear(winter, 2025));
    QVERIFY(!RangeTouchesYear(winter, 2026));
    QVERIFY(RangeTouchesYear(Range("Silvester", 2024, 12, 31, 2024, 12, 31, 0), 2024));
    QVERIFY(!RangeTouchesYear(Range("Silvester", 2024, 12, 31, 2024, 12, 31, 0), 2025));
}

void DateRangeTest::schemeFileRoundTrip() {
    const std::vector<std::string> lines{
        RangeToText(Range("Herbstferien", 2024, 10, 28, 2024, 10, 31, DefaultRangeColor)),
        RangeToText(Range("Weihnachtsferien", 2024, 12, 23, 2025, 1, 3, 0xFFFFFFFF)),
        RangeToText(Range("Vereinswoche Mühlheim", 2025, 6, 2, 2025, 6, 8, 0x0080FFFF))};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ferien.rsc"));
    QVERIFY(WriteSchemeFile(Std(path), TSchemeKind::Ranges, lines));
    QCOMPARE(FileBytes(path),
             QByteArray("Lorvane 1.2.1 Zeitraumschema\r\n"
                        "Herbstferien|2024-10-28|2024-10-31|12648447\r\n"
                        "Weihnachtsferien|2024-12-23|2025-01-03|-1\r\n"
                        "Vereinswoche M\xFChlheim|2025-06-02|2025-06-08|8454143\r\n"));
    std::vector<std::string> read;
    QVERIFY(ReadSchemeFile(Std(path), TSchemeKind::Ranges, read));
    QCOMPARE(read, lines);
    // Offered to the other editors, it is no scheme of theirs.
    QVERIFY(!ReadSchemeFile(Std(path), TSchemeKind::Holidays, read));
    QVERIFY(!ReadSchemeFile(Std(path), TSchemeKind::Months, read));
}

void DateRangeTest::schemeFileFixture() {
    // Written by hand: a line with a field appended by a later version.
    std::vector<std::string> entries;
    QVERIFY(ReadSchemeFile(Std(Fixture("Ferien.rsc")), TSchemeKind::Ranges, entries));
    QCOMPARE(entries.size(), std::size_t(3));
    QVERIFY(TextToRange(entries[2]) ==
            Range("Vereinswoche Mühlheim", 2025, 6, 2, 2025, 6, 8, 0x0080FFFF));
    QCOMPARE(entries[2],
             std::string("Vereinswoche Mühlheim|2025-06-02|2025-06-08|8454143|später mehr"));
    // A holiday scheme is not a range scheme.
    QVERIFY(!ReadSchemeFile(Std(Fixture("Feiertage.hsc")), TSchemeKind::Ranges, entries));
    QCOMPARE(entries.size(), std::size_t(3));
}

void DateRangeTest::unreadableLineChangesNothing() {
    const std::string path = Std(Fixture("Ferien-kaputt.rsc"));
    std::vector<std::string> entries{"vorher"};
    try {
        ReadSchemeFile(path, TSchemeKind::Ranges, entries);
        QFAIL("no error");
    } catch (const ERangeLineError &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QString::fromStdString("Die Zeitraumschemadatei\r\n" + path +
                                        "\r\nenthält in Zeile 3 keinen lesbaren Zeitraum:\r\n"
                                        "Osterferien|2025-04-22|2025-04-14|12648447\r\n"
                                        "Der letzte Tag liegt vor dem ersten."));
    }
    QCOMPARE(entries, std::vector<std::string>{"vorher"});
}

QTEST_GUILESS_MAIN(DateRangeTest)
#include "DateRangeTest.moc"
