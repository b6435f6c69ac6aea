// The holiday rules: text form, default table, Easter, relative dates, the
// days of every year.
#include "HolidayTable.h"
#include "TextFields.h"

#include <QTest>

#include <climits>

namespace {
// The day a default holiday falls on in the year.
int DefaultDay(int line, int year) {
    return HolidayDayInYear(DefaultHolidays()[static_cast<std::size_t>(line)], year).value_or(0);
}
} // namespace

class HolidaysTest : public QObject {
    Q_OBJECT
private slots:
    void defaultTableFor2024();
    void easterSunday_data();
    void easterSunday();
    void easterIsAlwaysASundayInItsWindow();
    void adventSundays_data();
    void adventSundays();
    void relativeToOtherDate_data();
    void relativeToOtherDate();
    void datesOfOlderVersionsAreReadOver();
    void dayCarriedIntoTheNextYear();
    void editedEasterLineKeepsItsNameAndSwitches();
    void anotherHolidayOnLineZeroIsKept();
    void textFormRoundTrips();
    void textFormRepeatsLastFieldAndRejectsNonIntegers();
    void weekdayField_data();
    void weekdayField();
    void yearBounds_data();
    void yearBounds();
    void weekdayFieldRefused_data();
    void weekdayFieldRefused();
    void elevenFieldReaderSkipsTheWeekday();
    void bussUndBettag_data();
    void bussUndBettag();
    void stepReachesEveryWeekday();
    void dayInYearMatchesTheSundayStepForTheDefaults();
    void dayInYear_data();
    void dayInYear();
};

void HolidaysTest::defaultTableFor2024() {
    // clang-format off
    const QStringList expected = {
        "0|Ostersonntag|0|0|0|0|1|1|1|1|0|",
        "1|Karfreitag|0|0|0|-2|1|1|1|1|0|",
        "2|Ostermontag|0|0|0|1|1|1|1|1|0|",
        "3|Himmelfahrt|0|0|0|39|1|1|1|1|0|",
        "4|Pfingstsonntag|0|0|0|49|1|1|1|1|0|",
        "5|Pfingstmontag|0|0|0|50|1|1|1|1|0|",
        "6|Fronleichnam|0|0|0|60|1|0|1|0|0|",
        "7|Neujahr|1|1|0|0|0|1|1|1|0|",
        "8|Tag der Arbeit|1|5|0|0|0|1|1|1|0|",
        "9|Nationalfeiertag|3|10|0|0|0|1|1|1|0|",
        "10|Allerheiligen|1|11|0|0|0|0|1|0|0|",
        "11|1. Weihnachtstag|25|12|0|0|0|1|1|1|0|",
        "12|2. Weihnachtstag|26|12|0|0|0|1|1|1|0|",
        "13|Nikolaus|6|12|0|0|0|0|1|1|0|",
        "14|1. Advent|25|12|0|-29|1|0|1|1|1|",
        "15|2. Advent|25|12|0|-22|1|0|1|1|1|",
        "16|3. Advent|25|12|0|-15|1|0|1|1|1|",
        "17|4. Advent|25|12|0|-8|1|0|1|1|1|",
        "18|Heiligabend|24|12|0|0|0|0|1|1|0|",
        "19|Silvester|31|12|0|0|0|0|1|1|0|",
    };
    // The days of 2024 the rules give (older versions wrote these into the lines).
    const QList<int> days2024 = {45382, 45380, 45383, 45421, 45431, 45432, 45442,
        45292, 45413, 45568, 45597, 45651, 45652, 45632, 45627, 45634, 45641, 45648, 45650, 45657};
    // clang-format on
    const std::vector<std::string> lines = HolidayTableLines(DefaultHolidays());
    QCOMPARE(int(lines.size()), 20);
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(QString::fromStdString(lines[static_cast<std::size_t>(i)]), expected[i]);
        QCOMPARE(DefaultDay(i, 2024), days2024[i]);
        QVERIFY(HolidayFallsOn(DefaultHolidays()[static_cast<std::size_t>(i)], days2024[i]));
        QVERIFY(!HolidayFallsOn(DefaultHolidays()[static_cast<std::size_t>(i)], days2024[i] + 1));
    }
}

