#include "LocaleNames.h"

TLocaleNames GermanLocaleNames() {
    TLocaleNames names;
    names.LongWeekdayNames = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                              "Donnerstag", "Freitag", "Samstag"};
    names.ShortWeekdayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    names.LongMonthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                            "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    return names;
}
