#include "SheetChoiceDialog.h"

#include "CommandGuard.h"
#include "DialogTools.h"
#include "NumberField.h"
#include "QtText.h"
#include "TextFields.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <functional>
#include <utility>

namespace {
// Tells when the focus leaves it for another control of the same window, after
// the edit has finished its own focus-out work (so a focus pulled back finds
// the edit in a clean state). Room for four digits, at least the design's 48.
class TExitEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> OnExit;

    QSize sizeHint() const override {
        QStyleOptionFrame option;
        initStyleOption(&option);
        QSize size = QLineEdit::sizeHint();
        const QSize text(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 2 * 2 + 1,
                         size.height());
        size.setWidth(std::max(
            48, style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width()));
        return size;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void focusInEvent(QFocusEvent *event) override {
        FHasFocus = true;
        QLineEdit::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override {
        // An edit that the focus was pulled away from before it arrived has
        // not been left (two invalid edits would otherwise pull it to and fro).
        const bool left = FHasFocus;
        FHasFocus = false;
        QLineEdit::focusOutEvent(event);
        // Another window or a popup taking the focus is no leaving of the edit.
        if (left && OnExit && event->reason() != Qt::ActiveWindowFocusReason &&
            event->reason() != Qt::PopupFocusReason)
            OnExit();
    }

private:
    bool FHasFocus = false;
};

// "+" or "-" beside an edit: a square as high as the edit, at least 18.
class TStepButton : public QPushButton {
public:
    TStepButton(const QString &caption, const QLineEdit *edit, QWidget *parent)
        : QPushButton(caption, parent), FEdit(edit) {}

    QSize sizeHint() const override {
        const int side = std::max(18, FEdit->sizeHint().height());
        return {side, side};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    const QLineEdit *FEdit;
};

} // namespace

TSheetChoiceDialog::TSheetChoiceDialog(QWidget *parent, TUiServices *ui, const char *name,
                                       const QString &caption, const QSize &designClient)
    : TFixedDialog(parent, name, caption, designClient), FServices(this, ui) {
    CreateChoice();
}

TSheetChoiceDialog::~TSheetChoiceDialog() = default;

void TSheetChoiceDialog::SetUiServices(TUiServices *ui) {
    FServices.SetUi(ui);
}

QLineEdit *TSheetChoiceDialog::NewNumberEdit(QWidget *parent, const char *name) {
    auto *edit = Named(new TExitEdit(parent), name);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A month edit not in use shows so.
    UseButtonFaceWhenDisabled(edit);
    return edit;
}

QPushButton *TSheetChoiceDialog::NewStepButton(QWidget *parent, const char *name,
                                               const char *caption, const QLineEdit *edit) {
    return Named(new TStepButton(QString::fromLatin1(caption), edit, parent), name);
}

// In a frame: the current sheet, or the year with the months from and to
// (indented under it), each number with its "+", "-" and edit in the columns
// on the right.
void TSheetChoiceDialog::CreateChoice() {
    // Created in tab order.
    PanelPrintChoice = Named(new QFrame(this), "PanelPrintChoice");
    // Lowered outside, raised inside: an etched frame.
    PanelPrintChoice->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PanelPrintChoice->setLineWidth(1);
    PanelPrintChoice->setMidLineWidth(0);
    QWidget *const panel = PanelPrintChoice;

    RadioButtonPrintActual =
        Designed(new QRadioButton(QStringLiteral("&Aktuelles Kalenderblatt"), panel),
                 "RadioButtonPrintActual", 211, 17);
    // In the design it reaches under the buttons beside it; here it ends before them.
    RadioButtonPrintYear =
        Designed(new QRadioButton(QStringLiteral("Kalender für das &Jahr"), panel),
                 "RadioButtonPrintYear", 0, 17);
    EditYear = NewNumberEdit(panel, "EditYear");
    ButtonYearInc = NewStepButton(panel, "ButtonYearInc", "+", EditYear);
    ButtonYearDec = NewStepButton(panel, "ButtonYearDec", "-", EditYear);

    CheckBoxMonthStart =
        Designed(new QCheckBox(QStringLiteral("ab &Monat"), panel), "CheckBoxMonthStart", 71, 17);
    EditMonthStart = NewNumberEdit(panel, "EditMonthStart");
    ButtonMonthStartInc = NewStepButton(panel, "ButtonMonthStartInc", "+", EditMonthStart);
    ButtonMonthStartDec = NewStepButton(panel, "ButtonMonthStartDec", "-", EditMonthStart);

    CheckBoxMonthEnd =
        Designed(new QCheckBox(QStringLiteral("bis Mona&t"), panel), "CheckBoxMonthEnd", 71, 17);
    EditMonthEnd = NewNumberEdit(panel, "EditMonthEnd");
    ButtonMonthEndInc = NewStepButton(panel, "ButtonMonthEndInc", "+", EditMonthEnd);
    ButtonMonthEndDec = NewStepButton(panel, "ButtonMonthEndDec", "-", EditMonthEnd);

    CheckBoxYearOverview = Designed(new QCheckBox(QStringLiteral("Jahres&übersicht"), panel),
                                    "CheckBoxYearOverview", 0, 17);

    // Tab order: the buttons of an edit come before it.
    QWidget *const order[] = {RadioButtonPrintActual,
                              RadioButtonPrintYear,
                              ButtonYearInc,
                              ButtonYearDec,
                              EditYear,
                              CheckBoxMonthStart,
                              ButtonMonthStartInc,
                              ButtonMonthStartDec,
                              EditMonthStart,
                              CheckBoxMonthEnd,
                              ButtonMonthEndInc,
                              ButtonMonthEndDec,
                              EditMonthEnd,
                              CheckBoxYearOverview};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Columns: the indent of the month boxes, the captions, "+", "-", the edit.
    auto *choice = new QGridLayout(PanelPrintChoice);
    choice->setColumnMinimumWidth(0, 50 - choice->horizontalSpacing());
    choice->setColumnStretch(1, 1);
    choice->addWidget(RadioButtonPrintActual, 0, 0, 1, 5);
    const struct {
        QWidget *Caption;
        QPushButton *Inc;
        QPushButton *Dec;
        QLineEdit *Edit;
    } rows[] = {{RadioButtonPrintYear, ButtonYearInc, ButtonYearDec, EditYear},
                {CheckBoxMonthStart, ButtonMonthStartInc, ButtonMonthStartDec, EditMonthStart},
                {CheckBoxMonthEnd, ButtonMonthEndInc, ButtonMonthEndDec, EditMonthEnd}};
    for (int i = 0; i < 3; ++i) {
        if (i == 0)
            choice->addWidget(rows[i].Caption, i + 1, 0, 1, 2);
        else
            choice->addWidget(rows[i].Caption, i + 1, 1);
        choice->addWidget(rows[i].Inc, i + 1, 2);
        choice->addWidget(rows[i].Dec, i + 1, 3);
        choice->addWidget(rows[i].Edit, i + 1, 4);
    }
    choice->addWidget(CheckBoxYearOverview, 4, 1, 1, 4);

    RadioButtonPrintActual->setChecked(true);
    PrintActual = true;
    AddNumberRule(EditYear, 0, 9999, &YearValue, ButtonYearInc, ButtonYearDec);
    AddNumberRule(EditMonthStart, 1, 12, &MonthStartValue, ButtonMonthStartInc,
                  ButtonMonthStartDec);
    AddNumberRule(EditMonthEnd, 1, 12, &MonthEndValue, ButtonMonthEndInc, ButtonMonthEndDec);

    for (const auto &row : {rows[1], rows[2]}) {
        auto *box = static_cast<QCheckBox *>(row.Caption);
        for (QWidget *control : std::initializer_list<QWidget *>{row.Inc, row.Dec, row.Edit}) {
            control->setEnabled(false);
            connect(box, &QCheckBox::toggled, control, &QWidget::setEnabled);
        }
    }
    connect(RadioButtonPrintActual, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            PrintActual = true;
    });
    connect(RadioButtonPrintYear, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            PrintActual = false;
    });
}

