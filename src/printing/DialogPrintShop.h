#pragma once
// The dialog of "Datei → Druckerei-PDF...": the year of the calendar, the
// bleed around the trim (the paper of the current printer), the trim marks,
// a margin at the top for the binding, and the year overview after December.
// Created once and reused: the choices stay, the command sets the year and
// the paper every time; the year has the focus.
#include "FixedDialog.h"
#include "PrintShopExport.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TDialogPrintShop : public TFixedDialog {
    Q_OBJECT
public:
    explicit TDialogPrintShop(QWidget *parent = nullptr);
    ~TDialogPrintShop() override;

    void SetYear(int year);
    // "A4 (210 × 297 mm), Hochformat" and where it comes from.
    void ShowPaper(const QString &text);
    // The year, the frame and the overview as chosen (paper, resolution and
    // path are the command's).
    TPrintShopParams Chosen() const;

    QLabel *LabelYear = nullptr;
    QSpinBox *SpinYear = nullptr;
    QLabel *LabelBleed = nullptr;
    QSpinBox *SpinBleed = nullptr;
    QCheckBox *CheckBoxTrimMarks = nullptr;
    QLabel *LabelBinding = nullptr;
    QSpinBox *SpinBinding = nullptr;
    QCheckBox *CheckBoxYearOverview = nullptr;
    QLabel *LabelPaper = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;

private:
    void CreateControls();
};
