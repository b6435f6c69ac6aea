#include "MoonPhase.h"

#include <cmath>

void TMoonState::SetMoonReference() {
    MoonReferenceTime = EncodeDate(1997, 12, 29) + 9.0 / 24 + 0.0 / 1440;
    MoonReferencePhase = 0;
}

void TMoonState::InitMoonPhase(TDateTime monthFirst) {
    const double m = monthFirst;
    const double l = LunationDays;
    double c = MoonReferenceTime;
    int p = MoonReferencePhase;
    // Whole lunations towards the month, then quarters back to its first quarter.
    if (m >= c) {
        while (c < m)
            c = c + l;
    } else {
        while (m + l < c)
            c = c - l;
    }
    while (m + l / 4 < c) {
        c = c - l / 4;
        p = (p + 3) % 4;
    }
    MoonPhaseDate = c;
    MoonPhaseDay = std::trunc(c);
    MoonPhase = static_cast<std::uint8_t>(p);
}

void TMoonState::AdvanceMoonQuarter() {
    MoonPhaseDate = MoonPhaseDate + LunationDays / 4;
    MoonPhase = static_cast<std::uint8_t>((MoonPhase + 1) % 4);
    MoonPhaseDay = std::trunc(MoonPhaseDate);
}
