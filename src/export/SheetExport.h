#pragma once
// Exporting sheets to files: the one code path of "Datei → Exportieren..."
// and of lorvane-export. The print job draws the design onto the file page,
// so the pages are those the printer would get on that paper.
#include "PrintJob.h"
#include "SheetFilePort.h"

#include <QPageSize>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

struct TSheetExportParams {
    TPrintJobParams Run; // the sheet shown, or months of a year (copies and order unused)
    TSheetFileFormat Format = TSheetFileFormat::Pdf;
    int Dpi = 600;
    QPageSize Paper = QPageSize(QPageSize::A4);
    std::string Path; // the PDF, or the name the PNG and SVG files are made from
    // The month the current sheet is.
    int ShownYear = 0;
    int ShownMonth = 0;
};

struct TSheetExportProgress {
    // Before each month: its place in the run and the run's length.
    std::function<void(int index, int count)> MonthStarting;
    // Asked before each month but the first: true stops the export, which
    // then writes nothing.
    std::function<bool()> StopRequested;
    // Asked between the drawing steps of each month: true stops as above.
    std::function<bool()> StopWhileDrawing;
};

struct TSheetExportResult {
    bool Written = false;
    bool Stopped = false;
    std::vector<std::string> Files;
    // Why nothing was written, in German for the user (empty when stopped).
    std::string Error;
};

// "Kalender 2027"
std::string ExportTitle(int year);

// Draws the run with the job onto the port, whose files are staged, and puts
// the files in place when every sheet came out: stopped, the failures in one
// message, or the files written. The next sheets' pictures decode meanwhile.
TSheetExportResult WriteRunIntoPort(TSheetFilePort &port, TPrintJob &job, const TDesign &design,
                                    const TPrintJobParams &run, int shownYear, int shownMonth,
                                    const TSheetExportProgress &progress);
// The file format a path names by its extension (.pdf, .png, .svg; any case);
// false for another one.
bool SheetFileFormatOf(const std::string &path, TSheetFileFormat &format);

// Draws the months onto the files and writes them; a failed month or a file
// that cannot be written writes nothing at all. A folder that cannot be
// written is refused before any month is drawn.
TSheetExportResult RunSheetExport(const TDesign &design, const TSheetSource &source,
                                  const TSheetExportParams &params,
                                  const TSheetExportProgress &progress = {});
