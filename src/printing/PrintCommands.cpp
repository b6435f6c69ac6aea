#include "PrintCommands.h"

#include "PrintTarget.h"
#include "RunPictureNotes.h"

#include "DialogPrinterSetup.h"
#include "DialogQueryPrint.h"
#include "LorvaneModel.h"
#include "QtText.h"
#include "RunProgress.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <exception>
#include <utility>

namespace {
QString Quoted(const QString &text) {
    return QStringLiteral("„") + text + QStringLiteral("“");
}

QString SheetCount(int count) {
    return count == 1 ? QStringLiteral("1 Kalenderblatt")
                      : QString::number(count) + QStringLiteral(" Kalenderblätter");
}
} // namespace

TPrintCommands::TPrintCommands(TLorvaneModel &model, TUiServices &ui, QWidget *window)
    : FModel(model), FUi(ui), FWindow(window) {
    ExecDialog = [](QDialog &dialog) { return dialog.exec(); };
}

void TPrintCommands::SetDialogQueryPrint(TDialogQueryPrint *dialog) {
    FDialogQueryPrint = dialog;
    if (dialog)
        dialog->SetUiServices(&FUi);
}

TDialogQueryPrint &TPrintCommands::DialogQueryPrint() {
    if (FDialogQueryPrint)
        return *FDialogQueryPrint;
    if (!FOwnDialogQueryPrint)
        FOwnDialogQueryPrint = new TDialogQueryPrint(FWindow, &FUi);
    return *FOwnDialogQueryPrint;
}

TDialogPrinterSetup &TPrintCommands::DialogPrinterSetup() {
    if (!FDialogPrinterSetup)
        FDialogPrinterSetup = new TDialogPrinterSetup(FWindow, FUi);
    return *FDialogPrinterSetup;
}

void TPrintCommands::PrintAction() {
    TDialogQueryPrint &dialog = DialogQueryPrint();
    const TCalendar &calendar = FModel.Calendar;
    // The change rules store these; the radio buttons and month boxes keep their state.
    dialog.FillChoice(ToQString(calendar.Shown().YearText()), calendar.CurrentMonth());
    dialog.EditNumCopies->setText(QStringLiteral("1"));
    dialog.CheckBoxInvertOrder->setChecked(true);
    dialog.LabelPrinter->setText(PrintTargetText(FModel.Printer(), FModel.Design.Orientation));

    try {
        if (ExecDialog(dialog) == QDialog::Accepted) {
            PrintJob = dialog.ChosenRun();
            PrintJob.Copies = dialog.NumCopiesValue;
            PrintJob.Reverse = dialog.InvertOrder;
            const std::string notes =
                RunPictureNotes(FModel.Design, FModel.Page(), PrintJob,
                                FModel.Calendar.CurrentYear(), FModel.Calendar.CurrentMonth());
            if (!notes.empty())
                FUi.ShowInformation(notes, "Bilder");
            PrintSheets();
        }
    } catch (...) {
        // The preview must not keep the printer page's geometry.
        if (Hooks.RefreshPreview)
            Hooks.RefreshPreview();
        throw;
    }
    if (Hooks.RefreshPreview)
        Hooks.RefreshPreview();
}

void TPrintCommands::PrintSheets() {
    TPrintJob job(FModel);
    TPrinterPort &printer = FModel.Printer();
    const bool pdf = printer.WritesFiles();
    QStringList files;
    // A month of the run is shown on its first day; at the end the date shown before.
    const TDateTime before = FModel.PickerDate();
    const int shownYear = FModel.Calendar.CurrentYear();
    const int shownMonth = FModel.Calendar.CurrentMonth();
    job.OnMonthShown = [&](int year, int month) {
        if (Hooks.ShowMonth)
            Hooks.ShowMonth(year == shownYear && month == shownMonth ? before
                                                                     : EncodeDate(year, month, 1));
    };
    job.OnPageDone = [&](int, int, bool printed) {
        if (printed && pdf)
            files << QDir::toNativeSeparators(ToQString(printer.LastOutputFile()));
    };
    TRunProgress progress(FWindow, QStringLiteral("Kalender drucken"), QStringLiteral("Drucke"));
    progress.OnMonthShown = OnProgress;
    job.OnPageStarting = [&progress](int index, int count) {
        progress.MonthStarting(index, count);
    };
    job.StopRequested = [&progress] { return progress.StopRequested(); };
    job.StopWhileDrawing = [&progress] { return progress.StopWhileDrawing(); };
    job.PrintSheets(PrintJob, shownYear, shownMonth);

    const int printed = job.PagesPrinted();
    QString status;
    if (printed == 0)
        status = QStringLiteral("Kein Kalenderblatt gedruckt.");
    else if (pdf && files.size() == 1)
        status = QStringLiteral("Kalenderblatt gespeichert: ") + files.first();
    else if (pdf)
        status = SheetCount(printed) + QStringLiteral(" als PDF-Dateien gespeichert in ") +
                 QDir::toNativeSeparators(ToQString(printer.OutputFolder()));
    else
        status = SheetCount(printed) + QStringLiteral(" an den Drucker ") +
                 Quoted(ToQString(FModel.Printer().PrinterName())) + QStringLiteral(" übergeben.");
    if (printed > 0 && job.PagesFailed() > 0)
        status += QStringLiteral(" ") + QString::number(job.PagesFailed()) +
                  QStringLiteral(" nicht gedruckt.");
    if (job.Stopped()) {
        // The months already handed over stay printed.
        const int left = job.PagesPlanned() - printed - job.PagesFailed();
        status += QStringLiteral(" Abgebrochen: ") + SheetCount(left) +
                  QStringLiteral(" nicht gedruckt.");
    }
    if (Hooks.ShowStatus)
        Hooks.ShowStatus(status);
    if (job.PagesFailed() > 0)
        FUi.ShowError(
            PrintFailureMessage(job.Failures(), job.PagesPlanned(), FModel.Design.MonthNames),
            "Fehler");
}

void TPrintCommands::PrinterSetupAction() {
    TDialogPrinterSetup &dialog = DialogPrinterSetup();
    TPrinterPort &port = FModel.Printer();
    dialog.Load(port, FModel.Design.IsPortrait());
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;

    bool changed = false;
    const std::string printer = dialog.PrinterName();
    if (printer != port.PrinterName()) {
        if (!port.SelectPrinter(printer)) {
            FUi.ShowError("Der Drucker „" + printer +
                              "“ kann nicht verwendet werden. Die Einstellungen bleiben, wie sie "
                              "waren.",
                          "Fehler");
            return;
        }
        changed = true;
    }
    const std::string paper = dialog.Paper();
    if (!paper.empty() && paper != port.Paper()) {
        if (port.SelectPaper(paper))
            changed = true;
        else
            FUi.ShowError("Der Drucker „" + printer + "“ bietet das Papier „" +
                              FromQString(dialog.PaperText()) + "“ nicht an.",
                          "Fehler");
    }
    if (dialog.IsPdfPrinter())
        port.SetOutputFolder(FromQString(dialog.PdfFolder()));
    // A new orientation lays the page out anew anyway; otherwise a new printer
    // or paper needs it done here, so that the preview shows the paper in use.
    const bool turned = dialog.Portrait() != FModel.Design.IsPortrait();
    if (turned && Hooks.SetOrientation)
        Hooks.SetOrientation(dialog.Portrait());
    else if (changed && Hooks.PrinterChanged)
        Hooks.PrinterChanged();
}
