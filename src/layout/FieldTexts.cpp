#include "FieldTexts.h"

#include <algorithm>
#include <cstddef>

namespace {
bool TooWide(TCanvas &canvas, const std::string &text, int width) {
    return width > 0 && canvas.TextWidth(text) > width;
}

bool HardToRead(TCanvas &canvas, const std::string &text, int width) {
    return width > 0 && width < MinSqueezeFactor * canvas.TextWidth(text);
}

// The entries that fit, the last of them replaced by "+N weitere" when some
// are left out.
std::vector<TFieldText> EntriesThatFit(const std::vector<TFieldText> &entries, int lines,
                                       TColor moreColor) {
    const std::size_t room = static_cast<std::size_t>(std::max(lines, 0));
    if (entries.size() <= room)
        return entries;
    if (room == 0)
        return {};
    std::vector<TFieldText> shown(entries.begin(), entries.begin() + (room - 1));
    shown.push_back({MoreEntriesText(static_cast<int>(entries.size() - room + 1)), moreColor});
    return shown;
}
} // namespace

std::string MoreEntriesText(int count) {
    return "+" + std::to_string(count) + " weitere";
}

std::vector<std::string> BreakAtSpace(TCanvas &canvas, const std::string &text) {
    std::vector<std::string> best;
    int bestWidth = 0;
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
        const std::string first = text.substr(0, at), second = text.substr(at + 1);
        if (first.find_first_not_of(' ') == std::string::npos ||
            second.find_first_not_of(' ') == std::string::npos)
            continue;
        const int wider = std::max(canvas.TextWidth(first), canvas.TextWidth(second));
        if (best.empty() || wider < bestWidth) {
            best = {first, second};
            bestWidth = wider;
        }
    }
    return best;
}

TFieldLines ArrangeFieldTexts(TCanvas &canvas, const std::vector<TFieldText> &entries,
                              const TFieldText &pinned, const TFieldSpace &space) {
    TFieldLines result;
    const bool hasPinned = !pinned.Text.empty();
    if (hasPinned && space.Lines < 1)
        return result;
    const int lines = space.Lines - (hasPinned ? 1 : 0);
    const std::vector<TFieldText> shown = EntriesThatFit(entries, lines, space.MoreColor);
    int spare = lines - static_cast<int>(shown.size());
    for (const TFieldText &entry : shown) {
        std::vector<std::string> parts;
        if (spare > 0 && HardToRead(canvas, entry.Text, space.Width))
            parts = BreakAtSpace(canvas, entry.Text);
        if (parts.empty())
            parts = {entry.Text};
        else
            --spare;
        bool squeezed = false;
        for (const std::string &part : parts) {
            result.Lines.push_back({part, entry.Color});
            squeezed = squeezed || TooWide(canvas, part, space.Width);
        }
        if (squeezed)
            result.Squeezed.push_back(entry.Text);
    }
    if (hasPinned) {
        result.Lines.push_back(pinned);
        if (TooWide(canvas, pinned.Text, space.Width))
            result.Squeezed.push_back(pinned.Text);
    }
    return result;
}