void HolidaysTest::easterSunday_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // Dates of the Gregorian computus (e.g. the tables of the Physikalisch-
    // Technische Bundesanstalt); 2008, 2025 and 2027 are years a mean-lunation
    // rule gets wrong.
    // clang-format off
    QTest::newRow("1583") << 1583 << 4 << 10;
    QTest::newRow("1818") << 1818 << 3 << 22;
    QTest::newRow("1997") << 1997 << 3 << 30;
    QTest::newRow("2008") << 2008 << 3 << 23;
    QTest::newRow("2019") << 2019 << 4 << 21;
    QTest::newRow("2024") << 2024 << 3 << 31;
    QTest::newRow("2025") << 2025 << 4 << 20;
    QTest::newRow("2027") << 2027 << 3 << 28;
    QTest::newRow("2038") << 2038 << 4 << 25;
    QTest::newRow("2285") << 2285 << 3 << 22;
    // clang-format on
}

void HolidaysTest::easterSunday() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QCOMPARE(EasterSunday(year), DaySerialFromCivil(year, month, day));
    // Through the table: line 0 and Good Friday follow the same date.
    QCOMPARE(DefaultDay(0, year), DaySerialFromCivil(year, month, day));
    QCOMPARE(DefaultDay(1, year), DaySerialFromCivil(year, month, day) - 2);
}

void HolidaysTest::easterIsAlwaysASundayInItsWindow() {
    for (int year = MinYear; year <= MaxYear; ++year) {
        const int easter = EasterSunday(year);
        if (IsoWeekday(easter) != 7 || easter < DaySerialFromCivil(year, 3, 22) ||
            easter > DaySerialFromCivil(year, 4, 25))
            QFAIL(qPrintable(QString("Easter %1").arg(year)));
    }
}

void HolidaysTest::adventSundays_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("firstAdventDay"); // in December unless negative (November)
    QTest::addColumn<int>("fourthAdventDay");
    QTest::newRow("2023: 17 Dec is a Sunday, the step goes on") << 2023 << 3 << 24;
    QTest::newRow("2024") << 2024 << 1 << 22;
    QTest::newRow("2025") << 2025 << -30 << 21;
}

void HolidaysTest::adventSundays() {
    QFETCH(int, year);
    QFETCH(int, firstAdventDay);
    QFETCH(int, fourthAdventDay);
    const int first = firstAdventDay > 0 ? DaySerialFromCivil(year, 12, firstAdventDay)
                                         : DaySerialFromCivil(year, 11, -firstAdventDay);
    QCOMPARE(DefaultDay(14, year), first);
    QCOMPARE(DefaultDay(17, year), DaySerialFromCivil(year, 12, fourthAdventDay));
}

void HolidaysTest::relativeToOtherDate_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("diff");
    QTest::addColumn<int>("expected");
    // The first Sunday strictly after reference + diff, in 2024.
    // clang-format off
    QTest::newRow("across the year end")   << 25 << 12 <<  10 << DaySerialFromCivil(2025, 1, 5);
    QTest::newRow("Sunday moves a week")   << 24 <<  3 <<   0 << DaySerialFromCivil(2024, 3, 31);
    // A reference the year lacks counts its days from the first of its month.
    QTest::newRow("31 April = 1 May")      << 31 <<  4 <<   0 << DaySerialFromCivil(2024, 5, 5);
    QTest::newRow("30 February = 1 March") << 30 <<  2 <<   0 << DaySerialFromCivil(2024, 3, 3);
    QTest::newRow("month 0 = December before") << 25 << 0 << 0 << DaySerialFromCivil(2023, 12, 31);
    QTest::newRow("month 13 = January after")  <<  1 << 13 << 0 << DaySerialFromCivil(2025, 1, 5);
    QTest::newRow("negative day")          << -1 <<  3 <<   0 << DaySerialFromCivil(2024, 3, 3);
    QTest::newRow("absurd numbers from a file") << 2147483647 << 3 << 2147483647 << 3058469;
    QTest::newRow("month far below any year") << 1 << INT_MIN << 0 << DaySerialFromCivil(2024, 1, 7);
    QTest::newRow("month far above, diff far below") << 1 << INT_MAX << INT_MIN << -793589;
    // clang-format on
}

void HolidaysTest::relativeToOtherDate() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, diff);
    QFETCH(int, expected);
    THolidayRec holiday;
    holiday.Name = "Test";
    holiday.Relative = true;
    holiday.Day = day;
    holiday.Month = month;
    holiday.Diff = diff;
    QCOMPARE(HolidayDayInYear(holiday, 2024), std::optional<int>(expected));
    QCOMPARE(IsoWeekday(expected), 7);
}

