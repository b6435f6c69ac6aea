#include "SheetExport.h"

#include "FileBytes.h"

#include <algorithm>
#include <cctype>

namespace {
// The print documents of the run, one per month.
std::vector<std::string> DocumentTitles(const TSheetExportParams &params, bool titleSheet) {
    std::vector<std::string> titles;
    for (const TRunMonth &month :
         RunMonths(params.Run, params.ShownYear, params.ShownMonth, titleSheet))
        titles.push_back(PrintDocumentTitle(month.Year, month.Month));
    return titles;
}
void PrefetchSheetPicture(TSheetFilePort &port, const TPrintJob &job, const TDesign &design,
                          const TPage &page, int month) {
    if (month != TitleSheetMonth && (month < 1 || month > 12))
        return; // the year overview has no picture
    const TPicture &picture =
        month == TitleSheetMonth ? design.Pictures.Title : design.Pictures.OfMonth(month);
    if (!picture.Empty())
        port.PrefetchPicture(picture, job.PictureBoxOf(page, month));
}
} // namespace

std::string ExportTitle(int year) {
    return "Kalender " + std::to_string(year);
}

bool SheetFileFormatOf(const std::string &path, TSheetFileFormat &format) {
    std::string extension;
    const std::string::size_type dot = path.rfind('.');
    if (dot != std::string::npos && path.find('/', dot) == std::string::npos)
        extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "pdf")
        format = TSheetFileFormat::Pdf;
    else if (extension == "png")
        format = TSheetFileFormat::Png;
    else if (extension == "svg")
        format = TSheetFileFormat::Svg;
    else
        return false;
    return true;
}

TSheetExportResult WriteRunIntoPort(TSheetFilePort &port, TPrintJob &job, const TDesign &design,
                                    const TPrintJobParams &run, int shownYear, int shownMonth,
                                    const TSheetExportProgress &progress) {
    TSheetExportResult result;
    // While a sheet is drawn, the next two sheets' pictures decode.
    const std::vector<TRunMonth> months =
        RunMonths(run, shownYear, shownMonth, design.Pictures.HasTitleSheet());
    const TPage page(port.Metrics(design.Orientation));
    job.OnPageStarting = [&](int index, int count) {
        for (int ahead = index; ahead < std::min(index + 2, count); ++ahead)
            PrefetchSheetPicture(port, job, design, page,
                                 months[static_cast<std::size_t>(ahead)].Month);
        if (progress.MonthStarting)
            progress.MonthStarting(index, count);
    };
    job.StopRequested = progress.StopRequested;
    job.StopWhileDrawing = progress.StopWhileDrawing;
    job.PrintSheets(run, shownYear, shownMonth);
    if (job.Stopped()) {
        result.Stopped = true;
        return result;
    }
    if (job.PagesFailed() > 0) {
        result.Error = PrintFailureMessage(job.Failures(), job.PagesPlanned(), design.MonthNames);
        return result;
    }
    try {
        result.Files = port.Finish();
        result.Written = true;
    } catch (const EFileError &error) {
        result.Error = error.what();
    }
    return result;
}

TSheetExportResult RunSheetExport(const TDesign &design, const TSheetSource &source,
                                  const TSheetExportParams &params,
                                  const TSheetExportProgress &progress) {
    const int year = params.Run.CurrentSheet ? params.ShownYear : params.Run.Year;
    TSheetFilePort port(params.Paper, params.Dpi, params.Format, params.Path, ExportTitle(year));
    // A target that cannot be written is told before the drawing, which may take minutes.
    try {
        port.StageFiles(DocumentTitles(params, design.Pictures.HasTitleSheet()));
    } catch (const EFileError &error) {
        TSheetExportResult result;
        result.Error = error.what();
        return result;
    }
    TPrintJobParams run = params.Run;
    run.Copies = 1;
    run.Reverse = false;
    TPrintJob job(port, design, source);
    return WriteRunIntoPort(port, job, design, run, params.ShownYear, params.ShownMonth, progress);
}
