#include "GermanCase.h"

namespace {
// UTF-8: the umlauts share the lead byte 0xC3; upper and lower case differ by 0x20
// in the second byte (Ä 84/ä A4, Ö 96/ö B6, Ü 9C/ü BC); ß is C3 9F.
constexpr unsigned char Lead = 0xC3;
bool IsLowerUmlaut(unsigned char b) {
    return b == 0xA4 || b == 0xB6 || b == 0xBC;
}
bool IsUpperUmlaut(unsigned char b) {
    return b == 0x84 || b == 0x96 || b == 0x9C;
}
} // namespace

std::string GermanUpperCase(const std::string &text) {
    std::string out;
    out.reserve(text.size() + 4);
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 'a' + 'A');
        } else if (c == Lead && i + 1 < text.size()) {
            const unsigned char next = static_cast<unsigned char>(text[i + 1]);
            if (IsLowerUmlaut(next)) {
                out += static_cast<char>(Lead);
                out += static_cast<char>(next - 0x20);
            } else if (next == 0x9F) {
                out += "SS";
            } else {
                out += static_cast<char>(c);
                out += static_cast<char>(next);
            }
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string GermanLowerCase(const std::string &text) {
    std::string out;
    out.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (c == Lead && i + 1 < text.size()) {
            const unsigned char next = static_cast<unsigned char>(text[i + 1]);
            out += static_cast<char>(Lead);
            out += static_cast<char>(IsUpperUmlaut(next) ? next + 0x20 : next);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string ApplyCaseCode(const std::string &text, int caseCode) {
    if (caseCode == 1)
        return GermanUpperCase(text);
    if (caseCode == 2)
        return GermanLowerCase(text);
    return text;
}
