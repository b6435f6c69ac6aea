#pragma once
// A named period of whole days (school holidays, a club week) and its one-line
// text form
//   Name|YYYY-MM-DD|YYYY-MM-DD|Colour
// with the first and the last day, both included, and the tint as a signed
// decimal 32-bit value like every colour of the settings records. A line with
// more fields is read by its first four, so later versions can append fields.
#include "DateSerial.h"
#include "SheetSettings.h"

#include <stdexcept>
#include <string>

constexpr TColor DefaultRangeColor = 0x00C0FFFF; // light yellow

struct TDateRange {
    std::string Name;
    int FirstDay = 0; // day serials, see DateSerial.h
    int LastDay = 0;
    TColor Color = DefaultRangeColor;

    bool operator==(const TDateRange &o) const {
        return Name == o.Name && FirstDay == o.FirstDay && LastDay == o.LastDay && Color == o.Color;
    }
};

// A text that is no date range. The message is German and names the text.
class ERangeTextError : public std::runtime_error {
public:
    ERangeTextError(const std::string &text, const std::string &reason);
    // Why the text was refused, without the text itself.
    const std::string &Reason() const { return FReason; }

private:
    std::string FReason;
};

// Throws ERangeTextError for a name holding "|" or a line break (it would not
// read back) and for a day outside years 1..9999, which the message names
// ("Der Tag 01.01.10000 liegt nach dem 31.12.9999, ..."): such a range is
// refused, not cut, since it can only come from a fault and a cut would
// change the user's range unseen.
std::string RangeToText(const TDateRange &range);
// Throws ERangeTextError for fewer than four fields, a day that is not
// YYYY-MM-DD or no date of years 1..9999, a last day before the first, a colour
// that is no integer.
TDateRange TextToRange(const std::string &text);

// The day as YYYY-MM-DD. Throws std::out_of_range, naming the day, for one
// outside years 1..9999.
std::string IsoDateText(int daySerial);
// The day serial of a YYYY-MM-DD text, or false when it is none.
bool IsoDateFromText(const std::string &text, int &daySerial);

// Whether the range has a day in the year.
bool RangeTouchesYear(const TDateRange &range, int year);
