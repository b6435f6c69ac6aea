#include "DialogPrinterSetup.h"

#include "PaperSizes.h"
#include "PrinterPort.h"
#include "QtPrinterPort.h"
#include "QtText.h"
#include "UiServices.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString PdfPrinter = QString::fromLatin1(TQtPrinterPort::PdfPrinterName);

} // namespace

TDialogPrinterSetup::TDialogPrinterSetup(QWidget *parent, TUiServices &ui)
    : TFixedDialog(parent, "DialogPrinterSetup", QStringLiteral("Druckereinrichtung"), QSize(0, 0)),
      FUi(ui) {
    ChooseFolder = [this](const QString &folder) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Ordner für die PDF-Dateien"),
                                                 folder);
    };

    auto *column = new QVBoxLayout;
    auto *form = new QFormLayout;
    column->addLayout(form);

    ComboBoxPrinter = new QComboBox(this);
    ComboBoxPrinter->setObjectName(QStringLiteral("ComboBoxPrinter"));
    auto *printerLabel = new QLabel(QStringLiteral("&Drucker:"), this);
    printerLabel->setBuddy(ComboBoxPrinter);
    form->addRow(printerLabel, ComboBoxPrinter);

    ComboBoxPaper = new QComboBox(this);
    ComboBoxPaper->setObjectName(QStringLiteral("ComboBoxPaper"));
    auto *paperLabel = new QLabel(QStringLiteral("&Papier:"), this);
    paperLabel->setBuddy(ComboBoxPaper);
    form->addRow(paperLabel, ComboBoxPaper);

    auto *orientation = new QGroupBox(QStringLiteral("Ausrichtung"), this);
    orientation->setObjectName(QStringLiteral("GroupBoxOrientation"));
    auto *orientationRow = new QHBoxLayout(orientation);
    RadioButtonSetupPortrait = new QRadioButton(QStringLiteral("&Hochformat"), orientation);
    RadioButtonSetupPortrait->setObjectName(QStringLiteral("RadioButtonSetupPortrait"));
    RadioButtonSetupLandscape = new QRadioButton(QStringLiteral("&Querformat"), orientation);
    RadioButtonSetupLandscape->setObjectName(QStringLiteral("RadioButtonSetupLandscape"));
    orientationRow->addWidget(RadioButtonSetupPortrait);
    orientationRow->addWidget(RadioButtonSetupLandscape);
    orientationRow->addStretch();
    RadioButtonSetupPortrait->setChecked(true);
    column->addWidget(orientation);

    auto *folderRow = new QHBoxLayout;
    EditPdfFolder = new QLineEdit(this);
    EditPdfFolder->setObjectName(QStringLiteral("EditPdfFolder"));
    EditPdfFolder->setMinimumWidth(260);
    ButtonPdfFolder = new QPushButton(QStringLiteral("Aus&wählen..."), this);
    ButtonPdfFolder->setObjectName(QStringLiteral("ButtonPdfFolder"));
    folderRow->addWidget(EditPdfFolder, 1);
    folderRow->addWidget(ButtonPdfFolder);
    LabelPdfFolder = new QLabel(QStringLiteral("&Ordner:"), this);
    LabelPdfFolder->setObjectName(QStringLiteral("LabelPdfFolder"));
    LabelPdfFolder->setBuddy(EditPdfFolder);
    form->addRow(LabelPdfFolder, folderRow);
    LabelPdfNote = new QLabel(
        QStringLiteral("Jedes Kalenderblatt wird eine eigene PDF-Datei in diesem Ordner,\n"
                       "benannt nach dem Monat, z. B. „Kalender 2024-03.pdf“.\n"
                       "Vorhandene Dateien werden nicht überschrieben."),
        this);
    LabelPdfNote->setObjectName(QStringLiteral("LabelPdfNote"));
    column->addWidget(LabelPdfNote);

    auto *buttons = new QDialogButtonBox(this);
    ButtonOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    column->addWidget(buttons);
    SetContent(column);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(ComboBoxPrinter, &QComboBox::currentIndexChanged, this, [this] { PrinterSelected(); });
    connect(ButtonPdfFolder, &QPushButton::clicked, this, [this] { PdfFolderClick(); });
}

