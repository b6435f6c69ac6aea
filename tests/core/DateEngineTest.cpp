// Date serials, month grids, weekday and week-number arithmetic.
#include "Calendar.h"
#include "DateSerial.h"
#include "MonthGrid.h"

#include <QTest>

class DateEngineTest : public QObject {
    Q_OBJECT
private slots:
    void knownSerials_data();
    void knownSerials();
    void everyDayRoundTrips();
    void invalidDatesFail_data();
    void invalidDatesFail();
    void gridSetters_data();
    void gridSetters();
    void gridSetterRejectsImpossibleDate();
    void cellTexts_data();
    void cellTexts();
    void rowWeekNumbers_data();
    void rowWeekNumbers();
    void rowWeekNumbersAreIsoEveryMonth();
    void sundayFirstWeekday_data();
    void sundayFirstWeekday();
    void neighbourMonthsAtTheRangeEnds_data();
    void neighbourMonthsAtTheRangeEnds();
    void dateChangedRefreshesOnlyOnNewMonth();
};

void DateEngineTest::knownSerials_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("serial");
    // clang-format off
    QTest::newRow("epoch")            << 1899 << 12 << 30 << 0;
    QTest::newRow("1900-01-01")       << 1900 <<  1 <<  1 << 2;
    QTest::newRow("1900-03-01")       << 1900 <<  3 <<  1 << 61;  // 1900 is no leap year
    QTest::newRow("1997-12-29")       << 1997 << 12 << 29 << 35793;
    QTest::newRow("Good Friday 2024") << 2024 <<  3 << 29 << 45380;
    QTest::newRow("first day")        <<    1 <<  1 <<  1 << -693593;
    QTest::newRow("last day")         << 9999 << 12 << 31 << 2958465;
    // clang-format on
}

void DateEngineTest::knownSerials() {
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(int, serial);
    QCOMPARE(DaySerialFromCivil(y, m, d), serial);
    const TCivilDate back = CivilFromDaySerial(serial);
    QCOMPARE(back.Year, y);
    QCOMPARE(back.Month, m);
    QCOMPARE(back.Day, d);
}

void DateEngineTest::everyDayRoundTrips() {
    int serial = MinDaySerial;
    int weekday = IsoWeekday(serial);
    QCOMPARE(weekday, 1); // 1 January 1 was a Monday (proleptic Gregorian)
    for (int y = MinYear; y <= MaxYear; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= DaysInMonth(y, m); ++d, ++serial) {
                if (DaySerialFromCivil(y, m, d) != serial)
                    QFAIL(qPrintable(QString("encode %1-%2-%3").arg(y).arg(m).arg(d)));
                const TCivilDate c = CivilFromDaySerial(serial);
                if (c.Year != y || c.Month != m || c.Day != d)
                    QFAIL(qPrintable(QString("decode %1").arg(serial)));
                if (IsoWeekday(serial) != weekday)
                    QFAIL(qPrintable(QString("weekday %1").arg(serial)));
                weekday = weekday % 7 + 1;
            }
    QCOMPARE(serial - 1, MaxDaySerial);
}

void DateEngineTest::invalidDatesFail_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::newRow("year 0") << 0 << 1 << 1;
    QTest::newRow("year 10000") << 10000 << 1 << 1;
    QTest::newRow("31 April") << 2024 << 4 << 31;
    QTest::newRow("29 Feb 2023") << 2023 << 2 << 29;
    QTest::newRow("29 Feb 1900") << 1900 << 2 << 29;
    QTest::newRow("month 13") << 2024 << 13 << 1;
}

void DateEngineTest::invalidDatesFail() {
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, d);
    QVERIFY_THROWS_EXCEPTION(EDateEncodeError, DaySerialFromCivil(y, m, d));
}

void DateEngineTest::gridSetters_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("element"); // 1 year, 2 month, 3 day
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("expected");
    const double april15 = EncodeDate(2024, 4, 15);
    const double nine = 0.375;
    // clang-format off
    QTest::newRow("day 31 in April ignored")  << april15 << 3 << 31 << april15;
    QTest::newRow("day 30")                    << april15 << 3 << 30 << EncodeDate(2024, 4, 30);
    QTest::newRow("month 13 ignored")          << april15 << 2 << 13 << april15;
    QTest::newRow("year 0 ignored")            << april15 << 1 <<  0 << april15;
    QTest::newRow("day 0 ignored")             << april15 << 3 <<  0 << april15;
    QTest::newRow("same month keeps time")     << april15 + nine << 2 << 4 << april15 + nine;
    QTest::newRow("new month drops time")      << april15 + nine << 2 << 5 << EncodeDate(2024, 5, 15);
    QTest::newRow("new year")                  << april15 << 1 << 2030 << EncodeDate(2030, 4, 15);
    // clang-format on
}

