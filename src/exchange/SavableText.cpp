#include "SavableText.h"

#include "Cp1252.h"
#include "NearestLetterTable.h"

#include <algorithm>

namespace {
bool IsCombiningMark(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
           (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) ||
           (cp >= 0xFE20 && cp <= 0xFE2F);
}

// Invisible characters: joiners, direction marks, variation selectors, the
// byte order mark. Nothing is put in their place.
bool IsInvisible(char32_t cp) {
    return (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x206F) || (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF ||
           (cp >= 0xE0100 && cp <= 0xE01EF);
}

const char *Nearest(char32_t cp) {
    const TNearestLetter *end = NearestLetters + NearestLetterCount;
    const TNearestLetter *found =
        std::lower_bound(NearestLetters, end, cp, [](const TNearestLetter &entry, char32_t value) {
            return entry.CodePoint < value;
        });
    return found != end && found->CodePoint == cp ? found->Text : nullptr;
}

char32_t Composed(char32_t base, char32_t mark) {
    for (std::size_t k = 0; k < ComposedLetterCount; ++k)
        if (ComposedLetters[k].Base == base && ComposedLetters[k].Mark == mark)
            return ComposedLetters[k].Letter;
    return 0;
}
} // namespace

TSavableText MakeSavable(const std::string &utf8) {
    TSavableText result;
    std::string &out = result.Text;
    out.reserve(utf8.size());
    char32_t base = 0; // an ASCII letter just written that a mark may still join
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp != BrokenCodePoint && CodePointToCp1252(cp) >= 0) {
            out += CodePointToUtf8(cp);
            base = cp < 0x80 ? cp : 0;
            continue;
        }
        if (cp != BrokenCodePoint && IsCombiningMark(cp)) {
            if (const char32_t letter = base ? Composed(base, cp) : 0) {
                out.pop_back();
                out += CodePointToUtf8(letter);
            } else {
                ++result.Replaced;
            }
            base = 0;
            continue;
        }
        ++result.Replaced;
        base = 0;
        if (cp != BrokenCodePoint && IsInvisible(cp))
            continue;
        const char *nearest = cp != BrokenCodePoint ? Nearest(cp) : nullptr;
        out += nearest ? nearest : "?";
    }
    return result;
}

TSavableText MakeSavableName(const std::string &utf8) {
    std::string flat;
    flat.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t from = i;
        const char32_t cp = NextCodePoint(utf8, i);
        const bool lineBreakOrControl =
            cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
        if (cp == '|')
            flat += '/';
        else if (cp != BrokenCodePoint && lineBreakOrControl)
            flat += ' ';
        else
            flat.append(utf8, from, i - from);
    }
    TSavableText result = MakeSavable(flat);
    // Blanks last, as a wide space may have become one.
    std::string name;
    for (const char c : result.Text)
        if (c != ' ' || (!name.empty() && name.back() != ' '))
            name += c;
    if (!name.empty() && name.back() == ' ')
        name.pop_back();
    result.Text = std::move(name);
    return result;
}
