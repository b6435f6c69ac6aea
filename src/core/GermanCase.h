#pragma once
// Upper and lower case for German month and weekday names (UTF-8 text).
#include <string>

// a-z and ä ö ü to upper case; ß becomes "SS"; everything else stays.
std::string GermanUpperCase(const std::string &text);
// A-Z and Ä Ö Ü to lower case; ß and everything else stay.
std::string GermanLowerCase(const std::string &text);
// Applies a case code: 1 upper, 2 lower, anything else as written.
std::string ApplyCaseCode(const std::string &text, int caseCode);
