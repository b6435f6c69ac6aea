#include "LunarPhases.h"

#include "DateSerial.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double SecondsPerDay = 86400;
constexpr int Year2000DaySerial = 36526; // 2000-01-01
constexpr double GregorianYearDays = 365.2425;

// Instants are computed for years 1..9999 and a few days either side, enough for
// any local day of that span.
constexpr double FirstSupportedUtDay = MinDaySerial - 3;
constexpr double EndSupportedUtDay = MaxDaySerial + 4;

// c[0] + c[1] x + c[2] x^2 + ...
double Poly(double x, std::initializer_list<double> c) {
    double sum = 0;
    for (auto it = std::rbegin(c); it != std::rend(c); ++it)
        sum = sum * x + *it;
    return sum;
}

// Degrees reduced to one turn first, so that large multiples of k keep their
// precision, then radians.
double Radians(double degrees) {
    return std::fmod(degrees, 360.0) * Pi / 180;
}

// The argument of a periodic term: E^EPower x sin(SunAnomaly M + MoonAnomaly M'
// + Latitude F + Node Omega), each angle taken that many times.
struct TTermArgument {
    int EPower = 0;
    int SunAnomaly = 0;
    int MoonAnomaly = 0;
    int Latitude = 0;
    int Node = 0;
};

// New and full moon share the arguments of their terms; the coefficients (days)
// differ.
struct TSyzygyTerm {
    double NewMoon = 0;
    double FullMoon = 0;
    TTermArgument Argument;
};

struct TQuarterTerm {
    double Coefficient = 0;
    TTermArgument Argument;
};

// clang-format off
const TSyzygyTerm SyzygyTerms[] = {
    // new moon, full moon, {E^n, M, M', F, Omega}
    {-0.40720, -0.40614, {0,  0, 1,  0, 0}},
    { 0.17241,  0.17302, {1,  1, 0,  0, 0}},
    { 0.01608,  0.01614, {0,  0, 2,  0, 0}},
    { 0.01039,  0.01043, {0,  0, 0,  2, 0}},
    { 0.00739,  0.00734, {1, -1, 1,  0, 0}},
    {-0.00514, -0.00515, {1,  1, 1,  0, 0}},
    { 0.00208,  0.00209, {2,  2, 0,  0, 0}},
    {-0.00111, -0.00111, {0,  0, 1, -2, 0}},
    {-0.00057, -0.00057, {0,  0, 1,  2, 0}},
    { 0.00056,  0.00056, {1,  1, 2,  0, 0}},
    {-0.00042, -0.00042, {0,  0, 3,  0, 0}},
    { 0.00042,  0.00042, {1,  1, 0,  2, 0}},
    { 0.00038,  0.00038, {1,  1, 0, -2, 0}},
    {-0.00024, -0.00024, {1, -1, 2,  0, 0}},
    {-0.00017, -0.00017, {0,  0, 0,  0, 1}},
    {-0.00007, -0.00007, {0,  2, 1,  0, 0}},
    { 0.00004,  0.00004, {0,  0, 2, -2, 0}},
    { 0.00004,  0.00004, {0,  3, 0,  0, 0}},
    { 0.00003,  0.00003, {0,  1, 1, -2, 0}},
    { 0.00003,  0.00003, {0,  0, 2,  2, 0}},
    {-0.00003, -0.00003, {0,  1, 1,  2, 0}},
    { 0.00003,  0.00003, {0, -1, 1,  2, 0}},
    {-0.00002, -0.00002, {0, -1, 1, -2, 0}},
    {-0.00002, -0.00002, {0,  1, 3,  0, 0}},
    { 0.00002,  0.00002, {0,  0, 4,  0, 0}},
};

const TQuarterTerm QuarterTerms[] = {
    // quarters, {E^n, M, M', F, Omega}
    {-0.62801, {0,  0, 1,  0, 0}},
    { 0.17172, {1,  1, 0,  0, 0}},
    {-0.01183, {1,  1, 1,  0, 0}},
    { 0.00862, {0,  0, 2,  0, 0}},
    { 0.00804, {0,  0, 0,  2, 0}},
    { 0.00454, {1, -1, 1,  0, 0}},
    { 0.00204, {2,  2, 0,  0, 0}},
    {-0.00180, {0,  0, 1, -2, 0}},
    {-0.00070, {0,  0, 1,  2, 0}},
    {-0.00040, {0,  0, 3,  0, 0}},
    {-0.00034, {1, -1, 2,  0, 0}},
    { 0.00032, {1,  1, 0,  2, 0}},
    { 0.00032, {1,  1, 0, -2, 0}},
    {-0.00028, {2,  2, 1,  0, 0}},
    { 0.00027, {1,  1, 2,  0, 0}},
    {-0.00017, {0,  0, 0,  0, 1}},
    {-0.00005, {0, -1, 1, -2, 0}},
    { 0.00004, {0,  0, 2,  2, 0}},
    {-0.00004, {0,  1, 1,  2, 0}},
    { 0.00004, {0, -2, 1,  0, 0}},
    { 0.00003, {0,  1, 1, -2, 0}},
    { 0.00003, {0,  3, 0,  0, 0}},
    { 0.00002, {0,  0, 2, -2, 0}},
    { 0.00002, {0, -1, 1,  2, 0}},
    {-0.00002, {0,  1, 3,  0, 0}},
};
// clang-format on

