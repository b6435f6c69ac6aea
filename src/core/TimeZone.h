#pragma once
// The one time zone of the program: it decides on which civil day a moon phase's
// instant falls. The system's zone lives in platform/; tests and tools fix one.

class TTimeZone {
public:
    virtual ~TTimeZone() = default;
    // Offset of local civil time from UT at that instant (days since 1899-12-30
    // 00:00 UT), in seconds; east of Greenwich is positive.
    virtual int OffsetSeconds(double utDays) const = 0;
};

// The same offset all year round, e.g. UTC or +01:00.
class TFixedOffsetZone : public TTimeZone {
public:
    explicit TFixedOffsetZone(int offsetSeconds) : FOffsetSeconds(offsetSeconds) {}
    int OffsetSeconds(double) const override { return FOffsetSeconds; }

private:
    int FOffsetSeconds = 0;
};
