// lorvane-export: calendar sheets without a window, through the same model,
// renderer, print job and file export as the program.
#include "CalendarFileExport.h"
#include "CalendarSchemeIo.h"
#include "ConsoleUiServices.h"
#include "ExportOptions.h"
#include "FolderPictures.h"
#include "ImportFile.h"
#include "ImportMerge.h"
#include "LorvaneModel.h"
#include "PictureSchemeFile.h"
#include "PrintJob.h"
#include "PrintShopExport.h"
#include "QtLocale.h"
#include "QtMessages.h"
#include "QtPrinterPort.h"
#include "RegionHolidays.h"
#include "RegionSchemeFolders.h"
#include "RegionSchemes.h"
#include "RunPictureNotes.h"
#include "SheetExport.h"
#include "SystemClock.h"
#include "Version.h"

#include <QApplication>
#include <QPageSize>

#include <iostream>
#include <malloc.h>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {
int Fail(std::string message) {
    for (std::string::size_type at; (at = message.find("\r\n")) != std::string::npos;)
        message.replace(at, 2, "\n");
    std::cerr << "lorvane-export: " << message << '\n';
    return 1;
}

// A printer by its name as listed; failing that, by the name without blanks in
// any case ("lorvanepdf" for the built-in "Lorvane PDF").
bool SelectPrinter(TQtPrinterPort &port, const std::string &name) {
    const std::vector<std::string> offered = port.PrinterNames();
    for (const std::string &printer : offered)
        if (printer == name)
            return port.SelectPrinter(printer);
    const auto squeezed = [](const std::string &text) {
        return QString::fromStdString(text).remove(QLatin1Char(' ')).toLower();
    };
    for (const std::string &printer : offered)
        if (squeezed(printer) == squeezed(name))
            return port.SelectPrinter(printer);
    return false;
}

std::string PrinterList(const TQtPrinterPort &port) {
    std::string list;
    for (const std::string &name : port.PrinterNames())
        list += (list.empty() ? "" : ", ") + ("'" + name + "'");
    return list;
}

// A one-line progress where someone watches the terminal, nothing otherwise.
std::function<void(int, int)> TerminalProgress() {
    if (!isatty(STDERR_FILENO))
        return {};
    return [](int index, int count) {
        std::cerr << "\rMonat " << index << " von " << count << " …" << std::flush;
        if (index == count)
            std::cerr << '\n';
    };
}

// The opening's messages; warnings end the run unless the user said to go on.
bool ReportOpening(const TSchemeOpenResult &opened, bool keepGoing, TConsoleUiServices &ui) {
    bool warned = false;
    for (const TFileMessage &message : opened.Messages) {
        ui.ShowError(message.Text, message.Caption);
        warned = warned || message.Kind == TMessageKind::Warning;
    }
    if (!opened.Opened)
        return false;
    if (warned && !keepGoing) {
        Fail("Das Kalenderschema wurde nicht so geöffnet, wie es gespeichert ist; nichts "
             "geschrieben (--keep-going schreibt trotzdem).");
        return false;
    }
    return true;
}

int PrintToPrinter(TLorvaneModel &model, TQtPrinterPort &port, const TPrintJobParams &params) {
    TPrintJob job(model);
    std::vector<std::string> files;
    job.OnPageStarting = TerminalProgress();
    job.OnPageDone = [&](int, int, bool printed) {
        if (printed && port.WritesFiles())
            files.push_back(port.LastOutputFile());
    };
    job.PrintSheets(params, model.Calendar.CurrentYear(), model.Calendar.CurrentMonth());
    for (const std::string &file : files)
        std::cout << file << '\n';
    if (job.PagesFailed() > 0)
        return Fail(
            PrintFailureMessage(job.Failures(), job.PagesPlanned(), model.Design.MonthNames));
    return 0;
}

// A message of several lines, one to a terminal line.
void PrintLines(std::string text) {
    for (std::string::size_type p; (p = text.find("\r\n")) != std::string::npos;)
        text.replace(p, 2, "\n");
    std::cerr << text << '\n';
}

// A picture scheme or a folder of pictures in place of the scheme's pictures.
void LoadPictures(TLorvaneModel &model, const TExportOptions &options, TConsoleUiServices &ui) {
    if (!options.PictureScheme.empty()) {
        std::vector<TFileMessage> notes;
        model.Design.Pictures = ReadPictureScheme(options.PictureScheme, notes);
        for (const TFileMessage &note : notes)
            ui.ShowWarning(note.Text, note.Caption);
    }
    if (!options.PicturesFolder.empty())
        model.Design.Pictures = PicturesOfFolder(options.PicturesFolder, model.Design.Pictures);
}

// The scheme, the region's holidays, the imports and the pictures, in that
// order; the exit code when one of them fails.
std::optional<int> LoadContent(TLorvaneModel &model, const TExportOptions &options,
                               TConsoleUiServices &ui) {
    if (!options.SchemeFile.empty()) {
        // The same loader as the window; its configuration file sets the orientation.
        if (!ReportOpening(OpenCalendarScheme(model, options.SchemeFile), options.KeepGoing, ui))
            return 1;
    }
    if (!options.Region.empty()) {
        const std::string error =
            LoadRegionHolidays(model.Design, options.Region, RegionSchemeFolders());
        if (!error.empty())
            return Fail(error);
    }
    for (const std::string &file : options.Imports) {
        try {
            const TImportResult imported = ImportCalendarFile(file);
            const TImportReport report =
                MergeImport(imported, model.Design.Ranges, model.Design.Holidays);
            std::cerr << file << ": " << ImportSummary(report) << '\n';
        } catch (const std::exception &error) {
            return Fail(error.what());
        }
    }
    try {
        LoadPictures(model, options, ui);
    } catch (const std::exception &error) {
        return Fail(error.what());
    }
    return std::nullopt;
}

