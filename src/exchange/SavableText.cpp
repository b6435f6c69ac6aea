#include "SavableText.h"

#include "Cp1252.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

namespace {
constexpr UChar32 Diaeresis = 0x0308;
constexpr UChar32 DoubleAcute = 0x030B;
// ICU writes Han in Latin letters at some 60 µs a character: a hostile file's
// name of a million of them would take a minute. Characters beyond this many
// in one text are dropped (and counted); no name on a sheet is that long.
constexpr int MaxTransliterated = 2000;

[[noreturn]] void IcuMissing(UErrorCode error) {
    throw std::runtime_error(std::string("Die Zeichentabellen der Bibliothek ICU fehlen oder sind "
                                         "beschädigt (") +
                             u_errorName(error) + ").");
}

bool InCp1252(UChar32 c) {
    return c >= 0 && CodePointToCp1252(static_cast<char32_t>(c)) >= 0;
}

const icu::Normalizer2 &Normalizer(bool composed) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2 *normalizer = composed ? icu::Normalizer2::getNFCInstance(error)
                                                  : icu::Normalizer2::getNFDInstance(error);
    if (U_FAILURE(error))
        IcuMissing(error);
    return *normalizer;
}

// Made once: ICU builds it from its rules in a tenth of a second, and the
// rules for Han take half a second more when first used.
const icu::Transliterator &ToLatin() {
    static const std::unique_ptr<icu::Transliterator> instance = [] {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createInstance(
            "NFKC; Any-Latin; Latin-ASCII", UTRANS_FORWARD, error));
        if (U_FAILURE(error) || !made)
            IcuMissing(error);
        return made;
    }();
    return *instance;
}

// A Latin letter with marks as the nearest letter Windows-1252 has: with the
// first of its marks that Windows-1252 has on that letter (a double acute read
// as a diaeresis, as German writes Hungarian names: Erdős → Erdös), else bare.
// 0 when c is no such letter.
UChar32 NearestLetter(UChar32 c) {
    icu::UnicodeString parts;
    if (!u_isalpha(c) || !Normalizer(false).getDecomposition(c, parts))
        return 0;
    const UChar32 base = parts.char32At(0);
    if (!InCp1252(base) || !u_isalpha(base))
        return 0;
    for (int32_t k = parts.moveIndex32(0, 1); k < parts.length(); k = parts.moveIndex32(k, 1)) {
        const UChar32 mark = parts.char32At(k);
        const UChar32 letter =
            Normalizer(true).composePair(base, mark == DoubleAcute ? Diaeresis : mark);
        if (InCp1252(letter))
            return letter;
    }
    return base;
}

bool HasCasedLetter(const icu::UnicodeString &text) {
    for (int32_t k = 0; k < text.length(); k = text.moveIndex32(k, 1))
        if (u_hasBinaryProperty(text.char32At(k), UCHAR_CASED))
            return true;
    return false;
}

// Characters of other scripts in Latin letters, appended to out; what stays
// outside Windows-1252 is dropped. A script without capitals comes out in
// lower case ("wang xiao ming"): each word is capitalised then.
void AppendInLatin(icu::UnicodeString chunk, std::string &out) {
    const bool caseless = !HasCasedLetter(chunk);
    ToLatin().transliterate(chunk);
    bool wordStart = true;
    for (int32_t k = 0; k < chunk.length(); k = chunk.moveIndex32(k, 1)) {
        UChar32 c = chunk.char32At(k);
        if (caseless && wordStart && u_isalpha(c))
            c = u_totitle(c);
        wordStart = !u_isalnum(c) && c != '\'';
        if (InCp1252(c))
            out += CodePointToUtf8(static_cast<char32_t>(c));
    }
}

// The text for ICU, read by the program's UTF-8 reader: each broken sequence
// becomes one U+FFFD, which is then dropped and counted like any character
// without a Latin form.
icu::UnicodeString UnicodeText(const std::string &utf8) {
    icu::UnicodeString text;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        text.append(static_cast<UChar32>(cp == BrokenCodePoint ? 0xFFFD : cp));
    }
    return text;
}

bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

// "|" as "/", line breaks and other controls as blanks; broken bytes stay.
std::string Flattened(const std::string &utf8) {
    std::string flat;
    flat.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t from = i;
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp == '|')
            flat += '/';
        else if (cp != BrokenCodePoint && IsControl(cp))
            flat += ' ';
        else
            flat.append(utf8, from, i - from);
    }
    return flat;
}

// Runs of blanks as one, none at the ends.
std::string Collapsed(const std::string &text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' '))
            out += c;
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}
} // namespace

TSavableText MakeSavable(const std::string &utf8) {
    TSavableText result;
    if (IsCp1252Representable(utf8)) {
        result.Text = result.Original = utf8;
        return result;
    }
    UErrorCode error = U_ZERO_ERROR;
    const icu::UnicodeString text = Normalizer(true).normalize(UnicodeText(utf8), error);
    if (U_FAILURE(error))
        IcuMissing(error);
    // Characters for the transliterator, given to it together so a word
    // keeps its context (王小明 → "wang xiao ming", not three words run on).
    icu::UnicodeString pending;
    int transliterated = 0;
    std::string &out = result.Text;
    const auto flush = [&] {
        if (!pending.isEmpty())
            AppendInLatin(pending, out);
        pending.remove();
    };
    for (int32_t k = 0; k < text.length(); k = text.moveIndex32(k, 1)) {
        const UChar32 c = text.char32At(k);
        if (InCp1252(c)) {
            flush();
            out += CodePointToUtf8(static_cast<char32_t>(c));
            continue;
        }
        ++result.Replaced;
        if (const UChar32 letter = NearestLetter(c)) {
            flush();
            out += CodePointToUtf8(static_cast<char32_t>(letter));
        } else if (transliterated++ < MaxTransliterated) {
            pending.append(c);
        }
    }
    flush();
    if (result.Replaced == 0)
        result.Original = result.Text;
    else
        text.toUTF8String(result.Original);
    return result;
}

TSavableText MakeSavableName(const std::string &utf8) {
    TSavableText result = MakeSavable(Flattened(utf8));
    // Flattened once more: a transliteration may write a "|" or a line break.
    result.Text = Collapsed(Flattened(result.Text));
    result.Original = result.Replaced == 0 ? result.Text : Collapsed(result.Original);
    return result;
}