// The angles of the terms for one phase, in radians, and the eccentricity factor.
struct TTermAngles {
    double E = 1;
    double M = 0;
    double Mp = 0;
    double F = 0;
    double Om = 0;
};

double TermValue(const TTermArgument &a, const TTermAngles &x) {
    const double ePower = a.EPower == 0 ? 1 : a.EPower == 1 ? x.E : x.E * x.E;
    return ePower *
           std::sin(a.SunAnomaly * x.M + a.MoonAnomaly * x.Mp + a.Latitude * x.F + a.Node * x.Om);
}

// The planetary arguments A1..A14 in degrees (Start + PerLunation k + PerCentury2
// T^2) and the coefficient (days) of their sine.
struct TPlanetaryTerm {
    double Start = 0;
    double PerLunation = 0;
    double PerCentury2 = 0;
    double Coefficient = 0;
};
const TPlanetaryTerm PlanetaryTerms[] = {
    {299.77, 0.107408, -0.009173, 0.000325}, {251.88, 0.016321, 0, 0.000165},
    {251.83, 26.651886, 0, 0.000164},        {349.42, 36.412478, 0, 0.000126},
    {84.66, 18.206239, 0, 0.000110},         {141.74, 53.303771, 0, 0.000062},
    {207.14, 2.453732, 0, 0.000060},         {154.84, 7.306860, 0, 0.000056},
    {34.52, 27.261239, 0, 0.000047},         {207.19, 0.121824, 0, 0.000042},
    {291.34, 1.844379, 0, 0.000040},         {161.72, 24.198154, 0, 0.000037},
    {239.56, 25.513099, 0, 0.000035},        {331.55, 3.592518, 0, 0.000023},
};
// clang-format on

// Quarters count on from the new moon of lunation 0: quarter q is phase q mod 4
// of lunation floor(q / 4).
int LunationOfQuarter(int quarter) {
    return (quarter >= 0 ? quarter : quarter - (MoonPhaseCount - 1)) / MoonPhaseCount;
}

std::uint8_t PhaseOfQuarter(int quarter) {
    return static_cast<std::uint8_t>(quarter - LunationOfQuarter(quarter) * MoonPhaseCount);
}

double UtDaysOfQuarter(int quarter) {
    const double ttDays =
        MoonPhaseJde(LunationOfQuarter(quarter), PhaseOfQuarter(quarter)) - JulianDayOfUtDayZero;
    const double year = 2000 + (ttDays - Year2000DaySerial) / GregorianYearDays;
    return ttDays - DeltaTSeconds(year) / SecondsPerDay;
}

} // namespace

// Espenak and Meeus, "Five Millennium Canon of Solar Eclipses: -1999 to +3000"
// (NASA/TP-2006-214141), the polynomial expressions for Delta T; outside
// -500..2150 their long-term parabola of Morrison and Stephenson (2004).
double DeltaTSeconds(double y) {
    if (y < -500 || y >= 2150) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u;
    }
    if (y < 500)
        return Poly(y / 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192,
                              0.0090316521});
    if (y < 1600)
        return Poly((y - 1000) / 100,
                    {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073});
    if (y < 1700)
        return Poly(y - 1600, {120, -0.9808, -0.01532, 1 / 7129.0});
    if (y < 1800)
        return Poly(y - 1700, {8.83, 0.1603, -0.0059285, 0.00013336, -1 / 1174000.0});
    if (y < 1860)
        return Poly(y - 1800, {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272,
                               -0.0000001699, 0.000000000875});
    if (y < 1900)
        return Poly(y - 1860, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174.0});
    if (y < 1920)
        return Poly(y - 1900, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197});
    if (y < 1941)
        return Poly(y - 1920, {21.20, 0.84493, -0.076100, 0.0020936});
    if (y < 1961)
        return Poly(y - 1950, {29.07, 0.407, -1 / 233.0, 1 / 2547.0});
    if (y < 1986)
        return Poly(y - 1975, {45.45, 1.067, -1 / 260.0, -1 / 718.0});
    if (y < 2005)
        return Poly(y - 2000, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599});
    if (y < 2050)
        return Poly(y - 2000, {62.92, 0.32217, 0.005589});
    // 2050..2150: the parabola, bent to meet the 2005..2050 expression.
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

