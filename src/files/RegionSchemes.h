#pragma once
// The holiday schemes shipped for the German states and Austria: which regions
// there are, and where a region's file is found among the data folders.
#include <optional>
#include <string>
#include <vector>

struct TRegion {
    const char *Code;     // ISO 3166-2 for a German state ("DE-BY"), ISO 3166-1 for Austria
    const char *Name;     // German name, as a menu shows it
    const char *FileName; // the region's holiday scheme, code and ".hsc"
};

// The regions in menu order: the German states alphabetically, then Austria.
const std::vector<TRegion> &Regions();

// The region of the code, case ignored ("de-by" is Bayern); nullptr for an unknown code.
const TRegion *FindRegion(const std::string &code);

// The path of the region's scheme in the first folder that holds the file;
// none for an unknown code or when no folder has it. Empty folders are skipped.
std::optional<std::string> FindRegionScheme(const std::vector<std::string> &folders,
                                            const std::string &code);

// The region whose scheme, as found among the folders, is the file at path;
// nullptr when it is no region's.
const TRegion *RegionOfScheme(const std::vector<std::string> &folders, const std::string &path);

// The message for a region whose scheme is in none of the folders.
std::string RegionSchemeMissingText(const TRegion &region);
