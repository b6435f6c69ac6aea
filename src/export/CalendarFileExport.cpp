#include "CalendarFileExport.h"

#include "LunarPhases.h"
#include "QtDates.h"

#include <QDateTime>

TIcsExport IcsExportOf(const TLorvaneModel &model, int year) {
    TIcsExport data;
    data.Year = year;
    for (const THolidayRec &holiday : model.Calendar.Holidays)
        if (const std::optional<int> day = HolidayDayInYear(holiday, year))
            data.Holidays.push_back({holiday.Name, *day, holiday.HighLighted});
    data.Ranges = model.Calendar.Ranges;
    for (const TMoonPhaseDay &phase :
         MoonPhaseDays(DaySerialFromCivil(year, 1, 1), DaySerialFromCivil(year, 12, 31),
                       model.Clock().Zone()))
        data.MoonPhases.push_back({phase.DaySerial, phase.Phase});
    data.NowUtc = SerialFromDateTime(QDateTime::currentDateTimeUtc());
    return data;
}

void ExportYearAsIcs(const TLorvaneModel &model, int year, const std::string &path) {
    ExportIcs(path, IcsExportOf(model, year));
}