// Jean Meeus, "Astronomical Algorithms", 2nd ed. (1998), chapter 49 "Phases of the
// Moon": the mean phase (49.1), the periodic terms of new moon, full moon and the
// quarters with the W correction of the quarters, and the additional corrections
// A1..A14. Off by seconds, not minutes, in modern times.
double MoonPhaseJde(int lunation, std::uint8_t phase) {
    const double k = lunation + phase / 4.0;
    const double t = k / 1236.85; // Julian centuries since J2000.0
    const double meanJde = 2451550.09766 + 29.530588861 * k +
                           t * t * Poly(t, {0.00015437, -0.000000150, 0.00000000073});

    TTermAngles x;
    // Eccentricity factor of the Earth's orbit, for terms that involve M.
    x.E = Poly(t, {1, -0.002516, -0.0000074});
    // Sun's mean anomaly, Moon's mean anomaly, Moon's argument of latitude and the
    // longitude of its ascending node, all in degrees.
    x.M = Radians(2.5534 + 29.10535670 * k + t * t * Poly(t, {-0.0000014, -0.00000011}));
    x.Mp = Radians(201.5643 + 385.81693528 * k +
                   t * t * Poly(t, {0.0107582, 0.00001238, -0.000000058}));
    x.F = Radians(160.7108 + 390.67050284 * k +
                  t * t * Poly(t, {-0.0016118, -0.00000227, 0.000000011}));
    x.Om = Radians(124.7746 - 1.56375588 * k + t * t * Poly(t, {0.0020672, 0.00000215}));

    double correction = 0;
    if (phase == 0 || phase == 2) {
        for (const TSyzygyTerm &term : SyzygyTerms)
            correction += (phase == 0 ? term.NewMoon : term.FullMoon) * TermValue(term.Argument, x);
    } else {
        for (const TQuarterTerm &term : QuarterTerms)
            correction += term.Coefficient * TermValue(term.Argument, x);
        // W moves the first quarter later and the last quarter earlier.
        const double w = 0.00306 - 0.00038 * x.E * std::cos(x.M) + 0.00026 * std::cos(x.Mp) -
                         0.00002 * std::cos(x.Mp - x.M) + 0.00002 * std::cos(x.Mp + x.M) +
                         0.00002 * std::cos(2 * x.F);
        correction += phase == 1 ? w : -w;
    }

    double planetary = 0;
    for (const TPlanetaryTerm &a : PlanetaryTerms)
        planetary +=
            a.Coefficient * std::sin(Radians(a.Start + a.PerLunation * k + a.PerCentury2 * t * t));

    return meanJde + correction + planetary;
}

std::vector<TMoonPhaseInstant> MoonPhasesBetween(double fromUtDays, double toUtDays) {
    const double from = std::max(fromUtDays, FirstSupportedUtDay);
    const double to = std::min(toUtDays, EndSupportedUtDay);
    std::vector<TMoonPhaseInstant> phases;
    if (!(from < to)) // also an empty or NaN range
        return phases;

    // Start from the mean phase just before `from`, then step back while the true
    // one is not yet before it: ΔT and the periodic terms move it by days.
    const double quarterDays = 29.530588861 / MoonPhaseCount;
    int quarter =
        static_cast<int>(std::floor((from + JulianDayOfUtDayZero - 2451550.09766) / quarterDays)) -
        1; // about [-98900, 395800] over years 1..9999
    while (UtDaysOfQuarter(quarter) >= from)
        --quarter;

    phases.reserve(static_cast<std::size_t>((to - from) / 5) + 1);
    for (++quarter;; ++quarter) {
        const double instant = UtDaysOfQuarter(quarter);
        if (instant >= to)
            break;
        if (instant >= from)
            phases.push_back({instant, PhaseOfQuarter(quarter)});
    }
    return phases;
}

std::vector<TMoonPhaseDay> MoonPhaseDays(int firstDaySerial, int lastDaySerial,
                                         const TTimeZone &zone) {
    const int first = std::max(firstDaySerial, MinDaySerial);
    const int last = std::min(lastDaySerial, MaxDaySerial);
    std::vector<TMoonPhaseDay> days;
    if (first > last)
        return days;

    // With offsets bounded to a day, a phase of a local day in range happens within
    // a day of that range in UT.
    constexpr int MaxOffsetSeconds = 86400;
    for (const TMoonPhaseInstant &p : MoonPhasesBetween(first - 1.0, last + 2.0)) {
        const int offset =
            std::clamp(zone.OffsetSeconds(p.UtDays), -MaxOffsetSeconds, MaxOffsetSeconds);
        const auto day = static_cast<int>(std::floor(p.UtDays + offset / SecondsPerDay));
        if (day >= first && day <= last)
            days.push_back({day, p.Phase});
    }
    return days;
}
