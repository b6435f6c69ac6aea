#pragma once
// True instants of the moon's principal phases, and the local civil days they
// fall on.
//
// Time base: "UT days", a linear count of days since 1899-12-30 00:00 UT
// (negative before it, the fraction always the time after midnight). floor() of
// it is the day serial of the UT date; JD = UT days + JulianDayOfUtDayZero.
#include "TimeZone.h"

#include <cstdint>
#include <vector>

constexpr double JulianDayOfUtDayZero = 2415018.5; // JD of 1899-12-30 00:00

// Phase codes: 0 new moon, 1 first quarter, 2 full moon, 3 last quarter.
constexpr int MoonPhaseCount = 4;

// ΔT = TT - UT in seconds for a decimal year (2024.5 is mid-2024); finite for
// every year 1..9999.
double DeltaTSeconds(double decimalYear);

// The Julian Ephemeris Day (TT) of the given phase of lunation `lunation`;
// lunation 0 begins with the new moon of 2000-01-06.
double MoonPhaseJde(int lunation, std::uint8_t phase);

struct TMoonPhaseInstant {
    double UtDays = 0;
    std::uint8_t Phase = 0;
};

// Every principal phase whose UT instant lies in [fromUtDays, toUtDays), in time
// order. Instants are computed for years 1..9999 (with a few days' margin); the
// range is clipped to that span.
std::vector<TMoonPhaseInstant> MoonPhasesBetween(double fromUtDays, double toUtDays);

struct TMoonPhaseDay {
    int DaySerial = 0;
    std::uint8_t Phase = 0;
};

// The phases whose local civil day in `zone` lies in [firstDaySerial,
// lastDaySerial], in order, each at most once. Days outside years 1..9999 have
// no phases.
std::vector<TMoonPhaseDay> MoonPhaseDays(int firstDaySerial, int lastDaySerial,
                                         const TTimeZone &zone);