void TDialogPrinterSetup::Load(TPrinterPort &port, bool portrait) {
    FPort = &port;
    FPortPrinter = port.PrinterName();
    FPortPaper = port.Paper();
    {
        const QSignalBlocker quiet(ComboBoxPrinter);
        ComboBoxPrinter->clear();
        for (const std::string &name : port.PrinterNames())
            ComboBoxPrinter->addItem(ToQString(name));
        if (ComboBoxPrinter->findText(ToQString(FPortPrinter)) < 0)
            ComboBoxPrinter->addItem(ToQString(FPortPrinter));
        ComboBoxPrinter->setCurrentIndex(ComboBoxPrinter->findText(ToQString(FPortPrinter)));
    }
    (portrait ? RadioButtonSetupPortrait : RadioButtonSetupLandscape)->setChecked(true);
    EditPdfFolder->setText(QDir::toNativeSeparators(ToQString(port.OutputFolder())));
    PrinterSelected();
}

void TDialogPrinterSetup::PrinterSelected() {
    const std::string printer = FromQString(ComboBoxPrinter->currentText());
    // The printer in use keeps its paper; another one starts with its default.
    if (FPort)
        FillPapers(printer, printer == FPortPrinter && !FPortPaper.empty()
                                ? FPortPaper
                                : FPort->DefaultPaperOf(printer));
    const bool pdf = IsPdfPrinter();
    for (QWidget *control :
         {static_cast<QWidget *>(LabelPdfFolder), static_cast<QWidget *>(EditPdfFolder),
          static_cast<QWidget *>(ButtonPdfFolder), static_cast<QWidget *>(LabelPdfNote)})
        control->setVisible(pdf);
}

void TDialogPrinterSetup::FillPapers(const std::string &printer, const std::string &current) {
    ComboBoxPaper->clear();
    for (const std::string &key : FPort->PapersOf(printer))
        if (const std::optional<QPageSize::PageSizeId> id = PaperOfKey(key))
            ComboBoxPaper->addItem(::PaperText(*id), ToQString(key));
    int index = ComboBoxPaper->findData(ToQString(current));
    if (index < 0)
        index = ComboBoxPaper->findData(ToQString(PaperKey(QPageSize::A4)));
    ComboBoxPaper->setCurrentIndex(index < 0 ? 0 : index);
    ComboBoxPaper->setEnabled(ComboBoxPaper->count() > 0);
}

void TDialogPrinterSetup::PdfFolderClick() {
    const QString chosen = ChooseFolder ? ChooseFolder(EditPdfFolder->text()) : QString();
    if (!chosen.isEmpty())
        EditPdfFolder->setText(QDir::toNativeSeparators(chosen));
}

std::string TDialogPrinterSetup::PrinterName() const {
    return FromQString(ComboBoxPrinter->currentText());
}

bool TDialogPrinterSetup::IsPdfPrinter() const {
    return ComboBoxPrinter->currentText() == PdfPrinter;
}

std::string TDialogPrinterSetup::Paper() const {
    if (ComboBoxPaper->currentIndex() < 0)
        return {};
    return FromQString(ComboBoxPaper->currentData().toString());
}

QString TDialogPrinterSetup::PaperText() const {
    return ComboBoxPaper->currentText();
}

bool TDialogPrinterSetup::Portrait() const {
    return RadioButtonSetupPortrait->isChecked();
}

QString TDialogPrinterSetup::PdfFolder() const {
    QString folder = QDir::fromNativeSeparators(EditPdfFolder->text().trimmed());
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    return folder.isEmpty() ? folder : QDir::cleanPath(QDir(folder).absolutePath());
}

void TDialogPrinterSetup::accept() {
    if (IsPdfPrinter()) {
        const QString folder = PdfFolder();
        const QFileInfo info(folder);
        QString problem;
        if (folder.isEmpty())
            problem = QStringLiteral("Bitte einen Ordner für die PDF-Dateien angeben.");
        else if (info.exists() && !info.isDir())
            problem = QStringLiteral("„") + QDir::toNativeSeparators(folder) +
                      QStringLiteral("“ ist kein Ordner.");
        else if (info.exists() && !info.isWritable())
            problem = QStringLiteral("In den Ordner „") + QDir::toNativeSeparators(folder) +
                      QStringLiteral("“ kann nicht geschrieben werden.");
        if (!problem.isEmpty()) {
            FUi.ShowError(FromQString(problem), "Fehler");
            EditPdfFolder->setFocus();
            return;
        }
    }
    QDialog::accept();
}
