#pragma once
// A clock that stands still, in a zone of fixed offset (UTC unless told).
#include "Clock.h"

class TFixedClock : public TClock {
public:
    explicit TFixedClock(TDateTime now, int offsetSeconds = 0) : FNow(now), FZone(offsetSeconds) {}
    TDateTime Now() const override { return FNow; }
    const TTimeZone &Zone() const override { return FZone; }
    void Set(TDateTime now) { FNow = now; }

private:
    TDateTime FNow;
    TFixedOffsetZone FZone;
};