// A line carries no day of a year: one older versions wrote there is read
// over, every line is written with 0 and numbered by its position.
void HolidaysTest::datesOfOlderVersionsAreReadOver() {
    const THolidayRec withDate = TextToHoliday("3|Karfreitag|0|0|45380|-2|1|1|1|1|0|");
    const THolidayRec without = TextToHoliday("9|Karfreitag|0|0|0|-2|1|1|1|1|0|");
    QCOMPARE(withDate, without);
    QCOMPARE(QString::fromStdString(HolidayTableLines({withDate, without})[1]),
             QString("1|Karfreitag|0|0|0|-2|1|1|1|1|0|"));
    // A date older versions computed for 2024 says nothing of 2025.
    QVERIFY(HolidayFallsOn(withDate, DaySerialFromCivil(2025, 4, 18)));
    QVERIFY(!HolidayFallsOn(withDate, 45380 + 365));
}

// A rule relative to a date that carries its day into the next year falls on
// that day, seen from either year.
void HolidaysTest::dayCarriedIntoTheNextYear() {
    THolidayRec holiday;
    holiday.Relative = true;
    holiday.Day = 25;
    holiday.Month = 12;
    holiday.Diff = 10;
    const int day = DaySerialFromCivil(2025, 1, 5);
    QCOMPARE(HolidayDayInYear(holiday, 2024), std::optional<int>(day));
    QVERIFY(HolidayFallsOn(holiday, day));
    QVERIFY(!HolidayFallsOn(holiday, day - 7));
}

void HolidaysTest::editedEasterLineKeepsItsNameAndSwitches() {
    THolidayTable defaults = DefaultHolidays();
    defaults[0].Name = "Ostern";
    defaults[0].HighLighted = false;
    const THolidayTable table = HolidayTableFromLines(HolidayTableLines(defaults));
    QCOMPARE(table[0].Name, std::string("Ostern"));
    QVERIFY(!table[0].HighLighted);
    QCOMPARE(HolidayDayInYear(table[0], 2025), std::optional<int>(DaySerialFromCivil(2025, 4, 20)));
    QCOMPARE(int(table.size()), 20);
}

void HolidaysTest::anotherHolidayOnLineZeroIsKept() {
    const THolidayTable table = HolidayTableFromLines(
        {"0|Neujahr|1|1|0|0|0|1|1|1|0|", "1|Karfreitag|0|0|45380|-2|1|1|1|1|0|"});
    QCOMPARE(int(table.size()), 3);
    QCOMPARE(table[0].Name, std::string("Ostersonntag"));
    QCOMPARE(table[1].Name, std::string("Neujahr"));
    QCOMPARE(HolidayDayInYear(table[2], 2025), std::optional<int>(DaySerialFromCivil(2025, 4, 18)));
    // Taken in again, the table finds Easter on line 0 and inserts nothing more.
    QCOMPARE(int(HolidayTableFromLines(HolidayTableLines(table)).size()), 3);
}

void HolidaysTest::textFormRoundTrips() {
    THolidayRec holiday;
    holiday.Name = "Buß- und Bettag";
    holiday.Day = 23;
    holiday.Month = 11;
    holiday.Diff = -4;
    holiday.Relative = true;
    holiday.Evangelic = true;
    const std::string line = HolidayToText(5, holiday);
    QCOMPARE(QString::fromStdString(line), QString("5|Buß- und Bettag|23|11|0|-4|1|0|0|1|0|"));
    QCOMPARE(TextToHoliday(line), holiday);
}

void HolidaysTest::textFormRepeatsLastFieldAndRejectsNonIntegers() {
    // Missing trailing fields repeat the last one: all switches take the 1.
    const THolidayRec short1 = TextToHoliday("0|Fest|3|4|0|0|1");
    QVERIFY(short1.Relative && short1.HighLighted && short1.Catholic && short1.Evangelic &&
            short1.OtherDateMark);
    // A switch is on only for the value 1.
    QVERIFY(!TextToHoliday("0|Fest|3|4|0|0|2|2|2|2|2|").Relative);
    try {
        TextToHoliday("0|Fest|3a|4|0|0|0|0|0|0|0|");
        QFAIL("no error");
    } catch (const EConvertError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QString("'3a' ist kein gültiger ganzzahliger Wert."));
    }
    QVERIFY_THROWS_EXCEPTION(EConvertError, TextToHoliday("0|Fest||4|0|0|0|0|0|0|0|"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, TextToHoliday("just a name"));
}

namespace {
const char *const EasterLine = "7|Ostermontag|0|0|0|1|1|1|1|1|0|";
} // namespace

