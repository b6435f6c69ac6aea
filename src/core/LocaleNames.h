#pragma once
// Weekday and month names of the user's locale, and the clock. The platform
// supplies both; tests use fixed ones.
#include "DateSerial.h"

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
};

class TFixedClock : public TClock {
public:
    explicit TFixedClock(TDateTime now) : FNow(now) {}
    TDateTime Now() const override { return FNow; }
    void Set(TDateTime now) { FNow = now; }

private:
    TDateTime FNow;
};
