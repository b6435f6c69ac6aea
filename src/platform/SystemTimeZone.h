#pragma once
// The computer's time zone as the C library sees it: TZ when it is set (a zone
// name such as Europe/Berlin, or a POSIX rule such as CET-1CEST,M3.5.0,M10.5.0/3),
// otherwise /etc/localtime. Qt's local time, and so the program's clock, reads
// the same.
#include "TimeZone.h"

class TSystemTimeZone : public TTimeZone {
public:
    // Reads TZ now: the environment the program started with is what counts.
    TSystemTimeZone();
    // For years 1..9999; outside them the nearest end of that span answers.
    int OffsetSeconds(double utDays) const override;
};
