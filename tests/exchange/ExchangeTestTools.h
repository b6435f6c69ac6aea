#pragma once
// Small helpers of the exchange tests: fixtures found, ranges made and shown
// briefly.
#include "ImportResult.h"

#include <QString>
#include <QStringList>

#include <string>

inline std::string Fixture(const char *name) {
    return std::string(LORVANE_TEST_DATA "/import/") + name;
}

inline TDateRange Range(const char *name, int firstDay, int lastDay) {
    TDateRange r;
    r.Name = name;
    r.FirstDay = firstDay;
    r.LastDay = lastDay;
    return r;
}

// "Name|first|last" per range, so a failure shows the whole result.
inline QStringList RangeLines(const std::vector<TDateRange> &ranges) {
    QStringList out;
    for (const TDateRange &r : ranges)
        out << QString::fromStdString(r.Name + "|" + IsoDateText(r.FirstDay) + "|" +
                                      IsoDateText(r.LastDay));
    return out;
}

inline QStringList RangeLines(const TImportResult &result) {
    return RangeLines(result.Ranges);
}