QLayout *TSheetChoiceDialog::NewClosingRow() {
    ButtonOK = Designed(new QPushButton(QStringLiteral("OK"), this), "ButtonOK", 75, 21);
    ButtonOK->setDefault(true);
    ButtonCancel =
        Designed(new QPushButton(QStringLiteral("Abbrechen"), this), "ButtonCancel", 75, 21);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ButtonOK);
    row->addWidget(ButtonCancel);
    return row;
}

void TSheetChoiceDialog::AddNumberRule(QLineEdit *edit, std::int32_t minimum, std::int32_t maximum,
                                       std::int32_t *value, QPushButton *inc, QPushButton *dec) {
    // Every keystroke reaches the rules below, which judge the text as typed.
    auto *field = new TNumberField(edit, [value] { return *value; });
    const TEditRule *rule = &FRules.emplace_back(TEditRule{edit, field, minimum, maximum, value});
    ConnectGuarded(field, &TNumberField::Changed, this, FServices,
                   [this, rule] { ValidateOnChange(*rule); });
    static_cast<TExitEdit *>(edit)->OnExit = [this, rule] {
        RunGuarded(FServices, [this, rule] { ValidateOnExit(*rule); });
    };
    ConnectGuarded(inc, &QPushButton::clicked, this, FServices,
                   [this, rule] { StepEdit(*rule, 1); });
    ConnectGuarded(dec, &QPushButton::clicked, this, FServices,
                   [this, rule] { StepEdit(*rule, -1); });
}

