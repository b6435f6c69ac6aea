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
    void firstRowWeekNumber_data();
    void firstRowWeekNumber();
    void firstRowWeekNumberIsIsoEveryMonth();
    void weekdayAndSunday_data();
    void weekdayAndSunday();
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
    QTest::newRow("moon reference")   << 1997 << 12 << 29 << 35793;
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

void DateEngineTest::firstRowWeekNumber_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("week");
    QTest::newRow("Jan 2024") << 2024 << 1 << 1;
    QTest::newRow("Jan 2021") << 2021 << 1 << 0;
    QTest::newRow("Feb 2021") << 2021 << 2 << 5;
    QTest::newRow("Mar 2024") << 2024 << 3 << 9;
    QTest::newRow("Dec 2024") << 2024 << 12 << 48;
    QTest::newRow("Dec 2025") << 2025 << 12 << 49;
}

void DateEngineTest::firstRowWeekNumber() {
    QFETCH(int, y);
    QFETCH(int, m);
    QFETCH(int, week);
    TCalendar calendar;
    calendar.CurrentYear = y;
    calendar.CurrentMonth = m;
    calendar.CalcFirstRowWeekNumber();
    QCOMPARE(calendar.FirstRowWeekNumber, week);
    QCOMPARE(calendar.YearStartDate, EncodeDate(y, 1, 1));
}

void DateEngineTest::firstRowWeekNumberIsIsoEveryMonth() {
    TCalendar calendar;
    for (int y = MinYear; y <= MaxYear; ++y)
        for (int m = 1; m <= 12; ++m) {
            calendar.CurrentYear = y;
            calendar.CurrentMonth = m;
            calendar.CalcFirstRowWeekNumber();
            const int first = DaySerialFromCivil(y, m, 1);
            const int monday = first - (IsoWeekday(first) - 1);
            const int thursday = monday + 3;
            const bool previousYearsWeek = CivilFromDaySerial(thursday).Year < y;
            const int expected = previousYearsWeek ? 0 : IsoWeekNumber(monday);
            if (calendar.FirstRowWeekNumber != expected)
                QFAIL(qPrintable(QString("%1-%2: %3, ISO %4")
                                     .arg(y)
                                     .arg(m)
                                     .arg(calendar.FirstRowWeekNumber)
                                     .arg(expected)));
        }
}

void DateEngineTest::weekdayAndSunday_data() {
    QTest::addColumn<double>("date");
    QTest::addColumn<int>("weekdayIndex");
    QTest::addColumn<double>("nextSunday");
    // clang-format off
    QTest::newRow("Mon 1 Jan 2024") << EncodeDate(2024, 1, 1)   << 2 << EncodeDate(2024, 1, 7);
    QTest::newRow("Fri 1 Jan 2021") << EncodeDate(2021, 1, 1)   << 6 << EncodeDate(2021, 1, 3);
    QTest::newRow("Sat 23 Mar")     << EncodeDate(2024, 3, 23)  << 7 << EncodeDate(2024, 3, 24);
    QTest::newRow("Sun 24 Mar")     << EncodeDate(2024, 3, 24)  << 1 << EncodeDate(2024, 3, 31);
    // Before serial 0 the fraction still counts forward: -6.75 is 24 December 1899, 18:00.
    QTest::newRow("before 1900")    << EncodeDate(1899, 12, 24) - 0.75 << 1 << EncodeDate(1899, 12, 31);
    // clang-format on
}

void DateEngineTest::weekdayAndSunday() {
    QFETCH(double, date);
    QFETCH(int, weekdayIndex);
    QFETCH(double, nextSunday);
    QCOMPARE(TCalendar::WeekdayIndex(date), weekdayIndex);
    TCalendar calendar;
    calendar.CalendarGrid.SetGridDate(WholeDay(date));
    calendar.StepToSunday();
    QCOMPARE(calendar.CalendarGrid.GridDate(), nextSunday);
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
    calendar.Moon.SetMoonReference();
    calendar.BuildDefaultHolidays();
    calendar.PickerDate = picked;
    calendar.DateChanged();
    calendar.CalcMonthValues();
    calendar.InitMoonPhase();
    QCOMPARE(calendar.PrevMonthExists, prevExists);
    QCOMPARE(calendar.NextMonthExists, nextExists);
    QCOMPARE(calendar.PrevMonth, prevMonth);
    QCOMPARE(calendar.NextMonth, nextMonth);
    if (prevExists)
        QCOMPARE(calendar.CalendarGridPrev.GetGridMonth(), prevMonth);
    if (nextExists)
        QCOMPARE(calendar.CalendarGridNext.GetGridMonth(), nextMonth);
    QCOMPARE(calendar.CalendarGrid.GridDate(), picked);
}

void DateEngineTest::dateChangedRefreshesOnlyOnNewMonth() {
    TCalendar calendar(EncodeDate(2024, 5, 3));
    calendar.BuildDefaultHolidays();
    int refreshes = 0;
    calendar.OnMonthChanged = [&] { ++refreshes; };
    const std::string advent2024 = calendar.HolidayList[17];

    calendar.PickerDate = EncodeDate(2024, 5, 20) + 0.25;
    calendar.DateChanged();
    QCOMPARE(refreshes, 0);
    QCOMPARE(calendar.CalendarGrid.GridDate(), EncodeDate(2024, 5, 20) + 0.25);

    calendar.PickerDate = EncodeDate(2024, 6, 3);
    calendar.DateChanged();
    QCOMPARE(refreshes, 1);
    QCOMPARE(calendar.HolidayList[17], advent2024);

    calendar.PickerDate = EncodeDate(2023, 1, 3);
    calendar.DateChanged();
    QCOMPARE(refreshes, 2);
    QCOMPARE(calendar.HolidayList[17], std::string("18|4. Advent|25|12|45284|-8|1|0|1|1|1|"));
    // January: the previous month is December of the year before.
    QCOMPARE(calendar.CalendarGridPrev.GridDate(), EncodeDate(2022, 12, 1));
    QCOMPARE(calendar.CalendarGridNext.GridDate(), EncodeDate(2023, 2, 1));
}

QTEST_APPLESS_MAIN(DateEngineTest)
#include "DateEngineTest.moc"
