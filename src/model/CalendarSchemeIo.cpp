#include "CalendarSchemeIo.h"

#include "HolidayRec.h"
#include "NameSchemeFile.h"
#include "PictureSchemeIo.h"
#include "SchemeReferences.h"
#include "SchemeValueLimits.h"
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
    std::string Text;                              // as the calendar scheme writes it
    std::string Path;                              // where it was found
    std::optional<std::vector<std::string>> Lines; // set when it replaces the list
};

// Reads a referenced scheme; a named file that is missing or empty only warns.
TReferencedScheme ReadReference(const std::string &reference, const std::string &schemePath,
                                const char *warning, std::vector<TFileMessage> &messages) {
    const TResolvedReference resolved = ResolveSchemeReference(reference, schemePath);
    TReferencedScheme scheme{reference, resolved.Path, std::nullopt};
    if (reference.empty())
        return scheme;
    scheme.Lines = ReadReferencedScheme(resolved.Path);
    if (!scheme.Lines)
        messages.push_back(
            {TMessageKind::Warning, FillMessage(warning, resolved.Path), WarningCaption});
    else if (resolved.FoundByName)
        messages.push_back({TMessageKind::Information, FoundByNameMessage(reference, resolved.Path),
                            "Information"});
    return scheme;
}

// A holiday table is usable when every line reads; otherwise the reason names
// the line.
std::optional<std::string> HolidayTableProblem(const std::string &path,
                                               const std::vector<std::string> &lines) {
    try {
        CheckHolidayLines(path, lines);
        return std::nullopt;
    } catch (const std::exception &error) {
        return std::string(error.what());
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
    TReferencedScheme months, weekdays, holidays, zodiacs, ranges;
    TReferencedPictures pictures;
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

        months =
            ReadReference(scheme.MonthSchemeFile, path, MonthSchemeWarningMessage, result.Messages);
        weekdays =
            ReadReference(scheme.WeekSchemeFile, path, WeekSchemeWarningMessage, result.Messages);
        holidays = ReadReference(scheme.HolidaySchemeFile, path, HolidaySchemeWarningMessage,
                                 result.Messages);
        // A holiday line that cannot be read would break every later drawing.
        if (holidays.Lines) {
            if (const std::optional<std::string> problem =
                    HolidayTableProblem(holidays.Path, *holidays.Lines)) {
                holidays.Lines.reset();
                result.Messages.push_back({TMessageKind::Warning, *problem, WarningCaption});
            }
        }
        zodiacs = ReadReference(scheme.ZodiacSchemeFile, path, ZodiacSchemeWarningMessage,
                                result.Messages);
        ranges =
            ReadReference(scheme.RangeSchemeFile, path, RangeSchemeWarningMessage, result.Messages);
        if (ranges.Lines) {
            try {
                CheckRangeLines(ranges.Path, *ranges.Lines);
            } catch (const std::exception &error) {
                ranges.Lines.reset();
                result.Messages.push_back({TMessageKind::Warning, error.what(), WarningCaption});
            }
        }

        pictures = ReadReferencedPictures(scheme.PictureSchemeFile, path, result.Messages);

        // Every record must decode, and every length be drawable, before anything is applied.
        TSheetSettings trial = model.Design.Settings;
        caseFlags = DecodeSchemeRecords(scheme, trial);
        if (const std::optional<TValueOutOfRange> problem = FindValueOutOfRange(trial))
            return fail(ValueOutOfRangeMessage(path, *problem));
    } catch (const std::exception &error) {
        return fail(error.what());
    }

    TBusyCursor busy(model.Ui());
    model.Design.Files.CalendarScheme = path;
    model.Design.Files.Config = configPath;
    if (config.ControlFontIndex)
        model.Design.ControlFontIndex = *config.ControlFontIndex;
    // The records that follow hold the margins as saved for that orientation.
    if (config.Orientation)
        model.Design.Orientation =
            *config.Orientation == 0 ? TOrientation::Portrait : TOrientation::Landscape;
    model.ApplyOrientation();
    result.Title = CalendarSchemeTitle(path);

    // The window shows the design once the scheme is in.
    model.ResetSettings(false);
    model.Design.Files.OpenedReferences.clear();
    const auto take = [&model](const TReferencedScheme &reference, std::string &file) {
        file = reference.Path;
        model.Design.Files.OpenedReferences[reference.Path] = reference.Text;
    };
    if (months.Lines) {
        model.Design.MonthNames = *months.Lines;
        take(months, model.Design.Files.MonthScheme);
    }
    if (weekdays.Lines) {
        model.Design.WeekdayNames = *weekdays.Lines;
        take(weekdays, model.Design.Files.WeekScheme);
    }
    if (holidays.Lines) {
        model.Design.Holidays = HolidayTableFromLines(*holidays.Lines);
        take(holidays, model.Design.Files.HolidayScheme);
    }
    if (zodiacs.Lines) {
        model.Design.ZodiacNames = *zodiacs.Lines;
        take(zodiacs, model.Design.Files.ZodiacScheme);
    }
    // A design without a range line has no ranges; one whose range scheme
    // cannot be read keeps those on screen, as the other lists do.
    if (ranges.Lines) {
        model.Design.Ranges.clear();
        for (const std::string &line : *ranges.Lines)
            model.Design.Ranges.push_back(TextToRange(line));
        take(ranges, model.Design.Files.RangeScheme);
    } else if (scheme.RangeSchemeFile.empty()) {
        model.Design.Ranges.clear();
        model.Design.Files.RangeScheme.clear();
    }
    // The pictures likewise.
    if (pictures.Pictures) {
        model.Design.Pictures = *pictures.Pictures;
        model.Design.Files.PictureScheme = pictures.Path;
        model.Design.Files.OpenedReferences[pictures.Path] = pictures.Text;
    } else if (scheme.PictureSchemeFile.empty()) {
        model.Design.Pictures = TPictures();
        model.Design.Files.PictureScheme.clear();
    }

    // Decoded once more onto the reset settings; it read above, so it cannot fail.
    // Each band keeps the font it was saved with, so that what was saved is
    // what comes back, on screen and in the next save.
    TSheetSettings &s = model.Design.Settings;
    DecodeSchemeRecords(scheme, s);
    // The margins of the maximum switches for this printer, and one case per band.
    if (s.MaxWidth)
        MaxWidthRule(model, true);
    if (s.MaxHeight)
        MaxHeightRule(model, true);
    s.MonthCase = CaseFromFlags(caseFlags.Month);
    s.WeekCase = CaseFromFlags(caseFlags.Week);
    // A design made for larger paper: brought onto this page, never a blank sheet.
    if (FitDesignToPage(s, model.Page()))
        result.Messages.push_back(
            {TMessageKind::Information, FillMessage(DesignFittedMessage, path), "Information"});

    result.SelectControlFont = FileExists(model.Design.Files.Config);
    // The reset put the date picker on today; the sheet follows it.
    model.DateChanged();
    model.RepaintPreview();
    result.Opened = true;
    return result;
}

