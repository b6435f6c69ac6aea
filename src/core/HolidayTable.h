#pragma once
// The holiday table: the rules in their order, line 0 Easter Sunday, and its
// text form of one line a holiday, numbered by position.
#include "HolidayRec.h"

#include <string>
#include <vector>

using THolidayTable = std::vector<THolidayRec>;

std::vector<std::string> HolidayTableLines(const THolidayTable &table);
// Throws EConvertError for a line that cannot be read. Line 0 is made Easter
// Sunday: a table that does not begin with it gets it put in front.
THolidayTable HolidayTableFromLines(const std::vector<std::string> &lines);
// Line 0 is kept as the user named and switched it when it is the Easter
// line; any other holiday there moves down rather than being overwritten.
void EnsureEasterLine(THolidayTable &table);
