#pragma once
// The progress of a run of months, for a print job or an export: a dialog
// over the window ("Drucke Monat 3 von 12 …") with "Abbrechen", which ends the
// run after the month in hand. A run of one month shows none. The dialog
// blocks the window during the run, and the event loop gets a turn before each
// month, so that both stay painted.
#include "FixedDialog.h"

#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class TDialogProgress : public TFixedDialog {
    Q_OBJECT
public:
    // caption: the title; verb: the label's first word ("Drucke").
    TDialogProgress(QWidget *parent, const QString &caption, const QString &verb);

    // The index-th of count months (1-based) is next.
    void ShowMonth(int index, int count);
    bool CancelRequested() const { return FCancelRequested; }

    QLabel *LabelProgress = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *ButtonCancel = nullptr;

    // Escape and the title bar's close button ask to stop as "Abbrechen"
    // does; the dialog stays until the month in hand is done.
    void reject() override;

private:
    QString FVerb;
    bool FCancelRequested = false;
};

class TRunProgress {
public:
    TRunProgress(QWidget *window, const QString &caption, const QString &verb);
    ~TRunProgress();
    TRunProgress(const TRunProgress &) = delete;
    TRunProgress &operator=(const TRunProgress &) = delete;

    // Called with the dialog each time it shows the next month.
    std::function<void(TDialogProgress &dialog)> OnMonthShown;

    // Before the index-th of count months (1-based).
    void MonthStarting(int index, int count);
    // Whether the user asked to stop; answers pending events first.
    bool StopRequested();

private:
    QWidget *FWindow;
    QString FCaption;
    QString FVerb;
    QPointer<TDialogProgress> FDialog;
};
