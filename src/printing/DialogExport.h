#pragma once
// The export dialog of "Datei → Exportieren...": the sheets as the print
// dialog chooses them (the order does not apply to files) and the format: one
// PDF with a page per month, or a PNG or SVG file per month, a PNG at the
// resolution chosen. It shows the paper the pages get, the current printer's.
// Created once and reused: the choices stay, the export command refills the
// edits every time.
#include "SheetChoiceDialog.h"
#include "SheetFilePort.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TUiServices;

class TDialogExport : public TSheetChoiceDialog {
    Q_OBJECT
public:
    explicit TDialogExport(QWidget *parent = nullptr, TUiServices *ui = nullptr);
    ~TDialogExport() override;

    static constexpr int DefaultDpi = 300;

    TSheetFileFormat Format() const;
    // Dots per inch of a PNG.
    int Dpi() const;
    // "A4, Hochformat" and where it comes from.
    void ShowPaper(const QString &text);

    QGroupBox *GroupBoxFormat = nullptr;
    QRadioButton *RadioButtonPdf = nullptr;
    QRadioButton *RadioButtonPng = nullptr;
    QRadioButton *RadioButtonSvg = nullptr;
    QLabel *LabelDpi = nullptr;
    QComboBox *ComboBoxDpi = nullptr;
    QLabel *LabelPaper = nullptr;

private:
    void CreateControls();
};