void DateEngineTest::gridSetters() {
    QFETCH(double, start);
    QFETCH(int, element);
    QFETCH(int, value);
    QFETCH(double, expected);
    TMonthGrid grid(start);
    if (element == 1)
        grid.SetGridYear(value);
    else if (element == 2)
        grid.SetGridMonth(value);
    else
        grid.SetGridDay(value);
    QCOMPARE(grid.GridDate(), expected);
}

void DateEngineTest::gridSetterRejectsImpossibleDate() {
    TMonthGrid grid(EncodeDate(2024, 1, 31));
    QVERIFY_THROWS_EXCEPTION(EDateEncodeError, grid.SetGridMonth(4));
    QCOMPARE(grid.GridDate(), EncodeDate(2024, 1, 31));
    TMonthGrid leap(EncodeDate(2024, 2, 29));
    QVERIFY_THROWS_EXCEPTION(EDateEncodeError, leap.SetGridYear(2023));
    QCOMPARE(leap.GridDate(), EncodeDate(2024, 2, 29));
}

void DateEngineTest::cellTexts_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("Mar 2024 before day 1")  << 2024 << 3 << -3 << 3 << 1 << "";
    QTest::newRow("Mar 2024 day 1")         << 2024 << 3 << -3 << 4 << 1 << "1";
    QTest::newRow("Mar 2024 day 31")        << 2024 << 3 << -3 << 6 << 5 << "31";
    QTest::newRow("Mar 2024 after the end") << 2024 << 3 << -3 << 0 << 6 << "";
    QTest::newRow("Sep 2024 day 1")         << 2024 << 9 << -5 << 6 << 1 << "1";
    QTest::newRow("Sep 2024 day 30")        << 2024 << 9 << -5 << 0 << 6 << "30";
    QTest::newRow("Jan 2024 day 1")         << 2024 << 1 <<  1 << 0 << 1 << "1";
    // clang-format on
}

void DateEngineTest::cellTexts() {
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, offset);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    TMonthGrid grid(EncodeDate(y, m, 17) + 0.5);
    QCOMPARE(grid.MonthOffset(), offset);
    QCOMPARE(QString::fromStdString(grid.CellText(column, row)), text);
}

namespace {
TSheetMonth ShownOn(int y, int m) {
    return TSheetMonth(y, m);
}
} // namespace

using RowWeeks = QList<int>;

void DateEngineTest::rowWeekNumbers_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<RowWeeks>("weeks");
    // clang-format off
    QTest::newRow("Jan 2024")       << 2024 << 1  << RowWeeks{1, 2, 3, 4, 5, 6};
    // 1 January 2021 is a Friday: row 1 is the last week of 2020, no number.
    QTest::newRow("Jan 2021")       << 2021 << 1  << RowWeeks{0, 1, 2, 3, 4, 5};
    QTest::newRow("Feb 2021")       << 2021 << 2  << RowWeeks{5, 6, 7, 8, 9, 10};
    QTest::newRow("Mar 2024")       << 2024 << 3  << RowWeeks{9, 10, 11, 12, 13, 14};
    QTest::newRow("Dec 2024")       << 2024 << 12 << RowWeeks{48, 49, 50, 51, 52, 1};
    // The rows of Monday 22 and 29 December and 5 January.
    QTest::newRow("Dec 2025")       << 2025 << 12 << RowWeeks{49, 50, 51, 52, 1, 2};
    QTest::newRow("Jan 2027: 53")   << 2027 << 1  << RowWeeks{0, 1, 2, 3, 4, 5};
    QTest::newRow("Dec 2026: 53")   << 2026 << 12 << RowWeeks{49, 50, 51, 52, 53, 1};
    QTest::newRow("January 1")      << 1    << 1  << RowWeeks{1, 2, 3, 4, 5, 6};
    QTest::newRow("December 9999")  << 9999 << 12 << RowWeeks{48, 49, 50, 51, 52, 1};
    // clang-format on
}

void DateEngineTest::rowWeekNumbers() {
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(RowWeeks, weeks);
    const TSheetMonth calendar = ShownOn(y, m);
    RowWeeks found;
    for (int row = 1; row <= 6; ++row)
        found << calendar.RowWeekNumber(row);
    QCOMPARE(found, weeks);
}

