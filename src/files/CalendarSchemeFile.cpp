#include "CalendarSchemeFile.h"

#include "Cp1252.h"
#include "TextFields.h"

#include <array>

namespace {
// Keys in line order, lines 2 to 14 of the scheme file.
constexpr const char *SchemeKeys[13] = {
    "Months=", "Weeks=", "Holidays=",    "Zodiacs=", "Margins=", "Date=", "Month=",
    "Week=",   "Moon=",  "Weeknumbers=", "Zodiac=",  "Extra=",   "View="};

// The thirteen values in line order, for a const or a changeable scheme.
template <typename Scheme> auto SchemeValues(Scheme &t) {
    return std::array<decltype(&t.MonthSchemeFile), 13>{
        &t.MonthSchemeFile, &t.WeekSchemeFile,  &t.HolidaySchemeFile, &t.ZodiacSchemeFile,
        &t.MarginsText,     &t.DateText,        &t.MonthText,         &t.WeekText,
        &t.MoonText,        &t.WeekNumbersText, &t.ZodiacText,        &t.ExtraText,
        &t.ViewText};
}

std::size_t KeyLength(const char *key) {
    return std::char_traits<char>::length(key);
}
} // namespace

bool TCalendarSchemeText::operator==(const TCalendarSchemeText &o) const {
    const auto mine = SchemeValues(*this);
    const auto theirs = SchemeValues(o);
    for (std::size_t k = 0; k < mine.size(); ++k)
        if (*mine[k] != *theirs[k])
            return false;
    return RangeSchemeFile == o.RangeSchemeFile && PictureSchemeFile == o.PictureSchemeFile;
}

void EncodeSchemeRecords(const TSheetSettings &s, TCalendarSchemeText &scheme) {
    scheme.MarginsText = EncodeMarginsRecord(s);
    scheme.DateText = EncodeDateRecord(s);
    scheme.MonthText = EncodeMonthRecord(s);
    scheme.WeekText = EncodeWeekRecord(s);
    scheme.MoonText = EncodeMoonRecord(s);
    scheme.WeekNumbersText = EncodeWeeknumbersRecord(s);
    scheme.ZodiacText = EncodeZodiacRecord(s);
    scheme.ExtraText = EncodeExtraRecord(s);
    scheme.ViewText = EncodeViewRecord(s);
}

TSchemeCaseFlags DecodeSchemeRecords(const TCalendarSchemeText &scheme, TSheetSettings &s) {
    TSchemeCaseFlags flags;
    DecodeMarginsRecord(scheme.MarginsText, s);
    DecodeDateRecord(scheme.DateText, s);
    DecodeMonthRecord(scheme.MonthText, s, flags.Month);
    DecodeWeekRecord(scheme.WeekText, s, flags.Week);
    DecodeMoonRecord(scheme.MoonText, s);
    DecodeWeeknumbersRecord(scheme.WeekNumbersText, s);
    DecodeZodiacRecord(scheme.ZodiacText, s);
    DecodeExtraRecord(scheme.ExtraText, s);
    DecodeViewRecord(scheme.ViewText, s);
    return flags;
}

std::vector<std::string> CalendarSchemeLines(const TCalendarSchemeText &scheme) {
    std::vector<std::string> lines{CalendarSchemeHeader};
    const auto values = SchemeValues(scheme);
    for (std::size_t k = 0; k < values.size(); ++k)
        lines.push_back(SchemeKeys[k] + *values[k]);
    if (!scheme.RangeSchemeFile.empty())
        lines.push_back(RangeSchemeKey + scheme.RangeSchemeFile);
    if (!scheme.PictureSchemeFile.empty())
        lines.push_back(PictureSchemeKey + scheme.PictureSchemeFile);
    return lines;
}

bool ParseCalendarSchemeLines(const std::vector<std::string> &lines, TCalendarSchemeText &scheme) {
    if (lines.size() < CalendarSchemeLineCount)
        return false;
    const auto values = SchemeValues(scheme);
    for (std::size_t k = 0; k < values.size(); ++k)
        *values[k] = ValueAfterKey(lines[k + 1], KeyLength(SchemeKeys[k]));
    // Older files may carry anything after line 14: only a range line, then a
    // picture line, count.
    scheme.RangeSchemeFile.clear();
    scheme.PictureSchemeFile.clear();
    std::size_t next = CalendarSchemeLineCount;
    const auto take = [&lines, &next](const std::string &key, std::string &value) {
        if (next < lines.size() && lines[next].compare(0, key.size(), key) == 0) {
            value = lines[next].substr(key.size());
            ++next;
        }
    };
    take(RangeSchemeKey, scheme.RangeSchemeFile);
    take(PictureSchemeKey, scheme.PictureSchemeFile);
    return true;
}

std::vector<std::string> ConfigFileLines(const std::string &schemePath,
                                         std::int32_t controlFontIndex, std::uint8_t orientation) {
    return {ConfigFileHeader, "File=" + schemePath, "Font=" + std::to_string(controlFontIndex),
            "Orientation=" + std::to_string(orientation)};
}

bool ParseConfigLines(const std::vector<std::string> &lines, TConfigValues &values) {
    if (lines.size() < ConfigFileLineCount)
        return false;
    const std::string font = ValueAfterKey(lines[2], KeyLength("Font="));
    if (!font.empty())
        values.ControlFontIndex = StrToInt(font);
    const std::string orientation = ValueAfterKey(lines[3], KeyLength("Orientation="));
    if (!orientation.empty())
        values.Orientation = static_cast<std::uint8_t>(StrToInt(orientation) & 0xFF);
    return true;
}

std::string ValueAfterKey(const std::string &line, std::size_t keyLength) {
    // Characters, not bytes: the file had one byte per character.
    return DropLeadingCharacters(line, keyLength);
}

std::string ConfigPathFor(const std::string &schemePath) {
    const std::string::size_type slash = schemePath.rfind('/');
    const std::string::size_type nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string::size_type dot = schemePath.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return schemePath + ".cfg";
    return schemePath.substr(0, dot) + ".cfg";
}

std::string CalendarSchemeTitle(const std::string &schemePath) {
    const std::string::size_type slash = schemePath.rfind('/');
    std::string name = slash == std::string::npos ? schemePath : schemePath.substr(slash + 1);
    const std::string::size_type dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return "Lorvane: " + name;
}
