#include "PrintShopExport.h"

#include "PictureNotes.h"

#include "FileBytes.h"
#include "Version.h"

#include <QDateTime>
#include <QFile>

#include <cmath>

namespace {
TPdfInfo InfoOf(int year) {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = now.date();
    const QTime time = now.time();
    TPdfInfo info;
    info.Title = ExportTitle(year);
    info.Creator = "Lorvane " LORVANE_VERSION;
    info.Producer = "Lorvane " LORVANE_VERSION " (Qt, qpdf)";
    info.Made =
        EncodeDate(day.year(), day.month(), day.day()) + time.msecsSinceStartOfDay() / 86400000.0;
    info.UtcOffsetSeconds = now.offsetFromUtc();
    return info;
}

// A borderless picture runs into the bleed, but not into the binding.
TBleedPixels BleedPixels(const TPrintShopParams &params) {
    const int bleed = static_cast<int>(std::lround(params.Frame.BleedMm / 25.4 * params.Dpi));
    return {bleed, params.Frame.BindingMm > 0 ? 0 : bleed, bleed, bleed};
}

// The file the run wrote, made a print shop's PDF; on failure it is removed.
std::string FinishFile(const std::string &path, const std::vector<TPageBoxes> &boxes, int year) {
    try {
        FinishPrintShopPdf(path, boxes, InfoOf(year));
    } catch (const EFileError &error) {
        QFile::remove(QString::fromStdString(path));
        return error.what();
    }
    return {};
}
} // namespace

TPrintJobParams PrintShopRun(const TPrintShopParams &params) {
    TPrintJobParams run;
    run.CurrentSheet = false;
    run.Year = params.Year;
    run.MonthStart = 1;
    run.MonthEnd = 12;
    run.YearOverview = params.YearOverview;
    return run;
}

TSheetExportResult RunPrintShopExport(const TDesign &design, const TSheetSource &source,
                                      const TPrintShopParams &params,
                                      const TSheetExportProgress &progress) {
    TSheetExportResult result;
    const TPrintJobParams run = PrintShopRun(params);
    TSheetFilePort port(params.Paper, params.Dpi, TSheetFileFormat::Pdf, params.Path,
                        ExportTitle(params.Year));
    port.SetPrintShopFrame(params.Frame);
    try {
        port.StageFiles({PrintDocumentTitle(params.Year, 1)});
    } catch (const EFileError &error) {
        result.Error = error.what();
        return result;
    }
    TPrintJob job(port, design, source);
    job.Bleed = BleedPixels(params);
    result = WriteRunIntoPort(port, job, design, run, params.Year, 1, progress);
    if (!result.Written)
        return result;
    const std::vector<TPageBoxes> boxes(
        static_cast<std::size_t>(job.PagesPrinted()),
        PageBoxesOf(params.Frame, port.TrimSizePt(design.Orientation)));
    result.Error = FinishFile(params.Path, boxes, params.Year);
    result.Written = result.Error.empty();
    if (!result.Written)
        result.Files.clear();
    return result;
}

std::string PrintShopPictureNotes(const TDesign &design, const TPrintShopParams &params) {
    const TSheetFilePort trim(params.Paper, params.Dpi, TSheetFileFormat::Pdf, "", "");
    std::vector<int> months;
    for (const TRunMonth &month :
         RunMonths(PrintShopRun(params), params.Year, 1, design.Pictures.HasTitleSheet()))
        months.push_back(month.Month);
    return PictureNotesMessage(PictureNotes(design, TPage(trim.Metrics(design.Orientation)), months,
                                            PdfPictureResolutionPpi));
}
