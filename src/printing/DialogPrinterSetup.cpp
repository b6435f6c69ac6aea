#include "DialogPrinterSetup.h"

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
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString PdfPrinter = QString::fromLatin1(TQtPrinterPort::PdfPrinterName);

// The papers a printer offers, each once; the built-in PDF printer takes the
// common ones.
QList<QPageSize> PapersOf(const QString &printer) {
    QList<QPageSize> papers;
    if (printer == PdfPrinter) {
        for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::B5,
                                         QPageSize::Letter, QPageSize::Legal})
            papers << QPageSize(id);
        return papers;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    if (info.isNull())
        return papers;
    QList<QPageSize::PageSizeId> seen;
    for (const QPageSize &paper : info.supportedPageSizes()) {
        if (paper.id() == QPageSize::Custom || seen.contains(paper.id()))
            continue;
        seen << paper.id();
        papers << QPageSize(paper.id());
    }
    return papers;
}

QPageSize::PageSizeId DefaultPaperOf(const QString &printer) {
    if (printer == PdfPrinter)
        return QPageSize::A4;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    return info.isNull() ? QPageSize::Custom : info.defaultPageSize().id();
}

QString PaperText(const QPageSize &paper) {
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    return paper.name() + QStringLiteral(" (") + QString::number(qRound(mm.width())) +
           QStringLiteral(" × ") + QString::number(qRound(mm.height())) + QStringLiteral(" mm)");
}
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

void TDialogPrinterSetup::Load(TPrinterPort &port) {
    FPortPrinter = port.PrinterName();
    const auto *qtPort = dynamic_cast<const TQtPrinterPort *>(&port);
    FPortPaper = qtPort ? qtPort->Paper() : QPageSize::Custom;
    {
        const QSignalBlocker quiet(ComboBoxPrinter);
        ComboBoxPrinter->clear();
        for (const std::string &name : port.PrinterNames())
            ComboBoxPrinter->addItem(ToQString(name));
        if (ComboBoxPrinter->findText(ToQString(FPortPrinter)) < 0)
            ComboBoxPrinter->addItem(ToQString(FPortPrinter));
        ComboBoxPrinter->setCurrentIndex(ComboBoxPrinter->findText(ToQString(FPortPrinter)));
    }
    (port.Orientation() == 1 ? RadioButtonSetupLandscape : RadioButtonSetupPortrait)
        ->setChecked(true);
    EditPdfFolder->setText(qtPort ? QDir::toNativeSeparators(ToQString(qtPort->PdfOutputFolder()))
                                  : QString());
    PrinterSelected();
}

void TDialogPrinterSetup::PrinterSelected() {
    const QString printer = ComboBoxPrinter->currentText();
    // The printer in use keeps its paper; another one starts with its default.
    FillPapers(printer, printer == ToQString(FPortPrinter) && FPortPaper != QPageSize::Custom
                            ? FPortPaper
                            : DefaultPaperOf(printer));
    const bool pdf = IsPdfPrinter();
    for (QWidget *control :
         {static_cast<QWidget *>(LabelPdfFolder), static_cast<QWidget *>(EditPdfFolder),
          static_cast<QWidget *>(ButtonPdfFolder), static_cast<QWidget *>(LabelPdfNote)})
        control->setVisible(pdf);
}

void TDialogPrinterSetup::FillPapers(const QString &printer, QPageSize::PageSizeId current) {
    ComboBoxPaper->clear();
    for (const QPageSize &paper : PapersOf(printer))
        ComboBoxPaper->addItem(PaperText(paper), static_cast<int>(paper.id()));
    int index = ComboBoxPaper->findData(static_cast<int>(current));
    if (index < 0)
        index = ComboBoxPaper->findData(static_cast<int>(QPageSize::A4));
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

QPageSize::PageSizeId TDialogPrinterSetup::Paper() const {
    if (ComboBoxPaper->currentIndex() < 0)
        return QPageSize::Custom;
    return static_cast<QPageSize::PageSizeId>(ComboBoxPaper->currentData().toInt());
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
