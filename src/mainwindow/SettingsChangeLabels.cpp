#include "SettingsChangeLabels.h"

#include "DesignStep.h"

#include <algorithm>
#include <regex>

namespace {
const TPageRows *const Pages[] = {&PageDateRows(), &PageMonthWeekRows(), &PageOptionsRows()};

bool EndsWith(const std::string &text, const std::string &end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The short part of a hint names the control; a hint without a bar is a
// sentence, no name. "Monat an/aus" names the setting "Monat".
std::string ShortName(const TSettingsRow &row) {
    const std::string hint(row.Hint);
    const std::string::size_type bar = hint.find('|');
    if (bar == std::string::npos)
        return {};
    std::string name = hint.substr(0, bar);
    const std::string onOff = " an/aus";
    if (EndsWith(name, onOff))
        name.erase(name.size() - onOff.size());
    return name;
}

std::string LongHint(const TSettingsRow &row) {
    const std::string hint(row.Hint);
    const std::string::size_type bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

std::string Caption(const TSettingsRow &row) {
    return StepLabelOf(row.Caption);
}

template <typename Name> bool NamesOneRow(const std::string &name, Name nameOf) {
    int count = 0;
    for (const TPageRows *page : Pages)
        count += static_cast<int>(
            std::count_if(page->begin(), page->end(),
                          [&](const TSettingsRow &row) { return nameOf(row) == name; }));
    return count == 1;
}

std::string Found(const std::string &text, const std::regex &pattern) {
    std::smatch found;
    return std::regex_search(text, found, pattern) ? found[1].str() : std::string();
}

// "Zur Auswahl der Farbe für den Monat anklicken..." names "Farbe für den
// Monat", "Schriftart für Feiertage, ... wählen..." its font.
std::string WhatTheHintChooses(const TSettingsRow &row) {
    static const std::regex chosen("((?:Farben?|Schriftart) für .+?) (?:anklicken|wählen)");
    return Found(LongHint(row), chosen);
}

// What a panel is for, as its first colour swatch says: "für den Monat".
std::string SubjectOfPanel(const TSettingsRow &row) {
    static const std::regex subject("Farben? (für .+?) anklicken");
    for (const TPageRows *page : Pages) {
        if (&row < page->data() || &row >= page->data() + page->size())
            continue;
        auto first = page->begin() + (&row - page->data());
        while (first != page->begin() && !std::holds_alternative<TPanelBind>(first->Bind))
            --first;
        for (auto it = first + 1;
             it != page->end() && !std::holds_alternative<TPanelBind>(it->Bind); ++it)
            if (std::holds_alternative<TSwatchBind>(it->Bind))
                return Found(LongHint(*it), subject);
    }
    return {};
}
} // namespace

std::string ChangeLabel(const TSettingsRow &row) {
    const std::string hinted = ShortName(row);
    if (!hinted.empty() && NamesOneRow(hinted, ShortName))
        return hinted;
    const std::string caption = Caption(row);
    if (!caption.empty() && NamesOneRow(caption, Caption))
        return caption;
    const std::string chosen = WhatTheHintChooses(row);
    if (!chosen.empty())
        return chosen;
    const std::string subject = SubjectOfPanel(row);
    const std::string name = caption.empty() ? hinted : caption;
    if (name.empty())
        return {};
    if (!subject.empty())
        return name + " " + subject;
    return caption.empty() || hinted.empty() || caption == hinted ? name : caption + " " + hinted;
}
