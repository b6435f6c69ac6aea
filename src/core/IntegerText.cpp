#include "IntegerText.h"

#include <algorithm>
#include <charconv>

std::optional<std::int64_t> IntegerFromText(std::string_view text, const TIntegerRules &rules) {
    text.remove_prefix(std::min(text.find_first_not_of(rules.LeadingBlanks), text.size()));
    const std::size_t last = text.find_last_not_of(rules.TrailingBlanks);
    text = text.substr(0, last == std::string_view::npos ? 0 : last + 1);

    const bool minus = rules.Sign != TSignRule::None && !text.empty() && text.front() == '-';
    const bool plus = rules.Sign == TSignRule::PlusOrMinus && !text.empty() && text.front() == '+';
    if (minus || plus)
        text.remove_prefix(1);
    if (text.empty() || (rules.MaxDigits != 0 && text.size() > rules.MaxDigits))
        return std::nullopt;

    // An unsigned target: from_chars then takes neither a sign nor blanks.
    std::uint64_t magnitude = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude, rules.Base);
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range))
        return std::nullopt;
    const std::int64_t value =
        error == std::errc::result_out_of_range
            ? SaturatedInteger
            : static_cast<std::int64_t>(std::min<std::uint64_t>(magnitude, SaturatedInteger));
    return minus ? -value : value;
}

bool DigitsAt(std::string_view text, std::size_t from, std::size_t count, int &value) {
    if (from > text.size() || count > text.size() - from || count > 9)
        return false;
    const std::optional<std::int64_t> digits = IntegerFromText(text.substr(from, count));
    if (digits)
        value = static_cast<int>(*digits);
    return digits.has_value();
}
