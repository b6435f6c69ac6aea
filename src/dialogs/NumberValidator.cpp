#include "NumberValidator.h"

#include <algorithm>
#include <utility>

TNumberValidator::TNumberValidator(std::function<TNumberRange()> limits, bool negative,
                                   QObject *parent)
    : QValidator(parent), FLimits(std::move(limits)), FNegative(negative) {}

TNumberValidator::TNumberValidator(TNumberRange limits, bool negative, QObject *parent)
    : TNumberValidator([limits] { return limits; }, negative, parent) {}

QValidator::State TNumberValidator::validate(QString &input, int &) const {
    const bool minus = FNegative && input.startsWith(QLatin1Char('-'));
    const int first = minus ? 1 : 0;
    if (first == input.size())
        return Intermediate;
    qint64 magnitude = 0;
    for (int i = first; i < input.size(); ++i) {
        const QChar c = input[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
        // Far beyond every limit the value saturates instead of overflowing.
        magnitude = std::min<qint64>(magnitude * 10 + (c.unicode() - '0'), 1000000000000LL);
    }
    const qint64 value = minus ? -magnitude : magnitude;
    const TNumberRange limits = FLimits ? FLimits() : TNumberRange{};
    return value >= limits.Min && value <= limits.Max ? Acceptable : Intermediate;
}
