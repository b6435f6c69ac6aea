#include "DialogQueryPrint.h"

#include "CommandGuard.h"
#include "QtText.h"
#include "QtUiServices.h"
#include "TextFields.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <functional>
#include <utility>

namespace {
// Tells when the focus leaves it for another control of the same window, after
// the edit has finished its own focus-out work (so a focus pulled back finds
// the edit in a clean state).
class TExitEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> OnExit;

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

// Digits only; the number saturates far above every limit instead of overflowing.
bool ParseDigits(const QString &text, qint64 &value) {
    if (text.isEmpty())
        return false;
    value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = std::min<qint64>(value * 10 + (c.unicode() - '0'), 1000000000000LL);
    }
    return true;
}

QFont PixelFont(const char *family, int pixels) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}
} // namespace

template <typename Body> void TDialogQueryPrint::Guarded(Body &&body) {
    RunGuarded(*FUi, std::forward<Body>(body));
}

TDialogQueryPrint::TDialogQueryPrint(QWidget *parent, TUiServices *ui)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("DialogQueryPrint"));
    setWindowTitle(QStringLiteral("Kalender drucken"));
    setModal(true);
    SetUiServices(ui);
    CreateControls();
    setFixedSize(ClientWidth, ClientHeight);
}

TDialogQueryPrint::~TDialogQueryPrint() = default;

void TDialogQueryPrint::SetUiServices(TUiServices *ui) {
    if (ui) {
        FUi = ui;
        FOwnUi.reset();
        return;
    }
    if (!FOwnUi)
        FOwnUi = std::make_unique<TQtUiServices>(this);
    FUi = FOwnUi.get();
}

void TDialogQueryPrint::CreateControls() {
    // The dialog's own small font; the edits and the closing buttons have theirs.
    setFont(PixelFont("MS Sans Serif", 11));
    const QFont editFont = PixelFont("Times New Roman", 11);
    const QFont closeFont = PixelFont("Tahoma", 11);

    const auto place = [](QWidget *control, const char *name, int left, int top, int width,
                          int height) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(left, top, width, height);
    };
    const auto newButton = [&](QWidget *parent, const char *name, const char *caption, int left,
                               int top) {
        auto *button = new QPushButton(QString::fromLatin1(caption), parent);
        place(button, name, left, top, 18, 18);
        return button;
    };
    const auto newEdit = [&](QWidget *parent, const char *name, int left, int top) {
        auto *edit = new TExitEdit(parent);
        place(edit, name, left, top, 48, 22);
        edit->setFont(editFont);
        return edit;
    };

    // Created in tab order; a later control lies above an earlier one it overlaps.
    PanelPrintChoice = new QFrame(this);
    place(PanelPrintChoice, "PanelPrintChoice", 8, 8, 229, 101);
    // Lowered outside, raised inside: an etched frame.
    PanelPrintChoice->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PanelPrintChoice->setLineWidth(1);
    PanelPrintChoice->setMidLineWidth(0);

    RadioButtonPrintActual =
        new QRadioButton(QStringLiteral("&Aktuelles Kalenderblatt"), PanelPrintChoice);
    place(RadioButtonPrintActual, "RadioButtonPrintActual", 8, 8, 211, 17);
    RadioButtonPrintYear =
        new QRadioButton(QStringLiteral("Kalender für das &Jahr"), PanelPrintChoice);
    place(RadioButtonPrintYear, "RadioButtonPrintYear", 8, 28, 173, 17);
    ButtonYearInc = newButton(PanelPrintChoice, "ButtonYearInc", "+", 132, 28);
    ButtonYearDec = newButton(PanelPrintChoice, "ButtonYearDec", "-", 150, 28);
    EditYear = newEdit(PanelPrintChoice, "EditYear", 170, 28);

    CheckBoxMonthStart = new QCheckBox(QStringLiteral("ab &Monat"), PanelPrintChoice);
    place(CheckBoxMonthStart, "CheckBoxMonthStart", 58, 52, 71, 17);
    ButtonMonthStartInc = newButton(PanelPrintChoice, "ButtonMonthStartInc", "+", 132, 50);
    ButtonMonthStartDec = newButton(PanelPrintChoice, "ButtonMonthStartDec", "-", 150, 50);
    EditMonthStart = newEdit(PanelPrintChoice, "EditMonthStart", 170, 50);

    CheckBoxMonthEnd = new QCheckBox(QStringLiteral("bis Mona&t"), PanelPrintChoice);
    place(CheckBoxMonthEnd, "CheckBoxMonthEnd", 58, 74, 71, 17);
    ButtonMonthEndInc = newButton(PanelPrintChoice, "ButtonMonthEndInc", "+", 132, 72);
    ButtonMonthEndDec = newButton(PanelPrintChoice, "ButtonMonthEndDec", "-", 150, 72);
    EditMonthEnd = newEdit(PanelPrintChoice, "EditMonthEnd", 170, 72);

    LabelNumCopies = new QLabel(QStringLiteral("&Kopien:"), this);
    place(LabelNumCopies, "LabelNumCopies", 8, 118, 49, 13);
    ButtonNumCopiesInc = newButton(this, "ButtonNumCopiesInc", "+", 64, 116);
    ButtonNumCopiesDec = newButton(this, "ButtonNumCopiesDec", "-", 82, 116);
    EditNumCopies = newEdit(this, "EditNumCopies", 102, 116);
    LabelNumCopies->setBuddy(EditNumCopies);

    CheckBoxInvertOrder = new QCheckBox(QStringLiteral("&umgekehrte Reihenfolge"), this);
    place(CheckBoxInvertOrder, "CheckBoxInvertOrder", 8, 138, 231, 17);

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    place(ButtonOK, "ButtonOK", 83, 162, 75, 21);
    ButtonOK->setFont(closeFont);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    place(ButtonCancel, "ButtonCancel", 163, 162, 75, 21);
    ButtonCancel->setFont(closeFont);

    RadioButtonPrintActual->setChecked(true);
    PrintActual = true;
    InvertOrder = CheckBoxInvertOrder->isChecked();

    FRules[0] = {EditYear, 0, 9999, &YearValue};
    FRules[1] = {EditMonthStart, 1, 12, &MonthStartValue};
    FRules[2] = {EditMonthEnd, 1, 12, &MonthEndValue};
    FRules[3] = {EditNumCopies, 1, 100, &NumCopiesValue};
    const struct {
        QPushButton *Inc;
        QPushButton *Dec;
    } steps[4] = {{ButtonYearInc, ButtonYearDec},
                  {ButtonMonthStartInc, ButtonMonthStartDec},
                  {ButtonMonthEndInc, ButtonMonthEndDec},
                  {ButtonNumCopiesInc, ButtonNumCopiesDec}};
    for (int i = 0; i < 4; ++i) {
        const TEditRule *rule = &FRules[i];
        connect(rule->Edit, &QLineEdit::textChanged, this,
                [this, rule] { Guarded([this, rule] { ValidateOnChange(*rule); }); });
        static_cast<TExitEdit *>(rule->Edit)->OnExit = [this, rule] {
            Guarded([this, rule] { ValidateOnExit(*rule); });
        };
        connect(steps[i].Inc, &QPushButton::clicked, this,
                [this, rule] { Guarded([this, rule] { StepEdit(*rule, 1); }); });
        connect(steps[i].Dec, &QPushButton::clicked, this,
                [this, rule] { Guarded([this, rule] { StepEdit(*rule, -1); }); });
    }

    connect(RadioButtonPrintActual, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            PrintActual = true;
    });
    connect(RadioButtonPrintYear, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            PrintActual = false;
    });
    connect(CheckBoxInvertOrder, &QCheckBox::toggled, this,
            [this](bool checked) { InvertOrder = checked; });
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDialogQueryPrint::ValidateOnChange(const TEditRule &rule) {
    qint64 value = 0;
    if (!ParseDigits(rule.Edit->text(), value) || value < rule.Minimum || value > rule.Maximum) {
        rule.Edit->setFocus();
        return;
    }
    *rule.Value = static_cast<std::int32_t>(value);
}

