#include "Cp1252.h"

namespace {
// The code points of bytes 0x80..0x9F, mostly printable (€, „, Š, ...); the
// five undefined bytes keep their own number.
constexpr char32_t CodePointsOf80To9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

char32_t NextCodePoint(const std::string &utf8, std::size_t &i) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    if (lead < 0x80)
        return lead;
    // The well-formed sequences (Unicode, table 3-7): the lead byte decides how
    // many bytes follow and the range of the first of them, which keeps out
    // overlong forms, surrogates and code points beyond U+10FFFF.
    int more = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return BrokenCodePoint;
    }
    char32_t cp = lead & (0x3F >> more);
    for (int k = 0; k < more; ++k, low = 0x80, high = 0xBF) {
        if (i >= utf8.size())
            return BrokenCodePoint;
        const auto next = static_cast<unsigned char>(utf8[i]);
        if (next < low || next > high)
            return BrokenCodePoint;
        cp = (cp << 6) | (next & 0x3F);
        ++i;
    }
    return cp;
}

bool IsValidUtf8(const std::string &bytes) {
    for (std::size_t i = 0; i < bytes.size();)
        if (NextCodePoint(bytes, i) == BrokenCodePoint)
            return false;
    return true;
}

std::string Utf8OrCp1252ToUtf8(const std::string &bytes) {
    return IsValidUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes);
}

namespace {
std::string CharsetErrorText(std::int32_t codePoint) {
    if (codePoint < 0)
        return "Der Text ist kein gültiges UTF-8 und kann nicht im Zeichensatz Windows-1252 "
               "gespeichert werden.";
    std::string number;
    for (auto v = static_cast<std::uint32_t>(codePoint); v != 0 || number.size() < 4; v >>= 4)
        number.insert(number.begin(), "0123456789ABCDEF"[v & 0xF]);
    return "Das Zeichen '" + CodePointToUtf8(static_cast<char32_t>(codePoint)) + "' (U+" + number +
           ") gibt es im Zeichensatz Windows-1252 nicht.";
}
} // namespace

ECharsetError::ECharsetError(std::int32_t codePoint)
    : std::runtime_error(CharsetErrorText(codePoint)), FCodePoint(codePoint) {}

char32_t Cp1252ToCodePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? CodePointsOf80To9F[byte - 0x80] : byte;
}

int CodePointToCp1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (int k = 0; k < 32; ++k)
        if (CodePointsOf80To9F[k] == codePoint)
            return 0x80 + k;
    return -1;
}

std::string CodePointToUtf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string Cp1252ToUtf8(const std::string &bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes)
        out += CodePointToUtf8(Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(const std::string &utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp == BrokenCodePoint)
            throw ECharsetError(-1);
        const int byte = CodePointToCp1252(cp);
        if (byte < 0)
            throw ECharsetError(static_cast<std::int32_t>(cp));
        out += static_cast<char>(byte);
    }
    return out;
}

std::string FirstUnrepresentable(const std::string &utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp == BrokenCodePoint)
            return CodePointToUtf8(0xFFFD);
        if (CodePointToCp1252(cp) < 0)
            return CodePointToUtf8(cp);
    }
    return {};
}

bool IsCp1252Representable(const std::string &utf8) {
    return FirstUnrepresentable(utf8).empty();
}

std::string DropLeadingCharacters(const std::string &utf8, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < utf8.size(); ++n)
        NextCodePoint(utf8, i);
    return utf8.substr(i);
}