void HolidaysTest::weekdayField_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<QString>("written"); // HolidayToText(7, read record)
    // clang-format off
    QTest::newRow("eleven fields stay eleven, byte for byte")
        << EasterLine << 1 << EasterLine;
    QTest::newRow("eleven fields of an Advent Sunday")
        << "7|1. Advent|25|12|45627|-29|1|0|1|1|1|" << 1 << "7|1. Advent|25|12|0|-29|1|0|1|1|1|";
    QTest::newRow("eleven fields without the last bar")
        << "7|Fest|3|4|0|0|0|1|0|0|0" << 1 << "7|Fest|3|4|0|0|0|1|0|0|0|";
    QTest::newRow("too few fields: the repeated last one is no weekday")
        << "7|Fest|3|4|0|0|1" << 1 << "7|Fest|3|4|0|0|1|1|1|1|1|";
    QTest::newRow("twelve fields: Wednesday")
        << "7|Buß- und Bettag|23|11|0|-8|1|1|0|1|0|4|" << 4 << "7|Buß- und Bettag|23|11|0|-8|1|1|0|1|0|4|";
    QTest::newRow("twelve fields without the last bar")
        << "7|Fest|3|4|0|0|1|0|0|0|0|7" << 7 << "7|Fest|3|4|0|0|1|0|0|0|0|7|";
    QTest::newRow("a leading blank as in every integer field")
        << "7|Fest|3|4|0|0|1|0|0|0|0| 2|" << 2 << "7|Fest|3|4|0|0|1|0|0|0|0|2|";
    QTest::newRow("twelve fields naming Sunday are written as eleven")
        << "7|Fest|3|4|0|0|1|0|0|0|0|1|" << 1 << "7|Fest|3|4|0|0|1|0|0|0|0|";
    QTest::newRow("fields beyond the fourteenth are ignored")
        << "7|Fest|3|4|0|0|1|0|0|0|0|6|||x|" << 6 << "7|Fest|3|4|0|0|1|0|0|0|0|6|";
    QTest::newRow("empty year fields leave the holiday unbounded")
        << "7|Fest|3|4|0|0|1|0|0|0|0|1|||" << 1 << "7|Fest|3|4|0|0|1|0|0|0|0|";
    // clang-format on
}

void HolidaysTest::weekdayField() {
    QFETCH(QString, line);
    QFETCH(int, weekday);
    QFETCH(QString, written);
    const THolidayRec holiday = TextToHoliday(line.toStdString());
    QCOMPARE(holiday.Weekday, weekday);
    QCOMPARE(QString::fromStdString(HolidayToText(7, holiday)), written);
    QCOMPARE(TextToHoliday(written.toStdString()), holiday);

    // The weekday belongs to the holiday: another weekday makes another holiday.
    THolidayRec other = holiday;
    other.Weekday = weekday % 7 + 1;
    QVERIFY(!(other == holiday));
}

void HolidaysTest::yearBounds_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");
    // clang-format off
    QTest::newRow("from 2018, fixed")
        << "7|Reformationstag|31|10|0|0|0|1|0|1|0|1|2018||" << 2018 << 0;
    QTest::newRow("until 1994, stepping to Wednesday")
        << "7|Buß- und Bettag|23|11|0|-8|1|1|0|1|0|4||1994|" << 0 << 1994;
    QTest::newRow("one year, relative to Easter")
        << "7|Fest|0|0|0|3|1|1|0|0|0|1|2020|2020|" << 2020 << 2020;
    // clang-format on
}

void HolidaysTest::yearBounds() {
    QFETCH(QString, line);
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);
    const THolidayRec holiday = TextToHoliday(line.toStdString());
    QCOMPARE(holiday.FirstYear, firstYear);
    QCOMPARE(holiday.LastYear, lastYear);
    QCOMPARE(QString::fromStdString(HolidayToText(7, holiday)), line);
    // Whatever a year computes, the bounds decide whether there is a day at all,
    // in the day asked for and in the sheet's matching alike.
    for (const int year : {1, 1994, 1995, 2017, 2018, 2019, 2020, 2021, 9999}) {
        const bool holds =
            (firstYear == 0 || year >= firstYear) && (lastYear == 0 || year <= lastYear);
        const std::optional<int> day = HolidayDayInYear(holiday, year);
        QCOMPARE(day.has_value(), holds);
        THolidayRec unbounded = holiday;
        unbounded.FirstYear = unbounded.LastYear = 0;
        const int serial = *HolidayDayInYear(unbounded, year);
        QCOMPARE(HolidayFallsOn(holiday, serial), holds);
        QVERIFY(HolidayFallsOn(unbounded, serial));
    }
}

