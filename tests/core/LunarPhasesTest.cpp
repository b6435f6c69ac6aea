// True moon phases: published instants, ΔT, the local day a zone gives a phase,
// and soundness over every month of years 1..9999.
#include "LunarPhases.h"
#include "DateSerial.h"
#include "TimeZone.h"

#include <QTest>

#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr double MinutesPerDay = 1440;

// A zone that swings between -14 h and +14 h from one UT day to the next, so that
// phases near month edges move across them in both directions.
class TSwingingZone : public TTimeZone {
public:
    int OffsetSeconds(double utDays) const override {
        const int day = static_cast<int>(std::floor(utDays));
        return (((day % 3) + 3) % 3 - 1) * 14 * 3600;
    }
};

class TBrokenZone : public TTimeZone {
public:
    int OffsetSeconds(double utDays) const override {
        return static_cast<int>(std::floor(utDays)) % 2 ? INT_MAX : INT_MIN;
    }
};

} // namespace

class LunarPhasesTest : public QObject {
    Q_OBJECT
private slots:
    void meeusExamples_data();
    void meeusExamples();
    void publishedInstants_data();
    void publishedInstants();
    void deltaT_data();
    void deltaT();
    void deltaTPiecesMeet();
    void zoneDecidesTheDay_data();
    void zoneDecidesTheDay();
    void everyMonthOfYears1To9999();
    void rangesAtAndBeyondTheEnds();
};

void LunarPhasesTest::meeusExamples_data() {
    QTest::addColumn<int>("lunation");
    QTest::addColumn<int>("phase");
    QTest::addColumn<double>("jde");
    // Meeus, Astronomical Algorithms, 2nd ed., examples 49.a and 49.b (TD).
    // clang-format off
    QTest::newRow("new moon 1977-02-18 03:37:40 TD")  << -283 << 0 << 2443192.65118;
    QTest::newRow("last quarter 2044-01-21 23:48 TD") <<  544 << 3 << 2467636.49186;
    // clang-format on
}

void LunarPhasesTest::meeusExamples() {
    QFETCH(int, lunation);
    QFETCH(int, phase);
    QFETCH(double, jde);
    const double got = MoonPhaseJde(lunation, static_cast<std::uint8_t>(phase));
    QVERIFY2(std::abs(got - jde) < 0.00001, qPrintable(QString::number(got, 'f', 5)));
}

void LunarPhasesTest::publishedInstants_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("phase");
    // UT to the minute, from the U.S. Naval Observatory's "Phases of the Moon"
    // tables. Eclipses are listed at the syzygy, not at greatest eclipse (which
    // differs by a few minutes).
    // clang-format off
    QTest::newRow("new moon of lunation 0")             << 2000 << 1 <<  6 << 18 << 14 << 0;
    QTest::newRow("total solar eclipse 2017")           << 2017 << 8 << 21 << 18 << 30 << 0;
    QTest::newRow("total lunar eclipse 2018")           << 2018 << 7 << 27 << 20 << 20 << 2;
    QTest::newRow("total lunar eclipse 2019")           << 2019 << 1 << 21 <<  5 << 16 << 2;
    QTest::newRow("total lunar eclipse 2022")           << 2022 << 11 << 8 << 11 <<  2 << 2;
    QTest::newRow("2024-04 last quarter")               << 2024 << 4 <<  2 <<  3 << 15 << 3;
    QTest::newRow("2024-04 new moon, solar eclipse")    << 2024 << 4 <<  8 << 18 << 21 << 0;
    QTest::newRow("2024-04 first quarter")              << 2024 << 4 << 15 << 19 << 13 << 1;
    QTest::newRow("2024-04 full moon")                  << 2024 << 4 << 23 << 23 << 49 << 2;
    QTest::newRow("total lunar eclipse 2025")           << 2025 << 3 << 14 <<  6 << 55 << 2;
    // clang-format on
}

void LunarPhasesTest::publishedInstants() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, phase);
    const double expected = DaySerialFromCivil(year, month, day) + (hour * 60 + minute) / 1440.0;
    const auto found = MoonPhasesBetween(expected - 1, expected + 1);
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(int(found[0].Phase), phase);
    // The table is rounded to the minute.
    const double errorMinutes = (found[0].UtDays - expected) * MinutesPerDay;
    QVERIFY2(std::abs(errorMinutes) <= 1.0, qPrintable(QString::number(errorMinutes)));
}

