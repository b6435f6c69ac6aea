#pragma once
// The file dialogs with Qt.
#include "FileDialogs.h"

class QWidget;

class TQtFileDialogs : public TFileDialogs {
public:
    explicit TQtFileDialogs(QWidget *parent = nullptr) : FParent(parent) {}
    void SetParent(QWidget *parent) { FParent = parent; }

    std::optional<std::string> OpenFileName(const TFileDialogRequest &request) override;
    std::optional<std::string> SaveFileName(const TFileDialogRequest &request) override;
    std::optional<std::string> FolderName(const TFileDialogRequest &request) override;

private:
    QWidget *FParent;
};
