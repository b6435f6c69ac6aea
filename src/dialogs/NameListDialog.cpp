#include "NameListDialog.h"

#include "CommandGuard.h"
#include "DialogEdit.h"
#include "DialogPlacement.h"
#include "QtText.h"
#include "SchemeButtons.h"
#include "TypedTextRule.h"
#include "UiServices.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {
constexpr int ListLeft = 8;
constexpr int ListTop = 8;
constexpr int ListWidth = 121;
constexpr int RightColumn = 137;
constexpr int ButtonWidth = 76;
constexpr int ButtonHeight = 21;
constexpr int ClientWidth = 261;
} // namespace

template <typename Body> void TNameListDialog::Guarded(Body &&body) {
    RunGuarded(FServices.Ui(), std::forward<Body>(body));
}

TNameListDialog::TNameListDialog(QWidget *parent, TUiServices *ui, TFileDialogs *files,
                                 const TNameListSetup &setup)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      FSetup(setup), FServices(this, ui, files) {
    setObjectName(QString::fromLatin1(setup.ObjectName));
    setWindowTitle(QString::fromUtf8(setup.Caption));
    setModal(true);
    CreateControls(setup.Rows);
}

TNameListDialog::~TNameListDialog() = default;

void TNameListDialog::CreateControls(int rows) {
    setFont(PixelFont("Tahoma", 11));

    // Created in tab order.
    ListBox = new QListWidget(this);
    ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox->setUniformItemSizes(true);
    ListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As many rows high as there are names, so that all are seen at once.
    const int listHeight = rows * ListRowHeight(ListBox) + 2 * ListBox->frameWidth();
    Place(ListBox, FSetup.ListBoxName, ListLeft, ListTop, ListWidth, listHeight);
    const int listBottom = ListTop + listHeight;

    LabelName = new QLabel(QStringLiteral("&Name:"), this);
    Place(LabelName, "LabelName", RightColumn, 12, 60, 13);
    EditName = new TDialogEdit(this);
    Place(EditName, "EditName", RightColumn, 28, 116, 21);
    LabelName->setBuddy(EditName);

    ButtonSchemeLoad = new QPushButton(QStringLiteral("Laden..."), this);
    Place(ButtonSchemeLoad, "ButtonSchemeLoad", RightColumn, listBottom - 2 * ButtonHeight - 4,
          ButtonWidth, ButtonHeight);
    ButtonSchemeSave = new QPushButton(QStringLiteral("Speichern..."), this);
    Place(ButtonSchemeSave, "ButtonSchemeSave", RightColumn, listBottom - ButtonHeight, ButtonWidth,
          ButtonHeight);

    const int bottomRow = listBottom + 10;
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    Place(ButtonOK, "ButtonOK", ClientWidth - 2 * ButtonWidth - 12, bottomRow, ButtonWidth,
          ButtonHeight);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    Place(ButtonCancel, "ButtonCancel", ClientWidth - ButtonWidth - 8, bottomRow, ButtonWidth,
          ButtonHeight);
    setFixedSize(ClientWidth, bottomRow + ButtonHeight + 8);

    setTabOrder(ListBox, EditName);
    setTabOrder(EditName, ButtonSchemeLoad);
    setTabOrder(ButtonSchemeLoad, ButtonSchemeSave);
    setTabOrder(ButtonSchemeSave, ButtonOK);
    setTabOrder(ButtonOK, ButtonCancel);

    // Arrow keys and clicks alike; a selection made by the program is quiet.
    connect(ListBox, &QListWidget::currentRowChanged, this,
            [this] { Guarded([this] { ListBoxClick(); }); });
    connect(EditName, &TDialogEdit::Changed, this,
            [this](const QString &text) { Guarded([this, &text] { EditNameChange(text); }); });
    EditName->OnExit = [this](QWidget *next) { Guarded([this, next] { EditNameExit(next); }); };
    EditName->RefuseUnsavable(false, [this](const QString &reason) { RefusedTyping(reason); });
    connect(ButtonSchemeLoad, &QPushButton::clicked, this,
            [this] { Guarded([this] { SchemeLoadClick(); }); });
    connect(ButtonSchemeSave, &QPushButton::clicked, this,
            [this] { Guarded([this] { SchemeSaveClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Guarded([this] { OkClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TNameListDialog::Caption() const {
    return QString::fromUtf8(FSetup.Caption);
}

void TNameListDialog::SetNames(std::int32_t count, const std::vector<std::string> &names,
                               const std::string &schemeFileName) {
    NameCount = count;
    const std::size_t taken = std::min(names.size(), static_cast<std::size_t>(std::max(0, count)));
    Names.assign(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(taken));
    FillListBox();
    SchemeFileName = schemeFileName;
}

std::vector<std::string> TNameListDialog::ConfirmedNames() const {
    const std::size_t taken =
        std::min(Names.size(), static_cast<std::size_t>(std::max(0, NameCount)));
    return {Names.begin(), Names.begin() + static_cast<std::ptrdiff_t>(taken)};
}

void TNameListDialog::FillListBox() {
    const QSignalBlocker quiet(ListBox);
    ListBox->clear();
    for (const std::string &name : Names)
        ListBox->addItem(ToQString(name));
    ListBox->setCurrentRow(-1);
    ListBox->clearSelection();
}

void TNameListDialog::SelectQuietly(int row) {
    const QSignalBlocker quiet(ListBox);
    ListBox->setCurrentRow(row);
}

int TNameListDialog::SelectedNameIndex() {
    if (ListBox->count() == 0)
        return -1;
    if (ListBox->currentRow() < 0)
        SelectQuietly(0);
    return ListBox->currentRow();
}

void TNameListDialog::ShowSelectedName() {
    if (NameCount != 0) {
        if (ListBox->count() != NameCount)
            FillListBox();
        if (ListBox->count() > 0) {
            if (ListBox->currentRow() < 0)
                SelectQuietly(0);
            EditName->setText(ListBox->currentItem()->text());
        }
    }
    ListBox->setFocus();
}

void TNameListDialog::ListBoxClick() {
    ShowSelectedName();
}

void TNameListDialog::EditNameChange(const QString &text) {
    const int i = SelectedNameIndex();
    if (i < 0)
        return;
    if (static_cast<std::size_t>(i) < Names.size())
        Names[static_cast<std::size_t>(i)] = FromQString(text);
    ListBox->item(i)->setText(text);
}

void TNameListDialog::EditNameExit(QWidget *next) {
    // Going for "Abbrechen" is no leaving that needs a name.
    if (next == ButtonCancel)
        return;
    if (EditName->isEnabled() && EditName->isVisibleTo(this) && EditName->text().isEmpty())
        EditName->setFocus();
}

void TNameListDialog::RefusedTyping(const QString &reason) {
    Guarded([this, &reason] {
        FServices.Ui().ShowError(FromQString(reason), TypedTextRefusalCaption);
        EditName->setFocus();
    });
}

void TNameListDialog::OkClick() {
    if (!EditName->isEnabled() || !EditName->isVisibleTo(this)) {
        accept();
        return;
    }
    const QString name = EditName->text();
    if (name.isEmpty()) {
        FServices.Ui().ShowInformation(FSetup.EmptyNameMessage, "Information");
        EditName->setFocus();
        return;
    }
    if (ListBox->count() == 0) {
        accept();
        return;
    }
    // Only the name in the edit is compared, not the others among themselves.
    if (OtherEntryReads(ListBox, NameCount, name)) {
        FServices.Ui().ShowInformation(FSetup.DuplicateNameMessage, "Information");
        EditName->setFocus();
        return;
    }
    accept();
}

bool TNameListDialog::ReadSchemeFile(const std::string &path) {
    return ::ReadSchemeFile(path, ActiveSchemeKind(), LoadedLines);
}

void TNameListDialog::ApplyLoadedScheme() {
    Names = LoadedLines;
    NameCount = static_cast<std::int32_t>(Names.size());
    FillListBox();
    ShowSelectedName();
}

void TNameListDialog::WriteSchemeFile(const std::string &path) {
    NameCount = static_cast<std::int32_t>(Names.size());
    if (NameCount == 0)
        return;
    ::WriteSchemeFile(path, ActiveSchemeKind(), Names);
}

void TNameListDialog::SchemeLoadClick() {
    LoadSchemeClick(
        FServices, ActiveSchemeKind(), SchemeFileName,
        [this](const std::string &path) { return ReadSchemeFile(path); },
        [this] { ApplyLoadedScheme(); });
}

void TNameListDialog::SchemeSaveClick() {
    SaveSchemeClick(FServices, ActiveSchemeKind(), SchemeFileName,
                    [this](const std::string &path) { WriteSchemeFile(path); });
}

void TNameListDialog::DialogActivate() {
    if (!FActivatePending)
        return;
    FActivatePending = false;
    if (ListBox->count() > 0 && ListBox->currentRow() < 0)
        SelectQuietly(0);
    ListBox->setFocus();
}

bool TNameListDialog::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        Guarded([this] { DialogActivate(); });
    return QDialog::event(event);
}

void TNameListDialog::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        setWindowTitle(Caption());
        CentreOnScreen(this);
        FActivatePending = true;
        Guarded([this] { ShowSelectedName(); });
    }
    QDialog::showEvent(event);
}
