#pragma once
// The main window's two printing commands. The print command fills the print
// dialog, runs the print job on the confirmed choice and tells the user the
// outcome: the status bar always, a message box only when months could not be
// printed (all of them in one box). A run of months shows its progress and can
// be stopped after the month in hand. The printer setup lets the user choose the
// printer, its paper, the orientation and the built-in PDF printer's folder;
// the layout and the print job use that printer from then on.
//
// What only the window can do comes in through Hooks. Every dialog is shown
// through ExecDialog, which tests replace so that no modal loop ever waits.
#include "PrintJob.h"

#include <QPointer>
#include <QString>

#include <functional>

class QDialog;
class QWidget;
class TDialogPrinterSetup;
class TDialogProgress;
class TDialogQueryPrint;
class TLorvaneModel;
class TUiServices;

struct TPrintWindowHooks {
    // During a run: the date picker and the preview show the month being
    // printed, and at its end the month shown before.
    std::function<void(TDateTime date)> ShowMonth;
    // The preview takes its paint box's size again and is redrawn.
    std::function<void()> RefreshPreview;
    // The orientation switch with everything it brings (margins, window, sheet).
    std::function<void(bool portrait)> SetOrientation;
    // Another printer or paper: page layout, margins and preview arranged anew.
    std::function<void()> PrinterChanged;
    std::function<void(const QString &text)> ShowStatus;
};

class TPrintCommands {
public:
    // window: the parent of the dialogs created here, which owns them.
    TPrintCommands(TLorvaneModel &model, TUiServices &ui, QWidget *window);
    TPrintCommands(const TPrintCommands &) = delete;
    TPrintCommands &operator=(const TPrintCommands &) = delete;

    TPrintWindowHooks Hooks;
    // Shows a dialog modally and returns its result (QDialog::Accepted, ...).
    std::function<int(QDialog &dialog)> ExecDialog;
    // Called whenever the progress dialog of a run shows the next month.
    std::function<void(TDialogProgress &dialog)> OnProgress;

    // The print dialog created at start-up; without one a dialog of its own is
    // made on first use.
    void SetDialogQueryPrint(TDialogQueryPrint *dialog);
    TDialogQueryPrint &DialogQueryPrint();
    TDialogPrinterSetup &DialogPrinterSetup();

    // The parameters of the last confirmed print.
    TPrintJobParams PrintJob;

    void PrintAction();
    void PrinterSetupAction();

private:
    void PrintSheets();

    TLorvaneModel &FModel;
    TUiServices &FUi;
    QWidget *FWindow;
    TDialogQueryPrint *FDialogQueryPrint = nullptr;
    // Made here on first use, owned by the window.
    QPointer<TDialogQueryPrint> FOwnDialogQueryPrint;
    QPointer<TDialogPrinterSetup> FDialogPrinterSetup;
};
