#pragma once
// Whether the design on screen differs from what was last saved or opened.
// Nothing is saved on its own, so closing the window or opening another
// scheme asks first when it does. The state compared is what the user can
// change and keep: the scheme records and references, the control font and
// orientation of the configuration file, the name lists, the holiday table
// and the date ranges.
#include "CalendarSchemeFile.h"
#include "DateRange.h"

#include <cstdint>
#include <string>
#include <vector>

class TLorvaneModel;

struct TDesignSnapshot {
    TCalendarSchemeText Scheme;
    std::int32_t ControlFontIndex = 0;
    std::int32_t Orientation = 0;
    std::vector<std::string> WeekdayNames;
    std::vector<std::string> MonthNames;
    std::vector<std::string> ZodiacNames;
    // The holiday lines without what the displayed year computes into them.
    std::vector<std::string> Holidays;
    std::vector<TDateRange> Ranges;

    bool operator==(const TDesignSnapshot &o) const;
    bool operator!=(const TDesignSnapshot &o) const { return !(*this == o); }
};

TDesignSnapshot DesignSnapshotOf(const TLorvaneModel &model);

class TSavedState {
public:
    // The design now on the model counts as saved (start-up, save, open).
    void MarkSaved(const TLorvaneModel &model) { FSaved = DesignSnapshotOf(model); }
    bool HasUnsavedChanges(const TLorvaneModel &model) const {
        return DesignSnapshotOf(model) != FSaved;
    }

private:
    TDesignSnapshot FSaved;
};