void LunarPhasesTest::deltaT_data() {
    QTest::addColumn<double>("year");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<double>("tolerance");
    // Observed and historical ΔT, Espenak and Meeus, Five Millennium Canon of
    // Solar Eclipses, tables 1 and 2.
    // clang-format off
    QTest::newRow("0")    <<    0.0 << 10580.0 << 10.0;
    QTest::newRow("1000") << 1000.0 <<  1570.0 << 10.0;
    QTest::newRow("1600") << 1600.0 <<   120.0 <<  1.0;
    QTest::newRow("1800") << 1800.0 <<    13.7 <<  0.5;
    QTest::newRow("1900") << 1900.0 <<    -2.7 <<  0.5;
    QTest::newRow("1950") << 1950.0 <<    29.1 <<  0.5;
    QTest::newRow("2000") << 2000.0 <<    63.8 <<  0.5;
    // clang-format on
}

void LunarPhasesTest::deltaT() {
    QFETCH(double, year);
    QFETCH(double, seconds);
    QFETCH(double, tolerance);
    const double got = DeltaTSeconds(year);
    QVERIFY2(std::abs(got - seconds) <= tolerance, qPrintable(QString::number(got)));
}

void LunarPhasesTest::deltaTPiecesMeet() {
    // The published pieces join within a fraction of a second; a wrong
    // coefficient shows as a jump where two of them meet.
    for (double year :
         {-500, 500, 1600, 1700, 1800, 1860, 1900, 1920, 1941, 1961, 1986, 2005, 2050, 2150}) {
        const double jump = DeltaTSeconds(year) - DeltaTSeconds(year - 1e-9);
        QVERIFY2(std::abs(jump) < 0.5, qPrintable(QString("%1: %2 s").arg(year).arg(jump)));
    }
}

void LunarPhasesTest::zoneDecidesTheDay_data() {
    QTest::addColumn<int>("offsetMinutes");
    QTest::addColumn<int>("localDay");
    QTest::addColumn<int>("phase");
    // Full moon 2025-12-04 23:14 UT, new moon 2025-02-28 00:45 UT, full moon
    // 2025-04-13 00:22 UT.
    const int dec4 = DaySerialFromCivil(2025, 12, 4);
    const int feb28 = DaySerialFromCivil(2025, 2, 28);
    const int apr13 = DaySerialFromCivil(2025, 4, 13);
    // clang-format off
    QTest::newRow("23:14 UT is the next day at +01:00")   <<   60 << dec4 + 1  << 2;
    QTest::newRow("23:14 UT stays at UTC")                <<    0 << dec4      << 2;
    QTest::newRow("23:14 UT stays at -05:00")             << -300 << dec4      << 2;
    QTest::newRow("00:45 UT is the day before at -01:00") <<  -60 << feb28 - 1 << 0;
    QTest::newRow("00:45 UT stays at +14:00")             <<  840 << feb28     << 0;
    QTest::newRow("00:22 UT is the day before at -14:00") << -840 << apr13 - 1 << 2;
    // clang-format on
}

void LunarPhasesTest::zoneDecidesTheDay() {
    QFETCH(int, offsetMinutes);
    QFETCH(int, localDay);
    QFETCH(int, phase);
    const TFixedOffsetZone zone(offsetMinutes * 60);
    // On its day alone, and on neither neighbour: the edges of the range must
    // neither lose nor repeat it.
    const auto on = MoonPhaseDays(localDay, localDay, zone);
    QCOMPARE(on.size(), std::size_t(1));
    QCOMPARE(on[0].DaySerial, localDay);
    QCOMPARE(int(on[0].Phase), phase);
    QVERIFY(MoonPhaseDays(localDay - 3, localDay - 1, zone).empty());
    QVERIFY(MoonPhaseDays(localDay + 1, localDay + 3, zone).empty());
}

