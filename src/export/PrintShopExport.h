#pragma once
// "Datei → Druckerei-PDF..." and lorvane-export --print-shop: the whole
// calendar of a year as one PDF for the print shop. The title sheet (when the
// design has one), the twelve months and, if asked for, the year overview,
// each drawn as the printer would get it on the paper chosen, which is the
// trim size; around it the bleed and the trim marks, and the page boxes,
// output intent and metadata of PDF/X-4 (FinishPrintShopPdf).
#include "PrintShopFrame.h"
#include "SheetExport.h"

struct TPrintShopParams {
    int Year = 0;
    bool YearOverview = false;
    TPrintShopFrame Frame;
    QPageSize Paper = QPageSize(QPageSize::A4); // the trim size
    int Dpi = 600;
    std::string Path;
};

// The run of sheets a print shop PDF holds.
TPrintJobParams PrintShopRun(const TPrintShopParams &params);

// The note on pictures of the run that cannot be read or come out below
// PdfPictureResolutionPpi on the trim; empty when there is none.
std::string PrintShopPictureNotes(const TDesign &design, const TPrintShopParams &params);

// Writes the PDF whole or not at all, as RunSheetExport does.
TSheetExportResult RunPrintShopExport(const TDesign &design, const TSheetSource &source,
                                      const TPrintShopParams &params,
                                      const TSheetExportProgress &progress = {});
