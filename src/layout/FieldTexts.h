#pragma once
// The small texts of a date field (zodiac sign, holiday and range names, the
// week number) arranged into the lines the field has room for below its day
// number: they read top-down in the order given and stand on the field's
// bottom; what does not fit is summed up in a last line "+N weitere".
#include "Canvas.h"
#include "SheetSettings.h"

#include <string>
#include <vector>

struct TFieldText {
    std::string Text;
    TColor Color = clBlack;
};

struct TFieldSpace {
    int Lines = 0; // whole lines of the small font between number and bottom
    int Width = 0; // pixels; 0 or less sets no limit
    TColor MoreColor = clBlack;
};

struct TFieldLines {
    std::vector<TFieldText> Lines; // top-down, the last one on the bottom
    // The entries that are still squeezed into the width, in reading order.
    std::vector<std::string> Squeezed;
};

// Below this share of its natural width a squeezed text is hard to read: it is
// broken at a space onto a second line where the field has a line to spare.
constexpr double MinSqueezeFactor = 0.6;

// entries in reading order; pinned (the week number, or an empty text) is the
// bottom line and never given up for an entry. Widths are measured in the
// canvas's current font.
TFieldLines ArrangeFieldTexts(TCanvas &canvas, const std::vector<TFieldText> &entries,
                              const TFieldText &pinned, const TFieldSpace &space);

// "+3 weitere": the line that stands for the entries left out.
std::string MoreEntriesText(int count);

// The two lines a text breaks into at the space that makes the wider one
// narrowest; empty when the text has no space between two words.
std::vector<std::string> BreakAtSpace(TCanvas &canvas, const std::string &text);
