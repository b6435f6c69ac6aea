#pragma once
// The clock: the present local date and time and the zone they are in. The
// platform supplies the system's; tests set one of their own.
#include "DateSerial.h"
#include "TimeZone.h"

class TClock {
public:
    virtual ~TClock() = default;
    // The current local date and time as a date serial.
    virtual TDateTime Now() const = 0;
    // The zone of that local time; it decides the civil day of a moon phase.
    virtual const TTimeZone &Zone() const = 0;
};
