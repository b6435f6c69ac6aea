// Imported entries joining the user's tables, and the message that reports it.
#include "ExchangeTestTools.h"
#include "ImportMerge.h"

#include <QTest>

Q_DECLARE_METATYPE(TImportReport)

namespace {
TImportReport Report(int ranges, int holidays, bool birthdays,
                     std::initializer_list<std::pair<TSkipReason, int>> skipped, int replaced = 0) {
    TImportReport r;
    r.RangesAdded = ranges;
    r.HolidaysAdded = holidays;
    r.Birthdays = birthdays;
    for (const auto &[reason, count] : skipped)
        r.Skipped[static_cast<std::size_t>(reason)] = count;
    r.ReplacedCharacters = replaced;
    return r;
}
} // namespace

class MergeTest : public QObject {
    Q_OBJECT
private slots:
    void namesAlreadyPresentStayOut();
    void summary_data();
    void summary();
};

void MergeTest::namesAlreadyPresentStayOut() {
    std::vector<TDateRange> ranges{Range("Herbstferien", 45593, 45596)};
    std::vector<THolidayRec> holidays;
    for (const char *line :
         {"0|Ostersonntag|0|0|45766|0|1|1|1|1|0|", "1|Neujahr|1|1|0|0|0|1|1|1|0|",
          "2|Geburtstag Anna|14|7|0|0|0|0|0|0|0|"})
        holidays.push_back(TextToHoliday(line));
    TImportResult imported;
    imported.Ranges = {Range("Herbstferien", 45958, 45961), Range("Osterferien", 45761, 45772),
                       Range("Osterferien", 46126, 46137), Range("Neujahr", 45658, 45658)};
    imported.Holidays = {FixedHoliday("Geburtstag Anna", 14, 7),
                         FixedHoliday("Geburtstag Tom", 2, 4), FixedHoliday("Geburtstag Tom", 3, 4),
                         FixedHoliday("Neujahr", 1, 1), FixedHoliday("Nikolaus", 6, 12)};
    imported.FromContacts = true;
    imported.Skip(TSkipReason::NoBirthday);
    imported.ReplacedCharacters = 2;

    const TImportReport report = MergeImport(imported, ranges, holidays);

    // A range may share its name with a holiday: they are separate tables.
    QCOMPARE(ranges.size(), std::size_t(3));
    QVERIFY(ranges[1] == imported.Ranges[1]);
    QVERIFY(ranges[2] == imported.Ranges[3]);
    // New holidays go to the end of the table, unhighlighted fixed dates.
    QCOMPARE(holidays.size(), std::size_t(5));
    QCOMPARE(HolidayToText(3, holidays[3]), std::string("3|Geburtstag Tom|2|4|0|0|0|0|0|0|0|"));
    QCOMPARE(HolidayToText(4, holidays[4]), std::string("4|Nikolaus|6|12|0|0|0|0|0|0|0|"));

    QCOMPARE(report.RangesAdded, 2);
    QCOMPARE(report.HolidaysAdded, 2);
    QVERIFY(report.Birthdays);
    QCOMPARE(report.Skipped[static_cast<std::size_t>(TSkipReason::AlreadyPresent)], 5);
    QCOMPARE(report.Skipped[static_cast<std::size_t>(TSkipReason::NoBirthday)], 1);
    QCOMPARE(report.ReplacedCharacters, 2);
}

void MergeTest::summary_data() {
    QTest::addColumn<TImportReport>("report");
    QTest::addColumn<QString>("text");
    using R = TSkipReason;
    // clang-format off
    QTest::newRow("ranges and yearly events, timed left out")
        << Report(12, 5, false, {{R::TimedEvent, 3}})
        << "12 Zeiträume, 5 Jahrestage übernommen; 3 Termine mit Uhrzeit übersprungen";
    QTest::newRow("one of each")
        << Report(1, 1, false, {{R::TimedEvent, 1}, {R::OtherRecurrence, 1}, {R::NoDate, 1}, {R::UnreadableDate, 1}, {R::Cancelled, 1}, {R::AlreadyPresent, 1}}, 1)
        << "1 Zeitraum, 1 Jahrestag übernommen; 1 Termin mit Uhrzeit, 1 Serientermin, "
           "1 Termin ohne Datum, 1 Termin mit unlesbarem Datum, 1 abgesagter Termin, "
           "1 bereits vorhandener Eintrag übersprungen; "
           "1 Zeichen in Namen ersetzt, die Windows-1252 nicht kennt";
    QTest::newRow("calendar, many skipped")
        << Report(0, 0, false, {{R::OtherRecurrence, 2}, {R::NoDate, 2}, {R::Cancelled, 2}, {R::AlreadyPresent, 2}})
        << "Nichts übernommen; 2 Serientermine, 2 Termine ohne Datum, 2 abgesagte Termine, "
           "2 bereits vorhandene Einträge übersprungen";
    QTest::newRow("a phone's calendar")
        << Report(3, 1, false, {{R::UnreadableDate, 6}})
        << "3 Zeiträume, 1 Jahrestag übernommen; 6 Termine mit unlesbarem Datum übersprungen";
    QTest::newRow("one birthday")
        << Report(0, 1, true, {}) << "1 Geburtstag übernommen";
    QTest::newRow("contacts")
        << Report(0, 7, true, {{R::NoBirthday, 40}, {R::UnreadableBirthday, 2}, {R::NoName, 2}}, 3)
        << "7 Geburtstage übernommen; 40 Kontakte ohne Geburtstag, 2 Kontakte mit unlesbarem "
           "Geburtstag, 2 Kontakte ohne Namen übersprungen; 3 Zeichen in Namen ersetzt, die "
           "Windows-1252 nicht kennt";
    QTest::newRow("contacts, singular skips")
        << Report(0, 0, true, {{R::NoBirthday, 1}, {R::UnreadableBirthday, 1}, {R::NoName, 1}})
        << "Nichts übernommen; 1 Kontakt ohne Geburtstag, 1 Kontakt mit unlesbarem Geburtstag, "
           "1 Kontakt ohne Namen übersprungen";
    QTest::newRow("empty file")  << Report(0, 0, false, {}) << "Nichts übernommen";
    // clang-format on
}

void MergeTest::summary() {
    QFETCH(TImportReport, report);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ImportSummary(report)), text);
}

QTEST_GUILESS_MAIN(MergeTest)
#include "MergeTest.moc"
