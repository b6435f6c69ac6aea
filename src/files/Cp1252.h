#pragma once
// Windows-1252, the character set of every file the program reads and writes.
// Inside the program text is UTF-8. Every byte decodes to one code point; the
// five bytes the code page leaves undefined (81 8D 8F 90 9D) decode to the C1
// controls of the same number, so any file read can be written back unchanged.
#include <cstdint>
#include <stdexcept>
#include <string>

// A character Windows-1252 cannot hold, or text that is no valid UTF-8. The
// message is German and names the character.
class ECharsetError : public std::runtime_error {
public:
    // codePoint is the character found, or -1 for a broken UTF-8 sequence.
    explicit ECharsetError(std::int32_t codePoint);
    std::int32_t CodePoint() const { return FCodePoint; }

private:
    std::int32_t FCodePoint;
};

// The code point of one Windows-1252 byte.
char32_t Cp1252ToCodePoint(unsigned char byte);
// The byte of a code point, or -1 when Windows-1252 has none for it.
int CodePointToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(const std::string &bytes);
// Throws ECharsetError at the first character that has no byte; nothing is
// replaced or dropped silently.
std::string Utf8ToCp1252(const std::string &utf8);

// Whether every character of the UTF-8 text has a Windows-1252 byte (false for
// broken UTF-8 too). Edits use it to refuse what could not be saved.
bool IsCp1252Representable(const std::string &utf8);
// The first character without a byte, as UTF-8 (a broken sequence gives
// U+FFFD); empty when there is none.
std::string FirstUnrepresentable(const std::string &utf8);

// What NextCodePoint gives for an ill-formed sequence.
constexpr char32_t BrokenCodePoint = 0xFFFFFFFF;
// The program's one UTF-8 reader. The code point of the UTF-8 text at
// position i (i < size), i advanced past it; BrokenCodePoint for an ill-formed
// sequence (overlong, surrogate, beyond U+10FFFF, cut short), i then past its
// maximal subpart: the bytes that could still have begun a well-formed
// sequence, at least one. So "\xE2\x82A" is one broken sequence and an "A",
// "\xC0\xAF" two broken ones: the count Unicode recommends and ICU makes.
char32_t NextCodePoint(const std::string &utf8, std::size_t &i);

bool IsValidUtf8(const std::string &bytes);
// Bytes of no declared character set as UTF-8: valid UTF-8 as it is (ASCII
// is both), anything else read as Windows-1252.
std::string Utf8OrCp1252ToUtf8(const std::string &bytes);

// The UTF-8 form of one code point.
std::string CodePointToUtf8(char32_t codePoint);
// Drops count characters (code points) from the front of a UTF-8 text.
std::string DropLeadingCharacters(const std::string &utf8, std::size_t count);
