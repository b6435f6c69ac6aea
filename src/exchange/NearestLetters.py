#!/usr/bin/env python3
"""Writes NearestLetterTable.cpp: for characters that Windows-1252 lacks, the
nearest text it has, from the Unicode decompositions (Python's unicodedata)
plus a few letters that do not decompose. Run from this folder:
    python3 NearestLetters.py > NearestLetterTable.cpp
"""
import unicodedata as u


def cp(c):
    """Whether Windows-1252 has the character."""
    try:
        c.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


# A double acute reads best as a diaeresis (ő -> ö, ű -> ü).
PREFERRED_MARK = {"\u030b": "\u0308"}

# Letters and signs without a decomposition to a letter Windows-1252 has.
SPECIAL = {
    "Ł": "L", "ł": "l", "Đ": "D", "đ": "d", "Ħ": "H", "ħ": "h", "ı": "i", "ĸ": "k",
    "Ŋ": "N", "ŋ": "n", "Ŧ": "T", "ŧ": "t", "ƀ": "b", "Ɓ": "B", "Ƈ": "C", "ƈ": "c",
    "Ɗ": "D", "Ƌ": "D", "ƌ": "d", "Ƒ": "F", "Ɠ": "G", "Ɨ": "I", "Ƙ": "K", "ƙ": "k",
    "ƚ": "l", "Ɲ": "N", "ƞ": "n", "Ƥ": "P", "ƥ": "p", "ƫ": "t", "Ƭ": "T", "ƭ": "t",
    "Ʈ": "T", "Ʋ": "V", "Ƴ": "Y", "ƴ": "y", "Ƶ": "Z", "ƶ": "z", "Ǥ": "G", "ǥ": "g",
    "Ǝ": "E", "ǝ": "e", "Ə": "E", "ə": "e", "Ɛ": "E", "Ɔ": "O", "Ȥ": "Z", "ȥ": "z",
    "Ⱥ": "A", "Ȼ": "C", "ȼ": "c", "Ƚ": "L", "Ⱦ": "T", "ȿ": "s", "ɀ": "z", "Ƀ": "B",
    "Ʉ": "U", "Ɇ": "E", "ɇ": "e", "Ɉ": "J", "ɉ": "j", "Ɍ": "R", "ɍ": "r", "Ɏ": "Y",
    "ɏ": "y", "Ȳ": "Y", "ȳ": "y", "ȡ": "d", "ȴ": "l", "ȵ": "n", "ȶ": "t", "ȷ": "j",
    "Ɩ": "I", "Ɯ": "M", "Ɵ": "O", "Ʃ": "S", "Ʊ": "U", "Ʒ": "Z", "ʒ": "z", "Ǯ": "Z",
    "ǯ": "z", "Ƿ": "W", "ƿ": "w", "Ȝ": "Y", "ȝ": "y", "Ș": "S", "ș": "s", "Ț": "T",
    "ț": "t", "ẞ": "SS",
    "\u2010": "-", "\u2011": "-", "\u2012": "-", "\u2015": "-", "\u2212": "-",
    "\u2043": "-", "\u201b": "'", "\u201f": '"', "\u2032": "'", "\u2033": '"',
    "\u2035": "'", "\u2044": "/", "\u2215": "/", "\u2024": ".", "\u2025": "..",
    "\u2027": ".", "\u204f": ";", "\u2052": "%", "\u2053": "~", "\u2116": "Nr.",
    "\u2190": "<-", "\u2192": "->",
}


def nearest(c):
    """The nearest text Windows-1252 has for c, or None."""
    if c in SPECIAL:
        return SPECIAL[c]
    d = u.normalize("NFD", c)
    if len(d) > 1 and u.combining(d[1]) and cp(d[0]):
        # The first mark that makes a letter of Windows-1252 with the base,
        # else the base letter alone.
        for mark in d[1:]:
            composed = u.normalize("NFC", d[0] + PREFERRED_MARK.get(mark, mark))
            if len(composed) == 1 and cp(composed):
                return composed
        return d[0]
    k = u.normalize("NFKC", c)
    if k == c:
        return None
    if all(cp(x) for x in k) and k.strip() != "":
        return k
    if k == " ":
        return " "
    plain = "".join(x for x in u.normalize("NFKD", c) if not u.combining(x))
    if plain and all(cp(x) for x in plain):
        return plain
    return None


# Latin letters, punctuation, letter-like signs, ligatures and full-width forms.
RANGES = [(0x0100, 0x0250), (0x1E00, 0x1F00), (0x2000, 0x20A0), (0x2100, 0x2194),
          (0x2212, 0x2213), (0x2215, 0x2216), (0xFB00, 0xFB07), (0xFF01, 0xFF5F)]
items = []
for a, b in RANGES:
    for i in range(a, b):
        c = chr(i)
        if cp(c) or u.category(c) == "Cn":
            continue
        r = nearest(c)
        if r is not None and all(ord(x) >= 32 for x in r):
            items.append((i, r))

# Letters of Windows-1252 that are a base letter and one combining mark, so a
# decomposed text (as some address books write it) composes back.
letters = [chr(i) for i in range(0xC0, 0x100)]
letters += [bytes([b]).decode("cp1252") for b in range(0x80, 0xA0) if b not in (0x81, 0x8D, 0x8F, 0x90, 0x9D)]
compose = []
for c in letters:
    d = u.normalize("NFD", c)
    if len(d) == 2 and d[0].isascii():
        compose.append((ord(d[0]), ord(d[1]), ord(c)))
compose.sort()


def c_string(text):
    """A C string literal of the UTF-8 text; a literal is closed after every
    escape so no following character can extend it."""
    out = ""
    for ch in text:
        if ch in '"\\':
            out += "\\" + ch
        elif ord(ch) < 0x80:
            out += ch
        else:
            out += "".join("\\x%02X" % b for b in ch.encode("utf-8")) + '""'
    return ('"' + out + '"').replace('"""', '"')


def table(entries):
    line = "   "
    for entry in entries:
        if len(line) + len(entry) > 100:
            print(line)
            line = "   "
        line += entry
    print(line)


print("// Written by NearestLetters.py; do not edit by hand.")
print('#include "NearestLetterTable.h"')
print()
print("// clang-format off")
print("const TNearestLetter NearestLetters[] = {")
table(" {0x%04X, %s}," % (i, c_string(r)) for i, r in items)
print("};")
print("const std::size_t NearestLetterCount = sizeof NearestLetters / sizeof NearestLetters[0];")
print()
print("const TComposedLetter ComposedLetters[] = {")
table(" {0x%02X, 0x%04X, 0x%04X}," % entry for entry in compose)
print("};")
print("const std::size_t ComposedLetterCount = sizeof ComposedLetters / sizeof ComposedLetters[0];")
print("// clang-format on")
