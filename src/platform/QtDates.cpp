#include "QtDates.h"

#include <cmath>

namespace {
const QDate SerialZero(1899, 12, 30);
constexpr qint64 MillisecondsPerDay = 24LL * 60 * 60 * 1000;
} // namespace

TDateTime SerialFromDateTime(const QDateTime &value) {
    const qint64 days = SerialZero.daysTo(value.date());
    const double fraction = value.time().msecsSinceStartOfDay() / double(MillisecondsPerDay);
    // Before serial 0 the fraction still counts forward from midnight.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime DateTimeFromSerial(TDateTime value) {
    const double whole = std::trunc(value);
    const double fraction = std::fabs(value - whole);
    const QDate date = SerialZero.addDays(static_cast<qint64>(whole));
    const int msecs = static_cast<int>(std::llround(fraction * MillisecondsPerDay));
    return QDateTime(date,
                     QTime::fromMSecsSinceStartOfDay(std::min<int>(msecs, MillisecondsPerDay - 1)));
}