void HolidaysTest::weekdayFieldRefused_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    const QString noInteger = "'%1' ist kein gültiger ganzzahliger Wert.";
    const QString noWeekday = "'%1' ist kein gültiger Wochentag (1 = Sonntag bis 7 = Samstag).";
    const QString noYear = "'%1' ist kein gültiges Jahr (1 bis 9999).";
    // clang-format off
    QTest::newRow("0")     << "0|Fest|3|4|0|0|1|0|0|0|0|0|"  << noWeekday.arg("0");
    QTest::newRow("8")     << "0|Fest|3|4|0|0|1|0|0|0|0|8|"  << noWeekday.arg("8");
    QTest::newRow("-1")    << "0|Fest|3|4|0|0|1|0|0|0|0|-1|" << noWeekday.arg("-1");
    QTest::newRow("word")  << "0|Fest|3|4|0|0|1|0|0|0|0|Mi|" << noInteger.arg("Mi");
    QTest::newRow("empty") << "0|Fest|3|4|0|0|1|0|0|0|0||"   << noInteger.arg("");
    QTest::newRow("year 0")     << "0|Fest|3|4|0|0|1|0|0|0|0|1|0|"      << noYear.arg("0");
    QTest::newRow("year 10000") << "0|Fest|3|4|0|0|1|0|0|0|0|1||10000|" << noYear.arg("10000");
    QTest::newRow("year word")  << "0|Fest|3|4|0|0|1|0|0|0|0|1|ab|"     << noInteger.arg("ab");
    QTest::newRow("years swapped") << "0|Fest|3|4|0|0|1|0|0|0|0|1|2020|2019|"
        << "Das erste Jahr 2020 liegt nach dem letzten Jahr 2019.";
    // clang-format on
}

void HolidaysTest::weekdayFieldRefused() {
    QFETCH(QString, line);
    QFETCH(QString, message);
    // Refused like any other field that is no integer: callers catch EConvertError.
    try {
        TextToHoliday(line.toStdString());
        QFAIL("no error");
    } catch (const EConvertError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

void HolidaysTest::elevenFieldReaderSkipsTheWeekday() {
    // A reader that takes eleven pieces, as programs without the weekday do,
    // gets the same pieces from the twelve-field line as from its eleven-field
    // form, with or without the last bar.
    const auto elevenPieces = [](std::string rest) {
        QStringList pieces;
        for (int i = 0; i < 11; ++i)
            pieces << QString::fromStdString(SplitFirstField(rest));
        return pieces;
    };
    const QStringList eleven = elevenPieces("7|Buß- und Bettag|23|11|45616|-8|1|1|0|1|0|");
    QCOMPARE(eleven.last(), QString("0"));
    QCOMPARE(elevenPieces("7|Buß- und Bettag|23|11|45616|-8|1|1|0|1|0|4|"), eleven);
    QCOMPARE(elevenPieces("7|Buß- und Bettag|23|11|45616|-8|1|1|0|1|0|4"), eleven);
}

void HolidaysTest::bussUndBettag_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("day"); // in November
    // The Wednesday before 23 November; 2023 and 2028: 22 November is that Wednesday.
    // clang-format off
    QTest::newRow("2022") << 2022 << 16;
    QTest::newRow("2023") << 2023 << 22;
    QTest::newRow("2024") << 2024 << 20;
    QTest::newRow("2025") << 2025 << 19;
    QTest::newRow("2026") << 2026 << 18;
    QTest::newRow("2027") << 2027 << 17;
    QTest::newRow("2028") << 2028 << 22;
    QTest::newRow("2029") << 2029 << 21;
    // clang-format on
}

void HolidaysTest::bussUndBettag() {
    QFETCH(int, year);
    QFETCH(int, day);
    const std::string line = "0|Buß- und Bettag|23|11|0|-8|1|1|0|1|0|4|";
    QCOMPARE(HolidayDayInYear(TextToHoliday(line), year),
             std::optional<int>(DaySerialFromCivil(year, 11, day)));
    // Through the table, keeping the weekday field.
    THolidayTable table = DefaultHolidays();
    table.push_back(TextToHoliday(line));
    const THolidayRec after = TextToHoliday(HolidayTableLines(table).back());
    QVERIFY(HolidayFallsOn(after, DaySerialFromCivil(year, 11, day)));
    QCOMPARE(after.Weekday, 4);
}

void HolidaysTest::stepReachesEveryWeekday() {
    // Every weekday from every candidate: the first one strictly after it.
    THolidayRec holiday;
    holiday.Relative = true;
    holiday.Day = 1;
    holiday.Month = 1;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        holiday.Weekday = weekday;
        for (int diff = 0; diff < 21; ++diff) {
            holiday.Diff = diff;
            const int candidate = DaySerialFromCivil(2026, 1, 1) + diff;
            const int day = *HolidayDayInYear(holiday, 2026);
            if (SundayFirstWeekday(day) != weekday || day <= candidate || day > candidate + 7)
                QFAIL(qPrintable(QString("weekday %1, diff %2").arg(weekday).arg(diff)));
        }
    }
}

