#pragma once
// The design: everything a saved calendar scheme holds, as one value — the
// sheet settings, the name lists, the holiday rules, the date ranges, the
// pictures, the
// files it was read from and is saved to, the control font and the paper's
// orientation. Every sheet is drawn from a design, the window's, a print
// run's and an export's alike; a change of the design is one new value.
#include "DateRange.h"
#include "HolidayTable.h"
#include "Pictures.h"
#include "SheetSettings.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The files of a design. The references of the opened calendar scheme are
// kept as it wrote them, by the file each was found as; a save writes them
// back in that form.
struct TSchemeFiles {
    std::string CalendarScheme;
    std::string Config;
    std::string MonthScheme;
    std::string WeekScheme;
    std::string HolidayScheme;
    std::string ZodiacScheme;
    std::string RangeScheme;
    std::string PictureScheme;
    std::map<std::string, std::string> OpenedReferences;

    bool operator==(const TSchemeFiles &o) const;
    bool operator!=(const TSchemeFiles &o) const { return !(*this == o); }
};

enum class TOrientation : std::uint8_t { Portrait = 0, Landscape = 1 };

struct TDesign {
    TSheetSettings Settings;
    std::vector<std::string> WeekdayNames; // 7, Sunday first
    std::vector<std::string> MonthNames;   // 12, January first
    std::vector<std::string> ZodiacNames;  // 12
    THolidayTable Holidays;                // line 0 Easter Sunday
    std::vector<TDateRange> Ranges;        // named periods tinting their days
    TPictures Pictures;                    // photo calendars
    TSchemeFiles Files;
    std::int32_t ControlFontIndex = DefaultControlFontIndex;
    TOrientation Orientation = TOrientation::Portrait;

    bool IsPortrait() const { return Orientation == TOrientation::Portrait; }
    bool operator==(const TDesign &o) const;
    bool operator!=(const TDesign &o) const { return !(*this == o); }
};
