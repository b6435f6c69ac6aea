#include "RegionHolidays.h"

#include "FileMessages.h"
#include "NameSchemeFile.h"
#include "RegionSchemes.h"

#include <exception>

std::string LoadHolidaySchemeFile(TDesign &design, const std::string &path) {
    std::vector<std::string> lines;
    try {
        if (!ReadSchemeFile(path, TSchemeKind::Holidays, lines))
            return SchemeLoadErrorText(TSchemeKind::Holidays, path);
        design.Holidays = HolidayTableFromLines(lines);
    } catch (const std::exception &error) {
        return error.what();
    }
    design.Files.HolidayScheme = path;
    return {};
}

std::string LoadRegionHolidays(TDesign &design, const std::string &code,
                               const std::vector<std::string> &folders) {
    const TRegion *region = FindRegion(code);
    if (!region)
        return "Die Region '" + code +
               "' gibt es nicht (lorvane-export --list-regions nennt alle).";
    const std::optional<std::string> path = FindRegionScheme(folders, region->Code);
    if (!path)
        return RegionSchemeMissingText(*region);
    return LoadHolidaySchemeFile(design, *path);
}
