#pragma once
// The print dialog: the current sheet or a run of months of one year, the
// number of copies and the order. Created once at start-up and reused: the two
// radio buttons and the two month check boxes keep their state between uses,
// while the print command refills the edits and the order box every time.
//
// Each edit keeps its last valid number in its field (YearValue, ...). A text
// that is empty, holds anything but digits or lies outside the edit's limits is
// not stored and keeps the focus; leaving the edit brings a number outside the
// limits to the nearer one. Invalid entries therefore never reach the job.
#include "DialogServices.h"
#include "FixedDialog.h"

#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TUiServices;

class TDialogQueryPrint : public TFixedDialog {
    Q_OBJECT
public:
    // ui shows the error of a step button whose edit holds no number; without
    // one the dialog shows Qt message boxes itself.
    explicit TDialogQueryPrint(QWidget *parent = nullptr, TUiServices *ui = nullptr);
    ~TDialogQueryPrint() override;

    static constexpr int ClientWidth = 244;
    static constexpr int ClientHeight = 192;

    // Set while the dialog closes: leaving an edit then does not pull the focus back.
    bool DialogClosing = false;
    // "Aktuelles Kalenderblatt" (true) or "Kalender für das Jahr" (false).
    bool PrintActual = true;
    std::int32_t YearValue = 0;
    std::int32_t MonthStartValue = 1;
    std::int32_t MonthEndValue = 1;
    std::int32_t NumCopiesValue = 1;
    bool InvertOrder = false;

    void SetUiServices(TUiServices *ui);

    QFrame *PanelPrintChoice = nullptr;
    QRadioButton *RadioButtonPrintActual = nullptr;
    QRadioButton *RadioButtonPrintYear = nullptr;
    QPushButton *ButtonYearInc = nullptr;
    QPushButton *ButtonYearDec = nullptr;
    QLineEdit *EditYear = nullptr;
    QCheckBox *CheckBoxMonthStart = nullptr;
    QPushButton *ButtonMonthStartInc = nullptr;
    QPushButton *ButtonMonthStartDec = nullptr;
    QLineEdit *EditMonthStart = nullptr;
    QCheckBox *CheckBoxMonthEnd = nullptr;
    QPushButton *ButtonMonthEndInc = nullptr;
    QPushButton *ButtonMonthEndDec = nullptr;
    QLineEdit *EditMonthEnd = nullptr;
    QLabel *LabelNumCopies = nullptr;
    QPushButton *ButtonNumCopiesInc = nullptr;
    QPushButton *ButtonNumCopiesDec = nullptr;
    QLineEdit *EditNumCopies = nullptr;
    QCheckBox *CheckBoxInvertOrder = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;

    void done(int result) override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // One edit with its limits and the field that keeps its last valid number.
    struct TEditRule {
        QLineEdit *Edit = nullptr;
        std::int32_t Minimum = 0;
        std::int32_t Maximum = 0;
        std::int32_t *Value = nullptr;
    };

    void CreateControls();
    void ValidateOnChange(const TEditRule &rule);
    void ValidateOnExit(const TEditRule &rule);
    // "+" (delta 1) or "-" (delta -1) of an edit.
    void StepEdit(const TEditRule &rule, int delta);
    void DialogActivate();

    TDialogServices FServices;
    TEditRule FRules[4];
};
