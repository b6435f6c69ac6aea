#include "PrintCommands.h"

#include "DialogPrinterSetup.h"
#include "DialogQueryPrint.h"
#include "LorvaneModel.h"
#include "QtPrinterPort.h"
#include "QtText.h"
#include "RunProgress.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinterInfo>

#include <exception>
#include <utility>

namespace {
QString Quoted(const QString &text) {
    return QStringLiteral("„") + text + QStringLiteral("“");
}

// Why the Qt printer refused to begin a document, as far as can be told.
std::string RefusalReason(const TQtPrinterPort &port) {
    if (port.IsPdfPrinter()) {
        const QString folder = ToQString(port.PdfOutputFolder());
        const QString shown = Quoted(QDir::toNativeSeparators(folder));
        const QFileInfo info(folder);
        if (!info.exists())
            return FromQString(QStringLiteral("Der Ordner ") + shown +
                               QStringLiteral(" für die PDF-Dateien kann nicht angelegt werden."));
        if (!info.isDir() || !info.isWritable())
            return FromQString(QStringLiteral("In den Ordner ") + shown +
                               QStringLiteral(" kann keine PDF-Datei geschrieben werden."));
        return FromQString(QStringLiteral("Die PDF-Datei kann im Ordner ") + shown +
                           QStringLiteral(" nicht angelegt werden."));
    }
    const QString name = ToQString(port.PrinterName());
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        return FromQString(QStringLiteral("Der Drucker ") + Quoted(name) +
                           QStringLiteral(" ist nicht erreichbar: Das Drucksystem (CUPS) kennt "
                                          "ihn nicht mehr oder läuft nicht."));
    return {}; // the job's general reason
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

    try {
        if (ExecDialog(dialog) == QDialog::Accepted) {
            PrintJob = dialog.ChosenRun();
            PrintJob.Copies = dialog.NumCopiesValue;
            PrintJob.Reverse = dialog.InvertOrder;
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
    auto *qtPort = dynamic_cast<TQtPrinterPort *>(&FModel.Printer());
    const bool pdf = qtPort && qtPort->IsPdfPrinter();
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
            files << QDir::toNativeSeparators(ToQString(qtPort->LastOutputFile()));
    };
    if (qtPort)
        job.DescribeRefusal = [qtPort] { return RefusalReason(*qtPort); };
    TRunProgress progress(FWindow, QStringLiteral("Kalender drucken"), QStringLiteral("Drucke"));
    progress.OnMonthShown = OnProgress;
    job.OnPageStarting = [&progress](int index, int count) {
        progress.MonthStarting(index, count);
    };
    job.StopRequested = [&progress] { return progress.StopRequested(); };
    job.PrintSheets(PrintJob, shownYear, shownMonth);

    const int printed = job.PagesPrinted();
    QString status;
    if (printed == 0)
        status = QStringLiteral("Kein Kalenderblatt gedruckt.");
    else if (pdf && files.size() == 1)
        status = QStringLiteral("Kalenderblatt gespeichert: ") + files.first();
    else if (pdf)
        status = SheetCount(printed) + QStringLiteral(" als PDF-Dateien gespeichert in ") +
                 QDir::toNativeSeparators(ToQString(qtPort->PdfOutputFolder()));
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
    dialog.Load(port);
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;

    auto *qtPort = dynamic_cast<TQtPrinterPort *>(&port);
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
    if (qtPort) {
        const QPageSize::PageSizeId paper = dialog.Paper();
        if (paper != QPageSize::Custom && paper != qtPort->Paper()) {
            if (qtPort->SetPaper(paper))
                changed = true;
            else
                FUi.ShowError("Der Drucker „" + printer + "“ bietet das Papier „" +
                                  FromQString(QPageSize::name(paper)) + "“ nicht an.",
                              "Fehler");
        }
        if (dialog.IsPdfPrinter())
            qtPort->SetPdfOutputFolder(FromQString(dialog.PdfFolder()));
    }
    // A new orientation lays the page out anew anyway; otherwise a new printer
    // or paper needs it done here, so that the preview shows the paper in use.
    const bool turned = dialog.Portrait() != FModel.Design.IsPortrait();
    if (turned && Hooks.SetOrientation)
        Hooks.SetOrientation(dialog.Portrait());
    else if (changed && Hooks.PrinterChanged)
        Hooks.PrinterChanged();
}
