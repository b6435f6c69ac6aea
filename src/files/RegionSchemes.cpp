#include "RegionSchemes.h"

#include "FileBytes.h"
#include "TextLines.h"

const std::vector<TRegion> &Regions() {
    // clang-format off
    static const std::vector<TRegion> regions = {
        {"DE-BW", "Baden-Württemberg",      "DE-BW.hsc"},
        {"DE-BY", "Bayern",                 "DE-BY.hsc"},
        {"DE-BE", "Berlin",                 "DE-BE.hsc"},
        {"DE-BB", "Brandenburg",            "DE-BB.hsc"},
        {"DE-HB", "Bremen",                 "DE-HB.hsc"},
        {"DE-HH", "Hamburg",                "DE-HH.hsc"},
        {"DE-HE", "Hessen",                 "DE-HE.hsc"},
        {"DE-MV", "Mecklenburg-Vorpommern", "DE-MV.hsc"},
        {"DE-NI", "Niedersachsen",          "DE-NI.hsc"},
        {"DE-NW", "Nordrhein-Westfalen",    "DE-NW.hsc"},
        {"DE-RP", "Rheinland-Pfalz",        "DE-RP.hsc"},
        {"DE-SL", "Saarland",               "DE-SL.hsc"},
        {"DE-SN", "Sachsen",                "DE-SN.hsc"},
        {"DE-ST", "Sachsen-Anhalt",         "DE-ST.hsc"},
        {"DE-SH", "Schleswig-Holstein",     "DE-SH.hsc"},
        {"DE-TH", "Thüringen",              "DE-TH.hsc"},
        {"AT",    "Österreich",             "AT.hsc"},
    };
    // clang-format on
    return regions;
}

namespace {
// Codes are ASCII: no locale may change what matches.
bool SameCodeIgnoringCase(const std::string &a, const char *b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return i == a.size() && b[i] == '\0';
}
} // namespace

const TRegion *FindRegion(const std::string &code) {
    for (const TRegion &region : Regions())
        if (SameCodeIgnoringCase(code, region.Code))
            return &region;
    return nullptr;
}

std::optional<std::string> FindRegionScheme(const std::vector<std::string> &folders,
                                            const std::string &code) {
    const TRegion *region = FindRegion(code);
    if (!region)
        return std::nullopt;
    for (const std::string &folder : folders) {
        if (folder.empty())
            continue;
        const std::string path = folder + (folder.back() == '/' ? "" : "/") + region->FileName;
        if (FileExists(path))
            return path;
    }
    return std::nullopt;
}

const TRegion *RegionOfScheme(const std::vector<std::string> &folders, const std::string &path) {
    for (const TRegion &region : Regions()) {
        const std::optional<std::string> found = FindRegionScheme(folders, region.Code);
        if (found && SameFile(*found, path))
            return &region;
    }
    return nullptr;
}

std::string RegionSchemeMissingText(const TRegion &region) {
    return std::string("Das Feiertagsschema der Region ") + region.Name + " wurde nicht gefunden.";
}
