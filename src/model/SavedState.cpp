#include "SavedState.h"

#include "CalendarSchemeIo.h"
#include "HolidayRec.h"
#include "LorvaneModel.h"

bool TDesignSnapshot::operator==(const TDesignSnapshot &o) const {
    return Scheme == o.Scheme && ControlFontIndex == o.ControlFontIndex &&
           Orientation == o.Orientation && WeekdayNames == o.WeekdayNames &&
           MonthNames == o.MonthNames && ZodiacNames == o.ZodiacNames && Holidays == o.Holidays &&
           Ranges == o.Ranges;
}

TDesignSnapshot DesignSnapshotOf(const TLorvaneModel &model) {
    TDesignSnapshot snapshot;
    snapshot.Scheme = CalendarSchemeOf(model, model.CalendarSchemeFile);
    snapshot.ControlFontIndex = model.ControlFontIndex;
    snapshot.Orientation = model.Orientation;
    snapshot.WeekdayNames = model.WeekdayNames;
    snapshot.MonthNames = model.MonthNames;
    snapshot.ZodiacNames = model.ZodiacNames;
    snapshot.Ranges = model.Calendar.Ranges;
    for (const std::string &line : model.Calendar.HolidayLines())
        snapshot.Holidays.push_back(HolidayLineWithoutYear(line));
    return snapshot;
}
