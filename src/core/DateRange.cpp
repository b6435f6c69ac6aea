#include "DateRange.h"

#include "TextFields.h"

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

std::string TwoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}
} // namespace

ERangeTextError::ERangeTextError(const std::string &text, const std::string &reason)
    : std::runtime_error("'" + text + "' ist kein gültiger Zeitraum: " + reason), FReason(reason) {}

std::string IsoDateText(int daySerial) {
    const TCivilDate d = CivilFromDaySerial(daySerial);
    std::string year = std::to_string(d.Year);
    year.insert(0, 4 - year.size(), '0');
    return year + "-" + TwoDigits(d.Month) + "-" + TwoDigits(d.Day);
}

bool IsoDateFromText(const std::string &text, int &daySerial) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    int parts[3] = {0, 0, 0};
    int part = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (k == 4 || k == 7) {
            ++part;
            continue;
        }
        if (text[k] < '0' || text[k] > '9')
            return false;
        parts[part] = parts[part] * 10 + (text[k] - '0');
    }
    if (!IsValidDate(parts[0], parts[1], parts[2]))
        return false;
    daySerial = DaySerialFromCivil(parts[0], parts[1], parts[2]);
    return true;
}

std::string RangeToText(const TDateRange &range) {
    if (range.Name.find_first_of("|\r\n") != std::string::npos)
        throw ERangeTextError(range.Name, "Der Name darf weder \"|\" noch Zeilenumbrüche "
                                          "enthalten.");
    for (const int day : {range.FirstDay, range.LastDay})
        if (day < MinDaySerial || day > MaxDaySerial)
            throw ERangeTextError(range.Name, "Ein Tag liegt außerhalb der Jahre 1 bis 9999.");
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
