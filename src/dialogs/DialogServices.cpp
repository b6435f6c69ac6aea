#include "DialogServices.h"

#include "QtFileDialogs.h"
#include "QtUiServices.h"

TDialogServices::TDialogServices(QWidget *owner, TUiServices *ui, TFileDialogs *files)
    : FOwner(owner), FUi(ui), FFiles(files) {}

TDialogServices::~TDialogServices() = default;

TUiServices &TDialogServices::Ui() {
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
