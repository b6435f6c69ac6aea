#pragma once
// The message boxes and file dialogs of one editor dialog: the ones it was
// given (tests give scripted ones), or Qt's own, made when first needed.
#include <memory>

class QWidget;
class TFileDialogs;
class TUiServices;

class TDialogServices {
public:
    // owner: the parent of Qt's own boxes and file dialogs.
    TDialogServices(QWidget *owner, TUiServices *ui, TFileDialogs *files = nullptr);
    ~TDialogServices();
    TDialogServices(const TDialogServices &) = delete;
    TDialogServices &operator=(const TDialogServices &) = delete;

    void SetUi(TUiServices *ui) { FUi = ui; }
    void SetFiles(TFileDialogs *files) { FFiles = files; }
    TUiServices &Ui();
    TFileDialogs &Files();

private:
    QWidget *FOwner;
    TUiServices *FUi;
    TFileDialogs *FFiles;
    std::unique_ptr<TUiServices> FOwnUi;
    std::unique_ptr<TFileDialogs> FOwnFiles;
};
