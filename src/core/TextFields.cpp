#include "TextFields.h"

#include "IntegerText.h"

#include <limits>

EConvertError::EConvertError(const std::string &text)
    : std::runtime_error("'" + text + "' ist kein gültiger ganzzahliger Wert.") {}

std::string SplitFirstField(std::string &rest) {
    const std::string::size_type bar = rest.find('|');
    if (bar == std::string::npos)
        return rest;
    std::string field = rest.substr(0, bar);
    rest.erase(0, bar + 1);
    return field;
}

int StrToInt(const std::string &text) {
    // Leading blanks are allowed; nothing may follow the digits.
    const std::optional<std::int64_t> value =
        IntegerFromText(text, {TSignRule::PlusOrMinus, " \t", "", 0});
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        throw EConvertError(text);
    return static_cast<int>(*value);
}
