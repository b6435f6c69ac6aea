// Moon phase days of one month and of one year in the system's zone (Europe/Berlin
// unless TZ says otherwise). Prints the median of many runs in microseconds.
#include "DateSerial.h"
#include "LunarPhases.h"
#include "MedianTime.h"
#include "SystemTimeZone.h"

#include <cstdio>
#include <cstdlib>

int main() {
    setenv("TZ", "Europe/Berlin", 0);
    const TSystemTimeZone zone;
    std::size_t found = 0; // keeps the work from being optimised away

    const int month = DaySerialFromCivil(2025, 3, 1);
    const double monthMs = MedianMs(5000, [&](int run) {
        const int first = month + run % 2; // alternate so nothing is reused
        found += MoonPhaseDays(first, first + 30, zone).size();
    });

    const int year = DaySerialFromCivil(2025, 1, 1);
    const double yearMs = MedianMs(1000, [&](int run) {
        const int first = year + run % 2;
        found += MoonPhaseDays(first, first + 364, zone).size();
    });

    std::printf("phase days of one month:    %8.1f us (median of 5000)\n", monthMs * 1000);
    std::printf("phase days of one year:     %8.1f us (median of 1000)\n", yearMs * 1000);
    return found > 0 ? 0 : 1;
}
