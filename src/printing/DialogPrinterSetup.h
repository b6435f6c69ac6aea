#pragma once
// The printer setup: which printer (every printer of the print system and the
// built-in PDF printer), its paper, the orientation and, for the built-in PDF
// printer, the folder its files go to. The dialog only shows and collects the
// choice; the print commands apply it to the printer when it is confirmed.
#include "FixedDialog.h"

#include <QString>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TPrinterPort;
class TUiServices;

class TDialogPrinterSetup : public TFixedDialog {
    Q_OBJECT
public:
    TDialogPrinterSetup(QWidget *parent, TUiServices &ui);

    // Shows the port's present printer, paper and PDF folder, and the design's
    // orientation. The port is asked for papers while the dialog is open.
    void Load(TPrinterPort &port, bool portrait);

    std::string PrinterName() const;
    bool IsPdfPrinter() const;
    // The paper's key; empty when the printer names no paper to choose from.
    std::string Paper() const;
    // "A4 (210 × 297 mm)"
    QString PaperText() const;
    bool Portrait() const;
    QString PdfFolder() const;

    // Asks for a folder starting at the given one; empty when the user cancels.
    // A folder dialog by default; tests answer it.
    std::function<QString(const QString &folder)> ChooseFolder;

    QComboBox *ComboBoxPrinter = nullptr;
    QComboBox *ComboBoxPaper = nullptr;
    QRadioButton *RadioButtonSetupPortrait = nullptr;
    QRadioButton *RadioButtonSetupLandscape = nullptr;
    QLabel *LabelPdfFolder = nullptr;
    QLineEdit *EditPdfFolder = nullptr;
    QPushButton *ButtonPdfFolder = nullptr;
    QLabel *LabelPdfNote = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;

    // Stays open with a message when the PDF folder cannot be used.
    void accept() override;

private:
    // The paper list and the folder row follow the printer in the list.
    void PrinterSelected();
    void FillPapers(const std::string &printer, const std::string &current);
    void PdfFolderClick();

    TUiServices &FUi;
    TPrinterPort *FPort = nullptr;
    std::string FPortPrinter;
    std::string FPortPaper;
};