void HolidaysTest::dayInYearMatchesTheSundayStepForTheDefaults() {
    // The defaults as a day-by-day count gives them: Easter Sunday + Diff; the
    // reference date + Diff, then on to the next Sunday.
    for (int year = MinYear; year <= MaxYear; ++year) {
        for (const THolidayRec &holiday : DefaultHolidays()) {
            int expected;
            if (!holiday.Relative) {
                expected = DaySerialFromCivil(year, holiday.Month, holiday.Day);
            } else if (holiday.Day == 0) {
                expected = EasterSunday(year) + holiday.Diff;
            } else {
                expected = DaySerialFromCivil(year, holiday.Month, holiday.Day) + holiday.Diff;
                do
                    ++expected;
                while (SundayFirstWeekday(expected) != 1);
            }
            if (HolidayDayInYear(holiday, year) != std::optional<int>(expected))
                QFAIL(qPrintable(
                    QString("%1 %2").arg(QString::fromStdString(holiday.Name)).arg(year)));
        }
    }
}

void HolidaysTest::dayInYear_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("expected"); // 0: none
    // clang-format off
    QTest::newRow("fixed")                 << "0|Neujahr|1|1|0|0|0|1|1|1|0|"  << 2026 << DaySerialFromCivil(2026, 1, 1);
    QTest::newRow("fixed, date kept as read") << "0|Neujahr|1|1|99|0|0|1|1|1|0|" << 2026 << DaySerialFromCivil(2026, 1, 1);
    QTest::newRow("29 February, leap year") << "0|Schalttag|29|2|0|0|0|0|0|0|0|" << 2024 << DaySerialFromCivil(2024, 2, 29);
    QTest::newRow("29 February, common year") << "0|Schalttag|29|2|0|0|0|0|0|0|0|" << 2025 << 0;
    QTest::newRow("31 April")              << "0|Fest|31|4|0|0|0|0|0|0|0|"    << 2025 << 0;
    QTest::newRow("month 13")              << "0|Fest|1|13|0|0|0|0|0|0|0|"    << 2025 << 0;
    QTest::newRow("Easter, stored date ignored") << "7|Ostermontag|0|0|45383|1|1|1|1|1|0|" << 2038 << DaySerialFromCivil(2038, 4, 26);
    QTest::newRow("Easter Sunday 2285")    << "0|Ostersonntag|0|0|0|0|1|1|1|1|0|" << 2285 << DaySerialFromCivil(2285, 3, 22);
    QTest::newRow("Easter, weekday carried only") << "0|Fest|0|0|0|3|1|1|1|1|0|4|" << 2026 << DaySerialFromCivil(2026, 4, 8);
    QTest::newRow("Easter + absurd diff")  << "0|Fest|0|0|0|2147483647|1|1|1|1|0|" << 2026 << INT_MAX;
    QTest::newRow("year 0")                << EasterLine                      << 0     << 0;
    QTest::newRow("year 10000")            << "0|1. Advent|25|12|0|-29|1|0|1|1|1|" << 10000 << 0;
    QTest::newRow("Advent in year 9999")   << "0|1. Advent|25|12|0|-29|1|0|1|1|1|" << 9999 << DaySerialFromCivil(9999, 11, 28);
    // clang-format on
}

void HolidaysTest::dayInYear() {
    QFETCH(QString, line);
    QFETCH(int, year);
    QFETCH(int, expected);
    const std::optional<int> day = HolidayDayInYear(TextToHoliday(line.toStdString()), year);
    QCOMPARE(day, expected == 0 ? std::nullopt : std::optional<int>(expected));
}

QTEST_APPLESS_MAIN(HolidaysTest)
#include "HolidaysTest.moc"
