#include "CalendarFileExport.h"

#include "LunarPhases.h"
#include "QtDates.h"

#include <QDateTime>

TIcsExport IcsExportOf(const TDesign &design, const TTimeZone &zone, int year) {
    TIcsExport data;
    data.Year = year;
    for (const THolidayRec &holiday : design.Holidays)
        if (const std::optional<int> day = HolidayDayInYear(holiday, year))
            data.Holidays.push_back({holiday.Name, *day, holiday.HighLighted});
    data.Ranges = design.Ranges;
    for (const TMoonPhaseDay &phase :
         MoonPhaseDays(DaySerialFromCivil(year, 1, 1), DaySerialFromCivil(year, 12, 31), zone))
        data.MoonPhases.push_back({phase.DaySerial, phase.Phase});
    data.NowUtc = SerialFromDateTime(QDateTime::currentDateTimeUtc());
    return data;
}

void ExportYearAsIcs(const TDesign &design, const TTimeZone &zone, int year,
                     const std::string &path) {
    ExportIcs(path, IcsExportOf(design, zone, year));
}
