#pragma once
// The print dialog: the current sheet or a run of months of one year (the
// choice the export dialog shares), the number of copies and the order.
// Created once at start-up and reused: the print command refills the edits and
// the order box every time, and says which printer, paper and orientation it
// will use.
#include "SheetChoiceDialog.h"

#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TUiServices;

class TDialogQueryPrint : public TSheetChoiceDialog {
    Q_OBJECT
public:
    explicit TDialogQueryPrint(QWidget *parent = nullptr, TUiServices *ui = nullptr);
    ~TDialogQueryPrint() override;

    static constexpr int ClientWidth = 244;
    static constexpr int ClientHeight = 192;

    std::int32_t NumCopiesValue = 1;
    bool InvertOrder = false;

    QLabel *LabelNumCopies = nullptr;
    QPushButton *ButtonNumCopiesInc = nullptr;
    QPushButton *ButtonNumCopiesDec = nullptr;
    QLineEdit *EditNumCopies = nullptr;
    QCheckBox *CheckBoxInvertOrder = nullptr;
    // Where the sheets go: printer, paper and orientation.
    QLabel *LabelPrinter = nullptr;

private:
    void CreateControls();
};
