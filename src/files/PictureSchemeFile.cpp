#include "PictureSchemeFile.h"

#include "FileBytes.h"
#include "SchemeReferences.h"
#include "SchemeValueLimits.h"
#include "TextFields.h"
#include "TextLines.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace {
constexpr const char *CoverText = "Füllen";
constexpr const char *ContainText = "Einpassen";

std::string FractionText(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

// A fraction 0..1 written with a point; anything else is no fraction.
bool FractionFromText(const std::string &text, double &value) {
    if (text.empty() || text.size() > 12 ||
        text.find_first_not_of("0123456789.") != std::string::npos)
        return false;
    char *end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && value >= 0 && value <= 1;
}

// The picture's path as the scheme at schemePath writes it.
std::string PathInScheme(const std::string &picture, const std::string &schemePath) {
    const std::string folder = FolderOf(schemePath) + "/";
    if (picture.size() > folder.size() && picture.compare(0, folder.size(), folder) == 0)
        return picture.substr(folder.size());
    return picture;
}

std::string PictureText(const TPicture &picture, const std::string &schemePath) {
    if (picture.Empty())
        return {};
    return std::string(picture.Fit == TPictureFit::Cover ? CoverText : ContainText) + "|" +
           FractionText(picture.FocusX) + "|" + FractionText(picture.FocusY) + "|" +
           SwitchText(picture.Frame) + "|" + PathInScheme(picture.Path, schemePath);
}

[[noreturn]] void Refuse(const std::string &schemePath) {
    throw EFileError(FillMessage(PictureSchemeWarningMessage, schemePath));
}

TPicture PictureFromText(std::string text, const std::string &schemePath,
                         std::vector<TFileMessage> &notes) {
    TPicture picture;
    if (text.empty())
        return picture;
    // The path comes last and may hold "|" itself.
    std::string fields[4];
    for (std::string &field : fields) {
        const std::string::size_type bar = text.find('|');
        if (bar == std::string::npos)
            Refuse(schemePath);
        field = text.substr(0, bar);
        text.erase(0, bar + 1);
    }
    if (fields[0] != CoverText && fields[0] != ContainText)
        Refuse(schemePath);
    picture.Fit = fields[0] == CoverText ? TPictureFit::Cover : TPictureFit::Contain;
    if (!FractionFromText(fields[1], picture.FocusX) ||
        !FractionFromText(fields[2], picture.FocusY) || (fields[3] != "0" && fields[3] != "1") ||
        text.empty())
        Refuse(schemePath);
    picture.Frame = fields[3] == "1";
    const TResolvedReference found = ResolveSchemeReference(text, schemePath);
    picture.Path = found.Path;
    if (found.FoundByName)
        notes.push_back(
            {TMessageKind::Information, FoundByNameMessage(text, found.Path), "Information"});
    return picture;
}

// The lines after the header by their keys; a line without "=" is no scheme's.
std::map<std::string, std::string> Values(const std::vector<std::string> &lines,
                                          const std::string &schemePath) {
    std::map<std::string, std::string> values;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        const std::string::size_type equals = lines[i].find('=');
        if (equals == std::string::npos)
            Refuse(schemePath);
        values[lines[i].substr(0, equals)] = lines[i].substr(equals + 1);
    }
    return values;
}
} // namespace

std::vector<std::string> PictureSchemeLines(const TPictures &pictures,
                                            const std::string &schemePath) {
    std::vector<std::string> lines = {
        PictureSchemeHeader,
        "Hoehe=" + std::to_string(pictures.Height),
        std::string("Lage=") + (pictures.Place == TPicturePlace::AboveMonth ? "oben" : "unten"),
        std::string("Randlos=") + SwitchText(pictures.Borderless),
        "Titel=" + pictures.TitleText,
        "Untertitel=" + pictures.SubtitleText,
        "Titelbild=" + PictureText(pictures.Title, schemePath),
    };
    for (int month = 1; month <= 12; ++month)
        lines.push_back("Bild" + std::to_string(month) + "=" +
                        PictureText(pictures.OfMonth(month), schemePath));
    return lines;
}

TPictures PicturesFromLines(const std::vector<std::string> &lines, const std::string &schemePath,
                            std::vector<TFileMessage> &notes) {
    if (lines.empty() || lines[0] != PictureSchemeHeader)
        Refuse(schemePath);
    std::map<std::string, std::string> values = Values(lines, schemePath);
    TPictures pictures;
    const std::string &height = values["Hoehe"];
    if (!height.empty()) {
        if (height.find_first_not_of("0123456789") != std::string::npos || height.size() > 6)
            Refuse(schemePath);
        pictures.Height = StrToInt(height);
        if (pictures.Height > LargestPaperDmm)
            Refuse(schemePath);
    }
    const std::string &place = values["Lage"];
    if (!place.empty() && place != "oben" && place != "unten")
        Refuse(schemePath);
    pictures.Place = place == "unten" ? TPicturePlace::BelowGrid : TPicturePlace::AboveMonth;
    pictures.Borderless = values["Randlos"] == "1";
    pictures.TitleText = values["Titel"];
    pictures.SubtitleText = values["Untertitel"];
    pictures.Title = PictureFromText(values["Titelbild"], schemePath, notes);
    for (int month = 1; month <= 12; ++month)
        pictures.Months[static_cast<std::size_t>(month - 1)] =
            PictureFromText(values["Bild" + std::to_string(month)], schemePath, notes);
    return pictures;
}

void WritePictureScheme(const std::string &path, const TPictures &pictures) {
    std::string bytes;
    for (const std::string &line : PictureSchemeLines(pictures, path))
        bytes += line + "\r\n";
    WriteFileBytes(path, bytes);
}

TPictures ReadPictureScheme(const std::string &path, std::vector<TFileMessage> &notes) {
    return PicturesFromLines(ReadTextLines(path), path, notes);
}
