#include "QtLocale.h"

#include "QtText.h"

#include <QLocale>

TLocaleNames SystemLocaleNames() {
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        return GermanLocaleNames();
    TLocaleNames names;
    for (int i = 0; i < 7; ++i) {
        const int qtDay = i == 0 ? 7 : i; // Qt counts Monday 1 ... Sunday 7
        names.LongWeekdayNames.push_back(FromQString(locale.dayName(qtDay, QLocale::LongFormat)));
        names.ShortWeekdayNames.push_back(FromQString(locale.dayName(qtDay, QLocale::ShortFormat)));
    }
    for (int m = 1; m <= 12; ++m)
        names.LongMonthNames.push_back(FromQString(locale.monthName(m, QLocale::LongFormat)));
    return names;
}