void TDialogQueryPrint::ValidateOnExit(const TEditRule &rule) {
    if (!rule.Edit->isEnabled() || !rule.Edit->isVisible())
        return;
    qint64 value = 0;
    bool pullBack = !ParseDigits(rule.Edit->text(), value);
    if (!pullBack && (value < rule.Minimum || value > rule.Maximum)) {
        // The change rule stores the corrected number.
        rule.Edit->setText(QString::number(value < rule.Minimum ? rule.Minimum : rule.Maximum));
        pullBack = true;
    }
    if (pullBack && !DialogClosing)
        rule.Edit->setFocus(Qt::OtherFocusReason);
}

void TDialogQueryPrint::StepEdit(const TEditRule &rule, int delta) {
    // A text that is no number ends here with the conversion message.
    const int value = StrToInt(FromQString(rule.Edit->text()));
    if (delta > 0 && value < rule.Maximum)
        rule.Edit->setText(QString::number(value + 1));
    else if (delta < 0 && value > rule.Minimum)
        rule.Edit->setText(QString::number(value - 1));
}

void TDialogQueryPrint::DialogActivate() {
    // The edits are as high as the step buttons beside them.
    const int height = ButtonYearInc->height();
    for (const TEditRule &rule : FRules)
        rule.Edit->resize(rule.Edit->width(), height);
}

void TDialogQueryPrint::CentreOnScreen() {
    const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(display->availableGeometry().center());
    move(frame.topLeft());
}

void TDialogQueryPrint::done(int result) {
    DialogClosing = true;
    QDialog::done(result);
}

bool TDialogQueryPrint::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        DialogActivate();
    return QDialog::event(event);
}

void TDialogQueryPrint::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        DialogClosing = false;
        CentreOnScreen();
        DialogActivate();
    }
    QDialog::showEvent(event);
}
