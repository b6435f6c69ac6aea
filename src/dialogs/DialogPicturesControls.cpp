// The picture editor's controls: made, placed and wired.
#include "CommandGuard.h"
#include "DialogPictures.h"
#include "DialogTools.h"
#include "PictureEntryList.h"
#include "PictureFocusView.h"
#include "QtText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// ButtonChoose, ButtonRemove and ButtonFolder share this one design size of 100 by 23 through
// Designed. OK and Abbrechen are made directly at 76 by 23 instead.
QPushButton *Button(QWidget *parent, const QString &caption, const char *name) {
    return Designed(new QPushButton(caption, parent), name, 100, 23);
}
} // namespace

// The list gets one item per EntryNames name, in order, so row n of the list is entry n: 0 is the
// title sheet, and 1 to 12 are January to December.
void TDialogPictures::CreateControls() {
    ListPictures = Named(new TPictureEntryList(this), "ListPictures");
    for (const char *name : EntryNames)
        new QListWidgetItem(QString::fromUtf8(name), ListPictures);

    auto *content = new QVBoxLayout;
    content->addWidget(ListPictures);
    content->addLayout(CreateEntryControls());
    content->addLayout(CreateClosingRow());
    SetContent(content);

    // Each pair puts the second widget right after the first, so Tab runs from the list through
    // the entry controls and the title texts to the closing row. This can only run once both
    // Create functions have set every pointer named here. A widget left out of the chain keeps
    // Qt's default place in the order.
    for (auto [from, to] : {std::pair<QWidget *, QWidget *>{ListPictures, ButtonChoose},
                            {ButtonChoose, ButtonRemove},
                            {ButtonRemove, RadioButtonFill},
                            {RadioButtonFill, RadioButtonFit},
                            {RadioButtonFit, CheckBoxFrame},
                            {CheckBoxFrame, ViewFocus},
                            {ViewFocus, EditTitle},
                            {EditTitle, EditSubtitle},
                            {EditSubtitle, ButtonFolder},
                            {ButtonFolder, CheckBoxBorderless},
                            {CheckBoxBorderless, ButtonOK},
                            {ButtonOK, ButtonCancel}})
        setTabOrder(from, to);
    FocusOnShow(ListPictures);
    // ConnectControls needs every control pointer set, so it comes last. Because the list is
    // filled before this call, nothing connected runs while the items are added.
    ConnectControls();
}

// The selected entry: its name and file above the larger view, the buttons and
// switches beside it, and the title sheet's texts.
QLayout *TDialogPictures::CreateEntryControls() {
    // The bold font starts from the label's own font, so only the weight changes and family and
    // size stay as the style gives them.
    LabelPicture = Named(new QLabel(this), "LabelPicture");
    QFont bold = LabelPicture->font();
    bold.setBold(true);
    LabelPicture->setFont(bold);
    ViewFocus = Named(new TPictureFocusView(this), "ViewFocus");
    ViewFocus->setToolTip(QStringLiteral("Klicken oder Pfeiltasten: der Blickpunkt, der beim "
                                         "Füllen sichtbar bleibt"));
    LabelFocus = Named(new QLabel(QStringLiteral("&Blickpunkt: hineinklicken (für Füllen)"), this),
                       "LabelFocus");
    // The "&B" in the caption moves focus to ViewFocus, where, per its tooltip, clicks or arrow
    // keys move the focus point.
    LabelFocus->setBuddy(ViewFocus);

    ButtonChoose = Button(this, QStringLiteral("Bild &wählen..."), "ButtonChoose");
    ButtonRemove = Button(this, QStringLiteral("&Entfernen"), "ButtonRemove");
    GroupFit = Named(new QGroupBox(QStringLiteral("Anpassung"), this), "GroupFit");
    RadioButtonFill =
        Named(new QRadioButton(QStringLiteral("&Füllen"), GroupFit), "RadioButtonFill");
    RadioButtonFit =
        Named(new QRadioButton(QStringLiteral("E&inpassen"), GroupFit), "RadioButtonFit");
    // Both radio buttons are children of GroupFit, and Qt's radio buttons exclude each other among
    // siblings, so Füllen and Einpassen can never both be checked. This layout only arranges them
    // inside the group.
    auto *fit = new QVBoxLayout(GroupFit);
    fit->addWidget(RadioButtonFill);
    fit->addWidget(RadioButtonFit);
    CheckBoxFrame = Named(new QCheckBox(QStringLiteral("&Rahmen"), this), "CheckBoxFrame");

    auto *buttons = new QVBoxLayout;
    // The casts give the initializer list one element type. Without them the four different widget
    // types could not share one braced list.
    for (QWidget *control :
         {static_cast<QWidget *>(ButtonChoose), static_cast<QWidget *>(ButtonRemove),
          static_cast<QWidget *>(GroupFit), static_cast<QWidget *>(CheckBoxFrame)})
        buttons->addWidget(control);
    // The stretch keeps the buttons and switches together at the top of their column when the row
    // grows taller.
    buttons->addStretch(1);

    GroupTitle = Named(new QGroupBox(QStringLiteral("Titelblatt"), this), "GroupTitle");
    LabelTitle = Named(new QLabel(QStringLiteral("&Titel:"), GroupTitle), "LabelTitle");
    EditTitle = Designed(new QLineEdit(GroupTitle), "EditTitle", 180, 21);
    LabelTitle->setBuddy(EditTitle);
    LabelSubtitle = Named(new QLabel(QStringLiteral("&Untertitel:"), GroupTitle), "LabelSubtitle");
    EditSubtitle = Designed(new QLineEdit(GroupTitle), "EditSubtitle", 180, 21);
    LabelSubtitle->setBuddy(EditSubtitle);
    // The grid belongs to GroupTitle. Row 2 takes all spare height, so the two label-and-edit rows
    // stay at the top of the group.
    auto *texts = new QGridLayout(GroupTitle);
    texts->addWidget(LabelTitle, 0, 0);
    texts->addWidget(EditTitle, 0, 1);
    texts->addWidget(LabelSubtitle, 1, 0);
    texts->addWidget(EditSubtitle, 1, 1);
    texts->setRowStretch(2, 1);

    // Row 0 spans LabelPicture over all three columns. Row 1 holds the view, the button column and
    // the title group. Row 2 puts LabelFocus under the view. Only column 2 stretches, so extra
    // width goes to the title group.
    auto *entry = new QGridLayout;
    entry->addWidget(LabelPicture, 0, 0, 1, 3);
    entry->addWidget(ViewFocus, 1, 0);
    entry->addLayout(buttons, 1, 1);
    entry->addWidget(GroupTitle, 1, 2);
    entry->addWidget(LabelFocus, 2, 0);
    entry->setColumnStretch(2, 1);
    return entry;
}

