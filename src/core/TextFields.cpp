#include "TextFields.h"

#include <cerrno>
#include <cstdlib>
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
    std::string::size_type i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        throw EConvertError(text);
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i == text.size())
        throw EConvertError(text);
    for (std::string::size_type k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9')
            throw EConvertError(text);
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        throw EConvertError(text);
    return static_cast<int>(value);
}
