#include "TextTemplate.h"

namespace {
constexpr const char *Placeholder = "%s";
constexpr std::size_t PlaceholderLength = 2;
} // namespace

bool HasTemplatePlaceholder(const std::string &pattern) {
    return pattern.find(Placeholder) != std::string::npos;
}

std::string FillTextTemplate(const std::string &pattern, const std::string &value) {
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t found = pattern.find(Placeholder, pos);
        if (found == std::string::npos)
            break;
        out.append(pattern, pos, found - pos);
        out += value;
        pos = found + PlaceholderLength;
    }
    out.append(pattern, pos, std::string::npos);
    return out;
}
