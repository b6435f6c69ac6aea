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
#include <functional>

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

} // namespace

namespace {
// Everything an opening reads before it changes anything.
struct TSchemeReadAhead {
    std::string ConfigPath;
    TConfigValues Config;
    TCalendarSchemeText Scheme;
    TReferencedScheme Months, Weekdays, Holidays, Zodiacs, Ranges;
    TReferencedPictures Pictures;
    TSchemeCaseFlags CaseFlags;
};

// The configuration file beside the scheme, or the one the user picks when
// there is none; a short one is reported, and opening goes on without it.
void ReadConfig(const std::string &path, const TAskConfigFile &askConfigFile,
                TSchemeReadAhead &read, std::vector<TFileMessage> &messages) {
    read.ConfigPath = ConfigPathFor(path);
    if (!FileExists(read.ConfigPath)) {
        const TFileMessage missing = Error(FillMessage(ConfigFileErrorMessage, read.ConfigPath));
        std::optional<std::string> chosen;
        if (askConfigFile)
            chosen = askConfigFile(missing, path);
        else
            messages.push_back(missing);
        if (chosen)
            read.ConfigPath = *chosen;
    }
    if (!ParseConfigLines(ReadTextLines(read.ConfigPath), read.Config))
        messages.push_back(Error(FillMessage(ConfigFileErrorMessage, read.ConfigPath)));
}

// A referenced list that cannot be used is dropped with a warning.
void CheckReferenced(TReferencedScheme &list,
                     const std::function<void(const std::vector<std::string> &)> &check,
                     std::vector<TFileMessage> &messages) {
    if (!list.Lines)
        return;
    try {
        check(*list.Lines);
    } catch (const std::exception &error) {
        list.Lines.reset();
        messages.push_back({TMessageKind::Warning, error.what(), WarningCaption});
    }
}

void ReadReferences(const std::string &path, TSchemeReadAhead &read,
                    std::vector<TFileMessage> &messages) {
    const TCalendarSchemeText &scheme = read.Scheme;
    read.Months = ReadReference(scheme.MonthSchemeFile, path, MonthSchemeWarningMessage, messages);
    read.Weekdays = ReadReference(scheme.WeekSchemeFile, path, WeekSchemeWarningMessage, messages);
    read.Holidays =
        ReadReference(scheme.HolidaySchemeFile, path, HolidaySchemeWarningMessage, messages);
    // A holiday line that cannot be read would break every later drawing.
    CheckReferenced(
        read.Holidays,
        [&read](const std::vector<std::string> &lines) {
            CheckHolidayLines(read.Holidays.Path, lines);
        },
        messages);
    read.Zodiacs =
        ReadReference(scheme.ZodiacSchemeFile, path, ZodiacSchemeWarningMessage, messages);
    read.Ranges = ReadReference(scheme.RangeSchemeFile, path, RangeSchemeWarningMessage, messages);
    CheckReferenced(
        read.Ranges,
        [&read](const std::vector<std::string> &lines) {
            CheckRangeLines(read.Ranges.Path, lines);
        },
        messages);
    read.Pictures = ReadReferencedPictures(scheme.PictureSchemeFile, path, messages);
}

// Reads and checks everything; the reason when the scheme cannot be opened.
std::optional<std::string> ReadAhead(const TLorvaneModel &model, const std::string &path,
                                     const TAskConfigFile &askConfigFile, TSchemeReadAhead &read,
                                     std::vector<TFileMessage> &messages) {
    if (!FileExists(path))
        return FillMessage(CalendarFileErrorMessage, path);
    try {
        ReadConfig(path, askConfigFile, read, messages);
        TBusyCursor busy(model.Ui());
        if (!ParseCalendarSchemeLines(ReadTextLines(path), read.Scheme))
            return FillMessage(CalendarFileErrorMessage, path);
        ReadReferences(path, read, messages);
        // Every record must decode, and every length be drawable, before anything is applied.
        TSheetSettings trial = model.Design.Settings;
        read.CaseFlags = DecodeSchemeRecords(read.Scheme, trial);
        if (const std::optional<TValueOutOfRange> problem = FindValueOutOfRange(trial))
            return ValueOutOfRangeMessage(path, *problem);
    } catch (const std::exception &error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

// The name lists, holidays, ranges and pictures that were read replace the
// design's. A design without a range or picture line has none; one whose
// range or picture scheme cannot be read keeps those on screen, as the other
// lists do.
void TakeLists(TDesign &design, const TSchemeReadAhead &read) {
    TSchemeFiles &files = design.Files;
    files.OpenedReferences.clear();
    const auto take = [&files](const TReferencedScheme &reference, std::string &file) {
        file = reference.Path;
        files.OpenedReferences[reference.Path] = reference.Text;
    };
    if (read.Months.Lines) {
        design.MonthNames = *read.Months.Lines;
        take(read.Months, files.MonthScheme);
    }
    if (read.Weekdays.Lines) {
        design.WeekdayNames = *read.Weekdays.Lines;
        take(read.Weekdays, files.WeekScheme);
    }
    if (read.Holidays.Lines) {
        design.Holidays = HolidayTableFromLines(*read.Holidays.Lines);
        take(read.Holidays, files.HolidayScheme);
    }
    if (read.Zodiacs.Lines) {
        design.ZodiacNames = *read.Zodiacs.Lines;
        take(read.Zodiacs, files.ZodiacScheme);
    }
    if (read.Ranges.Lines) {
        design.Ranges.clear();
        for (const std::string &line : *read.Ranges.Lines)
            design.Ranges.push_back(TextToRange(line));
        take(read.Ranges, files.RangeScheme);
    } else if (read.Scheme.RangeSchemeFile.empty()) {
        design.Ranges.clear();
        files.RangeScheme.clear();
    }
    if (read.Pictures.Pictures) {
        design.Pictures = *read.Pictures.Pictures;
        files.PictureScheme = read.Pictures.Path;
        files.OpenedReferences[read.Pictures.Path] = read.Pictures.Text;
    } else if (read.Scheme.PictureSchemeFile.empty()) {
        design.Pictures = TPictures();
        files.PictureScheme.clear();
    }
}

// The records onto the reset settings; they decoded before, so they cannot
// fail. Each band keeps the font it was saved with, so that what was saved is
// what comes back, on screen and in the next save. True when the design had
// to be fitted to this page.
bool TakeRecords(TLorvaneModel &model, const TSchemeReadAhead &read) {
    TSheetSettings &s = model.Design.Settings;
    DecodeSchemeRecords(read.Scheme, s);
    // The margins of the maximum switches for this printer, and one case per band.
    if (s.MaxWidth)
        MaxWidthRule(model, true);
    if (s.MaxHeight)
        MaxHeightRule(model, true);
    s.MonthCase = CaseFromFlags(read.CaseFlags.Month);
    s.WeekCase = CaseFromFlags(read.CaseFlags.Week);
    // A design made for larger paper: brought onto this page, never a blank sheet.
    return FitDesignToPage(s, model.Page());
}
} // namespace

TSchemeOpenResult OpenCalendarScheme(TLorvaneModel &model, const std::string &path,
                                     const TAskConfigFile &askConfigFile) {
    TSchemeOpenResult result;
    TSchemeReadAhead read;
    if (const std::optional<std::string> failure =
            ReadAhead(model, path, askConfigFile, read, result.Messages)) {
        result.Messages.push_back(Error(*failure));
        return result;
    }
    TBusyCursor busy(model.Ui());
    model.Design.Files.CalendarScheme = path;
    model.Design.Files.Config = read.ConfigPath;
    if (read.Config.ControlFontIndex)
        model.Design.ControlFontIndex = *read.Config.ControlFontIndex;
    // The records that follow hold the margins as saved for that orientation.
    if (read.Config.Orientation)
        model.Design.Orientation =
            *read.Config.Orientation == 0 ? TOrientation::Portrait : TOrientation::Landscape;
    model.ApplyOrientation();
    result.Title = CalendarSchemeTitle(path);

    // The window shows the design once the scheme is in.
    model.ResetSettings(false);
    TakeLists(model.Design, read);
    if (TakeRecords(model, read))
        result.Messages.push_back(
            {TMessageKind::Information, FillMessage(DesignFittedMessage, path), "Information"});
    result.SelectControlFont = FileExists(model.Design.Files.Config);
    // The reset put the date picker on today; the sheet follows it.
    model.DateChanged();
    model.RepaintPreview();
    // What was there before can no longer be undone into this scheme.
    model.StartHistory();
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
