// Writes an exported year to the file named on the command line, for the check
// through a second, independent iCalendar parser (check_ics_export.py).
#include "IcsExport.h"

#include <exception>
#include <iostream>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: ics_export_sample FILE\n";
        return 2;
    }
    auto day = [](int y, int m, int d) { return DaySerialFromCivil(y, m, d); };
    TIcsExport data;
    data.Year = 2024;
    data.Holidays = {{"Neujahr", day(2024, 1, 1), true},
                     {"Valentinstag", day(2024, 2, 14), false},
                     {"Friedensfest; Augsburg, Mariä \\ Süd", day(2024, 8, 8), true},
                     {"Neujahr", day(2024, 1, 1), true}};
    TDateRange winter;
    winter.Name = "Weihnachtsferien";
    winter.FirstDay = day(2024, 12, 23);
    winter.LastDay = day(2025, 1, 4);
    TDateRange camp;
    camp.Name = "Chorfreizeit der Gemeinde Sankt Ägidius und Sankt Höchstädt an der Donau "
                "„Sommer“ – zweite Woche";
    camp.FirstDay = day(2024, 7, 29);
    camp.LastDay = day(2024, 8, 4);
    data.Ranges = {winter, camp};
    data.MoonPhases = {
        {day(2024, 1, 11), 0}, {day(2024, 1, 18), 1}, {day(2024, 1, 25), 2}, {day(2024, 2, 2), 3}};
    data.NowUtc = EncodeDate(2024, 5, 1) + (12 * 3600 + 34 * 60 + 56) / 86400.0;
    try {
        ExportIcs(argv[1], data);
    } catch (const std::exception &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
