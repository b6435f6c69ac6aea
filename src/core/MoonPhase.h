#pragma once
// Mean-lunation moon model: one fixed reference new moon, stepped in quarters.
#include "DateSerial.h"

#include <cstdint>

constexpr double LunationDays = 29.53059;

// Phase index: 0 new moon, 1 first quarter, 2 full moon, 3 last quarter.
struct TMoonState {
    TDateTime MoonReferenceTime = 0;
    std::uint8_t MoonReferencePhase = 0;
    TDateTime MoonPhaseDate = 0; // exact moment of the pending quarter
    TDateTime MoonPhaseDay = 0;  // its whole day
    std::uint8_t MoonPhase = 0;

    // The reference new moon of 29 December 1997, 09:00.
    void SetMoonReference();
    // The first quarter at or after midnight starting monthFirst.
    void InitMoonPhase(TDateTime monthFirst);
    void AdvanceMoonQuarter();
};
