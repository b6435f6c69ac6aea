#pragma once
// Small helpers of the exchange tests: ranges made and shown briefly.
#include "ImportResult.h"

#include <QString>
#include <QStringList>

inline TDateRange Range(const char *name, int firstDay, int lastDay) {
    TDateRange r;
    r.Name = name;
    r.FirstDay = firstDay;
    r.LastDay = lastDay;
    return r;
}

// "Name|first|last" per range, so a failure shows the whole result.
inline QStringList RangeLines(const TImportResult &result) {
    QStringList out;
    for (const TDateRange &r : result.Ranges)
        out << QString::fromStdString(r.Name + "|" + IsoDateText(r.FirstDay) + "|" +
                                      IsoDateText(r.LastDay));
    return out;
}
