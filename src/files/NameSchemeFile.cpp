#include "NameSchemeFile.h"

#include "DateRange.h"
#include "FileMessages.h"
#include "HolidayRec.h"
#include "TextFields.h"
#include "TextLines.h"

namespace {
const TSchemeKindInfo KindInfos[] = {
    {"Lorvane 1.2.1 Feiertagsschema", "Feiertagsschema", "hsc", "Feiertagsschema (*.hsc)|*.hsc",
     "Fehler beim Laden des Feiertagsschemas:\r\n%s"},
    {"Lorvane 1.2.1 Wochentagsschema", "Wochentagsschema", "dsc", "Wochentagsschema (*.dsc)|*.dsc",
     "Fehler beim Laden des Wochentagsschemas:\r\n%s"},
    {"Lorvane 1.2.1 Monatsschema", "Monatsschema", "ysc", "Monatsschema (*.ysc)|*.ysc",
     "Fehler beim Laden des Monatsschemas:\r\n%s"},
    {"Lorvane 1.2.1 Tierkreisschema", "Tierkreisschema", "zsc", "Tierkreisschema (*.zsc)|*.zsc",
     "Fehler beim Laden des Tierkreisschemas:\r\n%s"},
    {"Lorvane 1.2.1 Zeitraumschema", "Zeitraumschema", "rsc", "Zeitraumschema (*.rsc)|*.rsc",
     "Fehler beim Laden des Zeitraumschemas:\r\n%s"},
};
} // namespace

const TSchemeKindInfo &SchemeKindInfo(TSchemeKind kind) {
    return KindInfos[static_cast<int>(kind)];
}

EHolidayLineError::EHolidayLineError(const std::string &path, std::size_t lineNumber,
                                     const std::string &line, const std::string &reason)
    : std::runtime_error("Die Feiertagsschemadatei\r\n" + path + "\r\nenthält in Zeile " +
                         std::to_string(lineNumber) + " keinen lesbaren Feiertag:\r\n" + line +
                         "\r\n" + reason) {}

ERangeLineError::ERangeLineError(const std::string &path, std::size_t lineNumber,
                                 const std::string &line, const std::string &reason)
    : std::runtime_error("Die Zeitraumschemadatei\r\n" + path + "\r\nenthält in Zeile " +
                         std::to_string(lineNumber) + " keinen lesbaren Zeitraum:\r\n" + line +
                         "\r\n" + reason) {}

bool IsSchemeOfKind(const std::vector<std::string> &lines, TSchemeKind kind) {
    if (lines.size() < 2)
        return false;
    const std::string &header = lines.front();
    return header.compare(0, 7, "Lorvane") == 0 &&
           header.find(SchemeKindInfo(kind).KindWord) != std::string::npos;
}

bool ReadSchemeFile(const std::string &path, TSchemeKind kind, std::vector<std::string> &entries) {
    if (!FileExists(path))
        return false;
    std::vector<std::string> lines = ReadTextLines(path);
    if (!IsSchemeOfKind(lines, kind))
        return false;
    lines.erase(lines.begin());
    if (kind == TSchemeKind::Holidays)
        CheckHolidayLines(path, lines);
    else if (kind == TSchemeKind::Ranges)
        CheckRangeLines(path, lines);
    entries = std::move(lines);
    return true;
}

bool WriteSchemeFile(const std::string &path, TSchemeKind kind,
                     const std::vector<std::string> &entries) {
    if (entries.empty())
        return false;
    std::vector<std::string> lines;
    lines.reserve(entries.size() + 1);
    lines.push_back(SchemeKindInfo(kind).Header);
    lines.insert(lines.end(), entries.begin(), entries.end());
    WriteTextLines(path, lines);
    return true;
}

std::optional<std::vector<std::string>> ReadReferencedScheme(const std::string &path) {
    if (!FileExists(path))
        return std::nullopt;
    std::vector<std::string> lines = ReadTextLines(path);
    if (lines.empty())
        return std::nullopt;
    lines.erase(lines.begin());
    return lines;
}

void CheckHolidayLines(const std::string &path, const std::vector<std::string> &entries) {
    for (std::size_t k = 0; k < entries.size(); ++k) {
        try {
            TextToHoliday(entries[k]);
        } catch (const EConvertError &error) {
            // Line numbers as an editor shows them: the header is line 1.
            throw EHolidayLineError(path, k + 2, entries[k], error.what());
        }
    }
}

void CheckRangeLines(const std::string &path, const std::vector<std::string> &entries) {
    for (std::size_t k = 0; k < entries.size(); ++k) {
        try {
            TextToRange(entries[k]);
        } catch (const ERangeTextError &error) {
            throw ERangeLineError(path, k + 2, entries[k], error.Reason());
        }
    }
}

std::string SchemeLoadErrorText(TSchemeKind kind, const std::string &path) {
    return FillMessage(SchemeKindInfo(kind).LoadErrorMessage, path);
}
