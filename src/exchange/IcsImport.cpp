#include "IcsImport.h"

#include "Cp1252.h"
#include "DateSerial.h"
#include "FileBytes.h"
#include "IcalComponent.h"
#include "ImportedText.h"
#include "SavableText.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

namespace {
const char *const UntitledName = "Ohne Titel";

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
        out += Utf8OrCp1252ToUtf8(text.substr(start, end - start));
        const std::string::size_type next = text.find_first_not_of("\r\n", end);
        out.append(text, end, (next == std::string::npos ? text.size() : next) - end);
        start = next == std::string::npos ? text.size() : next;
    }
    return out;
}

// The properties an event's days come from. libical drops one whose value
// it cannot read and leaves a note (X-LIC-ERROR) in its place; the event would
// be read wrongly without it, so it is left out instead. Any other property
// libical drops (an empty DESCRIPTION, a GEO without value) is not missed.
const icalproperty_kind DateProperties[] = {
    ICAL_DTSTART_PROPERTY, ICAL_DTEND_PROPERTY,        ICAL_DURATION_PROPERTY, ICAL_RRULE_PROPERTY,
    ICAL_RDATE_PROPERTY,   ICAL_RECURRENCEID_PROPERTY, ICAL_EXDATE_PROPERTY};

// The property a note of libical's parser says it dropped: NAME in "No value
// for NAME property" or "Can't parse as KIND value in NAME property", or the
// first word of a line it could not read as a property at all ("Got a data
// line, but ...: LINE"). ICAL_NO_PROPERTY for notes on parameters, which
// leave their property in place.
icalproperty_kind DroppedProperty(icalproperty *note) {
    const char *text = icalproperty_get_xlicerror(note);
    icalparameter *type = icalproperty_get_first_parameter(note, ICAL_XLICERRORTYPE_PARAMETER);
    if (!text || !type)
        return ICAL_NO_PROPERTY;
    const std::string message = text;
    std::string name;
    switch (icalparameter_get_xlicerrortype(type)) {
    case ICAL_XLICERRORTYPE_VALUEPARSEERROR: {
        const std::string::size_type end = message.find(" property");
        const std::string::size_type start =
            end == std::string::npos || end == 0 ? std::string::npos : message.rfind(' ', end - 1);
        if (start != std::string::npos)
            name = message.substr(start + 1, end - start - 1);
        break;
    }
    case ICAL_XLICERRORTYPE_COMPONENTPARSEERROR:
    case ICAL_XLICERRORTYPE_PROPERTYPARSEERROR: {
        const std::string::size_type colon = message.find(": ");
        if (colon != std::string::npos)
            name = message.substr(colon + 2, message.find_first_of(" ;:", colon + 2) - colon - 2);
        break;
    }
    default:
        break;
    }
    return name.empty() ? ICAL_NO_PROPERTY : icalproperty_string_to_kind(name.c_str());
}

bool DatesUnreadable(icalcomponent *event) {
    for (icalproperty *note = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY);
         note; note = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const icalproperty_kind dropped = DroppedProperty(note);
        if (std::find(std::begin(DateProperties), std::end(DateProperties), dropped) !=
            std::end(DateProperties))
            return true;
    }
    return false;
}

bool DayOf(const icaltimetype &t, int &day) {
    if (!IsValidDate(t.year, t.month, t.day))
        return false;
    day = DaySerialFromCivil(t.year, t.month, t.day);
    return true;
}

// The years a yearly line holds in; 0 leaves an end open.
struct TYearSpan {
    int First = 0;
    int Last = 0;
};

// Whether a once-a-year event on start's day and month takes place in year.
bool OccursIn(int year, const TCivilDate &start) {
    return IsValidDate(year, start.Month, start.Day);
}

// The last year of a rule with COUNT or UNTIL; none when it has neither. A
// day some years lack (29 February) is counted only in the years that have it.
std::optional<int> LastYearOfRule(const icalrecurrencetype &rule, const TCivilDate &start) {
    if (rule.count > 0) {
        int year = start.Year, counted = 0;
        for (; year <= MaxYear; ++year)
            if (OccursIn(year, start) && ++counted == rule.count)
                return year;
        return MaxYear;
    }
    if (icaltime_is_null_time(rule.until))
        return std::nullopt;
    const TCivilDate until{rule.until.year, rule.until.month, rule.until.day};
    const bool beforeItsDay =
        until.Month < start.Month || (until.Month == start.Month && until.Day < start.Day);
    return std::min(until.Year - (beforeItsDay ? 1 : 0), MaxYear);
}

// The years the event is left out by EXDATE, where it would have taken place.
std::set<int> ExcludedYears(icalcomponent *event, const TCivilDate &start) {
    std::set<int> years;
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype day = icalproperty_get_exdate(p);
        if (day.month == start.Month && day.day == start.Day)
            years.insert(day.year);
    }
    return years;
}

