/*
 * Runs the template dialog: the caller's example, the template and test edits, and a live test
 * line. ExecuteTemplate fills the fields and runs the dialog; each edit change, and each
 * activation of the window, rebuilds the test line. A template without "%s" is refused both by OK
 * and when focus leaves the template edit. DialogClosing, set in done and closeEvent and cleared
 * on show, keeps that message from appearing while the dialog closes.
 */
#include "DialogQueryTextFormat.h"

#include "CommandGuard.h"
#include "DialogEdit.h"
#include "QtText.h"
#include "TextTemplate.h"
#include "TypedTextRule.h"
#include "UiServices.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#include <utility>

namespace {
// A label for one line of text that keeps its line's height also while empty,
// so that the dialog does not jump while the template is typed.
class TLineLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Both size hints are raised to at least one font line plus the top and bottom margins, so an
    // empty label is as tall as a filled one.
    QSize sizeHint() const override { return AtLeastOneLine(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return AtLeastOneLine(QLabel::minimumSizeHint()); }

private:
    QSize AtLeastOneLine(QSize size) const {
        const QMargins margins = contentsMargins();
        size.setHeight(
            std::max(size.height(), fontMetrics().height() + margins.top() + margins.bottom()));
        return size;
    }
};
} // namespace

TDialogQueryTextFormat::TDialogQueryTextFormat(QWidget *parent, TUiServices *ui)
    : TFixedDialog(parent, "DialogQueryTextFormat", QStringLiteral("Text formatieren"),
                   QSize(ClientWidth, ClientHeight)),
      FServices(this, ui) {
    CreateControls();
}

TDialogQueryTextFormat::~TDialogQueryTextFormat() = default;

