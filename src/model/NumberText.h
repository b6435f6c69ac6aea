#pragma once
// The one rule for a number typed into a field of the program (the settings
// panel, the print and export dialogs, the holiday editor): decimal digits,
// after a "-" only where the field takes negative numbers, inside the field's
// limits of the moment. A blank, a letter or a sign the field does not take
// makes the text no number at all: it is never cut down to the digits in it.
#include <cstdint>
#include <optional>
#include <string>

struct TNumberLimits {
    std::int64_t Min = 0;  // inclusive
    std::int64_t Max = 0;  // inclusive; below Min when no value fits
    bool Negative = false; // a leading "-" belongs to the number
};

enum class TNumberFault { None, Empty, NoNumber, BelowMin, AboveMax };

struct TNumberText {
    TNumberFault Fault = TNumberFault::Empty;
    // The number when the text is one, also outside the limits; far beyond
    // every limit it saturates instead of overflowing.
    std::int64_t Value = 0;

    bool Good() const { return Fault == TNumberFault::None; }
    bool IsNumber() const {
        return Fault != TNumberFault::Empty && Fault != TNumberFault::NoNumber;
    }
};

TNumberText JudgeNumberText(const std::string &text, const TNumberLimits &limits);

// Why the text is not taken, for the field to show, naming the value the field
// keeps when there is one; empty for a good text.
std::string NumberTextRefusal(const std::string &text, const TNumberText &judged,
                              const TNumberLimits &limits,
                              std::optional<std::int64_t> kept = std::nullopt);
