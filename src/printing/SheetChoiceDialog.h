#pragma once
// What the print and the export dialog share: the choice of the sheets in a
// panel at the top, the sheet shown or a run of months of one year, and the
// rules of their number edits. Each dialog is created once and reused; the two
// radio buttons and the two month check boxes keep their state between uses,
// while the commands refill the edits every time.
//
// Each number edit keeps its last valid number in its field (YearValue, ...).
// A text that is empty, holds anything but digits or lies outside the edit's
// limits is shown but not stored, says why and keeps the focus; while it is
// typed the field is back at its number from before the typing. Leaving the
// edit brings a number outside the limits to the nearer one. Invalid entries
// never reach a run.
//
// "ab Monat" not ticked starts the run in January, "bis Monat" not ticked ends
// it in December. "Jahresübersicht" ends a run that reaches December with the
// year at a glance. A month edit and its buttons are enabled only while its box
// is ticked, so that a number the run does not use cannot be changed either.
#include "DialogServices.h"
#include "FixedDialog.h"
#include "PrintJob.h"

#include <cstdint>
#include <deque>

class QCheckBox;
class QFrame;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TNumberField;
class TUiServices;

class TSheetChoiceDialog : public TFixedDialog {
    Q_OBJECT
public:
    ~TSheetChoiceDialog() override;

    // Set while the dialog closes: leaving an edit then does not pull the focus back.
    bool DialogClosing = false;
    // "Aktuelles Kalenderblatt" (true) or "Kalender für das Jahr" (false).
    bool PrintActual = true;
    std::int32_t YearValue = 0;
    std::int32_t MonthStartValue = 1;
    std::int32_t MonthEndValue = 1;

    // ui shows the error of a step button whose edit holds no number; without
    // one the dialog shows Qt message boxes itself.
    void SetUiServices(TUiServices *ui);

    // The year and month edits for the month shown (their change rules store them).
    void FillChoice(const QString &year, int month);
    // The sheets chosen: the one shown, or the months of the year from the
    // start to the end month, turned round when given backwards.
    TPrintJobParams ChosenRun() const;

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
    QCheckBox *CheckBoxYearOverview = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;

    void done(int result) override;

protected:
    // Makes the choice panel and its controls, first in the tab order.
    TSheetChoiceDialog(QWidget *parent, TUiServices *ui, const char *name, const QString &caption,
                       const QSize &designClient);

    // A number edit with room for four digits, and a "+" or "-" as high as it.
    static QLineEdit *NewNumberEdit(QWidget *parent, const char *name);
    static QPushButton *NewStepButton(QWidget *parent, const char *name, const char *caption,
                                      const QLineEdit *edit);
    // OK (the default button) and "Abbrechen" on the right of a row.
    QLayout *NewClosingRow();
    // The edit's rules with its limits; value keeps its last valid number.
    void AddNumberRule(QLineEdit *edit, std::int32_t minimum, std::int32_t maximum,
                       std::int32_t *value, QPushButton *inc, QPushButton *dec);

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct TEditRule {
        QLineEdit *Edit = nullptr;
        TNumberField *Field = nullptr;
        std::int32_t Minimum = 0;
        std::int32_t Maximum = 0;
        std::int32_t *Value = nullptr;
    };

    void CreateChoice();
    void ValidateOnChange(const TEditRule &rule);
    void ValidateOnExit(const TEditRule &rule);
    // "+" (delta 1) or "-" (delta -1) of an edit.
    void StepEdit(const TEditRule &rule, int delta);
    void DialogActivate();

    TDialogServices FServices;
    // The handlers keep pointers to the rules: a deque does not move them.
    std::deque<TEditRule> FRules;
};