void TSheetChoiceDialog::FillChoice(const QString &year, int month) {
    EditYear->setText(year);
    EditMonthStart->setText(QString::number(month));
    EditMonthEnd->setText(QString::number(month));
}

TPrintJobParams TSheetChoiceDialog::ChosenRun() const {
    TPrintJobParams run;
    run.CurrentSheet = PrintActual;
    run.Year = YearValue;
    run.MonthStart = CheckBoxMonthStart->isChecked() ? MonthStartValue : 1;
    run.MonthEnd = CheckBoxMonthEnd->isChecked() ? MonthEndValue : 12;
    if (run.MonthStart > run.MonthEnd)
        std::swap(run.MonthStart, run.MonthEnd);
    run.YearOverview = CheckBoxYearOverview->isChecked();
    return run;
}

void TSheetChoiceDialog::ValidateOnChange(const TEditRule &rule) {
    const TNumberText judged =
        rule.Field->Judge({rule.Minimum, rule.Maximum, false},
                          [&rule](qint64 base) { *rule.Value = static_cast<std::int32_t>(base); });
    if (!judged.Good()) {
        rule.Edit->setFocus();
        return;
    }
    *rule.Value = static_cast<std::int32_t>(judged.Value);
}

void TSheetChoiceDialog::ValidateOnExit(const TEditRule &rule) {
    if (!rule.Edit->isEnabled() || !rule.Edit->isVisible())
        return;
    const TNumberText judged =
        JudgeNumberText(FromQString(rule.Edit->text()), {rule.Minimum, rule.Maximum, false});
    bool pullBack = !judged.IsNumber();
    if (judged.IsNumber() && !judged.Good()) {
        // The change rule stores the corrected number.
        rule.Edit->setText(
            QString::number(judged.Fault == TNumberFault::BelowMin ? rule.Minimum : rule.Maximum));
        pullBack = true;
    }
    if (pullBack && !DialogClosing)
        rule.Edit->setFocus(Qt::OtherFocusReason);
}

void TSheetChoiceDialog::StepEdit(const TEditRule &rule, int delta) {
    // A text that is no number ends here with the conversion message.
    const int value = StrToInt(FromQString(rule.Edit->text()));
    if (delta > 0 && value < rule.Maximum)
        rule.Edit->setText(QString::number(value + 1));
    else if (delta < 0 && value > rule.Minimum)
        rule.Edit->setText(QString::number(value - 1));
}

void TSheetChoiceDialog::DialogActivate() {
    // The edits are as high as the step buttons beside them.
    const int height = ButtonYearInc->sizeHint().height();
    for (const TEditRule &rule : FRules)
        rule.Edit->setFixedHeight(height);
}

void TSheetChoiceDialog::done(int result) {
    DialogClosing = true;
    QDialog::done(result);
}

bool TSheetChoiceDialog::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        DialogActivate();
    return TFixedDialog::event(event);
}

void TSheetChoiceDialog::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        DialogClosing = false;
        DialogActivate();
    }
    TFixedDialog::showEvent(event);
}
