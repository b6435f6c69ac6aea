#include "HolidayRec.h"

#include <algorithm>
#include <limits>

EHolidayWeekdayError::EHolidayWeekdayError(const std::string &text)
    : EConvertError(text),
      FMessage("'" + text + "' ist kein gültiger Wochentag (1 = Sonntag bis 7 = Samstag).") {}

EHolidayYearError::EHolidayYearError(const std::string &message)
    : EConvertError(message), FMessage(message) {}

namespace {
std::string YearText(std::int32_t year) {
    return year == 0 ? std::string() : std::to_string(year);
}

// An empty field leaves the end open.
std::int32_t YearFromText(const std::string &field) {
    if (field.find_first_not_of(' ') == std::string::npos)
        return 0;
    const int year = StrToInt(field);
    if (year < MinYear || year > MaxYear)
        throw EHolidayYearError("'" + field + "' ist kein gültiges Jahr (1 bis 9999).");
    return year;
}

// The next field of the text after the eleventh "|"; false when none is left.
// Unlike SplitFirstField it never repeats the last field.
bool TakeField(std::string &rest, std::string &field) {
    if (rest.empty())
        return false;
    const std::size_t bar = rest.find('|');
    field = rest.substr(0, bar);
    rest.erase(0, bar == std::string::npos ? rest.size() : bar + 1);
    return true;
}

// The fields after the eleventh: the weekday, then the first and last year.
void ReadTrailingFields(std::string rest, THolidayRec &r) {
    std::string field;
    if (!TakeField(rest, field))
        return;
    r.Weekday = StrToInt(field);
    if (r.Weekday < 1 || r.Weekday > 7)
        throw EHolidayWeekdayError(field);
    if (TakeField(rest, field))
        r.FirstYear = YearFromText(field);
    if (TakeField(rest, field))
        r.LastYear = YearFromText(field);
    if (r.FirstYear != 0 && r.LastYear != 0 && r.FirstYear > r.LastYear)
        throw EHolidayYearError("Das erste Jahr " + std::to_string(r.FirstYear) +
                                " liegt nach dem letzten Jahr " + std::to_string(r.LastYear) + ".");
}
} // namespace

bool THolidayRec::operator==(const THolidayRec &o) const {
    return Name == o.Name && Day == o.Day && Month == o.Month && Diff == o.Diff &&
           Relative == o.Relative && HighLighted == o.HighLighted && Catholic == o.Catholic &&
           Evangelic == o.Evangelic && OtherDateMark == o.OtherDateMark && Weekday == o.Weekday &&
           FirstYear == o.FirstYear && LastYear == o.LastYear;
}

std::string HolidayToText(int number, const THolidayRec &r) {
    std::string text;
    for (const std::string &field :
         {std::to_string(number), r.Name, std::to_string(r.Day), std::to_string(r.Month),
          std::string("0"), std::to_string(r.Diff), std::string(SwitchText(r.Relative)),
          std::string(SwitchText(r.HighLighted)), std::string(SwitchText(r.Catholic)),
          std::string(SwitchText(r.Evangelic)), std::string(SwitchText(r.OtherDateMark))}) {
        text += field;
        text += '|';
    }
    if (r.Weekday != 1 || r.IsBounded())
        text += std::to_string(r.Weekday) + '|';
    if (r.IsBounded())
        text += YearText(r.FirstYear) + '|' + YearText(r.LastYear) + '|';
    return text;
}

THolidayRec TextToHoliday(const std::string &line) {
    std::string rest = line;
    THolidayRec r;
    SplitFirstField(rest); // the sequence number is not read
    r.Name = SplitFirstField(rest);
    r.Day = StrToInt(SplitFirstField(rest));
    r.Month = StrToInt(SplitFirstField(rest));
    StrToInt(SplitFirstField(rest)); // a date of older versions: read over
    r.Diff = StrToInt(SplitFirstField(rest));
    r.Relative = SwitchFromText(SplitFirstField(rest));
    r.HighLighted = SwitchFromText(SplitFirstField(rest));
    r.Catholic = SwitchFromText(SplitFirstField(rest));
    r.Evangelic = SwitchFromText(SplitFirstField(rest));
    // Only text after the eleventh "|" is a further field: a line that ran out
    // of fields earlier repeats its last one, which must not count as a weekday.
    const bool eleventhEndsWithBar = rest.find('|') != std::string::npos;
    r.OtherDateMark = SwitchFromText(SplitFirstField(rest));
    if (eleventhEndsWithBar)
        ReadTrailingFields(rest, r);
    return r;
}

