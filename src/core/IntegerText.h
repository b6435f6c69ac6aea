#pragma once
// The one reader of integers written in digits: settings records and scheme
// files, dates in files and imports, numbers typed into fields, the
// exporter's options. Each caller says what it allows around the digits; a
// text is a number under those rules or none at all, never cut down to the
// digits in it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

enum class TSignRule { None, Minus, PlusOrMinus };

struct TIntegerRules {
    TSignRule Sign = TSignRule::None;
    // Characters that may stand before the sign and after the digits.
    std::string_view LeadingBlanks;
    std::string_view TrailingBlanks;
    // The most digits (leading zeros included); 0 for any number of them.
    std::size_t MaxDigits = 0;
    int Base = 10; // 16 takes 0-9, a-f and A-F
};

// Far beyond every limit a caller checks, a value saturates at this magnitude
// instead of overflowing.
constexpr std::int64_t SaturatedInteger = 1000000000000LL;

// The value of the text, or none when it is no number under the rules.
std::optional<std::int64_t> IntegerFromText(std::string_view text, const TIntegerRules &rules = {});

// The count digits at from (a fixed-width field such as the month of
// "2024-07-14"), false when the text is shorter or one of them is no digit.
bool DigitsAt(std::string_view text, std::size_t from, std::size_t count, int &value);

// The blanks C's isspace() knows, for texts read as strtol would read them.
constexpr std::string_view AsciiWhitespace = " \t\n\v\f\r";
