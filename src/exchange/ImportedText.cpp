#include "ImportedText.h"

#include "Cp1252.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <climits>
#include <cstring>
#include <memory>

namespace {
struct TConverterClose {
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};
using TConverterPtr = std::unique_ptr<UConverter, TConverterClose>;

bool StartsWith(const std::string &bytes, const char *start, std::size_t size) {
    return bytes.compare(0, size, start, size) == 0;
}

// The bytes read through ICU's converter for charset; false when ICU knows no
// such character set. Bytes the set does not define become U+FFFD.
bool Converted(const std::string &bytes, const char *charset, std::string &utf8) {
    if (bytes.size() > INT_MAX)
        return false;
    UErrorCode error = U_ZERO_ERROR;
    const TConverterPtr converter(ucnv_open(charset, &error));
    if (U_FAILURE(error))
        return false;
    const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()), converter.get(),
                                  error);
    if (U_FAILURE(error))
        return false;
    utf8.clear();
    text.toUTF8String(utf8);
    return true;
}

// ICU's own name for a character set name or alias, or null for none.
const char *ConverterName(const char *charset) {
    UErrorCode error = U_ZERO_ERROR;
    const char *name = ucnv_getAlias(charset, 0, &error);
    return U_SUCCESS(error) ? name : nullptr;
}

bool SameConverter(const char *name, const char *alias) {
    const char *other = ConverterName(alias);
    return other && std::strcmp(name, other) == 0;
}
} // namespace

std::string ImportedFileText(const std::string &bytes) {
    if (StartsWith(bytes, "\xEF\xBB\xBF", 3))
        return bytes.substr(3);
    // UTF-32 first: its little-endian mark starts like that of UTF-16.
    const bool utf32 = StartsWith(bytes, "\xFF\xFE\0\0", 4) || StartsWith(bytes, "\0\0\xFE\xFF", 4);
    const bool utf16 = StartsWith(bytes, "\xFF\xFE", 2) || StartsWith(bytes, "\xFE\xFF", 2);
    std::string text;
    if ((utf32 || utf16) && Converted(bytes, utf32 ? "UTF-32" : "UTF-16", text))
        return text; // the converter takes the byte order from the mark and drops it
    return bytes;
}

std::string ImportedValueInCharset(const std::string &bytes, const std::string &charset) {
    const char *name = charset.empty() ? nullptr : ConverterName(charset.c_str());
    if (!name || SameConverter(name, "UTF-8") || SameConverter(name, "US-ASCII"))
        return Utf8OrCp1252ToUtf8(bytes);
    if (SameConverter(name, "ISO-8859-1") || SameConverter(name, "windows-1252"))
        return Cp1252ToUtf8(bytes);
    std::string text;
    return Converted(bytes, name, text) ? text : Utf8OrCp1252ToUtf8(bytes);
}
