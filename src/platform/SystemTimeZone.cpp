#include "SystemTimeZone.h"

#include "DateSerial.h"

#include <algorithm>
#include <cmath>
#include <ctime>

// Not QTimeZone: Qt 6.4 loops for ever on a POSIX-rule TZ for instants in year 1.
// glibc's localtime_r covers years 1..9999 with a 64-bit time_t (tzdata's rules
// before the first transition, e.g. local mean time, and its final rule after
// the last).
static_assert(sizeof(std::time_t) >= 8, "years 1..9999 need a 64-bit time_t");

namespace {
constexpr int UnixEpochDaySerial = 25569; // 1970-01-01
constexpr double SecondsPerDay = 86400;
} // namespace

TSystemTimeZone::TSystemTimeZone() {
    // localtime_r need not look at TZ again; tzset does.
    tzset();
}

int TSystemTimeZone::OffsetSeconds(double utDays) const {
    if (std::isnan(utDays))
        return 0;
    const double days = std::clamp(utDays, MinDaySerial - 3.0, MaxDaySerial + 4.0);
    // To the nearest second: an instant meant as 01:00 may come as 00:59:59.99999.
    const auto seconds =
        static_cast<std::time_t>(std::round((days - UnixEpochDaySerial) * SecondsPerDay));
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return 0;
    return static_cast<int>(local.tm_gmtoff);
}
