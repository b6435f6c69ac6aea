#include "IcsImport.h"

#include "DateSerial.h"
#include "FileBytes.h"
#include "IcalComponent.h"
#include "ImportedText.h"
#include "SavableText.h"

#include <algorithm>
#include <vector>

namespace {
const char *const UntitledName = "Ohne Titel";

[[noreturn]] void Broken(const std::string &path, const std::string &reason) {
    throw EImportError("Die Kalenderdatei\r\n" + path + "\r\nist beschädigt und wurde nicht " +
                       "übernommen: " + reason);
}

bool ListEmpty(const short *list) {
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

bool ListIsOnly(const short *list, int value) {
    return ListEmpty(list) || (list[0] == value && list[1] == ICAL_RECURRENCE_ARRAY_MAX);
}

// Once a year on the start's day and month, as birthday calendars write it.
bool IsPlainYearly(const icalrecurrencetype &rule, const TCivilDate &start) {
    return rule.freq == ICAL_YEARLY_RECURRENCE && rule.interval <= 1 &&
           (rule.rscale == nullptr || *rule.rscale == '\0') && ListEmpty(rule.by_second) &&
           ListEmpty(rule.by_minute) && ListEmpty(rule.by_hour) && ListEmpty(rule.by_day) &&
           ListEmpty(rule.by_year_day) && ListEmpty(rule.by_week_no) &&
           ListEmpty(rule.by_set_pos) && ListIsOnly(rule.by_month, start.Month) &&
           ListIsOnly(rule.by_month_day, start.Day);
}

bool AtMidnight(const icaltimetype &t) {
    return !t.is_date && !icaltime_is_utc(t) && t.hour == 0 && t.minute == 0 && t.second == 0;
}

long long DurationSeconds(const icaldurationtype &d) {
    const long long seconds =
        ((d.weeks * 7LL + d.days) * 24 + d.hours) * 3600LL + d.minutes * 60LL + d.seconds;
    return d.is_neg ? -seconds : seconds;
}

// Folded lines joined before the character set is judged: a fold may split the
// bytes of one character, which RFC 5545 permits.
std::string Unfolded(const std::string &bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        std::size_t next = k;
        if (bytes[k] == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n')
            ++next;
        const bool lineEnd = bytes[k] == '\r' || bytes[k] == '\n';
        if (lineEnd && next + 1 < bytes.size() &&
            (bytes[next + 1] == ' ' || bytes[next + 1] == '\t')) {
            k = next + 1;
            continue;
        }
        out += bytes[k];
    }
    return out;
}

// Each line in its own character set: valid UTF-8 as it is, else Windows-1252,
// so one Latin-1 byte in one description spoils no other line.
std::string DecodedLines(const std::string &text) {
    std::string out;
    out.reserve(text.size());
    for (std::string::size_type start = 0; start < text.size();) {
        std::string::size_type end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        out += ImportedValue(text.substr(start, end - start));
        const std::string::size_type next = text.find_first_not_of("\r\n", end);
        out.append(text, end, (next == std::string::npos ? text.size() : next) - end);
        start = next == std::string::npos ? text.size() : next;
    }
    return out;
}

class TIcsReader {
public:
    TIcsReader(const std::string &path, TImportResult &result) : FPath(path), FResult(result) {}

    void ReadEvent(icalcomponent *event);

private:
    int DayOf(const icaltimetype &t, const std::string &name) const;

    const std::string &FPath;
    TImportResult &FResult;
};

int TIcsReader::DayOf(const icaltimetype &t, const std::string &name) const {
    if (!IsValidDate(t.year, t.month, t.day))
        Broken(FPath, "Der Termin '" + name + "' hat ein Datum, das es nicht gibt.");
    return DaySerialFromCivil(t.year, t.month, t.day);
}

void TIcsReader::ReadEvent(icalcomponent *event) {
    // libical drops a value it cannot parse and leaves this note in its place.
    if (icalproperty *error = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY)) {
        const char *text = icalproperty_get_xlicerror(error);
        Broken(FPath, text ? text : "");
    }

    const char *summary = icalcomponent_get_summary(event);
    const TSavableText name = MakeSavableName(summary ? summary : "");

    icalproperty *status = icalcomponent_get_first_property(event, ICAL_STATUS_PROPERTY);
    if (status && icalproperty_get_status(status) == ICAL_STATUS_CANCELLED) {
        FResult.Skip(TSkipReason::Cancelled);
        return;
    }
    icalproperty *startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!startProperty) {
        FResult.Skip(TSkipReason::NoDate);
        return;
    }
    const icaltimetype start = icalproperty_get_dtstart(startProperty);
    icalproperty *endProperty = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY);
    icalproperty *durationProperty =
        icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY);
    const icaltimetype end = endProperty ? icalproperty_get_dtend(endProperty) : icaltimetype{};
    const long long duration =
        durationProperty ? DurationSeconds(icalproperty_get_duration(durationProperty)) : 0;

    const int firstDay = DayOf(start, name.Text);
    // Days the event covers, counted from the start day; 0 where nothing says.
    long long days = 0;
    bool allDay = start.is_date;
    if (endProperty) {
        const long long span = static_cast<long long>(DayOf(end, name.Text)) - firstDay;
        if (!allDay)
            allDay = AtMidnight(start) && AtMidnight(end) && span > 0;
        days = span;
    } else if (durationProperty) {
        if (!allDay)
            allDay = AtMidnight(start) && duration > 0 && duration % 86400 == 0;
        days = duration / 86400;
    }
    if (!allDay) {
        FResult.Skip(TSkipReason::TimedEvent);
        return;
    }
    const int lastDay = static_cast<int>(
        std::min<long long>(MaxDaySerial, firstDay + std::max<long long>(days, 1) - 1));

    if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) ||
        icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY)) {
        FResult.Skip(TSkipReason::OtherRecurrence);
        return;
    }
    const int rules = icalcomponent_count_properties(event, ICAL_RRULE_PROPERTY);
    if (rules > 0) {
        icalproperty *ruleProperty = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        const icalrecurrencetype rule = icalproperty_get_rrule(ruleProperty);
        const TCivilDate date{start.year, start.month, start.day};
        if (rules > 1 || lastDay != firstDay || !IsPlainYearly(rule, date)) {
            FResult.Skip(TSkipReason::OtherRecurrence);
            return;
        }
        FResult.Holidays.push_back(
            FixedHoliday(name.Text.empty() ? UntitledName : name.Text, date.Day, date.Month));
        FResult.ReplacedCharacters += name.Replaced;
        return;
    }

    TDateRange range;
    range.Name = name.Text.empty() ? UntitledName : name.Text;
    range.FirstDay = firstDay;
    range.LastDay = lastDay;
    FResult.Ranges.push_back(range);
    FResult.ReplacedCharacters += name.Replaced;
}
} // namespace

TImportResult ImportIcsText(const std::string &bytes, const std::string &path) {
    MakeIcalErrorsNonFatal();
    const TIcalTemporaryBuffers buffers;
    const std::string text = DecodedLines(Unfolded(ImportedFileText(bytes)));
    TIcalComponentPtr root(icalparser_parse_string(text.c_str()));

    // Several calendars in one file come back under one artificial root.
    std::vector<icalcomponent *> calendars;
    if (root && icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        calendars.push_back(root.get());
    } else if (root && icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent *c =
                 icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.push_back(c);
    }
    if (calendars.empty())
        throw EImportError("Die Datei\r\n" + path +
                           "\r\nist keine lesbare iCalendar-Datei und wurde nicht übernommen.");

    TImportResult result;
    TIcsReader reader(path, result);
    for (icalcomponent *calendar : calendars) {
        // Collected first: the component iterator is shared with the reader.
        std::vector<icalcomponent *> events;
        for (icalcomponent *e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             e; e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
            events.push_back(e);
        for (icalcomponent *event : events)
            reader.ReadEvent(event);
    }
    return result;
}

TImportResult ImportIcsFile(const std::string &path) {
    return ImportIcsText(ReadFileBytes(path), path);
}
