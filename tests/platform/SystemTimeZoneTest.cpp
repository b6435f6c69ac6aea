// The system's time zone with TZ set: offsets in winter and summer, across a
// change of clocks, far in the past and future, and the local days of moon phases.
#include "SystemTimeZone.h"
#include "DateSerial.h"
#include "LunarPhases.h"

#include <QTest>

#include <cmath>
#include <ctime>
#include <limits>

namespace {

const char *const Zones[] = {"Europe/Berlin",
                             ":Europe/Berlin",
                             "America/New_York",
                             "Asia/Tokyo",
                             "UTC",
                             "CET-1CEST,M3.5.0,M10.5.0/3",
                             "Pacific/Kiritimati"};

double UtDays(int year, int month, int day, int hour, int minute) {
    return DaySerialFromCivil(year, month, day) + (hour * 60 + minute) / 1440.0;
}

} // namespace

class SystemTimeZoneTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offsets_data();
    void offsets();
    void farPastAndFuture();
    void phaseDays_data();
    void phaseDays();

private:
    QByteArray StartTz;
};

void SystemTimeZoneTest::initTestCase() {
    StartTz = qgetenv("TZ");
}

// The C library starts each test on a zone no row expects; a zone that did not
// read TZ itself would keep answering for it.
void SystemTimeZoneTest::init() {
    qputenv("TZ", "Asia/Kolkata");
    tzset();
}

void SystemTimeZoneTest::cleanup() {
    qputenv("TZ", StartTz);
    tzset();
}

void SystemTimeZoneTest::offsets_data() {
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<double>("utDays");
    QTest::addColumn<int>("offset");
    // clang-format off
    QTest::newRow("Berlin winter")       << QByteArray("Europe/Berlin")    << UtDays(2024, 1, 15, 12, 0)  <<   3600;
    QTest::newRow("Berlin summer")       << QByteArray("Europe/Berlin")    << UtDays(2024, 7, 15, 12, 0)  <<   7200;
    QTest::newRow("Berlin 00:59 UT before the change") << QByteArray("Europe/Berlin") << UtDays(2024, 3, 31, 0, 59) << 3600;
    QTest::newRow("Berlin 01:00 UT after the change")  << QByteArray("Europe/Berlin") << UtDays(2024, 3, 31, 1, 0)  << 7200;
    QTest::newRow("Berlin, colon form")  << QByteArray(":Europe/Berlin")   << UtDays(2024, 7, 15, 12, 0)  <<   7200;
    QTest::newRow("Berlin summer 9999")  << QByteArray("Europe/Berlin")    << UtDays(9999, 7, 15, 12, 0)  <<   7200;
    QTest::newRow("New York winter")     << QByteArray("America/New_York") << UtDays(2024, 1, 15, 12, 0)  << -18000;
    QTest::newRow("New York summer")     << QByteArray("America/New_York") << UtDays(2024, 7, 15, 12, 0)  << -14400;
    QTest::newRow("Tokyo")               << QByteArray("Asia/Tokyo")       << UtDays(2024, 7, 15, 12, 0)  <<  32400;
    QTest::newRow("UTC")                 << QByteArray("UTC")              << UtDays(2024, 7, 15, 12, 0)  <<      0;
    QTest::newRow("POSIX rule, winter")  << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << UtDays(2024, 1, 15, 12, 0) << 3600;
    QTest::newRow("POSIX rule, summer")  << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << UtDays(2024, 7, 15, 12, 0) << 7200;
    // clang-format on
}

void SystemTimeZoneTest::offsets() {
    QFETCH(QByteArray, tz);
    QFETCH(double, utDays);
    QFETCH(int, offset);
    qputenv("TZ", tz);
    const TSystemTimeZone zone;
    QCOMPARE(zone.OffsetSeconds(utDays), offset);
}

void SystemTimeZoneTest::farPastAndFuture() {
    const double instants[] = {MinDaySerial - 3.0,
                               UtDays(1, 7, 1, 12, 0),
                               UtDays(1600, 1, 1, 0, 0),
                               UtDays(9999, 12, 31, 23, 59),
                               MaxDaySerial + 4.0,
                               -1e300,
                               1e300,
                               std::numeric_limits<double>::quiet_NaN()};
    for (const char *tz : Zones) {
        qputenv("TZ", tz);
        const TSystemTimeZone zone;
        for (double instant : instants) {
            const int offset = zone.OffsetSeconds(instant);
            // No zone, local mean time included, is 16 hours from UT.
            QVERIFY2(std::abs(offset) <= 16 * 3600,
                     qPrintable(QString("%1 at %2: %3 s").arg(tz).arg(instant).arg(offset)));
        }
    }
}

void SystemTimeZoneTest::phaseDays_data() {
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<int>("utDay");
    QTest::addColumn<int>("localDay");
    QTest::addColumn<int>("phase");
    // New moon 2024-07-05 22:57 UT, full moons 2025-12-04 23:14 UT and
    // 2025-04-13 00:22 UT.
    const int jul5 = DaySerialFromCivil(2024, 7, 5);
    const int dec4 = DaySerialFromCivil(2025, 12, 4);
    const int apr13 = DaySerialFromCivil(2025, 4, 13);
    // clang-format off
    QTest::newRow("Berlin summer time moves it on") << QByteArray("Europe/Berlin")    << jul5  << jul5 + 1  << 0;
    QTest::newRow("Berlin winter time moves it on") << QByteArray("Europe/Berlin")    << dec4  << dec4 + 1  << 2;
    QTest::newRow("New York keeps the UT day")      << QByteArray("America/New_York") << jul5  << jul5      << 0;
    QTest::newRow("New York moves it back")         << QByteArray("America/New_York") << apr13 << apr13 - 1 << 2;
    QTest::newRow("Tokyo moves it on")              << QByteArray("Asia/Tokyo")       << jul5  << jul5 + 1  << 0;
    QTest::newRow("UTC keeps the UT day")           << QByteArray("UTC")              << dec4  << dec4      << 2;
    // clang-format on
}

void SystemTimeZoneTest::phaseDays() {
    QFETCH(QByteArray, tz);
    QFETCH(int, utDay);
    QFETCH(int, localDay);
    QFETCH(int, phase);
    qputenv("TZ", tz);
    const TSystemTimeZone zone;
    const auto days = MoonPhaseDays(utDay - 2, utDay + 2, zone);
    QCOMPARE(days.size(), std::size_t(1));
    QCOMPARE(days[0].DaySerial, localDay);
    QCOMPARE(int(days[0].Phase), phase);
}

QTEST_APPLESS_MAIN(SystemTimeZoneTest)
#include "SystemTimeZoneTest.moc"
