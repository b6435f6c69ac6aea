// lorvane-export: renders calendar sheets without a window, through the same
// model, page layout, renderer and print job as the program.
#include "CalendarSchemeIo.h"
#include "ConsoleUiServices.h"
#include "ExportOptions.h"
#include "ExportPrinterPort.h"
#include "LorvaneModel.h"
#include "PrintJob.h"
#include "QtLocale.h"
#include "QtPrinterPort.h"
#include "SystemClock.h"

#include <QApplication>
#include <QPageSize>
#include <cstdlib>
#include <iostream>
#include <map>

namespace {
QPageSize PaperSize(const std::string &name) {
    static const std::map<std::string, QPageSize::PageSizeId> ids = {{"A4", QPageSize::A4},
                                                                     {"A3", QPageSize::A3},
                                                                     {"A5", QPageSize::A5},
                                                                     {"Letter", QPageSize::Letter},
                                                                     {"Legal", QPageSize::Legal}};
    return QPageSize(ids.at(name));
}

int Fail(const std::string &message) {
    std::cerr << "lorvane-export: " << message << '\n';
    return 1;
}

int Export(const TExportOptions &options) {
    TSystemClock clock;
    TConsoleUiServices ui;
    std::unique_ptr<TPrinterPort> printer;
    TExportPrinterPort *exportPort = nullptr;
    if (options.Target == TExportTarget::Printer) {
        auto port = std::make_unique<TQtPrinterPort>();
        if (!port->SelectPrinter(options.Output))
            return Fail("Den Drucker '" + options.Output + "' gibt es nicht.");
        printer = std::move(port);
    } else {
        auto port = std::make_unique<TExportPrinterPort>(PaperSize(options.Paper), options.Dpi,
                                                         options.Target,
                                                         QString::fromStdString(options.Output));
        exportPort = port.get();
        printer = std::move(port);
    }

    TLorvaneModel model(*printer, clock, SystemLocaleNames(), &ui);
    model.Create();
    model.SetOrientation(true);
    if (!options.SchemeFile.empty()) {
        // The same loader as the window; its configuration file sets the orientation.
        const TSchemeOpenResult opened = OpenCalendarScheme(model, options.SchemeFile);
        for (const TFileMessage &message : opened.Messages)
            ui.ShowError(message.Text, message.Caption);
        if (!opened.Opened)
            return 1;
    }
    if (options.Landscape)
        model.SetOrientation(false);

    TPrintJobParams params;
    params.CurrentSheet = false;
    params.Year = options.Year ? options.Year : DecodeDate(clock.Now()).Year;
    params.MonthStart = options.MonthStart;
    params.MonthEnd = options.MonthEnd;
    params.Copies = options.Copies;
    params.Reverse = options.Reverse;
    TPrintJob job(model);
    job.PrintSheets(params);
    if (exportPort && !exportPort->Finish())
        return Fail(exportPort->LastError().toStdString());
    if (job.PagesFailed() > 0) {
        std::string text =
            PrintFailureMessage(job.Failures(), job.PagesPlanned(), model.MonthNames);
        for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
            text.replace(at, 2, "\n");
        const std::string why = exportPort ? exportPort->LastError().toStdString() : std::string();
        return Fail(text + (why.empty() ? "" : "\n" + why));
    }
    return 0;
}
} // namespace

int main(int argc, char *argv[]) {
    TExportOptions options;
    try {
        options = ParseExportOptions(argc, argv);
    } catch (const EUsageError &error) {
        std::cerr << "lorvane-export: " << error.what() << "\n\n" << ExportUsage;
        return 2;
    }
    // No window is ever shown: work without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        return Export(options);
    } catch (const std::exception &error) {
        return Fail(error.what());
    }
}