// Folder button and borderless switch sit on the left; the stretch pushes OK and Abbrechen to the
// right edge.
QLayout *TDialogPictures::CreateClosingRow() {
    ButtonFolder = Button(this, QStringLiteral("&Ordner übernehmen..."), "ButtonFolder");
    ButtonFolder->setToolTip(QStringLiteral("Die Monate mit den Bildern eines Ordners füllen, "
                                            "nach dem Aufnahmemonat"));
    CheckBoxBorderless =
        Named(new QCheckBox(QStringLiteral("rand&los"), this), "CheckBoxBorderless");
    CheckBoxBorderless->setToolTip(
        QStringLiteral("Die Bilder reichen an den Seiten, die sie berühren, bis an die Papierkante "
                       "(im Druckerei-PDF in den Anschnitt)"));
    ButtonOK = Designed(new QPushButton(QStringLiteral("OK"), this), "ButtonOK", 76, 23);
    // As the default button, OK is pressed by Enter unless the focused control uses the key
    // itself.
    ButtonOK->setDefault(true);
    ButtonCancel =
        Designed(new QPushButton(QStringLiteral("Abbrechen"), this), "ButtonCancel", 76, 23);
    auto *closing = new QHBoxLayout;
    closing->addWidget(ButtonFolder);
    closing->addWidget(CheckBoxBorderless);
    closing->addStretch(1);
    closing->addWidget(ButtonOK);
    closing->addWidget(ButtonCancel);
    return closing;
}

// Every handler except OK and Abbrechen goes through ConnectGuarded or RunGuarded with FServices.
// The fit radios use clicked, which Qt emits only on user action and not on setChecked. The frame
// box uses toggled, which also fires when code changes its state. Title, subtitle and borderless
// write straight into Pictures on every change.
void TDialogPictures::ConnectControls() {
    TUiServices &ui = FServices;
    ConnectGuarded(ListPictures, &QListWidget::currentRowChanged, this, ui,
                   [this] { RefreshEditor(); });
    // OnDrop and OnFocusChange are plain callbacks, not Qt signals, so they are wrapped in
    // RunGuarded by hand.
    ListPictures->OnDrop = [this](int row, const QStringList &paths) {
        RunGuarded(FServices, [&] { DropFiles(row, paths); });
    };
    ConnectGuarded(ButtonChoose, &QPushButton::clicked, this, ui, [this] { ChooseClick(); });
    ConnectGuarded(ButtonRemove, &QPushButton::clicked, this, ui, [this] { RemoveClick(); });
    ConnectGuarded(RadioButtonFill, &QRadioButton::clicked, this, ui,
                   [this] { FitClick(TPictureFit::Cover); });
    ConnectGuarded(RadioButtonFit, &QRadioButton::clicked, this, ui,
                   [this] { FitClick(TPictureFit::Contain); });
    ConnectGuarded(CheckBoxFrame, &QCheckBox::toggled, this, ui,
                   [this](bool on) { FrameClick(on); });
    ViewFocus->OnFocusChange = [this](double focusX, double focusY) {
        RunGuarded(FServices, [&] { FocusChange(focusX, focusY); });
    };
    ConnectGuarded(EditTitle, &QLineEdit::textChanged, this, ui,
                   [this](const QString &text) { Pictures.TitleText = FromQString(text); });
    ConnectGuarded(EditSubtitle, &QLineEdit::textChanged, this, ui,
                   [this](const QString &text) { Pictures.SubtitleText = FromQString(text); });
    ConnectGuarded(ButtonFolder, &QPushButton::clicked, this, ui, [this] { FolderClick(); });
    ConnectGuarded(CheckBoxBorderless, &QCheckBox::toggled, this, ui,
                   [this](bool on) { Pictures.Borderless = on; });
    // OK accepts without further checks, because each handler has already written its change into
    // Pictures.
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}
