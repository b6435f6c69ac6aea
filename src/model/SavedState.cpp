#include "SavedState.h"

#include "CalendarSchemeIo.h"

bool TDesignSnapshot::operator==(const TDesignSnapshot &o) const {
    return Scheme == o.Scheme && ControlFontIndex == o.ControlFontIndex &&
           Orientation == o.Orientation && WeekdayNames == o.WeekdayNames &&
           MonthNames == o.MonthNames && ZodiacNames == o.ZodiacNames && Holidays == o.Holidays &&
           Ranges == o.Ranges && Pictures == o.Pictures;
}

TDesignSnapshot DesignSnapshotOf(const TDesign &design) {
    TDesignSnapshot snapshot;
    snapshot.Scheme = CalendarSchemeOf(design, design.Files.CalendarScheme);
    snapshot.ControlFontIndex = design.ControlFontIndex;
    snapshot.Orientation = design.Orientation;
    snapshot.WeekdayNames = design.WeekdayNames;
    snapshot.MonthNames = design.MonthNames;
    snapshot.ZodiacNames = design.ZodiacNames;
    snapshot.Holidays = design.Holidays;
    snapshot.Ranges = design.Ranges;
    snapshot.Pictures = design.Pictures;
    return snapshot;
}
