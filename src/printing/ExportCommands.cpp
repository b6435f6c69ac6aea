#include "ExportCommands.h"

#include "CalendarFileExport.h"
#include "DialogExport.h"
#include "FileDialogs.h"
#include "LorvaneModel.h"
#include "PaperSizes.h"
#include "QtText.h"
#include "RunPictureNotes.h"
#include "RunProgress.h"
#include "SheetExport.h"
#include "SheetFilePort.h"
#include "UiServices.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <exception>

namespace {
// PDF and SVG as lorvane-export writes them by default; PNG as chosen.
constexpr int VectorDpi = 600;

QString Quoted(const QString &text) {
    return QStringLiteral("„") + text + QStringLiteral("“");
}

QString Native(const std::string &path) {
    return QDir::toNativeSeparators(ToQString(path));
}

const char *ExtensionOf(TSheetFileFormat format) {
    switch (format) {
    case TSheetFileFormat::Png:
        return "png";
    case TSheetFileFormat::Svg:
        return "svg";
    case TSheetFileFormat::Pdf:
        break;
    }
    return "pdf";
}

const char *FilterOf(TSheetFileFormat format) {
    switch (format) {
    case TSheetFileFormat::Png:
        return "PNG-Bilder (*.png)|*.png";
    case TSheetFileFormat::Svg:
        return "SVG-Grafiken (*.svg)|*.svg";
    case TSheetFileFormat::Pdf:
        break;
    }
    return "PDF-Dokument (*.pdf)|*.pdf";
}

QString Pages(int count) {
    return count == 1 ? QStringLiteral("1 Seite") : QString::number(count) + " Seiten";
}
} // namespace

TExportCommands::TExportCommands(TLorvaneModel &model, TUiServices &ui, TFileDialogs &files,
                                 QWidget *window)
    : FModel(model), FUi(ui), FFiles(&files), FWindow(window),
      FFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
    ExecDialog = [](QDialog &dialog) { return dialog.exec(); };
}

TDialogExport &TExportCommands::DialogExport() {
    if (!FDialogExport)
        FDialogExport = new TDialogExport(FWindow, &FUi);
    return *FDialogExport;
}

