/*
 * Gives a dialog the message boxes and file dialogs it was handed, or creates Qt's own, parented
 * to the owner, the first time one is asked for. Every Show, Ask and busy call passes through
 * Ui(), so it reaches whatever was set last.
 */
#include "DialogServices.h"

#include "QtFileDialogs.h"
#include "QtUiServices.h"

TDialogServices::TDialogServices(QWidget *owner, TUiServices *ui, TFileDialogs *files)
    : FOwner(owner), FUi(ui), FFiles(files) {}

TDialogServices::~TDialogServices() = default;

TUiServices &TDialogServices::Ui() {
    // A handed-in object always wins over an owned one, so a later SetUi takes over even after
    // Qt's own was made.
    if (FUi)
        return *FUi;
    if (!FOwnUi)
        FOwnUi = std::make_unique<TQtUiServices>(FOwner);
    return *FOwnUi;
}

TFileDialogs &TDialogServices::Files() {
    if (FFiles)
        return *FFiles;
    if (!FOwnFiles)
        FOwnFiles = std::make_unique<TQtFileDialogs>(FOwner);
    return *FOwnFiles;
}

void TDialogServices::ShowInformation(const std::string &text, const std::string &caption) {
    Ui().ShowInformation(text, caption);
}

void TDialogServices::ShowError(const std::string &text, const std::string &caption) {
    Ui().ShowError(text, caption);
}

void TDialogServices::ShowWarning(const std::string &text, const std::string &caption) {
    Ui().ShowWarning(text, caption);
}

bool TDialogServices::AskYesNo(const std::string &text, const std::string &caption) {
    return Ui().AskYesNo(text, caption);
}

TYesNoCancel TDialogServices::AskYesNoCancel(const std::string &text, const std::string &caption) {
    return Ui().AskYesNoCancel(text, caption);
}

void TDialogServices::BeginBusy() {
    Ui().BeginBusy();
}

void TDialogServices::EndBusy() {
    Ui().EndBusy();
}
