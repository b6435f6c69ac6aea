#include "SettingsChangeLabels.h"

#include "DesignStep.h"

#include <algorithm>
#include <regex>

namespace {
std::string ShortPart(const char *hint) {
    const std::string text(hint);
    return text.substr(0, text.find('|'));
}

std::string LongPart(const char *hint) {
    const std::string text(hint);
    const std::string::size_type bar = text.find('|');
    return bar == std::string::npos ? text : text.substr(bar + 1);
}

bool EndsWith(const std::string &text, const std::string &end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "Monat an/aus" names the setting "Monat".
std::string ShortName(const TSettingsRow &row) {
    std::string name = ShortPart(row.Hint);
    const std::string onOff = " an/aus";
    if (EndsWith(name, onOff))
        name.erase(name.size() - onOff.size());
    return name;
}

template <typename Name> bool NamesOneRow(const std::string &name, Name nameOf) {
    int count = 0;
    for (const TPageRows *page : {&PageDateRows(), &PageMonthWeekRows(), &PageOptionsRows()})
        count += static_cast<int>(
            std::count_if(page->begin(), page->end(),
                          [&](const TSettingsRow &row) { return nameOf(row) == name; }));
    return count == 1;
}

// "Zur Auswahl der Farbe für den Monat anklicken..." names "Farbe für den Monat".
std::string ColourOfHint(const std::string &hint) {
    static const std::regex colour("(Farben? für .+?) anklicken");
    std::smatch found;
    return std::regex_search(hint, found, colour) ? found[1].str() : std::string();
}
} // namespace

std::string ChangeLabel(const TSettingsRow &row) {
    const std::string hinted = ShortName(row);
    if (!hinted.empty() && NamesOneRow(hinted, ShortName))
        return hinted;
    const std::string caption = StepLabelOf(row.Caption);
    const auto captionOf = [](const TSettingsRow &other) { return StepLabelOf(other.Caption); };
    if (!caption.empty() && NamesOneRow(caption, captionOf))
        return caption;
    const std::string colour = ColourOfHint(LongPart(row.Hint));
    if (!colour.empty())
        return colour;
    if (caption.empty() || hinted.empty() || caption == hinted)
        return caption.empty() ? hinted : caption;
    return caption + " " + hinted;
}
