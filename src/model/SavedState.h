#pragma once
// Whether the design on screen differs from what was last saved or opened.
// Nothing is saved on its own, so closing the window or opening another
// scheme asks first when it does. The state compared is what the user can
// change and keep: the scheme records and references, the control font and
// orientation of the configuration file, the name lists, the holiday rules
// and the date ranges.
#include "CalendarSchemeFile.h"
#include "Design.h"

#include <cstdint>
#include <string>
#include <vector>

struct TDesignSnapshot {
    TCalendarSchemeText Scheme;
    std::int32_t ControlFontIndex = 0;
    TOrientation Orientation = TOrientation::Portrait;
    std::vector<std::string> WeekdayNames;
    std::vector<std::string> MonthNames;
    std::vector<std::string> ZodiacNames;
    THolidayTable Holidays;
    std::vector<TDateRange> Ranges;
    TPictures Pictures;

    bool operator==(const TDesignSnapshot &o) const;
    bool operator!=(const TDesignSnapshot &o) const { return !(*this == o); }
};

TDesignSnapshot DesignSnapshotOf(const TDesign &design);

class TSavedState {
public:
    // The design counts as saved (start-up, save, open).
    void MarkSaved(const TDesign &design) { FSaved = DesignSnapshotOf(design); }
    bool HasUnsavedChanges(const TDesign &design) const {
        return DesignSnapshotOf(design) != FSaved;
    }

private:
    TDesignSnapshot FSaved;
};
