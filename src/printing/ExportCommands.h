#pragma once
// The main window's export commands. "Exportieren..." asks with the export
// dialog which sheets in which format, then for the file name (proposed in the
// documents folder, later in the folder of the last export), asks before any
// existing file is replaced, and writes the sheets through the same export as
// lorvane-export, on the current printer's paper in the sheet's orientation.
// The files are written whole or not at all: a run stopped or failed leaves
// the old files as they were. "Als iCalendar exportieren..." writes the
// holidays, ranges and moon phases of the year shown.
//
// The status bar says what was written; a failure is one error box. Dialogs go
// through ExecDialog and the file dialogs given, which tests replace.
#include "SheetExport.h"
#include "SheetFilePort.h"

#include <QPageSize>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QDialog;
class QWidget;
class TDialogExport;
class TDialogPrintShop;
class TDialogProgress;
class TFileDialogs;
class TLorvaneModel;
class TUiServices;

struct TExportWindowHooks {
    std::function<void(const QString &text)> ShowStatus;
};

class TExportCommands {
public:
    // window: the parent of the dialogs made here, which owns them.
    TExportCommands(TLorvaneModel &model, TUiServices &ui, TFileDialogs &files, QWidget *window);
    TExportCommands(const TExportCommands &) = delete;
    TExportCommands &operator=(const TExportCommands &) = delete;

    TExportWindowHooks Hooks;
    // Shows a dialog modally and returns its result (QDialog::Accepted, ...).
    std::function<int(QDialog &dialog)> ExecDialog;
    // Called whenever the progress dialog of a run shows the next month.
    std::function<void(TDialogProgress &dialog)> OnProgress;

    void SetFileDialogs(TFileDialogs &files) { FFiles = &files; }
    // Made on first use, owned by the window.
    TDialogExport &DialogExport();
    TDialogPrintShop &DialogPrintShop();

    // The paper the sheets are exported on: the current printer's.
    QPageSize Paper() const;
    // The paper with its size and orientation, and the printer it comes from.
    QString PaperDescription(const QPageSize &paper) const;

    void ActFileExportExecute();
    void ActFileExportIcsExecute();
    // "Druckerei-PDF...": the whole year as one PDF for the print shop
    // (PrintShopCommand.cpp).
    void ActFilePrintShopExecute();

private:
    // Runs the save dialog until the user cancels or takes a name whose files
    // (filesOf gives them) are new or may be replaced.
    std::optional<std::string>
    AskTarget(const QString &name, const char *extension, const char *filter,
              const std::function<std::vector<std::string>(const std::string &)> &filesOf);
    void ShowStatus(const QString &text);
    // Runs an export under its progress window; when nothing was written the
    // status bar (and for a failure a message) says so and the result is empty.
    std::optional<TSheetExportResult>
    RunWithProgress(const QString &title,
                    const std::function<TSheetExportResult(const TSheetExportProgress &)> &run);

    TLorvaneModel &FModel;
    TUiServices &FUi;
    TFileDialogs *FFiles;
    QWidget *FWindow;
    QPointer<TDialogExport> FDialogExport;
    QPointer<TDialogPrintShop> FDialogPrintShop;
    // Where the save dialog starts: the documents folder, then the last export's.
    QString FFolder;
};
