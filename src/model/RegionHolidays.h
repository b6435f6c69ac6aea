#pragma once
// The holidays of a region (a German state, Austria) loaded into the model as
// loading a holiday scheme in the editor does, with the relative dates worked
// out for the year on the sheet at once.
#include "LorvaneModel.h"

#include <string>
#include <vector>

// Empty when loaded; otherwise why not, in German (an unknown code, a file not
// found in the folders, a file that is no holiday scheme). Nothing changes then.
std::string LoadRegionHolidays(TLorvaneModel &model, const std::string &code,
                               const std::vector<std::string> &folders);

// Loads the holiday scheme file into the model (the same rules); empty when loaded.
std::string LoadHolidaySchemeFile(TLorvaneModel &model, const std::string &path);