// A yearly rule as the spans of years it holds in: from its start to its end
// (COUNT, UNTIL), split around every year EXDATE leaves out. A rule that
// neither ends nor leaves a year out stays open at both ends, as before.
std::vector<TYearSpan> YearsOfRule(icalcomponent *event, const icalrecurrencetype &rule,
                                   const TCivilDate &start) {
    const std::optional<int> end = LastYearOfRule(rule, start);
    const std::set<int> excluded = ExcludedYears(event, start);
    if (!end && excluded.empty())
        return {TYearSpan{}};
    const int last = end.value_or(MaxYear);
    std::vector<TYearSpan> spans;
    int first = start.Year;
    for (const int year : excluded) {
        if (year < first || year > last)
            continue;
        if (year > first)
            spans.push_back({first, year - 1});
        first = year + 1;
    }
    if (first <= last)
        spans.push_back({first, end ? last : 0});
    return spans;
}

// The days an all-day event covers.
struct TEventDays {
    TCivilDate Start;
    int FirstDay = 0;
    int LastDay = 0;
};

class TIcsReader {
public:
    explicit TIcsReader(TImportResult &result) : FResult(result) {}

    void ReadEvent(icalcomponent *event);

private:
    bool ReadDays(icalcomponent *event, TEventDays &days);
    void AddYearly(icalcomponent *event, const TEventDays &days, const TSavableText &name);

    TImportResult &FResult;
};

// False when the event is left out (and counted): cancelled, dates missing
// or unreadable, or a time of day.
bool TIcsReader::ReadDays(icalcomponent *event, TEventDays &days) {
    icalproperty *status = icalcomponent_get_first_property(event, ICAL_STATUS_PROPERTY);
    if (status && icalproperty_get_status(status) == ICAL_STATUS_CANCELLED) {
        FResult.Skip(TSkipReason::Cancelled);
        return false;
    }
    if (DatesUnreadable(event)) {
        FResult.Skip(TSkipReason::UnreadableDate);
        return false;
    }
    icalproperty *startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!startProperty) {
        FResult.Skip(TSkipReason::NoDate);
        return false;
    }
    const icaltimetype start = icalproperty_get_dtstart(startProperty);
    icalproperty *endProperty = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY);
    icalproperty *durationProperty =
        icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY);
    const long long duration =
        durationProperty ? DurationSeconds(icalproperty_get_duration(durationProperty)) : 0;
    int endDay = 0;
    if (!DayOf(start, days.FirstDay) ||
        (endProperty && !DayOf(icalproperty_get_dtend(endProperty), endDay))) {
        FResult.Skip(TSkipReason::UnreadableDate);
        return false;
    }
    // Days the event covers, counted from the start day; 0 where nothing says.
    long long span = 0;
    bool allDay = start.is_date;
    if (endProperty) {
        span = static_cast<long long>(endDay) - days.FirstDay;
        if (!allDay)
            allDay =
                AtMidnight(start) && AtMidnight(icalproperty_get_dtend(endProperty)) && span > 0;
    } else if (durationProperty) {
        if (!allDay)
            allDay = AtMidnight(start) && duration > 0 && duration % 86400 == 0;
        span = duration / 86400;
    }
    if (!allDay) {
        FResult.Skip(TSkipReason::TimedEvent);
        return false;
    }
    days.Start = {start.year, start.month, start.day};
    days.LastDay = static_cast<int>(
        std::min<long long>(MaxDaySerial, days.FirstDay + std::max<long long>(span, 1) - 1));
    return true;
}

void TIcsReader::AddYearly(icalcomponent *event, const TEventDays &days, const TSavableText &name) {
    icalproperty *ruleProperty = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    const icalrecurrencetype rule = icalproperty_get_rrule(ruleProperty);
    if (icalcomponent_count_properties(event, ICAL_RRULE_PROPERTY) > 1 ||
        days.LastDay != days.FirstDay || !IsPlainYearly(rule, days.Start)) {
        FResult.Skip(TSkipReason::OtherRecurrence);
        return;
    }
    const std::vector<TYearSpan> spans = YearsOfRule(event, rule, days.Start);
    if (spans.empty()) {
        FResult.Skip(TSkipReason::OtherRecurrence); // ends before it begins
        return;
    }
    for (const TYearSpan &span : spans) {
        THolidayRec holiday = FixedHoliday(name.Text, days.Start.Day, days.Start.Month);
        holiday.FirstYear = span.First;
        holiday.LastYear = span.Last;
        FResult.AddHoliday(holiday, name.Original);
    }
    FResult.ReplacedCharacters += name.Replaced;
}

void TIcsReader::ReadEvent(icalcomponent *event) {
    TEventDays days;
    if (!ReadDays(event, days))
        return;
    if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) ||
        icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY)) {
        FResult.Skip(TSkipReason::OtherRecurrence);
        return;
    }
    const char *summary = icalcomponent_get_summary(event);
    TSavableText name = MakeSavableName(summary ? summary : "");
    if (name.Text.empty()) // an empty summary, or one with nothing Windows-1252 can show
        name.Text = UntitledName;
    if (name.Original.empty())
        name.Original = UntitledName;
    if (icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
        AddYearly(event, days, name);
        return;
    }
    TDateRange range;
    range.Name = name.Text;
    range.FirstDay = days.FirstDay;
    range.LastDay = days.LastDay;
    FResult.AddRange(range, name.Original);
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
    TIcsReader reader(result);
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