namespace {
// A reference as the opened scheme wrote it, while it still names the same
// file from where the scheme is saved; otherwise the file's path.
std::string ReferenceText(const TDesign &design, const std::string &file,
                          const std::string &schemePath) {
    const auto opened = design.Files.OpenedReferences.find(file);
    if (opened != design.Files.OpenedReferences.end() &&
        ResolveSchemeReference(opened->second, schemePath).Path == file)
        return opened->second;
    return file;
}
} // namespace

TCalendarSchemeText CalendarSchemeOf(const TDesign &design, const std::string &schemePath) {
    TCalendarSchemeText scheme;
    scheme.MonthSchemeFile = ReferenceText(design, design.Files.MonthScheme, schemePath);
    scheme.WeekSchemeFile = ReferenceText(design, design.Files.WeekScheme, schemePath);
    scheme.HolidaySchemeFile = ReferenceText(design, design.Files.HolidayScheme, schemePath);
    scheme.ZodiacSchemeFile = ReferenceText(design, design.Files.ZodiacScheme, schemePath);
    if (!design.Ranges.empty())
        scheme.RangeSchemeFile = ReferenceText(design, design.Files.RangeScheme, schemePath);
    if (!design.Pictures.Empty())
        scheme.PictureSchemeFile = ReferenceText(design, design.Files.PictureScheme, schemePath);
    EncodeSchemeRecords(design.Settings, scheme);
    return scheme;
}

namespace {
// The rules of holiday lines, whatever their numbers and the dates older
// versions wrote into them.
std::vector<THolidayRec> HolidayRules(const std::vector<std::string> &lines) {
    std::vector<THolidayRec> rules;
    for (const std::string &line : lines)
        rules.push_back(TextToHoliday(line));
    return rules;
}

std::vector<std::string> RangeLines(const std::vector<TDateRange> &ranges) {
    std::vector<std::string> lines;
    for (const TDateRange &range : ranges)
        lines.push_back(RangeToText(range));
    return lines;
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
    return kind == TSchemeKind::Holidays ? HolidayRules(a) == HolidayRules(b) : a == b;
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
        {TSchemeKind::Holidays, HolidayTableLines(model.Design.Holidays), DefaultHolidayLines(),
         model.Design.Files.HolidayScheme},
        {TSchemeKind::Weekdays, model.Design.WeekdayNames, model.Locale().LongWeekdayNames,
         model.Design.Files.WeekScheme},
        {TSchemeKind::Months, model.Design.MonthNames, model.Locale().LongMonthNames,
         model.Design.Files.MonthScheme},
        {TSchemeKind::Zodiacs, model.Design.ZodiacNames, DefaultZodiacNames(),
         model.Design.Files.ZodiacScheme},
        {TSchemeKind::Ranges, RangeLines(model.Design.Ranges), {}, model.Design.Files.RangeScheme},
    };
    for (TReferencedList &list : lists) {
        if (ListIsKept(list))
            continue;
        const std::string target = base + "." + SchemeKindInfo(list.Kind).Extension;
        if (WriteSchemeFile(target, list.Kind, list.Entries))
            list.Reference = target;
    }
    KeepEditedPictures(model.Design, base);
}
} // namespace

void SaveCalendarScheme(TLorvaneModel &model, const std::string &path) {
    TBusyCursor busy(model.Ui());
    KeepEditedLists(model, path);
    const TCalendarSchemeText scheme = CalendarSchemeOf(model.Design, path);
    model.Design.Files.CalendarScheme = path;
    WriteTextLines(path, CalendarSchemeLines(scheme));
    model.Design.Files.Config = ConfigPathFor(path);
    WriteTextLines(model.Design.Files.Config,
                   ConfigFileLines(path, model.Design.ControlFontIndex,
                                   static_cast<std::uint8_t>(model.Design.Orientation)));
}
