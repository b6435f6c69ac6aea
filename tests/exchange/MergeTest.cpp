// Imported entries joining the user's tables, and the message that reports it.
#include "ExchangeTestTools.h"
#include "IcsImport.h"
#include "ImportMerge.h"
#include "VcardImport.h"

#include <QTest>

Q_DECLARE_METATYPE(TImportReport)

namespace {
TImportReport Report(int ranges, int holidays, bool birthdays,
                     std::initializer_list<std::pair<TSkipReason, int>> skipped, int replaced = 0) {
    TImportReport r;
    r.RangesAdded = ranges;
    r.HolidaysAdded = holidays;
    r.HolidaysAreBirthdays = birthdays;
    for (const auto &[reason, count] : skipped)
        r.Skipped[static_cast<std::size_t>(reason)] = count;
    r.ReplacedCharacters = replaced;
    return r;
}
} // namespace

class MergeTest : public QObject {
    Q_OBJECT
private slots:
    void sameNameOnSameDaysOnly();
    void feedsOfTwoSchoolYears();
    void weeklyDays();
    void peopleWithTheSameReplacement();
    void summary_data();
    void summary();
};

void MergeTest::sameNameOnSameDaysOnly() {
    std::vector<TDateRange> ranges{Range("Herbstferien", 45593, 45596)};
    std::vector<THolidayRec> holidays;
    for (const char *line :
         {"0|Ostersonntag|0|0|45766|0|1|1|1|1|0|", "1|Neujahr|1|1|0|0|0|1|1|1|0|",
          "2|Geburtstag Anna|14|7|0|0|0|0|0|0|0|"})
        holidays.push_back(TextToHoliday(line));
    TImportResult imported;
    imported.Ranges = {Range("Herbstferien", 45593, 45596), Range("Herbstferien", 45958, 45961),
                       Range("Osterferien", 45761, 45772),  Range("Osterferien", 46126, 46137),
                       Range("Osterferien", 46126, 46137),  Range("Neujahr", 45658, 45658)};
    imported.Holidays = {FixedHoliday("Geburtstag Anna", 14, 7),
                         FixedHoliday("Geburtstag Tom", 2, 4), FixedHoliday("Geburtstag Tom", 3, 4),
                         FixedHoliday("Neujahr", 1, 1), FixedHoliday("Ostersonntag", 20, 4)};
    imported.FromContacts = true;
    imported.Skip(TSkipReason::NoBirthday);
    imported.ReplacedCharacters = 2;

    const TImportReport report = MergeImport(imported, ranges, holidays);

    // Every year's range comes in; only the same days again stay out. A range
    // may share its name with a holiday: they are separate tables.
    QCOMPARE(RangeLines(ranges),
             (QStringList{"Herbstferien|2024-10-28|2024-10-31",
                          "Herbstferien|2025-10-28|2025-10-31", "Osterferien|2025-04-14|2025-04-25",
                          "Osterferien|2026-04-14|2026-04-25", "Neujahr|2025-01-01|2025-01-01"}));
    // New holidays go to the end of the table, unhighlighted fixed dates; a
    // fixed "Ostersonntag" is another rule than Easter Sunday.
    QCOMPARE(holidays.size(), std::size_t(6));
    QCOMPARE(HolidayToText(3, holidays[3]), std::string("3|Geburtstag Tom|2|4|0|0|0|0|0|0|0|"));
    QCOMPARE(HolidayToText(4, holidays[4]), std::string("4|Geburtstag Tom|3|4|0|0|0|0|0|0|0|"));
    QCOMPARE(HolidayToText(5, holidays[5]), std::string("5|Ostersonntag|20|4|0|0|0|0|0|0|0|"));

    QCOMPARE(report.RangesAdded, 4);
    QCOMPARE(report.HolidaysAdded, 3);
    QVERIFY(report.HolidaysAreBirthdays);
    QCOMPARE(report.Skipped[static_cast<std::size_t>(TSkipReason::AlreadyPresent)], 4);
    QCOMPARE(report.Skipped[static_cast<std::size_t>(TSkipReason::NoBirthday)], 1);
    QCOMPARE(report.ReplacedCharacters, 2);
}

// A school-holiday feed names the same holidays every year: the second
// year's file adds all of them, the first imported again nothing.
void MergeTest::feedsOfTwoSchoolYears() {
    std::vector<TDateRange> ranges;
    std::vector<THolidayRec> holidays;
    const TImportResult first = ImportIcsFile(Fixture("Schulferien.ics"));
    QCOMPARE(MergeImport(first, ranges, holidays).RangesAdded, 7);
    const TImportReport second =
        MergeImport(ImportIcsFile(Fixture("Schulferien-2025-26.ics")), ranges, holidays);
    QCOMPARE(second.RangesAdded, 7);
    QCOMPARE(ImportSummary(second), std::string("7 Zeiträume übernommen"));
    const TImportReport again = MergeImport(first, ranges, holidays);
    QCOMPARE(ImportSummary(again), std::string("Nichts übernommen; 1 Termin mit Uhrzeit, "
                                               "7 bereits vorhandene Einträge übersprungen"));
    QCOMPARE(ranges.size(), std::size_t(14));
}

// A waste calendar writes each collection day as an event of its own; a
// weekly series of one event is left out and counted as such.
void MergeTest::weeklyDays() {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\n";
    const int firstDay = DaySerialFromCivil(2025, 1, 7);
    for (int week = 0; week < 5000; ++week)
        text += "BEGIN:VEVENT\r\nUID:" + std::to_string(week) + "\r\nDTSTART;VALUE=DATE:" +
                IsoDateText(firstDay + 7 * week).erase(7, 1).erase(4, 1) +
                "\r\nSUMMARY:Müllabfuhr\r\nEND:VEVENT\r\n";
    text += "BEGIN:VEVENT\r\nUID:serie\r\nDTSTART;VALUE=DATE:20250108\r\n"
            "RRULE:FREQ=WEEKLY\r\nSUMMARY:Biotonne\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    std::vector<TDateRange> ranges;
    std::vector<THolidayRec> holidays;
    const TImportReport report =
        MergeImport(ImportIcsText(text, "/k/Abfuhr.ics"), ranges, holidays);
    QCOMPARE(ImportSummary(report),
             std::string("5000 Zeiträume übernommen; 1 Serientermin übersprungen"));
    QCOMPARE(ranges.back().FirstDay, firstDay + 7 * 4999);
}

// 王小明 and 汪小明 are both written "Wang Xiao Ming": two people on one day
// stay two entries, and the file imported again adds neither a second time.
void MergeTest::peopleWithTheSameReplacement() {
    std::vector<TDateRange> ranges;
    std::vector<THolidayRec> holidays;
    const TImportResult people = ImportVcardFile(Fixture("Weltweit.vcf"));
    QCOMPARE(MergeImport(people, ranges, holidays).HolidaysAdded, 4);
    QCOMPARE(holidays[0].Name, holidays[1].Name);
    QCOMPARE(MergeImport(people, ranges, holidays).HolidaysAdded, 0);
    QCOMPARE(holidays.size(), std::size_t(4));

    TImportResult twice = people;
    twice.Holidays.push_back(people.Holidays[0]);
    twice.HolidayOriginalNames.push_back(people.HolidayOriginalNames[0]);
    std::vector<THolidayRec> empty;
    const TImportReport report = MergeImport(twice, ranges, empty);
    QCOMPARE(report.HolidaysAdded, 4);
    QCOMPARE(report.Skipped[static_cast<std::size_t>(TSkipReason::AlreadyPresent)], 1);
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
