#pragma once
// Imported text made fit for the program's files: every character Windows-1252
// cannot hold becomes the nearest text it can (ł → l, ő → ö, č → c) or "?",
// so nothing has to be refused when the tables are saved.
#include <string>

struct TSavableText {
    std::string Text; // UTF-8, every character representable in Windows-1252
    int Replaced = 0; // characters that were replaced or dropped
};

// Broken UTF-8 gives one "?" per broken sequence. Combining marks are put onto the
// letter before them where Windows-1252 has the pair as one character.
TSavableText MakeSavable(const std::string &utf8);

// A name for a one-line entry: "|" becomes "/", line breaks, tabs and other
// control characters become blanks, then MakeSavable; runs of blanks shrink to
// one and the ends are trimmed. Only MakeSavable's changes are counted.
TSavableText MakeSavableName(const std::string &utf8);