std::optional<int> HolidayDayInYear(const THolidayRec &h, int year) {
    if (year < MinYear || year > MaxYear || !h.HoldsIn(year))
        return std::nullopt;
    if (!h.Relative) {
        if (!IsValidDate(year, h.Month, h.Day))
            return std::nullopt;
        return DaySerialFromCivil(year, h.Month, h.Day);
    }
    if (h.Day == 0) {
        // Exact wherever the sum fits a day serial at all.
        const long long sum = static_cast<long long>(EasterSunday(year)) + h.Diff;
        return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    }
    // A reference date the year lacks (31 April, month 0 or 13) counts its days
    // from the first of its month, months beyond the year running into the next.
    // A file may bring any numbers: the sums are taken wide and clamped.
    const long long monthIndex = h.Month - 1LL;
    const long long yearShift = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
    const int month = static_cast<int>(monthIndex - 12 * yearShift + 1); // [1, 12]
    const long long shiftedYear = year + yearShift;
    const int first = shiftedYear >= MinYear && shiftedYear <= MaxYear
                          ? DaySerialFromCivil(static_cast<int>(shiftedYear), month, 1)
                          : DaySerialFromCivil(year, 1, 1);
    const long long sum = static_cast<long long>(first) + (h.Day - 1LL) + h.Diff;
    const int candidate = static_cast<int>(
        std::clamp<long long>(sum, MinDaySerial - 100000LL, MaxDaySerial + 100000LL));
    // The first such weekday strictly after the candidate: 1..7 days on.
    const int ahead = ((h.Weekday - SundayFirstWeekday(candidate)) % 7 + 7) % 7; // [0, 6]
    return candidate + (ahead == 0 ? 7 : ahead);
}

bool HolidayFallsOn(const THolidayRec &h, int daySerial) {
    if (daySerial < MinDaySerial || daySerial > MaxDaySerial)
        return false;
    // A rule relative to a date may carry its day into the year before or after.
    const int year = CivilFromDaySerial(daySerial).Year;
    for (const int ruleYear : {year, year - 1, year + 1}) {
        const std::optional<int> day = HolidayDayInYear(h, ruleYear);
        if (day && *day == daySerial)
            return true;
    }
    return false;
}

namespace {
THolidayRec Rec(const char *name, int day, int month, int diff, bool relative, bool high,
                bool catholic, bool evangelic, bool mark) {
    THolidayRec r;
    r.Name = name;
    r.Day = day;
    r.Month = month;
    r.Diff = diff;
    r.Relative = relative;
    r.HighLighted = high;
    r.Catholic = catholic;
    r.Evangelic = evangelic;
    r.OtherDateMark = mark;
    return r;
}
} // namespace

const std::vector<THolidayRec> &DefaultHolidays() {
    // clang-format off
    static const std::vector<THolidayRec> table = {
        Rec("Ostersonntag",      0,  0,   0, true,  true,  true, true,  false),
        Rec("Karfreitag",        0,  0,  -2, true,  true,  true, true,  false),
        Rec("Ostermontag",       0,  0,   1, true,  true,  true, true,  false),
        Rec("Himmelfahrt",       0,  0,  39, true,  true,  true, true,  false),
        Rec("Pfingstsonntag",    0,  0,  49, true,  true,  true, true,  false),
        Rec("Pfingstmontag",     0,  0,  50, true,  true,  true, true,  false),
        Rec("Fronleichnam",      0,  0,  60, true,  false, true, false, false),
        Rec("Neujahr",           1,  1,   0, false, true,  true, true,  false),
        Rec("Tag der Arbeit",    1,  5,   0, false, true,  true, true,  false),
        Rec("Nationalfeiertag",  3, 10,   0, false, true,  true, true,  false),
        Rec("Allerheiligen",     1, 11,   0, false, false, true, false, false),
        Rec("1. Weihnachtstag", 25, 12,   0, false, true,  true, true,  false),
        Rec("2. Weihnachtstag", 26, 12,   0, false, true,  true, true,  false),
        Rec("Nikolaus",          6, 12,   0, false, false, true, true,  false),
        Rec("1. Advent",        25, 12, -29, true,  false, true, true,  true),
        Rec("2. Advent",        25, 12, -22, true,  false, true, true,  true),
        Rec("3. Advent",        25, 12, -15, true,  false, true, true,  true),
        Rec("4. Advent",        25, 12,  -8, true,  false, true, true,  true),
        Rec("Heiligabend",      24, 12,   0, false, false, true, true,  false),
        Rec("Silvester",        31, 12,   0, false, false, true, true,  false),
    };
    // clang-format on
    return table;
}

int EasterSunday(int year) {
    // Anonymous Gregorian computus (Meeus/Jones/Butcher, in Meeus, "Astronomical
    // Algorithms", ch. 8); valid for every Gregorian year, proleptic before 1583.
    const int a = year % 19;  // position in the Metonic cycle
    const int b = year / 100; // century
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;                // lunar (Metonic) correction
    const int h = (19 * a + b - d - g + 15) % 30; // epact-derived days to the full moon
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7; // days from the full moon to Sunday
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31; // 3 or 4
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return DaySerialFromCivil(year, month, day);
}
