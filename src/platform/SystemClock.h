#pragma once
#include "Clock.h"
#include "SystemTimeZone.h"

// The computer's local date and time, in its time zone.
class TSystemClock : public TClock {
public:
    TDateTime Now() const override;
    const TTimeZone &Zone() const override { return FZone; }

private:
    TSystemTimeZone FZone;
};
