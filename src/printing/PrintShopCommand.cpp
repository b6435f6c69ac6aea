// "Datei → Druckerei-PDF...": the export command for the print shop's file.
#include "DialogPrintShop.h"
#include "ExportCommands.h"
#include "FileDialogs.h"
#include "LorvaneModel.h"
#include "QtText.h"
#include "RunProgress.h"
#include "UiServices.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>

TDialogPrintShop &TExportCommands::DialogPrintShop() {
    if (!FDialogPrintShop)
        FDialogPrintShop = new TDialogPrintShop(FWindow);
    return *FDialogPrintShop;
}

void TExportCommands::ActFilePrintShopExecute() {
    TDialogPrintShop &dialog = DialogPrintShop();
    dialog.SetYear(FModel.Calendar.CurrentYear());
    const QPageSize paper = Paper();
    dialog.ShowPaper(QStringLiteral("Endformat: das Papier des Druckers ") +
                     PaperDescription(paper));
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    TPrintShopParams params = dialog.Chosen();
    params.Paper = paper;
    params.Dpi = 600;

    TFileDialogRequest request{
        FromQString(QDir(FFolder).filePath(ToQString(ExportTitle(params.Year)) +
                                           QStringLiteral(" Druckerei.pdf"))),
        "pdf", "PDF-Dokument (*.pdf)|*.pdf"};
    const std::optional<std::string> path = FFiles->SaveFileName(request);
    if (!path)
        return;
    FFolder = QFileInfo(ToQString(*path)).absolutePath();
    params.Path = *path;

    const std::string notes = PrintShopPictureNotes(FModel.Design, params);
    if (!notes.empty())
        FUi.ShowInformation(notes, "Bilder");

    const auto written =
        RunWithProgress(QStringLiteral("Druckerei-PDF"), [&](const auto &callbacks) {
            return RunPrintShopExport(FModel.Design, SheetSourceOf(FModel), params, callbacks);
        });
    if (!written)
        return;
    ShowStatus(QStringLiteral("Druckerei-PDF geschrieben: ") +
               QDir::toNativeSeparators(ToQString(*path)));
}
