#pragma once
// Editor of twelve names: the month names (January first) or, in zodiac mode,
// the zodiac sign names ("Wassermann" first). The mode chooses the caption and
// the kind of scheme file; the messages speak of "Monat" in both.
#include "NameListDialog.h"

class TDialogMonths : public TNameListDialog {
    Q_OBJECT
public:
    // Without ui or files the dialog shows Qt's message boxes and file dialogs itself.
    explicit TDialogMonths(QWidget *parent = nullptr, TUiServices *ui = nullptr,
                           TFileDialogs *files = nullptr);

    // Set by the main window before each call.
    bool ZodiacMode = false;

protected:
    TSchemeKind ActiveSchemeKind() const override {
        return ZodiacMode ? TSchemeKind::Zodiacs : TSchemeKind::Months;
    }
    QString Caption() const override;
    bool event(QEvent *event) override;
};
