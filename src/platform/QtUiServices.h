#pragma once
// Message boxes and the busy cursor with Qt.
#include "UiServices.h"

class QWidget;

class TQtUiServices : public TUiServices {
public:
    explicit TQtUiServices(QWidget *parent = nullptr) : FParent(parent) {}
    void SetParent(QWidget *parent) { FParent = parent; }

    void ShowInformation(const std::string &text, const std::string &caption) override;
    void ShowError(const std::string &text, const std::string &caption) override;
    void ShowWarning(const std::string &text, const std::string &caption) override;
    bool AskYesNo(const std::string &text, const std::string &caption) override;
    TYesNoCancel AskYesNoCancel(const std::string &text, const std::string &caption) override;
    void BeginBusy() override;
    void EndBusy() override;

private:
    QWidget *FParent;
};