int WriteSheetFiles(TLorvaneModel &model, const TExportOptions &options,
                    const TPrintJobParams &run) {
    TSheetExportParams params;
    params.Run = run;
    params.Format = options.Format;
    params.Dpi = options.Dpi;
    params.Paper = QPageSize(options.Paper);
    params.Path = options.Output;
    TSheetExportProgress progress;
    progress.MonthStarting = TerminalProgress();
    const TSheetExportResult result =
        RunSheetExport(model.Design, SheetSourceOf(model), params, progress);
    if (!result.Written)
        return Fail(result.Error);
    for (const std::string &file : result.Files)
        std::cout << file << '\n';
    return 0;
}

int WritePrintShopPdf(TLorvaneModel &model, const TExportOptions &options, int year) {
    TPrintShopParams params;
    params.Year = year;
    params.YearOverview = options.YearOverview;
    params.Frame = options.PrintShop;
    params.Paper = QPageSize(options.Paper);
    params.Dpi = options.Dpi;
    params.Path = options.Output;
    const std::string notes = PrintShopPictureNotes(model.Design, params);
    if (!notes.empty())
        PrintLines(notes);
    TSheetExportProgress progress;
    progress.MonthStarting = TerminalProgress();
    const TSheetExportResult result =
        RunPrintShopExport(model.Design, SheetSourceOf(model), params, progress);
    if (!result.Written)
        return Fail(result.Error);
    std::cout << options.Output << '\n';
    return 0;
}

int Export(const TExportOptions &options) {
    TSystemClock clock;
    TConsoleUiServices ui;
    std::unique_ptr<TPrinterPort> printer;
    TQtPrinterPort *qtPrinter = nullptr;
    if (options.Target == TExportTarget::Printer) {
        auto port = std::make_unique<TQtPrinterPort>();
        if (!SelectPrinter(*port, options.Output))
            return Fail("Den Drucker '" + options.Output + "' gibt es nicht. Es gibt " +
                        PrinterList(*port) + ".");
        qtPrinter = port.get();
        printer = std::move(port);
    } else {
        // The page the sheets are laid out on, also for the calendar file.
        printer = std::make_unique<TSheetFilePort>(QPageSize(options.Paper), options.Dpi,
                                                   options.Format, options.Output, "");
    }

    TLorvaneModel model(*printer, clock, SystemLocaleNames(), &ui);
    model.Create();
    model.ApplyOrientation();
    if (const std::optional<int> failed = LoadContent(model, options, ui))
        return *failed;
    if (options.Landscape)
        model.SetOrientation(false);

    const int year = options.Year ? options.Year : DecodeDate(clock.Now()).Year;
    if (options.Target == TExportTarget::Ics) {
        ExportYearAsIcs(model.Design, clock.Zone(), year, options.Output);
        std::cout << options.Output << '\n';
        return 0;
    }
    if (options.Target == TExportTarget::PrintShop)
        return WritePrintShopPdf(model, options, year);

    TPrintJobParams run;
    run.CurrentSheet = false;
    run.Year = year;
    run.MonthStart = options.MonthStart;
    run.MonthEnd = options.MonthEnd;
    run.Copies = options.Copies;
    run.Reverse = options.Reverse;
    run.YearOverview = options.YearOverview;
    const std::string notes = RunPictureNotes(
        model.Design, TPage(printer->Metrics(model.Design.Orientation)), run, year, 1);
    if (!notes.empty())
        PrintLines(notes);
    if (qtPrinter)
        return PrintToPrinter(model, *qtPrinter, run);
    return WriteSheetFiles(model, options, run);
}
} // namespace

namespace {
// A photo decoded for its sheet takes tens of megabytes. glibc gives such
// blocks back to the system when they are freed, so the next photo's pages
// fault in anew -- a tenth of a year's export. They stay in the heap instead,
// to be used again; the run ends soon after.
void KeepPictureMemory() {
    constexpr int Megabyte = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 256 * Megabyte);
    mallopt(M_TOP_PAD, 64 * Megabyte);
}
} // namespace

int main(int argc, char *argv[]) {
    KeepPictureMemory();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TExportOptions options;
    try {
        options = ParseExportOptions(arguments);
    } catch (const EUsageError &error) {
        std::cerr << "lorvane-export: " << error.what() << "\n\n" << ExportUsage;
        return 2;
    }
    if (options.Help) {
        std::cout << ExportUsage;
        return 0;
    }
    if (options.Version) {
        std::cout << "lorvane-export " LORVANE_VERSION "\n";
        return 0;
    }
    if (options.ListRegions) {
        for (const TRegion &region : Regions())
            std::cout << region.Code << ' ' << region.Name << '\n';
        return 0;
    }
    // No window is ever shown: work without a display, and keep Qt's own
    // English notes off the user's terminal.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KeepQtQuiet();
    QApplication app(argc, argv);
    try {
        return Export(options);
    } catch (const std::exception &error) {
        return Fail(error.what());
    }
}
