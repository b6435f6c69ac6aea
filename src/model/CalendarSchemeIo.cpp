#include "CalendarSchemeIo.h"

#include "HolidayRec.h"
#include "NameSchemeFile.h"
#include "SettingsRules.h"
#include "TextLines.h"
#include "Zodiac.h"

#include <exception>

namespace {
constexpr const char *ErrorCaption = "Fehler";
constexpr const char *WarningCaption = "Warnung";

TFileMessage Error(const std::string &text) {
    return {TMessageKind::Error, text, ErrorCaption};
}

// One scheme file a calendar scheme refers to, read ahead.
struct TReferencedScheme {
    std::string Path;
    std::optional<std::vector<std::string>> Lines; // set when it replaces the list
};

// Reads a referenced scheme; a named file that is missing or empty only warns.
TReferencedScheme ReadReference(const std::string &path, const char *warning,
                                std::vector<TFileMessage> &messages) {
    TReferencedScheme scheme{path, std::nullopt};
    if (path.empty())
        return scheme;
    scheme.Lines = ReadReferencedScheme(path);
    if (!scheme.Lines)
        messages.push_back({TMessageKind::Warning, FillMessage(warning, path), WarningCaption});
    return scheme;
}

// A holiday table is usable when every line reads and its dates can be worked
// out for the displayed year; tried on a copy of the calendar.
bool HolidayTableUsable(const TCalendar &calendar, const std::string &path,
                        const std::vector<std::string> &lines) {
    try {
        CheckHolidayLines(path, lines);
        TCalendar trial = calendar;
        trial.OnMonthChanged = nullptr;
        trial.SetHolidayLines(lines);
        trial.RecalcHolidayDates();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
} // namespace

TSchemeOpenResult OpenCalendarScheme(TLorvaneModel &model, const std::string &path,
                                     const TAskConfigFile &askConfigFile) {
    TSchemeOpenResult result;
    auto fail = [&result](const std::string &text) {
        result.Messages.push_back(Error(text));
        return result;
    };

    if (!FileExists(path))
        return fail(FillMessage(CalendarFileErrorMessage, path));

    std::string configPath = ConfigPathFor(path);
    TConfigValues config;
    TCalendarSchemeText scheme;
    TReferencedScheme months, weekdays, holidays, zodiacs;
    TSchemeCaseFlags caseFlags;
    try {
        if (!FileExists(configPath)) {
            const TFileMessage missing = Error(FillMessage(ConfigFileErrorMessage, configPath));
            std::optional<std::string> chosen;
            if (askConfigFile)
                chosen = askConfigFile(missing, path);
            else
                result.Messages.push_back(missing);
            if (chosen)
                configPath = *chosen;
        }
        TBusyCursor busy(model.Ui());
        // A short configuration file is reported, and opening goes on without it.
        if (!ParseConfigLines(ReadTextLines(configPath), config))
            result.Messages.push_back(Error(FillMessage(ConfigFileErrorMessage, configPath)));

        if (!ParseCalendarSchemeLines(ReadTextLines(path), scheme))
            return fail(FillMessage(CalendarFileErrorMessage, path));

        months = ReadReference(scheme.MonthSchemeFile, MonthSchemeWarningMessage, result.Messages);
        weekdays = ReadReference(scheme.WeekSchemeFile, WeekSchemeWarningMessage, result.Messages);
        holidays =
            ReadReference(scheme.HolidaySchemeFile, HolidaySchemeWarningMessage, result.Messages);
        // A holiday line that cannot be read would break every later drawing.
        if (holidays.Lines && !HolidayTableUsable(model.Calendar, holidays.Path, *holidays.Lines)) {
            holidays.Lines.reset();
            result.Messages.push_back({TMessageKind::Warning,
                                       FillMessage(HolidaySchemeWarningMessage, holidays.Path),
                                       WarningCaption});
        }
        zodiacs =
            ReadReference(scheme.ZodiacSchemeFile, ZodiacSchemeWarningMessage, result.Messages);

        // Every record must decode before anything is applied.
        TSheetSettings trial = model.Settings;
        caseFlags = DecodeSchemeRecords(scheme, trial);
    } catch (const std::exception &error) {
        return fail(error.what());
    }

    TBusyCursor busy(model.Ui());
    model.CalendarSchemeFile = path;
    model.ConfigFileName = configPath;
    if (config.ControlFontIndex)
        model.ControlFontIndex = *config.ControlFontIndex;
    if (config.Orientation)
        model.SetOrientation(*config.Orientation == 0);
    result.Title = CalendarSchemeTitle(path);

    model.ResetSettings();
    if (months.Lines) {
        model.MonthNames = *months.Lines;
        model.MonthSchemeFile = months.Path;
    }
    if (weekdays.Lines) {
        model.WeekdayNames = *weekdays.Lines;
        model.WeekSchemeFile = weekdays.Path;
    }
    if (holidays.Lines) {
        model.Calendar.SetHolidayLines(*holidays.Lines);
        model.HolidaySchemeFile = holidays.Path;
    }
    if (zodiacs.Lines) {
        model.ZodiacNames = *zodiacs.Lines;
        model.ZodiacSchemeFile = zodiacs.Path;
    }

    // Decoded once more onto the reset settings; it read above, so it cannot fail.
    TSheetSettings &s = model.Settings;
    DecodeSchemeRecords(scheme, s);
    // The state the window's check boxes leave behind when set from the settings.
    if (s.MaxWidth)
        MaxWidthRule(model, true);
    if (s.MaxHeight)
        MaxHeightRule(model, true);
    if (s.UniFont)
        s.MonthFont = s.WeekFont = s.ExtraFont = s.DateFont;
    s.MonthCase = CaseFromFlags(caseFlags.Month);
    s.WeekCase = CaseFromFlags(caseFlags.Week);

    if (holidays.Lines)
        model.Calendar.RecalcHolidayDates();
    result.SelectControlFont = FileExistsNonEmpty(model.ConfigFileName);
    model.RefreshSheet(false);
    result.Opened = true;
    return result;
}

TCalendarSchemeText CalendarSchemeOf(const TLorvaneModel &model) {
    TCalendarSchemeText scheme;
    scheme.MonthSchemeFile = model.MonthSchemeFile;
    scheme.WeekSchemeFile = model.WeekSchemeFile;
    scheme.HolidaySchemeFile = model.HolidaySchemeFile;
    scheme.ZodiacSchemeFile = model.ZodiacSchemeFile;
    EncodeSchemeRecords(model.Settings, scheme);
    return scheme;
}

namespace {
std::vector<std::string> HolidaysWithoutYear(const std::vector<std::string> &lines) {
    std::vector<std::string> out;
    for (const std::string &line : lines)
        out.push_back(HolidayLineWithoutYear(line));
    return out;
}

std::vector<std::string> DefaultHolidayLines() {
    std::vector<std::string> lines;
    for (const THolidayRec &record : DefaultHolidays())
        lines.push_back(HolidayToText(0, record));
    return lines;
}

struct TReferencedList {
    TSchemeKind Kind;
    std::vector<std::string> Entries;
    std::vector<std::string> StartUp;
    std::string &Reference;
};

bool SameList(TSchemeKind kind, const std::vector<std::string> &a,
              const std::vector<std::string> &b) {
    return kind == TSchemeKind::Holidays ? HolidaysWithoutYear(a) == HolidaysWithoutYear(b)
                                         : a == b;
}

// Whether the list is already kept: unchanged since start-up without a file,
// or equal to the file it refers to.
bool ListIsKept(const TReferencedList &list) {
    if (list.Reference.empty())
        return SameList(list.Kind, list.Entries, list.StartUp);
    std::vector<std::string> inFile;
    try {
        return ReadSchemeFile(list.Reference, list.Kind, inFile) &&
               SameList(list.Kind, list.Entries, inFile);
    } catch (const std::exception &) {
        return false;
    }
}

// The scheme stores only references: an edited holiday table or name list is
// written beside the scheme (same name, its own extension) and referenced, so
// saving the scheme keeps everything the user changed.
void KeepEditedLists(TLorvaneModel &model, const std::string &schemePath) {
    const std::string::size_type slash = schemePath.find_last_of('/');
    const std::string::size_type dot = schemePath.find_last_of('.');
    const std::string base = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                                 ? schemePath.substr(0, dot)
                                 : schemePath;
    TReferencedList lists[] = {
        {TSchemeKind::Holidays, model.Calendar.HolidayLines(), DefaultHolidayLines(),
         model.HolidaySchemeFile},
        {TSchemeKind::Weekdays, model.WeekdayNames, model.Locale().LongWeekdayNames,
         model.WeekSchemeFile},
        {TSchemeKind::Months, model.MonthNames, model.Locale().LongMonthNames,
         model.MonthSchemeFile},
        {TSchemeKind::Zodiacs, model.ZodiacNames, DefaultZodiacNames(), model.ZodiacSchemeFile},
    };
    for (TReferencedList &list : lists) {
        if (ListIsKept(list))
            continue;
        const std::string target = base + "." + SchemeKindInfo(list.Kind).Extension;
        if (WriteSchemeFile(target, list.Kind, list.Entries))
            list.Reference = target;
    }
}
} // namespace

void SaveCalendarScheme(TLorvaneModel &model, const std::string &path) {
    TBusyCursor busy(model.Ui());
    KeepEditedLists(model, path);
    const TCalendarSchemeText scheme = CalendarSchemeOf(model);
    model.CalendarSchemeFile = path;
    WriteTextLines(path, CalendarSchemeLines(scheme));
    model.ConfigFileName = ConfigPathFor(path);
    WriteTextLines(model.ConfigFileName,
                   ConfigFileLines(path, model.ControlFontIndex, model.Orientation));
}