// From the top: the explanation, the example in its frame, the template and
// the test value beside their labels, the test line in its frame, OK and
// "Abbrechen" on the right.
void TDialogQueryTextFormat::CreateControls() {
    // Builds a sunken 244 by 21 panel holding a centred TLineLabel and returns the label. The
    // caller reaches the panel through parentWidget, which is why the cast to QFrame holds.
    const auto frame = [this](const char *name, const char *labelName) {
        auto *bevel = Designed(new QFrame(this), name, 244, 21);
        bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto *label = Named(new TLineLabel(bevel), labelName);
        label->setAlignment(Qt::AlignCenter);
        (new QHBoxLayout(bevel))->addWidget(label);
        return label;
    };

    LabelInfo = Designed(
        new QLabel(QStringLiteral("Formatieren Sie den Text ( %s ) mit einer Schablone, z. B.:"),
                   this),
        "LabelInfo", 244, 26);
    LabelInfo->setWordWrap(true);
    LabelExample = frame("BevelExample", "LabelExample");
    BevelExample = static_cast<QFrame *>(LabelExample->parentWidget());

    LabelTemplate =
        Designed(new QLabel(QStringLiteral("&Schablone:"), this), "LabelTemplate", 86, 13);
    EditTemplate = Designed(new TDialogEdit(this), "EditTemplate", 0, 21);
    EditTemplate->SetDesignWidth(156);
    LabelTemplate->setBuddy(EditTemplate);
    LabelTest = Designed(new QLabel(QStringLiteral("&Test ( %s = ) :"), this), "LabelTest", 86, 13);
    EditTest = Designed(new TDialogEdit(this), "EditTest", 0, 21);
    EditTest->SetDesignWidth(156);
    LabelTest->setBuddy(EditTest);

    LabelFormatted = frame("BevelFormatted", "LabelFormatted");
    BevelFormatted = static_cast<QFrame *>(LabelFormatted->parentWidget());

    ButtonOK = Designed(new QPushButton(QStringLiteral("OK"), this), "ButtonOK", 76, 21);
    ButtonOK->setDefault(true);
    ButtonCancel =
        Designed(new QPushButton(QStringLiteral("Abbrechen"), this), "ButtonCancel", 76, 21);

    auto *fields = new QGridLayout;
    fields->addWidget(LabelTemplate, 0, 0);
    fields->addWidget(EditTemplate, 0, 1);
    fields->addWidget(LabelTest, 1, 0);
    fields->addWidget(EditTest, 1, 1);
    fields->setColumnStretch(1, 1);
    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ButtonOK);
    closing->addWidget(ButtonCancel);
    auto *content = new QVBoxLayout;
    content->addWidget(LabelInfo);
    content->addWidget(BevelExample);
    content->addLayout(fields);
    content->addWidget(BevelFormatted);
    content->addStretch();
    content->addLayout(closing);
    SetContent(content);

    // The chain starts at the template edit; the labels and panels take no focus, so they are left
    // out.
    setTabOrder(EditTemplate, EditTest);
    setTabOrder(EditTest, ButtonOK);
    setTabOrder(ButtonOK, ButtonCancel);

    ConnectGuarded(EditTemplate, &TDialogEdit::Changed, this, FServices,
                   [this] { UpdateFormatted(); });
    ConnectGuarded(EditTest, &TDialogEdit::Changed, this, FServices, [this] { UpdateFormatted(); });
    // OnExit is given the widget that focus moves to, which lets EditTemplateExit tell a move to
    // Abbrechen apart.
    EditTemplate->OnExit = [this](QWidget *next) {
        RunGuarded(FServices, [this, next] { EditTemplateExit(next); });
    };
    // The template is stored in a "|"-separated field of the calendar scheme.
    EditTemplate->RefuseUnsavable(true, [this](const QString &reason) {
        // A refused text is shown under TypedTextRefusalCaption, and focus goes back to the
        // template so it can be corrected.
        RunGuarded(FServices, [this, &reason] {
            FServices.ShowError(FromQString(reason), TypedTextRefusalCaption);
            EditTemplate->setFocus();
        });
    });
    ConnectGuarded(ButtonOK, &QPushButton::clicked, this, FServices, [this] { OkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TDialogQueryTextFormat::ExecuteTemplate(const QString &templateText, const QString &testText,
                                            const QString &exampleText, const TExecDialog &exec) {
    EditTest->setText(testText);
    EditTemplate->setText(templateText);
    LabelExample->setText(exampleText);
    // exec defaults to ExecModal; its result, for example QDialog::Accepted, is returned
    // unchanged.
    return exec(*this);
}

// With a placeholder, the test value replaces every "%s": template "%s. Woche" with test "12"
// gives "12. Woche". Without a placeholder, the line is left empty.
void TDialogQueryTextFormat::UpdateFormatted() {
    const std::string pattern = FromQString(EditTemplate->text());
    LabelFormatted->setText(
        HasTemplatePlaceholder(pattern)
            ? ToQString(FillTextTemplate(pattern, FromQString(EditTest->text())))
            : QString());
}

void TDialogQueryTextFormat::ShowPlaceholderMissing() {
    // The two characters "%s" are part of the message itself.
    FServices.Ui().ShowError("Platzhalter ( %s ) fehlt,\r\nFormatierung nicht möglich.",
                             "Eingabefehler");
    EditTemplate->setFocus();
}

// OK closes the dialog only while the template holds "%s"; otherwise the message appears and the
// dialog stays open.
void TDialogQueryTextFormat::OkClick() {
    if (HasTemplatePlaceholder(FromQString(EditTemplate->text())))
        accept();
    else
        ShowPlaceholderMissing();
}

// The same placeholder check as OK runs on leaving the edit, except while closing or when focus
// goes to Abbrechen.
void TDialogQueryTextFormat::EditTemplateExit(QWidget *next) {
    // Going for "Abbrechen" drops the template anyway: no message in the way.
    if (DialogClosing || next == ButtonCancel)
        return;
    if (!HasTemplatePlaceholder(FromQString(EditTemplate->text())))
        ShowPlaceholderMissing();
}

void TDialogQueryTextFormat::done(int result) {
    // The flag is set before QDialog::done hides the dialog, so focus leaving the template during
    // the hide shows no message.
    DialogClosing = true;
    QDialog::done(result);
}

bool TDialogQueryTextFormat::event(QEvent *event) {
    // On each activation of the window the test line is rebuilt from the current texts, for
    // example after ExecuteTemplate filled them.
    if (event->type() == QEvent::WindowActivate)
        RunGuarded(FServices, [this] { UpdateFormatted(); });
    return TFixedDialog::event(event);
}

void TDialogQueryTextFormat::showEvent(QShowEvent *event) {
    // A non-spontaneous show comes from the program, for example exec, not from the window system.
    // It clears the closing flag so a reused dialog warns again, and it puts focus on the
    // template.
    if (!event->spontaneous()) {
        DialogClosing = false;
        EditTemplate->setFocus();
    }
    TFixedDialog::showEvent(event);
}

void TDialogQueryTextFormat::closeEvent(QCloseEvent *event) {
    // Closing through the window frame also sets the flag, covering closes that do not go through
    // done.
    DialogClosing = true;
    TFixedDialog::closeEvent(event);
}
