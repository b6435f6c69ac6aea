#pragma once
// The calendar scheme (".csc", 14 lines: header, four scheme file paths, nine
// settings records; then "Ranges=" with the path of the range scheme when the
// design has date ranges, and "Pictures=" with the picture scheme's when it has
// pictures) and its configuration file (".cfg", 4 lines: header, scheme
// path, control font, orientation). Readers go by line number and drop as many
// characters from the front of each line as its key has; keys and headers are
// never compared, so a misspelt key of the right length still reads.
#include "SettingsRecords.h"
#include "SheetSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr const char *CalendarSchemeHeader = "Lorvane 1.2.1 Kalenderschema";
constexpr const char *ConfigFileHeader = "Lorvane 1.2.1 Konfigurationen";
constexpr std::size_t CalendarSchemeLineCount = 14;
constexpr std::size_t ConfigFileLineCount = 4;

// File dialogs of the open and save commands.
constexpr const char *CalendarSchemeExtension = "csc";
constexpr const char *CalendarSchemeFilter = "Kalenderschema (*.csc)|*.csc";
constexpr const char *ConfigFileExtension = "cfg";
constexpr const char *ConfigFileFilter = "Konfigurationen (*.cfg)|*.cfg";

// Errors of opening, caption "Fehler"; "%s" is the path.
constexpr const char *CalendarFileErrorMessage =
    "Die Kalenderdatei\r\n%s\r\nwurde nicht gefunden oder ist ungültig.";
constexpr const char *ConfigFileErrorMessage =
    "Die Konfigurationsdatei\r\n%s\r\nwurde nicht gefunden oder ist ungültig.";
// Warnings for a referenced scheme file that is missing or unusable, caption "Warnung".
constexpr const char *MonthSchemeWarningMessage =
    "Die Monatsschemadatei\r\n%s\r\nwurde nicht gefunden oder ist ungültig.";
constexpr const char *WeekSchemeWarningMessage =
    "Die Wochenschemadatei\r\n%s\r\nwurde nicht gefunden oder ist ungültig.";
constexpr const char *HolidaySchemeWarningMessage =
    "Die Feiertagsschemadatei\r\n%s\r\nwurde nicht gefunden oder ist ungültig.";
constexpr const char *ZodiacSchemeWarningMessage =
    "Die Tierkreisschemadatei\r\n%s\r\nwurde nicht gefunden oder ist ungültig.";
constexpr const char *RangeSchemeWarningMessage =
    "Die Zeitraumschemadatei\r\n%s\r\nwurde nicht gefunden oder ist ungültig.";
constexpr const char *RangeSchemeKey = "Ranges=";
constexpr const char *PictureSchemeKey = "Pictures=";

// The contents of a calendar scheme file as texts.
struct TCalendarSchemeText {
    std::string MonthSchemeFile;
    std::string WeekSchemeFile;
    std::string HolidaySchemeFile;
    std::string ZodiacSchemeFile;
    std::string MarginsText;
    std::string DateText;
    std::string MonthText;
    std::string WeekText;
    std::string MoonText;
    std::string WeekNumbersText;
    std::string ZodiacText;
    std::string ExtraText;
    std::string ViewText;
    // Line 15, written only when there is one: a design without ranges keeps
    // the 14 lines of older versions.
    std::string RangeSchemeFile;
    // After it (or as line 15 without ranges), written only when there is one.
    std::string PictureSchemeFile;

    bool operator==(const TCalendarSchemeText &o) const;
};

// The case flags the Month and Week records hand back.
struct TSchemeCaseFlags {
    TCaseFlags Month;
    TCaseFlags Week;
};

// The nine record texts from the settings (the paths are left alone).
void EncodeSchemeRecords(const TSheetSettings &settings, TCalendarSchemeText &scheme);
// Decodes the nine records in file order into the settings; throws EConvertError
// at the first field that is no integer. MonthCase and WeekCase are not set.
TSchemeCaseFlags DecodeSchemeRecords(const TCalendarSchemeText &scheme, TSheetSettings &settings);

std::vector<std::string> CalendarSchemeLines(const TCalendarSchemeText &scheme);
// False with fewer than 14 lines. After them a "Ranges=" line and then a
// "Pictures=" line are read; other lines beyond the 14th are ignored.
bool ParseCalendarSchemeLines(const std::vector<std::string> &lines, TCalendarSchemeText &scheme);

// What a configuration file holds. A value line that is empty after its key
// leaves the value unset.
struct TConfigValues {
    std::optional<std::int32_t> ControlFontIndex;
    std::optional<std::uint8_t> Orientation; // the low 8 bits of the value
};

std::vector<std::string> ConfigFileLines(const std::string &schemePath,
                                         std::int32_t controlFontIndex, std::uint8_t orientation);
// False with fewer than 4 lines (values then unset). Throws EConvertError for a
// font or orientation value that is no integer; the font is converted first.
bool ParseConfigLines(const std::vector<std::string> &lines, TConfigValues &values);

// The text of a line after its key of keyLength characters; empty for a shorter line.
std::string ValueAfterKey(const std::string &line, std::size_t keyLength);

// The scheme's path with the extension of its file name (from the last "." on)
// replaced by ".cfg", or ".cfg" appended when the name has none.
std::string ConfigPathFor(const std::string &schemePath);
// "Lorvane: " and the file name without its folder and without everything from
// its first "." on: Familie.2006.csc gives "Lorvane: Familie".
std::string CalendarSchemeTitle(const std::string &schemePath);
