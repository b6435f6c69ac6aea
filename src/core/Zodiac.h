#pragma once
#include <string>
#include <vector>

// Day of month m (index m - 1) on which the sign that begins in that month starts.
extern const int ZodiacStartDays[12];

// "Wassermann" ... "Steinbock": entry i names the sign beginning in month i + 1.
std::vector<std::string> DefaultZodiacNames();
