#include "TableEditorDialog.h"

#include "CommandGuard.h"
#include "DialogEdit.h"
#include "DialogTools.h"
#include "ImportMerge.h"
#include "ListBox.h"
#include "QtText.h"
#include "SchemeButtons.h"
#include "TypedTextRule.h"
#include "UiServices.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <vector>

TTableEditorDialog::TTableEditorDialog(QWidget *parent, const char *name, const QString &caption,
                                       const QSize &designClient, TUiServices *ui,
                                       TFileDialogs *files, TSchemeKind scheme,
                                       TImportLeftOver leftOver)
    : TFixedDialog(parent, name, caption, designClient), FServices(this, ui, files),
      FScheme(scheme), FLeftOver(leftOver) {
    BevelFrame = Named(new QFrame(this), "BevelFrame");
    BevelFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    QWidget *const frame = BevelFrame;
    const auto button = [](QWidget *parent, const QString &caption, const char *name,
                           int designWidth) {
        return Designed(new QPushButton(caption, parent), name, designWidth, 21);
    };

    LabelName = Named(new QLabel(QStringLiteral("&Name:"), frame), "LabelName");
    EditName = Named(new TDialogEdit(frame), "EditName");
    EditName->setMinimumHeight(21);
    UseButtonFaceWhenDisabled(EditName);
    LabelName->setBuddy(EditName);

    ButtonNew = button(frame, QStringLiteral("Neu"), "ButtonNew", 60);
    ButtonDelete = button(frame, QStringLiteral("Löschen"), "ButtonDelete", 60);
    ButtonSchemeLoad = button(frame, QStringLiteral("Laden..."), "ButtonSchemeLoad", 76);
    ButtonSchemeSave = button(frame, QStringLiteral("Speichern..."), "ButtonSchemeSave", 76);
    ButtonImport = button(frame, QStringLiteral("Importieren..."), "ButtonImport", 76);
    ButtonOK = button(this, QStringLiteral("OK"), "ButtonOK", 76);
    ButtonOK->setDefault(true);
    ButtonCancel = button(this, QStringLiteral("Abbrechen"), "ButtonCancel", 76);

    // The handlers are the editor's; they run only once it is made.
    ConnectGuarded(EditName, &TDialogEdit::Changed, this, FServices,
                   [this](const QString &text) { EditNameChange(text); });
    EditName->RefuseUnsavable(true, [this](const QString &reason) { RefusedTyping(reason); });
    ConnectGuarded(ButtonNew, &QPushButton::clicked, this, FServices, [this] { ButtonNewClick(); });
    ConnectGuarded(ButtonDelete, &QPushButton::clicked, this, FServices,
                   [this] { ButtonDeleteClick(); });
    ConnectGuarded(ButtonSchemeLoad, &QPushButton::clicked, this, FServices,
                   [this] { SchemeLoadClick(); });
    ConnectGuarded(ButtonSchemeSave, &QPushButton::clicked, this, FServices,
                   [this] { SchemeSaveClick(); });
    ConnectGuarded(ButtonImport, &QPushButton::clicked, this, FServices, [this] { ImportClick(); });
    ConnectGuarded(ButtonOK, &QPushButton::clicked, this, FServices, [this] { OkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TTableEditorDialog::~TTableEditorDialog() = default;

void TTableEditorDialog::DesignNameWidth(const QString &sample) {
    EditName->SetDesignWidth(110, sample);
}

void TTableEditorDialog::ArrangeEditor(TWholeRowsFrame *panel, TListBox *list, QLayout *entry,
                                       std::initializer_list<QWidget *> entryOrder,
                                       std::initializer_list<QWidget *> tableOrder) {
    FPanel = panel;
    FList = list;

    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(ButtonNew);
    listButtons->addWidget(ButtonDelete);
    auto *tableButtons = new QHBoxLayout;
    tableButtons->addWidget(ButtonSchemeLoad);
    tableButtons->addWidget(ButtonSchemeSave);
    tableButtons->addStretch();
    tableButtons->addWidget(ButtonImport);
    ArrangeEditorFrame(BevelFrame, panel, entry, listButtons, tableButtons);

    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ButtonOK);
    closing->addWidget(ButtonCancel);
    auto *content = new QVBoxLayout;
    content->addWidget(BevelFrame);
    content->addLayout(closing);
    SetContent(content);

    std::vector<QWidget *> order = {ButtonOK, ButtonCancel, list};
    order.insert(order.end(), entryOrder);
    order.insert(order.end(), {ButtonNew, ButtonDelete});
    order.insert(order.end(), tableOrder);
    order.insert(order.end(), {ButtonSchemeLoad, ButtonSchemeSave, ButtonImport});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Arrow keys and clicks alike; a selection made by the program is quiet.
    ConnectGuarded(list, &QListWidget::currentRowChanged, this, FServices,
                   [this] { ListBoxClick(); });
    FocusOnShow(list);
}

void TTableEditorDialog::SelectQuietly(int row) {
    const QSignalBlocker quiet(FList);
    FList->setCurrentRow(row);
    if (row < 0)
        FList->clearSelection();
}

void TTableEditorDialog::ListFilled() {
    SelectQuietly(-1);
    // Wide enough for the longest name.
    FList->updateGeometry();
    FPanel->updateGeometry();
}

void TTableEditorDialog::ListBoxClick() {
    RefreshEditor();
    FList->setFocus();
}

void TTableEditorDialog::RefusedTyping(const QString &reason) {
    RunGuarded(FServices, [this, &reason] {
        FServices.Ui().ShowError(FromQString(reason), TypedTextRefusalCaption);
        EditName->setFocus();
    });
}

bool TTableEditorDialog::ReadSchemeFile(const std::string &path) {
    // Every line is checked before anything is taken: an unreadable one throws
    // and leaves the table as it was.
    return ::ReadSchemeFile(path, FScheme, LoadedLines);
}

void TTableEditorDialog::SchemeLoadClick() {
    LoadSchemeClick(
        FServices, FScheme, SchemeFileName,
        [this](const std::string &path) { return ReadSchemeFile(path); },
        [this] { ApplyLoadedScheme(); });
}

void TTableEditorDialog::SchemeSaveClick() {
    SaveSchemeClick(FServices, FScheme, SchemeFileName,
                    [this](const std::string &path) { WriteSchemeFile(path); });
}

// What of the file belongs to the other editor is named in the message.
void TTableEditorDialog::ImportClick() {
    const std::optional<TImportResult> imported = AskImportFile(FServices, ImportFileName);
    if (!imported)
        return;
    const TImportReport report = MergeImported(*imported);
    FServices.Ui().ShowInformation(ImportMessage(report, *imported, FLeftOver), "Information");
}

void TTableEditorDialog::showEvent(QShowEvent *event) {
    if (!event->spontaneous())
        RunGuarded(FServices, [this] { RefreshEditor(); });
    TFixedDialog::showEvent(event);
}
