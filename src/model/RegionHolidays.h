#pragma once
// The holidays of a region (a German state, Austria) loaded into a design as
// loading a holiday scheme in the editor does.
#include "Design.h"

#include <string>
#include <vector>

// Empty when loaded; otherwise why not, in German (an unknown code, a file not
// found in the folders, a file that is no holiday scheme). Nothing changes then.
std::string LoadRegionHolidays(TDesign &design, const std::string &code,
                               const std::vector<std::string> &folders);

// Loads the holiday scheme file into the design (the same rules); empty when loaded.
std::string LoadHolidaySchemeFile(TDesign &design, const std::string &path);
