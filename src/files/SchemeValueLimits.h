#pragma once
// The limits a calendar scheme's lengths must keep to be drawable at all: what
// typing into their fields allows, independent of the paper in use. A value
// beyond them in a file is a damaged or foreign file, not a design.
#include "SheetSettings.h"

#include <cstdint>
#include <optional>
#include <string>

// The longest side of the largest paper a printer can offer the program, in
// dmm: JIS B0, 1030 × 1456 mm, the largest of the standard sizes Qt knows (a
// test of the exporter holds it to Qt's list). No margin, band or text can be
// longer; a design made for A2 or A0 opens again.
constexpr std::int32_t LargestPaperDmm = 14560;

struct TValueOutOfRange {
    std::string Key; // "Margins=", "Date=", ...
    std::int64_t Value = 0;
    std::int32_t Min = 0;
    std::int32_t Max = 0;
};

// The first length outside its limits, in file order; none when all fit.
std::optional<TValueOutOfRange> FindValueOutOfRange(const TSheetSettings &settings);

// "Die Kalenderdatei\r\n<path>\r\nenthält bei „Margins=“ den Wert 99999999; erlaubt
// sind 0 bis 14560."
std::string ValueOutOfRangeMessage(const std::string &path, const TValueOutOfRange &problem);
