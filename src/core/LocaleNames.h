#pragma once
// Weekday and month names of the user's locale. The platform supplies them;
// tests use the German ones.

#include <string>
#include <vector>

struct TLocaleNames {
    std::vector<std::string> LongWeekdayNames;  // 7, index 0 = Sunday
    std::vector<std::string> ShortWeekdayNames; // 7, index 0 = Sunday
    std::vector<std::string> LongMonthNames;    // 12, index 0 = January
};

// The German names, used where the system locale is the plain C/POSIX one.
TLocaleNames GermanLocaleNames();
