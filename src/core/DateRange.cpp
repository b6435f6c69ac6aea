#include "DateRange.h"

#include "IntegerText.h"
#include "TextFields.h"

#include <cstdio>
#include <vector>

namespace {
std::vector<std::string> SplitBars(const std::string &text) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type bar = text.find('|', start);
        fields.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos)
            return fields;
        start = bar + 1;
    }
}

// Why the day has no text of the files (empty when it has one), naming it as
// the range editor shows days. The calendar cannot show such a day, and a
// range file written with it would not be read again.
std::string DayOutsideCalendar(int daySerial) {
    if (daySerial >= MinDaySerial && daySerial <= MaxDaySerial)
        return {};
    const TCivilDate d = CivilFromDaySerial(daySerial);
    char day[40];
    std::snprintf(day, sizeof day, "%02d.%02d.%04d", d.Day, d.Month, d.Year);
    return "Der Tag " + std::string(day) +
           (daySerial < MinDaySerial
                ? " liegt vor dem 01.01.0001, dem ersten Tag des Kalenders."
                : " liegt nach dem 31.12.9999, dem letzten Tag des Kalenders.");
}
} // namespace

ERangeTextError::ERangeTextError(const std::string &text, const std::string &reason)
    : std::runtime_error("'" + text + "' ist kein gültiger Zeitraum: " + reason), FReason(reason) {}

std::string IsoDateText(int daySerial) {
    if (const std::string outside = DayOutsideCalendar(daySerial); !outside.empty())
        throw std::out_of_range(outside);
    const TCivilDate d = CivilFromDaySerial(daySerial);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return text;
}

bool IsoDateFromText(const std::string &text, int &daySerial) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !DigitsAt(text, 0, 4, year) ||
        !DigitsAt(text, 5, 2, month) || !DigitsAt(text, 8, 2, day) ||
        !IsValidDate(year, month, day))
        return false;
    daySerial = DaySerialFromCivil(year, month, day);
    return true;
}

std::string RangeToText(const TDateRange &range) {
    if (range.Name.find_first_of("|\r\n") != std::string::npos)
        throw ERangeTextError(range.Name, "Der Name darf weder \"|\" noch Zeilenumbrüche "
                                          "enthalten.");
    for (const int day : {range.FirstDay, range.LastDay})
        if (const std::string outside = DayOutsideCalendar(day); !outside.empty())
            throw ERangeTextError(range.Name, outside);
    return range.Name + "|" + IsoDateText(range.FirstDay) + "|" + IsoDateText(range.LastDay) + "|" +
           std::to_string(static_cast<std::int32_t>(range.Color));
}

TDateRange TextToRange(const std::string &text) {
    const std::vector<std::string> fields = SplitBars(text);
    if (fields.size() < 4)
        throw ERangeTextError(text, "Erwartet werden Name, erster Tag, letzter Tag und Farbe, "
                                    "getrennt durch \"|\".");
    TDateRange range;
    range.Name = fields[0];
    for (int k = 1; k <= 2; ++k) {
        int &day = k == 1 ? range.FirstDay : range.LastDay;
        if (!IsoDateFromText(fields[k], day))
            throw ERangeTextError(text, "'" + fields[k] +
                                            "' ist kein Datum der Form JJJJ-MM-TT in den Jahren "
                                            "1 bis 9999.");
    }
    if (range.LastDay < range.FirstDay)
        throw ERangeTextError(text, "Der letzte Tag liegt vor dem ersten.");
    try {
        range.Color = static_cast<TColor>(StrToInt(fields[3]));
    } catch (const EConvertError &error) {
        throw ERangeTextError(text, error.what());
    }
    return range;
}

bool RangeTouchesYear(const TDateRange &range, int year) {
    return range.LastDay >= DaySerialFromCivil(year, 1, 1) &&
           range.FirstDay <= DaySerialFromCivil(year, 12, 31);
}
