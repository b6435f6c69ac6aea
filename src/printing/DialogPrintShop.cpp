#include "DialogPrintShop.h"

#include "DateSerial.h"
#include "DialogTools.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QSpinBox *NewMmSpin(QWidget *parent, const char *name, int maximum, int value) {
    auto *spin = Named(new QSpinBox(parent), name);
    spin->setRange(0, maximum);
    spin->setValue(value);
    spin->setSuffix(QStringLiteral(" mm"));
    return spin;
}
} // namespace

TDialogPrintShop::TDialogPrintShop(QWidget *parent)
    : TFixedDialog(parent, "DialogPrintShop", QStringLiteral("Druckerei-PDF"), QSize(280, 0)) {
    CreateControls();
}

TDialogPrintShop::~TDialogPrintShop() = default;

// The year, then the frame's lengths with their captions in a column, the
// two boxes, the paper, and OK and "Abbrechen" on the right.
void TDialogPrintShop::CreateControls() {
    const TPrintShopFrame defaults;
    LabelYear = Named(new QLabel(QStringLiteral("&Jahr:"), this), "LabelYear");
    SpinYear = Named(new QSpinBox(this), "SpinYear");
    SpinYear->setRange(MinYear, MaxYear);
    LabelBleed = Named(new QLabel(QStringLiteral("&Anschnitt:"), this), "LabelBleed");
    SpinBleed = NewMmSpin(this, "SpinBleed", int(MaxBleedMm), int(defaults.BleedMm));
    CheckBoxTrimMarks =
        Named(new QCheckBox(QStringLiteral("&Schnittmarken"), this), "CheckBoxTrimMarks");
    CheckBoxTrimMarks->setChecked(defaults.TrimMarks);
    LabelBinding = Named(new QLabel(QStringLiteral("&Bindungsrand oben:"), this), "LabelBinding");
    SpinBinding = NewMmSpin(this, "SpinBinding", int(MaxBindingMm), int(defaults.BindingMm));
    CheckBoxYearOverview =
        Named(new QCheckBox(QStringLiteral("Jahres&übersicht nach dem Dezember"), this),
              "CheckBoxYearOverview");
    LabelPaper = Named(new QLabel(this), "LabelPaper");
    LabelPaper->setTextFormat(Qt::PlainText);
    LabelYear->setBuddy(SpinYear);
    LabelBleed->setBuddy(SpinBleed);
    LabelBinding->setBuddy(SpinBinding);

    ButtonOK = Named(new QPushButton(QStringLiteral("OK"), this), "ButtonOK");
    ButtonOK->setDefault(true);
    ButtonCancel = Named(new QPushButton(QStringLiteral("Abbrechen"), this), "ButtonCancel");
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *values = new QGridLayout;
    values->setColumnStretch(2, 1);
    values->addWidget(LabelYear, 0, 0);
    values->addWidget(SpinYear, 0, 1);
    values->addWidget(LabelBleed, 1, 0);
    values->addWidget(SpinBleed, 1, 1);
    values->addWidget(CheckBoxTrimMarks, 2, 0, 1, 3);
    values->addWidget(LabelBinding, 3, 0);
    values->addWidget(SpinBinding, 3, 1);
    values->addWidget(CheckBoxYearOverview, 4, 0, 1, 3);
    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ButtonOK);
    closing->addWidget(ButtonCancel);
    auto *content = new QVBoxLayout;
    content->addLayout(values);
    content->addWidget(LabelPaper);
    content->addStretch();
    content->addLayout(closing);
    SetContent(content);
    FocusOnShow(SpinYear);
}

void TDialogPrintShop::SetYear(int year) {
    SpinYear->setValue(year);
}

void TDialogPrintShop::ShowPaper(const QString &text) {
    LabelPaper->setText(text);
}

TPrintShopParams TDialogPrintShop::Chosen() const {
    TPrintShopParams params;
    params.Year = SpinYear->value();
    params.YearOverview = CheckBoxYearOverview->isChecked();
    params.Frame.BleedMm = SpinBleed->value();
    params.Frame.TrimMarks = CheckBoxTrimMarks->isChecked();
    params.Frame.BindingMm = SpinBinding->value();
    return params;
}
