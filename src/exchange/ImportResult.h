#pragma once
// What an import of a calendar or address book file yields before it is merged
// into the user's tables, and the reasons entries were left out.
#include "DateRange.h"
#include "HolidayRec.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

enum class TSkipReason {
    TimedEvent,         // an appointment with a time of day
    OtherRecurrence,    // repeats other than once a year on one day
    NoDate,             // an event without a start
    UnreadableDate,     // an event whose dates or repetition cannot be read
    Cancelled,          // an event marked as cancelled
    NoBirthday,         // a contact without a birthday
    UnreadableBirthday, // a birthday that is no date
    NoName,             // a contact with a birthday but no name
    AlreadyPresent,     // the same name on the same days is already in the table
};
constexpr std::size_t SkipReasonCount = 9;

struct TImportResult {
    std::vector<TDateRange> Ranges;
    // Fixed-date, unhighlighted holidays: birthdays or yearly events.
    std::vector<THolidayRec> Holidays;
    // The names as the file has them, before characters Windows-1252 lacks
    // were replaced, parallel to Ranges and Holidays; where one is missing (a
    // result put together by hand) the entry's own name stands for it.
    std::vector<std::string> RangeOriginalNames;
    std::vector<std::string> HolidayOriginalNames;
    // The holidays came from contacts and are birthdays, not other yearly events.
    bool FromContacts = false;
    std::array<int, SkipReasonCount> Skipped{};
    // Characters of names that Windows-1252 lacks and that were replaced.
    int ReplacedCharacters = 0;

    void Skip(TSkipReason reason) { ++Skipped[static_cast<std::size_t>(reason)]; }
    int SkippedFor(TSkipReason reason) const { return Skipped[static_cast<std::size_t>(reason)]; }
    void AddRange(const TDateRange &range, const std::string &originalName);
    void AddHoliday(const THolidayRec &holiday, const std::string &originalName);
    const std::string &RangeOriginalName(std::size_t index) const;
    const std::string &HolidayOriginalName(std::size_t index) const;
};

// A file that cannot be imported as a whole. The message is German and names
// the file; nothing of the file is used.
class EImportError : public std::runtime_error {
public:
    explicit EImportError(const std::string &message) : std::runtime_error(message) {}
};

// A fixed-date, unhighlighted holiday on day.month.
THolidayRec FixedHoliday(const std::string &name, int day, int month);
