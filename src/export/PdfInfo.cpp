#include "PdfInfo.h"

#include "Rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
struct TMoment {
    TCivilDate Date;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

TMoment MomentOf(TDateTime local) {
    // A serial's time of day is its fraction's size, also before 1899.
    int day = WholeDay(local);
    int seconds = RoundHalfEven(std::fabs(local - day) * 86400);
    if (seconds == 86400) {
        seconds = 0;
        day += local < 0 ? -1 : 1;
    }
    return {CivilFromDaySerial(day), seconds / 3600, seconds / 60 % 60, seconds % 60};
}

// "+01", "00" and the sign's character of an offset.
struct TOffset {
    char Sign = '+';
    int Hours = 0;
    int Minutes = 0;
};

TOffset OffsetOf(int seconds) {
    const int minutes = std::abs(seconds) / 60;
    return {seconds < 0 ? '-' : '+', minutes / 60, minutes % 60};
}

// format takes year, month, day, hour, minute, second, the offset's sign,
// hours and minutes, in that order.
std::string DateText(const char *format, TDateTime local, int utcOffsetSeconds) {
    const TMoment m = MomentOf(local);
    const TOffset o = OffsetOf(utcOffsetSeconds);
    char text[40];
    std::snprintf(text, sizeof text, format, m.Date.Year, m.Date.Month, m.Date.Day, m.Hour,
                  m.Minute, m.Second, o.Sign, o.Hours, o.Minutes);
    return text;
}
} // namespace

std::string PdfDateOf(TDateTime local, int utcOffsetSeconds) {
    return DateText("D:%04d%02d%02d%02d%02d%02d%c%02d'%02d'", local, utcOffsetSeconds);
}

std::string XmpDateOf(TDateTime local, int utcOffsetSeconds) {
    return DateText("%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local, utcOffsetSeconds);
}
