#include "DialogQueryTextFormat.h"

#include "CommandGuard.h"
#include "DialogEdit.h"
#include "QtText.h"
#include "TextTemplate.h"
#include "TypedTextRule.h"
#include "UiServices.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

template <typename Body> void TDialogQueryTextFormat::Guarded(Body &&body) {
    RunGuarded(FServices.Ui(), std::forward<Body>(body));
}

TDialogQueryTextFormat::TDialogQueryTextFormat(QWidget *parent, TUiServices *ui)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      FServices(this, ui) {
    setObjectName(QStringLiteral("DialogQueryTextFormat"));
    setWindowTitle(QStringLiteral("Text formatieren"));
    setModal(true);
    CreateControls();
    setFixedSize(ClientWidth, ClientHeight);
}

TDialogQueryTextFormat::~TDialogQueryTextFormat() = default;

void TDialogQueryTextFormat::CreateControls() {
    setFont(PixelFont("Tahoma", 11));
    const auto frame = [this](const char *name, int top) {
        auto *bevel = new QFrame(this);
        Place(bevel, name, 8, top, 244, 21);
        bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return bevel;
    };
    const auto label = [this](const QString &text, const char *name, int left, int top, int width,
                              int height) {
        auto *control = new QLabel(text, this);
        Place(control, name, left, top, width, height);
        return control;
    };

    LabelInfo = label(QStringLiteral("Formatieren Sie den Text ( %s ) mit einer Schablone, z. B.:"),
                      "LabelInfo", 8, 8, 244, 26);
    LabelInfo->setWordWrap(true);
    BevelExample = frame("BevelExample", 38);
    LabelExample = label(QString(), "LabelExample", 10, 40, 240, 17);
    LabelExample->setAlignment(Qt::AlignCenter);

    LabelTemplate = label(QStringLiteral("&Schablone:"), "LabelTemplate", 8, 70, 86, 13);
    EditTemplate = new TDialogEdit(this);
    Place(EditTemplate, "EditTemplate", 96, 66, 156, 21);
    LabelTemplate->setBuddy(EditTemplate);
    LabelTest = label(QStringLiteral("&Test ( %s = ) :"), "LabelTest", 8, 96, 86, 13);
    EditTest = new TDialogEdit(this);
    Place(EditTest, "EditTest", 96, 92, 156, 21);
    LabelTest->setBuddy(EditTest);

    BevelFormatted = frame("BevelFormatted", 120);
    LabelFormatted = label(QString(), "LabelFormatted", 10, 122, 240, 17);
    LabelFormatted->setAlignment(Qt::AlignCenter);

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    Place(ButtonOK, "ButtonOK", 96, 152, 76, 21);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    Place(ButtonCancel, "ButtonCancel", 176, 152, 76, 21);

    setTabOrder(EditTemplate, EditTest);
    setTabOrder(EditTest, ButtonOK);
    setTabOrder(ButtonOK, ButtonCancel);

    connect(EditTemplate, &TDialogEdit::Changed, this,
            [this] { Guarded([this] { UpdateFormatted(); }); });
    connect(EditTest, &TDialogEdit::Changed, this,
            [this] { Guarded([this] { UpdateFormatted(); }); });
    EditTemplate->OnExit = [this](QWidget *next) {
        Guarded([this, next] { EditTemplateExit(next); });
    };
    // The template is stored in a "|"-separated field of the calendar scheme.
    EditTemplate->RefuseUnsavable(true, [this](const QString &reason) {
        Guarded([this, &reason] {
            FServices.Ui().ShowError(FromQString(reason), TypedTextRefusalCaption);
            EditTemplate->setFocus();
        });
    });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Guarded([this] { OkClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TDialogQueryTextFormat::ExecuteTemplate(const QString &templateText, const QString &testText,
                                            const QString &exampleText, const TExecDialog &exec) {
    EditTest->setText(testText);
    EditTemplate->setText(templateText);
    LabelExample->setText(exampleText);
    return exec(*this);
}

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

void TDialogQueryTextFormat::OkClick() {
    if (HasTemplatePlaceholder(FromQString(EditTemplate->text())))
        accept();
    else
        ShowPlaceholderMissing();
}

void TDialogQueryTextFormat::EditTemplateExit(QWidget *next) {
    // Going for "Abbrechen" drops the template anyway: no message in the way.
    if (DialogClosing || next == ButtonCancel)
        return;
    if (!HasTemplatePlaceholder(FromQString(EditTemplate->text())))
        ShowPlaceholderMissing();
}

void TDialogQueryTextFormat::done(int result) {
    DialogClosing = true;
    QDialog::done(result);
}

bool TDialogQueryTextFormat::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        Guarded([this] { UpdateFormatted(); });
    return QDialog::event(event);
}

void TDialogQueryTextFormat::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        DialogClosing = false;
        CentreOnScreen(this);
        EditTemplate->setFocus();
    }
    QDialog::showEvent(event);
}

void TDialogQueryTextFormat::closeEvent(QCloseEvent *event) {
    DialogClosing = true;
    QDialog::closeEvent(event);
}
