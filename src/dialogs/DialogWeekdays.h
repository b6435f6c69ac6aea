#pragma once
// Editor of the seven weekday names (Sunday first).
#include "NameListDialog.h"

class TDialogWeekdays : public TNameListDialog {
    Q_OBJECT
public:
    // Without ui or files the dialog shows Qt's message boxes and file dialogs itself.
    explicit TDialogWeekdays(QWidget *parent = nullptr, TUiServices *ui = nullptr,
                             TFileDialogs *files = nullptr);

protected:
    TSchemeKind ActiveSchemeKind() const override { return TSchemeKind::Weekdays; }
};
