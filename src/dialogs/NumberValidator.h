#pragma once
// Lets into a number field only what can still become a whole number: digits,
// after a leading "-" where the field takes negative numbers. A number inside
// the limits of the moment is acceptable; an empty field or another number
// may be typed on the way and is left to the field's own rules (not stored,
// corrected or reported when the field is left).
#include <QValidator>

#include <functional>

struct TNumberRange {
    qint64 Min = 0; // inclusive
    qint64 Max = 0; // inclusive
};

class TNumberValidator : public QValidator {
    Q_OBJECT
public:
    // limits is asked at every keystroke: the limits follow the other settings.
    TNumberValidator(std::function<TNumberRange()> limits, bool negative,
                     QObject *parent = nullptr);
    // Fixed limits.
    TNumberValidator(TNumberRange limits, bool negative, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

private:
    std::function<TNumberRange()> FLimits;
    bool FNegative;
};
