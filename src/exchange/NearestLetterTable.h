#pragma once
// Tables for text that has to fit Windows-1252, both sorted by their first
// column so they can be searched by halving.
#include <cstddef>

// A character Windows-1252 lacks and the nearest UTF-8 text it has (ł → "l",
// ő → "ö", ﬁ → "fi").
struct TNearestLetter {
    char32_t CodePoint;
    const char *Text;
};

// A base letter followed by a combining mark that together are one character
// of Windows-1252 (u + U+0308 → ü).
struct TComposedLetter {
    char32_t Base;
    char32_t Mark;
    char32_t Letter;
};

extern const TNearestLetter NearestLetters[];
extern const std::size_t NearestLetterCount;
extern const TComposedLetter ComposedLetters[];
extern const std::size_t ComposedLetterCount;
