#pragma once
// The message boxes and file dialogs of one dialog: the ones it was given
// (tests give scripted ones), or Qt's own, made when first needed. It is
// itself the dialog's message boxes, passing each on to whichever it has at
// the moment, so that handlers connected once keep reaching the right ones.
#include "UiServices.h"

#include <memory>

class QWidget;
class TFileDialogs;

class TDialogServices : public TUiServices {
public:
    // owner: the parent of Qt's own boxes and file dialogs.
    TDialogServices(QWidget *owner, TUiServices *ui, TFileDialogs *files = nullptr);
    ~TDialogServices() override;
    TDialogServices(const TDialogServices &) = delete;
    TDialogServices &operator=(const TDialogServices &) = delete;

    void SetUi(TUiServices *ui) { FUi = ui; }
    void SetFiles(TFileDialogs *files) { FFiles = files; }
    TUiServices &Ui();
    TFileDialogs &Files();

    void ShowInformation(const std::string &text, const std::string &caption) override;
    void ShowError(const std::string &text, const std::string &caption) override;
    void ShowWarning(const std::string &text, const std::string &caption) override;
    bool AskYesNo(const std::string &text, const std::string &caption) override;
    TYesNoCancel AskYesNoCancel(const std::string &text, const std::string &caption) override;
    void BeginBusy() override;
    void EndBusy() override;

private:
    QWidget *FOwner;
    TUiServices *FUi;
    TFileDialogs *FFiles;
    std::unique_ptr<TUiServices> FOwnUi;
    std::unique_ptr<TFileDialogs> FOwnFiles;
};
