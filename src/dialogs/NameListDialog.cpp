#include "NameListDialog.h"

#include "CommandGuard.h"
#include "DialogEdit.h"
#include "DialogTools.h"
#include "ListBox.h"
#include "QtText.h"
#include "SchemeButtons.h"
#include "TypedTextRule.h"
#include "UiServices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
// The design: a list 121 wide beside a column of 116; buttons 76 x 21.
constexpr int ListWidth = 121;
constexpr int EditWidth = 116;
constexpr int ButtonWidth = 76;
constexpr int ButtonHeight = 21;
constexpr int DesignWidth = 261;
} // namespace

TNameListDialog::TNameListDialog(QWidget *parent, TUiServices *ui, TFileDialogs *files,
                                 const TNameListSetup &setup)
    : TFixedDialog(parent, setup.ObjectName, QString::fromUtf8(setup.Caption),
                   QSize(DesignWidth, 0)),
      FSetup(setup), FServices(this, ui, files) {
    CreateControls(setup.Rows);
}

TNameListDialog::~TNameListDialog() = default;

// The list on the left, as many rows high as there are names; beside it the
// name with its label at the top and the scheme buttons at the bottom; OK
// and "Abbrechen" below on the right.
void TNameListDialog::CreateControls(int rows) {
    // Created in tab order.
    ListBox = Named(new TListBox(rows, ListWidth, this), FSetup.ListBoxName);
    ListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LabelName = Named(new QLabel(QStringLiteral("&Name:"), this), "LabelName");
    EditName = Named(new TDialogEdit(this), "EditName");
    EditName->SetDesignWidth(EditWidth);
    EditName->setMinimumHeight(ButtonHeight);
    LabelName->setBuddy(EditName);
    const auto button = [this](const QString &caption, const char *name) {
        return Designed(new QPushButton(caption, this), name, ButtonWidth, ButtonHeight);
    };
    ButtonSchemeLoad = button(QStringLiteral("Laden..."), "ButtonSchemeLoad");
    ButtonSchemeSave = button(QStringLiteral("Speichern..."), "ButtonSchemeSave");
    ButtonOK = button(QStringLiteral("OK"), "ButtonOK");
    ButtonOK->setDefault(true);
    ButtonCancel = button(QStringLiteral("Abbrechen"), "ButtonCancel");

    auto *names = new QGridLayout;
    names->addWidget(ListBox, 0, 0, 5, 1);
    names->addWidget(LabelName, 0, 1);
    names->addWidget(EditName, 1, 1);
    names->setRowStretch(2, 1);
    names->addWidget(ButtonSchemeLoad, 3, 1, Qt::AlignLeft);
    names->addWidget(ButtonSchemeSave, 4, 1, Qt::AlignLeft);
    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ButtonOK);
    closing->addWidget(ButtonCancel);
    auto *content = new QVBoxLayout;
    content->addLayout(names);
    content->addLayout(closing);
    SetContent(content);

    setTabOrder(ListBox, EditName);
    setTabOrder(EditName, ButtonSchemeLoad);
    setTabOrder(ButtonSchemeLoad, ButtonSchemeSave);
    setTabOrder(ButtonSchemeSave, ButtonOK);
    setTabOrder(ButtonOK, ButtonCancel);

    // Arrow keys and clicks alike; a selection made by the program is quiet.
    ConnectGuarded(ListBox, &QListWidget::currentRowChanged, this, FServices,
                   [this] { ListBoxClick(); });
    ConnectGuarded(EditName, &TDialogEdit::Changed, this, FServices,
                   [this](const QString &text) { EditNameChange(text); });
    EditName->OnExit = [this](QWidget *next) {
        RunGuarded(FServices, [this, next] { EditNameExit(next); });
    };
    EditName->RefuseUnsavable(false, [this](const QString &reason) { RefusedTyping(reason); });
    ConnectGuarded(ButtonSchemeLoad, &QPushButton::clicked, this, FServices,
                   [this] { SchemeLoadClick(); });
    ConnectGuarded(ButtonSchemeSave, &QPushButton::clicked, this, FServices,
                   [this] { SchemeSaveClick(); });
    ConnectGuarded(ButtonOK, &QPushButton::clicked, this, FServices, [this] { OkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TNameListDialog::Caption() const {
    return QString::fromUtf8(FSetup.Caption);
}

void TNameListDialog::SetNames(std::int32_t count, const std::vector<std::string> &names,
                               const std::string &schemeFileName) {
    const std::size_t taken = std::min(names.size(), static_cast<std::size_t>(std::max(0, count)));
    Names.assign(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(taken));
    FillListBox();
    SchemeFileName = schemeFileName;
}

std::vector<std::string> TNameListDialog::ConfirmedNames() const {
    return Names;
}

void TNameListDialog::FillListBox() {
    const QSignalBlocker quiet(ListBox);
    ListBox->clear();
    for (const std::string &name : Names)
        ListBox->addItem(ToQString(name));
    ListBox->setCurrentRow(-1);
    ListBox->clearSelection();
    // Wide enough for the longest name.
    ListBox->updateGeometry();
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
    if (!Names.empty()) {
        if (ListBox->count() != static_cast<int>(Names.size()))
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
    RunGuarded(FServices, [this, &reason] {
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
    if (OtherEntryReads(ListBox, static_cast<int>(Names.size()), name)) {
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
    FillListBox();
    ShowSelectedName();
}

void TNameListDialog::WriteSchemeFile(const std::string &path) {
    if (Names.empty())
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
        RunGuarded(FServices, [this] { DialogActivate(); });
    return TFixedDialog::event(event);
}

void TNameListDialog::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        setWindowTitle(Caption());
        FActivatePending = true;
        RunGuarded(FServices, [this] { ShowSelectedName(); });
    }
    TFixedDialog::showEvent(event);
}
