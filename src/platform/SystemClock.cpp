#include "SystemClock.h"

#include "QtDates.h"

TDateTime TSystemClock::Now() const {
    return SerialFromDateTime(QDateTime::currentDateTime());
}
