#include "HolidayTable.h"

std::vector<std::string> HolidayTableLines(const THolidayTable &table) {
    std::vector<std::string> lines;
    lines.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        lines.push_back(HolidayToText(static_cast<int>(i), table[i]));
    return lines;
}

THolidayTable HolidayTableFromLines(const std::vector<std::string> &lines) {
    THolidayTable table;
    table.reserve(lines.size() + 1);
    for (const std::string &line : lines)
        table.push_back(TextToHoliday(line));
    EnsureEasterLine(table);
    return table;
}

void EnsureEasterLine(THolidayTable &table) {
    if (table.empty() || !table[0].IsEasterSunday())
        table.insert(table.begin(), DefaultHolidays()[0]);
}
