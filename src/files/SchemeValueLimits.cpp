#include "SchemeValueLimits.h"

#include <initializer_list>

namespace {
struct TLimitedValue {
    const char *Key;
    std::int32_t Value;
    std::int32_t Max;
};
} // namespace

std::optional<TValueOutOfRange> FindValueOutOfRange(const TSheetSettings &s) {
    const std::int32_t top = LargestPaperDmm;
    // In file order; a text size cannot exceed its band.
    for (const TLimitedValue &v : std::initializer_list<TLimitedValue>{
             {"Margins=", s.MarginLeft, top},
             {"Margins=", s.MarginRight, top},
             {"Margins=", s.MarginTop, top},
             {"Margins=", s.MarginBottom, top},
             {"Date=", s.DateSize, top},
             {"Month=", s.MonthHeight, top},
             {"Month=", s.MonthSize, s.MonthHeight},
             {"Week=", s.WeekHeight, top},
             {"Week=", s.WeekSize, s.WeekHeight},
             {"Moon=", s.MoonSize, top},
             {"Extra=", s.ExtraSize, top},
         })
        if (v.Value < 0 || v.Value > v.Max)
            return TValueOutOfRange{v.Key, v.Value, 0, v.Max < 0 ? 0 : v.Max};
    return std::nullopt;
}

std::string ValueOutOfRangeMessage(const std::string &path, const TValueOutOfRange &problem) {
    return "Die Kalenderdatei\r\n" + path + "\r\nenthält bei „" + problem.Key + "“ den Wert " +
           std::to_string(problem.Value) + "; erlaubt sind " + std::to_string(problem.Min) +
           " bis " + std::to_string(problem.Max) + ".";
}