QPageSize TExportCommands::Paper() const {
    if (const std::optional<QPageSize::PageSizeId> paper = PaperOfKey(FModel.Printer().Paper()))
        return QPageSize(*paper);
    // A paper without a key: as the metrics give it, the short side across.
    const TPage &page = FModel.Page();
    if (!page.Metrics().Valid())
        return QPageSize(QPageSize::A4);
    const double width = page.PaperWidthDmm() / 10.0;
    const double height = page.PaperHeightDmm() / 10.0;
    return QPageSize(QSizeF(std::min(width, height), std::max(width, height)),
                     QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

QString TExportCommands::PaperDescription(const QPageSize &paper) const {
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    return Quoted(ToQString(FModel.Printer().PrinterName())) + QStringLiteral(":\n") +
           paper.name() + QStringLiteral(" (") + QString::number(qRound(mm.width())) +
           QStringLiteral(" × ") + QString::number(qRound(mm.height())) + QStringLiteral(" mm), ") +
           (FModel.Design.IsPortrait() ? QStringLiteral("Hochformat")
                                       : QStringLiteral("Querformat"));
}

void TExportCommands::ShowStatus(const QString &text) {
    if (Hooks.ShowStatus)
        Hooks.ShowStatus(text);
}

std::optional<TSheetExportResult> TExportCommands::RunWithProgress(
    const QString &title,
    const std::function<TSheetExportResult(const TSheetExportProgress &)> &run) {
    TRunProgress progress(FWindow, title, QStringLiteral("Exportiere"));
    progress.OnMonthShown = OnProgress;
    TSheetExportProgress callbacks;
    callbacks.MonthStarting = [&progress](int index, int count) {
        progress.MonthStarting(index, count);
    };
    callbacks.StopRequested = [&progress] { return progress.StopRequested(); };
    callbacks.StopWhileDrawing = [&progress] { return progress.StopWhileDrawing(); };
    TSheetExportResult result = run(callbacks);
    if (result.Stopped) {
        ShowStatus(QStringLiteral("Export abgebrochen; keine Datei geschrieben."));
        return std::nullopt;
    }
    if (!result.Written) {
        ShowStatus(QStringLiteral("Nichts exportiert."));
        FUi.ShowError(result.Error, "Fehler");
        return std::nullopt;
    }
    return result;
}

std::optional<std::string> TExportCommands::AskTarget(
    const QString &name, const char *extension, const char *filter,
    const std::function<std::vector<std::string>(const std::string &)> &filesOf) {
    std::string initial = FromQString(QDir(FFolder).filePath(name));
    for (;;) {
        TFileDialogRequest request{initial, extension, filter};
        // The files written are not always the one named: the question is asked here.
        request.ConfirmOverwrite = false;
        const std::optional<std::string> path = FFiles->SaveFileName(request);
        if (!path)
            return std::nullopt;
        std::vector<std::string> existing;
        for (const std::string &file : filesOf(*path))
            if (QFileInfo::exists(ToQString(file)))
                existing.push_back(file);
        bool replace = existing.empty();
        if (existing.size() == 1)
            replace = FUi.AskYesNo("Die Datei\r\n" + FromQString(Native(existing.front())) +
                                       "\r\ngibt es schon. Soll sie ersetzt werden?",
                                   "Bestätigung");
        else if (!existing.empty()) {
            std::string list;
            for (const std::string &file : existing)
                list += FromQString(Native(file)) + "\r\n";
            replace = FUi.AskYesNo("Diese " + std::to_string(existing.size()) +
                                       " Dateien gibt es schon:\r\n" + list +
                                       "Sollen sie ersetzt werden?",
                                   "Bestätigung");
        }
        if (replace) {
            FFolder = QFileInfo(ToQString(*path)).absolutePath();
            return path;
        }
        // As a save dialog does: the user picks another name.
        initial = *path;
    }
}

void TExportCommands::ActFileExportExecute() {
    TDialogExport &dialog = DialogExport();
    const TCalendar &calendar = FModel.Calendar;
    dialog.FillChoice(ToQString(calendar.Shown().YearText()), calendar.CurrentMonth());
    const QPageSize paper = Paper();
    dialog.ShowPaper(QStringLiteral("Papier wie beim Drucker ") + PaperDescription(paper));
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;

    TSheetExportParams params;
    params.Run = dialog.ChosenRun();
    params.Format = dialog.Format();
    params.Paper = paper;
    const std::vector<TRunMonth> months =
        RunMonths(params.Run, calendar.CurrentYear(), calendar.CurrentMonth(),
                  FModel.Design.Pictures.HasTitleSheet());
    const int year = months.front().Year;
    // A PDF is named after the year; the files of a month carry it already.
    const QString name = params.Format == TSheetFileFormat::Pdf
                             ? ToQString(ExportTitle(year)) + QStringLiteral(".pdf")
                             : QStringLiteral("Kalender.") + ExtensionOf(params.Format);
    const auto filesOf = [&](const std::string &path) {
        TSheetFileFormat format = params.Format;
        // A name that says another of the formats is taken at its word.
        SheetFileFormatOf(path, format);
        const TSheetFilePort port(paper, VectorDpi, format, path, "");
        std::vector<std::string> files;
        for (const TRunMonth &month : months) {
            const std::string file = port.FileFor(PrintDocumentTitle(month.Year, month.Month));
            if (std::find(files.begin(), files.end(), file) == files.end())
                files.push_back(file);
        }
        return files;
    };
    const std::optional<std::string> path =
        AskTarget(name, ExtensionOf(params.Format), FilterOf(params.Format), filesOf);
    if (!path)
        return;
    SheetFileFormatOf(*path, params.Format);
    params.Dpi = params.Format == TSheetFileFormat::Png ? dialog.Dpi() : VectorDpi;
    params.Path = *path;
    params.ShownYear = calendar.CurrentYear();
    params.ShownMonth = calendar.CurrentMonth();

    const TSheetFilePort target(params.Paper, params.Dpi, params.Format, "", "");
    const std::string notes =
        RunPictureNotes(FModel.Design, TPage(target.Metrics(FModel.Design.Orientation)), params.Run,
                        params.ShownYear, params.ShownMonth);
    if (!notes.empty())
        FUi.ShowInformation(notes, "Bilder");

    const std::optional<TSheetExportResult> written =
        RunWithProgress(QStringLiteral("Kalender exportieren"), [&](const auto &callbacks) {
            return RunSheetExport(FModel.Design, SheetSourceOf(FModel), params, callbacks);
        });
    if (!written)
        return;
    const std::vector<std::string> &files = written->Files;
    if (params.Format == TSheetFileFormat::Pdf || files.size() == 1) {
        QString status = QStringLiteral("Exportiert: ") + Native(files.front());
        if (params.Format == TSheetFileFormat::Pdf)
            status += QStringLiteral(" (") + Pages(int(months.size())) + QLatin1Char(')');
        ShowStatus(status);
        return;
    }
    const QFileInfo first(ToQString(files.front()));
    ShowStatus(QStringLiteral("Exportiert: ") + QString::number(files.size()) + QLatin1Char(' ') +
               QString::fromLatin1(ExtensionOf(params.Format)).toUpper() +
               QStringLiteral("-Dateien in ") + QDir::toNativeSeparators(first.absolutePath()) +
               QStringLiteral(" (") + first.fileName() + QStringLiteral(" bis ") +
               QFileInfo(ToQString(files.back())).fileName() + QLatin1Char(')'));
}

void TExportCommands::ActFileExportIcsExecute() {
    // The year shown, as the name proposed says; another year is a turn of the picker away.
    const int year = FModel.Calendar.CurrentYear();
    const std::optional<std::string> path =
        AskTarget(ToQString(ExportTitle(year)) + QStringLiteral(".ics"), "ics",
                  "iCalendar-Datei (*.ics)|*.ics",
                  [](const std::string &path) { return std::vector<std::string>{path}; });
    if (!path)
        return;
    try {
        TBusyCursor busy(&FUi);
        ExportYearAsIcs(FModel.Design, FModel.Clock().Zone(), year, *path);
    } catch (const std::exception &error) {
        ShowStatus(QStringLiteral("Nichts exportiert."));
        FUi.ShowError(error.what(), "Fehler");
        return;
    }
    ShowStatus(QStringLiteral("Exportiert: ") + Native(*path) +
               QStringLiteral(" (Feiertage, Zeiträume und Mondphasen ") + QString::number(year) +
               QLatin1Char(')'));
}
