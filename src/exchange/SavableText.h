#pragma once
// Imported text made fit for the program's files, which are Windows-1252.
// Only the characters Windows-1252 cannot hold are replaced, through ICU:
// - a Latin letter keeps a mark Windows-1252 has with it (ő → ö, ễ → ê) or
//   loses its marks (č → c, ą → a);
// - any other character is written in Latin letters by ICU's transliterators
//   "Any-Latin; Latin-ASCII" (Ł → L, Сергей → Sergej, 王小明 → Wang Xiao Ming,
//   ﬁ → fi); words of a script without capitals are capitalised, as they are
//   mostly names;
// - what has no Latin form (an emoji, an invisible joiner) is dropped, and so
//   is what lies beyond the first 2000 characters to transliterate in one text.
// Nothing becomes "?", and a decomposed letter (u + U+0308) is one letter.
#include <string>

struct TSavableText {
    std::string Text; // UTF-8, every character representable in Windows-1252
    int Replaced = 0; // characters that were replaced or dropped
    // The text before any character was replaced (UTF-8, composed), so two
    // names that became the same replacement can still be told apart; equal
    // to Text when nothing was replaced.
    std::string Original;
};

// Broken UTF-8 sequences are dropped and counted.
TSavableText MakeSavable(const std::string &utf8);

// A name for a one-line entry: "|" becomes "/", line breaks, tabs and other
// control characters become blanks, then MakeSavable; runs of blanks shrink to
// one and the ends are trimmed (in Original too). Only MakeSavable's changes
// are counted.
TSavableText MakeSavableName(const std::string &utf8);
