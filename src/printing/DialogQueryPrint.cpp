#include "DialogQueryPrint.h"

#include "DialogTools.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDialogQueryPrint::TDialogQueryPrint(QWidget *parent, TUiServices *ui)
    : TSheetChoiceDialog(parent, ui, "DialogQueryPrint", QStringLiteral("Kalender drucken"),
                         QSize(ClientWidth, ClientHeight)) {
    CreateControls();
}

TDialogQueryPrint::~TDialogQueryPrint() = default;

// Below the choice of the sheets: the copies with their "+", "-" and edit, the
// order, and OK and "Abbrechen" on the right.
void TDialogQueryPrint::CreateControls() {
    LabelNumCopies =
        Designed(new QLabel(QStringLiteral("&Kopien:"), this), "LabelNumCopies", 49, 13);
    EditNumCopies = NewNumberEdit(this, "EditNumCopies");
    ButtonNumCopiesInc = NewStepButton(this, "ButtonNumCopiesInc", "+", EditNumCopies);
    ButtonNumCopiesDec = NewStepButton(this, "ButtonNumCopiesDec", "-", EditNumCopies);
    LabelNumCopies->setBuddy(EditNumCopies);

    CheckBoxInvertOrder = Designed(new QCheckBox(QStringLiteral("&umgekehrte Reihenfolge"), this),
                                   "CheckBoxInvertOrder", 231, 17);

    LabelPrinter = new QLabel(this);
    LabelPrinter->setObjectName(QStringLiteral("LabelPrinter"));
    LabelPrinter->setTextFormat(Qt::PlainText);

    QLayout *closing = NewClosingRow();

    QWidget *const order[] = {CheckBoxYearOverview, ButtonNumCopiesInc,  ButtonNumCopiesDec,
                              EditNumCopies,        CheckBoxInvertOrder, ButtonOK,
                              ButtonCancel};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *copies = new QHBoxLayout;
    copies->addWidget(LabelNumCopies);
    copies->addWidget(ButtonNumCopiesInc);
    copies->addWidget(ButtonNumCopiesDec);
    copies->addWidget(EditNumCopies);
    copies->addStretch();
    auto *content = new QVBoxLayout;
    content->addWidget(PanelPrintChoice);
    content->addLayout(copies);
    content->addWidget(CheckBoxInvertOrder);
    content->addWidget(LabelPrinter);
    content->addStretch();
    content->addLayout(closing);
    SetContent(content);

    InvertOrder = CheckBoxInvertOrder->isChecked();
    AddNumberRule(EditNumCopies, 1, 100, &NumCopiesValue, ButtonNumCopiesInc, ButtonNumCopiesDec);

    connect(CheckBoxInvertOrder, &QCheckBox::toggled, this,
            [this](bool checked) { InvertOrder = checked; });
}
