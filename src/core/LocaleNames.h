#pragma once
// Weekday and month names of the user's locale, and the clock with its time
// zone. The platform supplies both; tests use fixed ones.
#include "DateSerial.h"
#include "TimeZone.h"

#include <string>
#include <vector>

struct TLocaleNames {
    std::vector<std::string> LongWeekdayNames;  // 7, index 0 = Sunday
    std::vector<std::string> ShortWeekdayNames; // 7, index 0 = Sunday
    std::vector<std::string> LongMonthNames;    // 12, index 0 = January
};

// The German names, used where the system locale is the plain C/POSIX one.
TLocaleNames GermanLocaleNames();

class TClock {
public:
    virtual ~TClock() = default;
    // The current local date and time as a date serial.
    virtual TDateTime Now() const = 0;
    // The zone of that local time; it decides the civil day of a moon phase.
    virtual const TTimeZone &Zone() const = 0;
};

// A clock that stands still, in a zone of fixed offset (UTC unless told).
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
