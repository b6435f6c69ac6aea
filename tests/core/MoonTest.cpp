// Moon quarters of the mean-lunation model and the zodiac table.
#include "Calendar.h"
#include "MoonPhase.h"
#include "Zodiac.h"

#include <QTest>

using Quarters = QList<QPair<int, int>>; // (day of month, phase)
// Registering the list type lets it serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Quarters)

class MoonTest : public QObject {
    Q_OBJECT
private slots:
    void referenceMoment();
    void quartersOfMonth_data();
    void quartersOfMonth();
    void startDayOfMonthDoesNotMatter();
    void zodiacTable();
};

void MoonTest::referenceMoment() {
    TMoonState moon;
    moon.SetMoonReference();
    // Both the reference instant and its phase are pinned, because every quarter the other tests
    // expect is counted on from them.
    QCOMPARE(moon.MoonReferenceTime, 35793.375);
    QCOMPARE(int(moon.MoonReferencePhase), 0);
}

void MoonTest::quartersOfMonth_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<Quarters>("quarters");
    // clang-format off
    QTest::newRow("Dec 1997") << 1997 << 12 << Quarters{{7, 1}, {14, 2}, {21, 3}, {29, 0}};
    QTest::newRow("Jan 1998") << 1998 <<  1 << Quarters{{5, 1}, {13, 2}, {20, 3}, {27, 0}};
    QTest::newRow("Mar 2024") << 2024 <<  3 << Quarters{{2, 3}, {10, 0}, {17, 1}, {25, 2}};
    // December 2024 has a new moon on both the 1st and the 30th, so the loop below must not stop
    // after four quarters.
    QTest::newRow("Dec 2024: five") << 2024 << 12
                              << Quarters{{1, 0}, {8, 1}, {15, 2}, {23, 3}, {30, 0}};
    // clang-format on
}

void MoonTest::quartersOfMonth() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(Quarters, quarters);
    TMoonState moon;
    moon.SetMoonReference();
    const int first = DaySerialFromCivil(year, month, 1);
    const int end = first + DaysInMonth(year, month);
    moon.InitMoonPhase(first);
    // Stepping starts at the first quarter on or after day 1 and no more than a quarter lunation
    // past it.
    QVERIFY(moon.MoonPhaseDate >= first && moon.MoonPhaseDate <= first + LunationDays / 4);
    Quarters found;
    while (moon.MoonPhaseDay < end) {
        // Day serials become days of the month by counting from 1, so a quarter at first + 6 is
        // recorded as day 7.
        found.append({int(moon.MoonPhaseDay) - first + 1, int(moon.MoonPhase)});
        moon.AdvanceMoonQuarter();
    }
    QCOMPARE(found, quarters);
}

void MoonTest::startDayOfMonthDoesNotMatter() {
    // The refresh starts from day 1 of the month, whatever day is picked.
    TCalendar a(EncodeDate(2024, 2, 29));
    TCalendar b(EncodeDate(2024, 2, 3));
    // Both calendars run the same steps in the same order, so only the picked day of the month
    // differs between them.
    for (TCalendar *c : {&a, &b}) {
        c->Moon.SetMoonReference();
        c->BuildDefaultHolidays();
        c->CalcMonthValues();
        c->InitMoonPhase();
    }
    QCOMPARE(a.Moon.MoonPhaseDate, b.Moon.MoonPhaseDate);
    QCOMPARE(a.Moon.MoonPhase, b.Moon.MoonPhase);
}

void MoonTest::zodiacTable() {
    const std::vector<std::string> names = DefaultZodiacNames();
    QCOMPARE(int(names.size()), 12);
    // Index 5 is the sign whose start day is 22 and whose default name is "Krebs".
    QCOMPARE(ZodiacStartDays[5], 22);
    QCOMPARE(QString::fromStdString(names[5]), QString("Krebs"));
    QCOMPARE(QString::fromStdString(names[6]), QString("Löwe"));
    QCOMPARE(QString::fromStdString(names[10]), QString("Schütze"));
}

QTEST_APPLESS_MAIN(MoonTest)
#include "MoonTest.moc"