// Every row of every month of 1..9999 against ISO 8601 counted independently:
// the week of a Monday is that of its Thursday, counted from the Thursday of
// that year's first week.
void DateEngineTest::rowWeekNumbersAreIsoEveryMonth() {
    for (int y = MinYear; y <= MaxYear; ++y)
        for (int m = 1; m <= 12; ++m) {
            const TSheetMonth calendar = ShownOn(y, m);
            const int first = DaySerialFromCivil(y, m, 1);
            for (int row = 1; row <= 6; ++row) {
                const int monday = first - (IsoWeekday(first) - 1) + 7 * (row - 1);
                const int thursday = monday + 3;
                const int year = CivilFromDaySerial(thursday).Year;
                const int jan4 = year <= MaxYear ? DaySerialFromCivil(year, 1, 4)
                                                 : DaySerialFromCivil(MaxYear, 12, 31) + 4;
                const int firstThursday = jan4 - IsoWeekday(jan4) + 4;
                int expected = (thursday - firstThursday) / 7 + 1;
                if (m == 1 && year < y)
                    expected = 0;
                if (calendar.RowWeekNumber(row) != expected)
                    QFAIL(qPrintable(QString("%1-%2 row %3: %4, ISO %5")
                                         .arg(y)
                                         .arg(m)
                                         .arg(row)
                                         .arg(calendar.RowWeekNumber(row))
                                         .arg(expected)));
            }
        }
}

void DateEngineTest::sundayFirstWeekday_data() {
    QTest::addColumn<double>("date");
    QTest::addColumn<int>("weekdayIndex");
    // clang-format off
    QTest::newRow("Mon 1 Jan 2024") << EncodeDate(2024, 1, 1)   << 2;
    QTest::newRow("Fri 1 Jan 2021") << EncodeDate(2021, 1, 1)   << 6;
    QTest::newRow("Sat 23 Mar")     << EncodeDate(2024, 3, 23)  << 7;
    QTest::newRow("Sun 24 Mar")     << EncodeDate(2024, 3, 24)  << 1;
    // Before serial 0 the fraction still counts forward: -6.75 is 24 December 1899, 18:00.
    QTest::newRow("before 1900")    << EncodeDate(1899, 12, 24) - 0.75 << 1;
    // clang-format on
}

void DateEngineTest::sundayFirstWeekday() {
    QFETCH(double, date);
    QFETCH(int, weekdayIndex);
    QCOMPARE(SundayFirstWeekday(WholeDay(date)), weekdayIndex);
}

void DateEngineTest::neighbourMonthsAtTheRangeEnds_data() {
    QTest::addColumn<double>("picked");
    QTest::addColumn<bool>("prevExists");
    QTest::addColumn<bool>("nextExists");
    QTest::addColumn<int>("prevMonth");
    QTest::addColumn<int>("nextMonth");
    QTest::newRow("January of year 1") << EncodeDate(1, 1, 10) << false << true << 12 << 2;
    QTest::newRow("December 9999") << EncodeDate(9999, 12, 10) << true << false << 11 << 1;
    QTest::newRow("January 2025") << EncodeDate(2025, 1, 10) << true << true << 12 << 2;
}

void DateEngineTest::neighbourMonthsAtTheRangeEnds() {
    QFETCH(double, picked);
    QFETCH(bool, prevExists);
    QFETCH(bool, nextExists);
    QFETCH(int, prevMonth);
    QFETCH(int, nextMonth);
    TCalendar calendar(EncodeDate(2024, 6, 1));
    calendar.DateChanged();
    calendar.PickerDate = picked;
    calendar.DateChanged();
    const TSheetMonth shown = calendar.Shown();
    QCOMPARE(shown.PrevMonthExists(), prevExists);
    QCOMPARE(shown.NextMonthExists(), nextExists);
    QCOMPARE(shown.PrevMonth(), prevMonth);
    QCOMPARE(shown.NextMonth(), nextMonth);
    QCOMPARE(calendar.CalendarGrid.GridDate(), picked);
    QCOMPARE(shown.MonthFirst(), WholeDay(picked) - 9);
}

void DateEngineTest::dateChangedRefreshesOnlyOnNewMonth() {
    TCalendar calendar(EncodeDate(2024, 5, 3));
    calendar.DateChanged();
    int refreshes = 0;
    calendar.OnMonthChanged = [&] { ++refreshes; };

    calendar.PickerDate = EncodeDate(2024, 5, 20) + 0.25;
    calendar.DateChanged();
    QCOMPARE(refreshes, 0);
    QCOMPARE(calendar.CalendarGrid.GridDate(), EncodeDate(2024, 5, 20) + 0.25);

    calendar.PickerDate = EncodeDate(2024, 6, 3);
    calendar.DateChanged();
    QCOMPARE(refreshes, 1);

    calendar.PickerDate = EncodeDate(2023, 1, 3);
    calendar.DateChanged();
    QCOMPARE(refreshes, 2);
    // January: the previous month is December of the year before.
    QCOMPARE(calendar.Shown().PrevMonth(), 12);
    QCOMPARE(calendar.Shown().PrevYear(), 2022);
    QCOMPARE(calendar.Shown().NextMonth(), 2);
}

QTEST_APPLESS_MAIN(DateEngineTest)
#include "DateEngineTest.moc"