void LunarPhasesTest::everyMonthOfYears1To9999() {
    const TSwingingZone zone;
    double previousInstant = std::numeric_limits<double>::quiet_NaN();
    int previousInstantPhase = -1;
    int previousDay = INT_MIN;
    int previousDayPhase = -1;
    std::size_t instants = 0;
    std::size_t days = 0;
    for (int year = MinYear; year <= MaxYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int first = DaySerialFromCivil(year, month, 1);
            const int last = first + DaysInMonth(year, month) - 1;
            for (const TMoonPhaseInstant &p : MoonPhasesBetween(first, last + 1)) {
                QVERIFY(std::isfinite(p.UtDays) && p.UtDays >= first && p.UtDays < last + 1);
                if (previousInstantPhase >= 0) {
                    const double gap = p.UtDays - previousInstant;
                    if (gap < 6 || gap > 9 || p.Phase != (previousInstantPhase + 1) % 4)
                        QFAIL(qPrintable(QString("%1-%2: gap %3 days, phase %4 after %5")
                                             .arg(year)
                                             .arg(month)
                                             .arg(gap)
                                             .arg(p.Phase)
                                             .arg(previousInstantPhase)));
                }
                previousInstant = p.UtDays;
                previousInstantPhase = p.Phase;
                ++instants;
            }
            for (const TMoonPhaseDay &d : MoonPhaseDays(first, last, zone)) {
                QVERIFY(d.DaySerial >= first && d.DaySerial <= last);
                if (previousDayPhase >= 0 &&
                    (d.DaySerial <= previousDay || d.Phase != (previousDayPhase + 1) % 4))
                    QFAIL(qPrintable(QString("%1-%2: day %3 phase %4 after day %5 phase %6")
                                         .arg(year)
                                         .arg(month)
                                         .arg(d.DaySerial)
                                         .arg(d.Phase)
                                         .arg(previousDay)
                                         .arg(previousDayPhase)));
                previousDay = d.DaySerial;
                previousDayPhase = d.Phase;
                ++days;
            }
        }
    }
    // Local days may move a phase across either end of the whole span, no more.
    QVERIFY(days + 2 >= instants && days <= instants + 2);
    QVERIFY(instants > 9999 * 12 * 4);
}

void LunarPhasesTest::rangesAtAndBeyondTheEnds() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVERIFY(MoonPhasesBetween(nan, 40000).empty());
    QVERIFY(MoonPhasesBetween(40000, nan).empty());
    QVERIFY(MoonPhasesBetween(40000, 40000).empty());
    QVERIFY(MoonPhasesBetween(40010, 40000).empty());

    // Open-ended ranges are cut to years 1..9999, not walked for ever.
    const auto early =
        MoonPhasesBetween(-std::numeric_limits<double>::infinity(), MinDaySerial + 30);
    QVERIFY(early.size() >= 4 && early.size() <= 6);
    QVERIFY(early.front().UtDays >= MinDaySerial - 3);
    const auto late = MoonPhasesBetween(MaxDaySerial - 30, 1e300);
    QVERIFY(late.size() >= 4 && late.size() <= 6);
    QVERIFY(late.back().UtDays < MaxDaySerial + 4);

    const TFixedOffsetZone utc(0);
    const auto first = MoonPhaseDays(INT_MIN, MinDaySerial + 30, utc);
    QVERIFY(!first.empty() && first.front().DaySerial >= MinDaySerial);
    const auto last = MoonPhaseDays(MaxDaySerial - 30, INT_MAX, utc);
    QVERIFY(!last.empty() && last.back().DaySerial <= MaxDaySerial);
    QVERIFY(MoonPhaseDays(MaxDaySerial + 1, INT_MAX, utc).empty());
    QVERIFY(MoonPhaseDays(40010, 40000, utc).empty());

    // A zone with absurd offsets still gives days inside the range, each phase once.
    const TBrokenZone broken;
    const auto days = MoonPhaseDays(40000, 40100, broken);
    QVERIFY(days.size() >= 12);
    for (std::size_t i = 0; i < days.size(); ++i) {
        QVERIFY(days[i].DaySerial >= 40000 && days[i].DaySerial <= 40100);
        if (i > 0)
            QCOMPARE(int(days[i].Phase), (days[i - 1].Phase + 1) % 4);
    }
}

QTEST_APPLESS_MAIN(LunarPhasesTest)
#include "LunarPhasesTest.moc"
