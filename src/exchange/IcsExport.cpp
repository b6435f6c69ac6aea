#include "IcsExport.h"
#include "Version.h"

#include "FileBytes.h"
#include "IcalComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace {
const char *const MoonPhaseNames[4] = {"Neumond", "Erstes Viertel", "Vollmond", "Letztes Viertel"};

struct TEvent {
    std::string Kind; // part of the UID
    std::string Summary;
    int FirstDay = 0;
    int LastDay = 0;
    const char *Category = nullptr;
    const char *Description = nullptr;
};

std::string CompactDate(int daySerial) {
    const TCivilDate d = CivilFromDaySerial(daySerial);
    char text[9];
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.Year, d.Month, d.Day);
    return text;
}

// Built from text: libical's time values refuse years after 3000, its parser
// does not, and the calendar runs to 9999.
icalproperty *DateProperty(const char *name, int daySerial) {
    return icalproperty_new_from_string(
        (std::string(name) + ";VALUE=DATE:" + CompactDate(daySerial)).c_str());
}

icalproperty *StampProperty(TDateTime utc) {
    int day = static_cast<int>(std::floor(utc));
    long long second = std::llround((utc - day) * 86400.0);
    if (second >= 86400) {
        ++day;
        second -= 86400;
    }
    day = std::clamp(day, MinDaySerial, MaxDaySerial);
    char time[16];
    std::snprintf(time, sizeof time, "T%02d%02d%02d", static_cast<int>(second / 3600),
                  static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    return icalproperty_new_from_string(("DTSTAMP:" + CompactDate(day) + time + "Z").c_str());
}

// FNV-1a: a short, stable fingerprint of a name for the UID.
std::string Fingerprint(const std::string &text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

std::vector<TEvent> EventsOf(const TIcsExport &data) {
    const int first = DaySerialFromCivil(data.Year, 1, 1);
    const int last = DaySerialFromCivil(data.Year, 12, 31);
    std::vector<TEvent> events;
    for (const TExportHoliday &h : data.Holidays)
        if (h.DaySerial >= first && h.DaySerial <= last)
            events.push_back({"feiertag", h.Name, h.DaySerial, h.DaySerial,
                              h.HighLighted ? "Feiertag" : "Gedenktag",
                              h.HighLighted ? "gesetzlicher Feiertag" : nullptr});
    for (const TDateRange &r : data.Ranges)
        if (RangeTouchesYear(r, data.Year))
            events.push_back({"zeitraum", r.Name, r.FirstDay, r.LastDay, "Zeitraum", nullptr});
    for (const TExportMoonPhase &m : data.MoonPhases) {
        if (m.Phase < 0 || m.Phase > 3)
            throw std::invalid_argument("Mondphase " + std::to_string(m.Phase) + " gibt es nicht.");
        if (m.DaySerial >= first && m.DaySerial <= last)
            events.push_back(
                {"mond", MoonPhaseNames[m.Phase], m.DaySerial, m.DaySerial, "Mondphase", nullptr});
    }
    // In the order of the days, as a reader of the file expects them.
    std::stable_sort(events.begin(), events.end(),
                     [](const TEvent &a, const TEvent &b) { return a.FirstDay < b.FirstDay; });
    return events;
}
} // namespace

std::string IcsCalendarText(const TIcsExport &data) {
    if (data.Year < MinYear || data.Year > MaxYear)
        throw std::invalid_argument("Das Jahr " + std::to_string(data.Year) +
                                    " liegt außerhalb von 1 bis 9999.");
    MakeIcalErrorsNonFatal();
    const TIcalTemporaryBuffers buffers;
    TIcalComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(
        calendar.get(), icalproperty_new_prodid("-//Lorvane//Lorvane " LORVANE_VERSION "//DE"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty *title = icalproperty_new_x(("Lorvane " + std::to_string(data.Year)).c_str());
    icalproperty_set_x_name(title, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), title);

    std::map<std::string, int> uids;
    for (const TEvent &e : EventsOf(data)) {
        std::string uid = CompactDate(e.FirstDay) + "-" + e.Kind + "-" +
                          (e.LastDay != e.FirstDay ? CompactDate(e.LastDay) + "-" : "") +
                          Fingerprint(e.Summary);
        // The same entry twice still needs two UIDs.
        if (const int seen = uids[uid]++)
            uid += "-" + std::to_string(seen + 1);
        uid += "@lorvane";

        icalcomponent *event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
        icalcomponent_add_property(event, StampProperty(data.NowUtc));
        icalcomponent_add_property(event, DateProperty("DTSTART", e.FirstDay));
        // The end is exclusive; after 31 December 9999 there is no date to name.
        if (e.LastDay < MaxDaySerial) {
            icalcomponent_add_property(event, DateProperty("DTEND", e.LastDay + 1));
        } else {
            icaldurationtype span = icaldurationtype_null_duration();
            span.days = static_cast<unsigned int>(e.LastDay - e.FirstDay + 1);
            icalcomponent_add_property(event, icalproperty_new_duration(span));
        }
        icalcomponent_add_property(event, icalproperty_new_summary(e.Summary.c_str()));
        icalcomponent_add_property(event, icalproperty_new_categories(e.Category));
        if (e.Description)
            icalcomponent_add_property(event, icalproperty_new_description(e.Description));
        // Whole days that do not make the user busy.
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar.get(), event);
    }

    char *text = icalcomponent_as_ical_string_r(calendar.get());
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

void ExportIcs(const std::string &path, const TIcsExport &data) {
    WriteFileBytes(path, IcsCalendarText(data));
}
