#include "DialogExport.h"

#include "DialogTools.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDialogExport::TDialogExport(QWidget *parent, TUiServices *ui)
    : TSheetChoiceDialog(parent, ui, "DialogExport", QStringLiteral("Kalender exportieren"),
                         QSize(244, 0)) {
    CreateControls();
}

TDialogExport::~TDialogExport() = default;

// Below the choice of the sheets: the formats, one a row, the resolution
// beside the PNG; the paper; OK and "Abbrechen" on the right.
void TDialogExport::CreateControls() {
    GroupBoxFormat = Named(new QGroupBox(QStringLiteral("Format"), this), "GroupBoxFormat");
    RadioButtonPdf = Named(
        new QRadioButton(QStringLiteral("P&DF: eine Datei, eine Seite je Monat"), GroupBoxFormat),
        "RadioButtonPdf");
    RadioButtonPng =
        Named(new QRadioButton(QStringLiteral("PN&G: ein Bild je Monat"), GroupBoxFormat),
              "RadioButtonPng");
    LabelDpi = Named(new QLabel(QStringLiteral("Auf&lösung:"), GroupBoxFormat), "LabelDpi");
    ComboBoxDpi = Named(new QComboBox(GroupBoxFormat), "ComboBoxDpi");
    for (const int dpi : {150, 300, 600, 1200})
        ComboBoxDpi->addItem(QString::number(dpi) + QStringLiteral(" dpi"), dpi);
    ComboBoxDpi->setCurrentIndex(ComboBoxDpi->findData(DefaultDpi));
    LabelDpi->setBuddy(ComboBoxDpi);
    RadioButtonSvg =
        Named(new QRadioButton(QStringLiteral("&SVG: eine Grafik je Monat"), GroupBoxFormat),
              "RadioButtonSvg");
    RadioButtonPdf->setChecked(true);

    LabelPaper = Named(new QLabel(this), "LabelPaper");

    QLayout *closing = NewClosingRow();

    QWidget *const order[] = {CheckBoxYearOverview, RadioButtonPdf, RadioButtonPng, ComboBoxDpi,
                              RadioButtonSvg,       ButtonOK,       ButtonCancel};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The resolution is indented under the PNG, as the months are under the year.
    auto *formats = new QGridLayout(GroupBoxFormat);
    formats->setColumnMinimumWidth(0, 20);
    formats->setColumnStretch(3, 1);
    formats->addWidget(RadioButtonPdf, 0, 0, 1, 4);
    formats->addWidget(RadioButtonPng, 1, 0, 1, 4);
    formats->addWidget(LabelDpi, 2, 1);
    formats->addWidget(ComboBoxDpi, 2, 2);
    formats->addWidget(RadioButtonSvg, 3, 0, 1, 4);

    auto *content = new QVBoxLayout;
    content->addWidget(PanelPrintChoice);
    content->addWidget(GroupBoxFormat);
    content->addWidget(LabelPaper);
    content->addStretch();
    content->addLayout(closing);
    SetContent(content);

    // The resolution counts for a PNG only.
    const auto dpiInUse = [this] {
        LabelDpi->setEnabled(RadioButtonPng->isChecked());
        ComboBoxDpi->setEnabled(RadioButtonPng->isChecked());
    };
    connect(RadioButtonPng, &QRadioButton::toggled, this, dpiInUse);
    dpiInUse();
}

TSheetFileFormat TDialogExport::Format() const {
    if (RadioButtonPng->isChecked())
        return TSheetFileFormat::Png;
    if (RadioButtonSvg->isChecked())
        return TSheetFileFormat::Svg;
    return TSheetFileFormat::Pdf;
}

int TDialogExport::Dpi() const {
    return ComboBoxDpi->currentData().toInt();
}

void TDialogExport::ShowPaper(const QString &text) {
    LabelPaper->setText(text);
}
