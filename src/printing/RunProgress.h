#pragma once
// The progress of a run of months, for a print job or an export: a dialog
// over the window ("Drucke Monat 3 von 12 …") with "Abbrechen", which ends the
// run between two drawing steps of the month in hand. A run of one month shows
// it only once the sheet takes longer than LongSheetMs. The dialog is painted
// before the first month is drawn, blocks the window during the run, and the
// event loop gets a turn before each month and now and then while drawing, so
// that both stay painted and "Abbrechen" is answered at once.
#include "FixedDialog.h"

#include <QElapsedTimer>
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

    // A single sheet drawn longer than this shows the progress too.
    static inline int LongSheetMs = 500;

    // Before the index-th of count months (1-based).
    void MonthStarting(int index, int count);
    // Whether the user asked to stop; answers pending events first.
    bool StopRequested();
    // Between two drawing steps: shows the progress of a long single sheet,
    // answers pending events now and then, and tells whether to stop.
    bool StopWhileDrawing();

private:
    void ShowDialog();

    QWidget *FWindow;
    QString FCaption;
    QString FVerb;
    QPointer<TDialogProgress> FDialog;
    int FIndex = 0, FCount = 0;
    QElapsedTimer FMonthClock;
    QElapsedTimer FEventsClock;
};
