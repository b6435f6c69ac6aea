#include "DialogHolidays.h"

#include "CommandGuard.h"
#include "DialogEdit.h"
#include "DialogTools.h"
#include "ListBox.h"
#include "NameSchemeFile.h"
#include "NumberValidator.h"
#include "QtText.h"
#include "SchemeButtons.h"
#include "TextFields.h"
#include "TypedTextRule.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QCollator>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {
// Alphabetical as a German reader expects it: umlauts beside their vowels, case
// ignored; equal names keep a fixed order.
bool SortsBefore(const QString &a, const QString &b) {
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::German, QLocale::Germany)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int order = collator.compare(a, b);
    return order != 0 ? order < 0 : a < b;
}

// One or more decimal digits, optionally after "-"; far beyond every limit the
// value saturates instead of overflowing.
bool ParseWholeNumber(const QString &text, long long &value) {
    int i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i >= text.size())
        return false;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        magnitude = std::min(magnitude * 10 + (c.unicode() - '0'), 1000000000000LL);
    }
    value = text.startsWith(QLatin1Char('-')) ? -magnitude : magnitude;
    return true;
}

void SetEdit(QLineEdit *edit, bool enabled, const QString &text) {
    // Disabled first, so that emptying an edit does not run its number check.
    if (!enabled)
        edit->setEnabled(false);
    edit->setText(text);
    if (enabled)
        edit->setEnabled(true);
}

QString Number(std::int32_t value) {
    return QString::number(value);
}

constexpr int LineIndexRole = Qt::UserRole;
} // namespace

TDialogHolidays::TDialogHolidays(QWidget *parent, TUiServices *ui, TFileDialogs *files)
    : TFixedDialog(parent, "DialogHolidays", QStringLiteral("Feiertage"),
                   QSize(ClientWidth, ClientHeight)),
      FServices(this, ui, files) {
    CreateControls();
}

TDialogHolidays::~TDialogHolidays() = default;

// In a frame: the list of names with "Neu" and "Löschen" below it on the left,
// the selected holiday on the right (name, kind of date, day and month,
// difference, highlight) with the scheme buttons below it. OK and "Abbrechen"
// under the frame on the right.
void TDialogHolidays::CreateControls() {
    BevelFrame = Named(new QFrame(this), "BevelFrame");
    BevelFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    QWidget *const frame = BevelFrame;
    const auto label = [frame](const QString &text, const char *name) {
        return Named(new QLabel(text, frame), name);
    };
    const auto edit = [frame](const char *name, int designWidth, const QString &sample) {
        auto *control = Named(new TDialogEdit(frame), name);
        control->SetDesignWidth(designWidth, sample);
        control->setMinimumHeight(21);
        UseButtonFaceWhenDisabled(control);
        return control;
    };
    const auto button = [](QWidget *parent, const QString &caption, const char *name,
                           int designWidth) {
        return Designed(new QPushButton(caption, parent), name, designWidth, 21);
    };

    ListBoxHolidayNames = Named(new TListBox(0, 123), "ListBoxHolidayNames");
    PanelHolidayNames =
        Named(new TWholeRowsFrame(ListBoxHolidayNames, 160, frame), "PanelHolidayNames");

    LabelName = label(QStringLiteral("&Name:"), "LabelName");
    EditName = edit("EditName", 110, QStringLiteral("2. Weihnachtstag"));
    LabelName->setBuddy(EditName);

    RadioButtonDateFix = Designed(new QRadioButton(QStringLiteral("&Fixes Datum"), frame),
                                  "RadioButtonDateFix", 161, 17);
    RadioButtonDateEaster = Designed(new QRadioButton(QStringLiteral("Bezug auf &Ostern"), frame),
                                     "RadioButtonDateEaster", 161, 17);
    RadioButtonDateOther =
        Designed(new QRadioButton(QStringLiteral("Bezug auf &anderes Datum"), frame),
                 "RadioButtonDateOther", 161, 17);

    LabelDay = label(QStringLiteral("&Tag:"), "LabelDay");
    EditDay = edit("EditDay", 36, QStringLiteral("-31"));
    LabelDay->setBuddy(EditDay);
    LabelMonth = label(QStringLiteral("&Monat:"), "LabelMonth");
    EditMonth = edit("EditMonth", 36, QStringLiteral("-12"));
    LabelMonth->setBuddy(EditMonth);
    LabelDiff = label(QStringLiteral("&Differenz:"), "LabelDiff");
    EditDiff = edit("EditDiff", 36, QStringLiteral("-999"));
    LabelDiff->setBuddy(EditDiff);

    CheckBoxHighLighted = Designed(new QCheckBox(QStringLiteral("&Hervorgehoben"), frame),
                                   "CheckBoxHighLighted", 161, 17);

    ButtonNew = button(frame, QStringLiteral("Neu"), "ButtonNew", 60);
    ButtonDelete = button(frame, QStringLiteral("Löschen"), "ButtonDelete", 60);
    ButtonSchemeLoad = button(frame, QStringLiteral("Laden..."), "ButtonSchemeLoad", 76);
    ButtonSchemeSave = button(frame, QStringLiteral("Speichern..."), "ButtonSchemeSave", 76);
    ButtonOK = button(this, QStringLiteral("OK"), "ButtonOK", 76);
    ButtonOK->setDefault(true);
    ButtonCancel = button(this, QStringLiteral("Abbrechen"), "ButtonCancel", 76);

    auto *list = new QVBoxLayout;
    list->addWidget(PanelHolidayNames, 1);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(ButtonNew);
    listButtons->addWidget(ButtonDelete);
    list->addLayout(listButtons);

    // Columns: label, edit, room, label of the month, its edit.
    auto *holiday = new QGridLayout;
    holiday->addWidget(LabelName, 0, 0);
    holiday->addWidget(EditName, 0, 1, 1, 4);
    holiday->addWidget(RadioButtonDateFix, 1, 0, 1, 5, Qt::AlignLeft);
    holiday->addWidget(RadioButtonDateEaster, 2, 0, 1, 5, Qt::AlignLeft);
    holiday->addWidget(RadioButtonDateOther, 3, 0, 1, 5, Qt::AlignLeft);
    holiday->addWidget(LabelDay, 4, 0);
    holiday->addWidget(EditDay, 4, 1);
    holiday->addWidget(LabelMonth, 4, 3);
    holiday->addWidget(EditMonth, 4, 4);
    holiday->addWidget(LabelDiff, 5, 0);
    holiday->addWidget(EditDiff, 5, 1);
    holiday->addWidget(CheckBoxHighLighted, 6, 0, 1, 5, Qt::AlignLeft);
    holiday->setColumnStretch(2, 1);
    holiday->setRowStretch(7, 1);
    auto *schemeButtons = new QHBoxLayout;
    schemeButtons->addWidget(ButtonSchemeLoad);
    schemeButtons->addStretch();
    schemeButtons->addWidget(ButtonSchemeSave);
    holiday->addLayout(schemeButtons, 8, 0, 1, 5);

    auto *inside = new QHBoxLayout(BevelFrame);
    inside->addLayout(list);
    inside->addSpacing(inside->spacing());
    inside->addLayout(holiday, 1);

    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ButtonOK);
    closing->addWidget(ButtonCancel);
    auto *content = new QVBoxLayout;
    content->addWidget(BevelFrame);
    content->addLayout(closing);
    SetContent(content);

    // clang-format off
    QWidget *const order[] = {ButtonOK, ButtonCancel, ListBoxHolidayNames, EditName, EditDay,
                              EditMonth, EditDiff, RadioButtonDateFix, RadioButtonDateEaster,
                              RadioButtonDateOther, CheckBoxHighLighted, ButtonNew, ButtonDelete,
                              ButtonSchemeLoad, ButtonSchemeSave};
    // clang-format on
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Arrow keys and clicks alike; a selection made by the program is quiet.
    ConnectGuarded(ListBoxHolidayNames, &QListWidget::currentRowChanged, this, FServices,
                   [this] { ListBoxClick(); });
    ConnectGuarded(EditName, &TDialogEdit::Changed, this, FServices,
                   [this](const QString &text) { EditNameChange(text); });
    EditName->OnExit = [this](QWidget *next) {
        RunGuarded(FServices, [this, next] { EditNameExit(next); });
    };
    EditName->RefuseUnsavable(true, [this](const QString &reason) { RefusedTyping(reason); });

    // Checked by the user or by the program (which stores what the holiday
    // already has); only the user's click takes the focus to the date.
    for (QRadioButton *radio : {RadioButtonDateFix, RadioButtonDateEaster, RadioButtonDateOther}) {
        ConnectGuarded(radio, &QRadioButton::toggled, this, FServices, [this, radio](bool checked) {
            // Tab stops at the checked kind only; the arrow keys move between them.
            radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (checked)
                DateKindClick(radio);
        });
        radio->setFocusPolicy(Qt::ClickFocus);
        connect(radio, &QRadioButton::clicked, this, [this, radio] {
            (radio == RadioButtonDateEaster ? EditDiff : EditDay)->setFocus();
        });
    }
    ConnectGuarded(CheckBoxHighLighted, &QCheckBox::toggled, this, FServices, [this](bool checked) {
        ChangeSelected([checked](THolidayRec &r) { r.HighLighted = checked; });
    });

    const struct {
        TDialogEdit *Edit;
        int Minimum;
        std::int32_t THolidayRec::*Member;
        int Maximum;
    } numbers[] = {{EditDay, 1, &THolidayRec::Day, 31},
                   {EditMonth, 1, &THolidayRec::Month, 12},
                   {EditDiff, -999, &THolidayRec::Diff, 999}};
    for (const auto &entry : numbers) {
        TDialogEdit *const control = entry.Edit;
        const int minimum = entry.Minimum;
        const int maximum = entry.Maximum;
        const auto member = entry.Member;
        // Only what can become a whole number gets in; its value is checked here.
        control->setValidator(new TNumberValidator({minimum, maximum}, true, control));
        ConnectGuarded(control, &TDialogEdit::Changed, this, FServices,
                       [=] { EditNumChange(control, minimum, member, maximum); });
        control->OnExit = [=](QWidget *next) {
            RunGuarded(FServices, [=] { EditNumExit(control, minimum, maximum, next); });
        };
    }

    ConnectGuarded(ButtonNew, &QPushButton::clicked, this, FServices, [this] { ButtonNewClick(); });
    ConnectGuarded(ButtonDelete, &QPushButton::clicked, this, FServices,
                   [this] { ButtonDeleteClick(); });
    ConnectGuarded(ButtonSchemeLoad, &QPushButton::clicked, this, FServices,
                   [this] { SchemeLoadClick(); });
    ConnectGuarded(ButtonSchemeSave, &QPushButton::clicked, this, FServices,
                   [this] { SchemeSaveClick(); });
    ConnectGuarded(ButtonOK, &QPushButton::clicked, this, FServices, [this] { OkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDialogHolidays::SetHolidays(const std::vector<std::string> &lines,
                                  const std::vector<THolidayRec> &dates,
                                  const std::string &schemeFileName) {
    HolidayLines = lines;
    HolidayLineCount = static_cast<std::int32_t>(HolidayLines.size());
    HolidayDates = dates;
    HolidayDateCount = static_cast<std::int32_t>(HolidayDates.size());
    SchemeFileName = schemeFileName;
    FillListBox();
}

std::vector<std::string> TDialogHolidays::ConfirmedLines() const {
    const std::size_t taken =
        std::min(HolidayLines.size(), static_cast<std::size_t>(std::max(0, HolidayLineCount)));
    return {HolidayLines.begin(), HolidayLines.begin() + static_cast<std::ptrdiff_t>(taken)};
}

int TDialogHolidays::LineIndexOf(const QListWidgetItem *item) {
    if (!item)
        return -1;
    bool ok = false;
    const int index = item->data(LineIndexRole).toInt(&ok);
    return ok ? index : -1;
}

void TDialogHolidays::FillListBox() {
    const QSignalBlocker quiet(ListBoxHolidayNames);
    ListBoxHolidayNames->clear();
    for (std::size_t i = 0; i < HolidayLines.size(); ++i)
        InsertSorted(ToQString(TextToHoliday(HolidayLines[i]).Name), static_cast<int>(i));
    ListBoxHolidayNames->setCurrentRow(-1);
    ListBoxHolidayNames->clearSelection();
    // Wide enough for the longest name.
    ListBoxHolidayNames->updateGeometry();
    PanelHolidayNames->updateGeometry();
}

int TDialogHolidays::InsertSorted(const QString &name, int lineIndex) {
    int row = 0;
    while (row < ListBoxHolidayNames->count() &&
           !SortsBefore(name, ListBoxHolidayNames->item(row)->text()))
        ++row;
    auto *item = new QListWidgetItem(name);
    item->setData(LineIndexRole, lineIndex);
    const QSignalBlocker quiet(ListBoxHolidayNames);
    ListBoxHolidayNames->insertItem(row, item);
    return row;
}

void TDialogHolidays::SelectQuietly(int row) {
    const QSignalBlocker quiet(ListBoxHolidayNames);
    ListBoxHolidayNames->setCurrentRow(row);
    if (row < 0)
        ListBoxHolidayNames->clearSelection();
}

int TDialogHolidays::SelectedHolidayIndex() {
    if (ListBoxHolidayNames->count() == 0)
        return -1;
    if (ListBoxHolidayNames->currentRow() < 0)
        SelectQuietly(0);
    const int index = LineIndexOf(ListBoxHolidayNames->currentItem());
    return index >= 0 && static_cast<std::size_t>(index) < HolidayLines.size() ? index : -1;
}

THolidayRec TDialogHolidays::Holiday(int index) const {
    return TextToHoliday(HolidayLines[static_cast<std::size_t>(index)]);
}

void TDialogHolidays::StoreHoliday(int index, const THolidayRec &record) {
    HolidayLines[static_cast<std::size_t>(index)] = HolidayToText(index, record);
}

template <typename Change> void TDialogHolidays::ChangeSelected(Change &&change) {
    const int index = SelectedHolidayIndex();
    if (index < 0)
        return;
    THolidayRec record = Holiday(index);
    std::forward<Change>(change)(record);
    StoreHoliday(index, record);
}

void TDialogHolidays::RefreshEditor() {
    using TControls = std::initializer_list<QWidget *>;
    if (ListBoxHolidayNames->count() == 0) {
        for (QLineEdit *edit :
             std::initializer_list<QLineEdit *>{EditName, EditDay, EditMonth, EditDiff})
            SetEdit(edit, false, QString());
        RadioButtonDateFix->setEnabled(false);
        RadioButtonDateOther->setEnabled(false);
        RadioButtonDateEaster->setEnabled(EasterExists);
        for (QWidget *control : TControls{CheckBoxHighLighted, ButtonDelete, ButtonSchemeSave})
            control->setEnabled(false);
        return;
    }
    for (QWidget *control : TControls{EditName, RadioButtonDateFix, EditDay, EditMonth, EditDiff,
                                      CheckBoxHighLighted, ButtonDelete})
        control->setEnabled(true);
    RadioButtonDateOther->setEnabled(false);

    EasterExists = std::any_of(HolidayLines.begin(), HolidayLines.end(), [](const std::string &l) {
        return TextToHoliday(l).IsEasterSunday();
    });
    RadioButtonDateEaster->setEnabled(EasterExists);

    const int index = SelectedHolidayIndex();
    if (index >= 0) {
        const THolidayRec record = Holiday(index);
        EditName->setText(ToQString(record.Name));
        // Checking a button runs its handler as a click would; it stores what
        // the record already holds.
        if (!record.Relative)
            RadioButtonDateFix->setChecked(true);
        else if (record.Month == 0)
            RadioButtonDateEaster->setChecked(true);
        else
            RadioButtonDateOther->setChecked(true);
        if (!record.Relative) {
            SetEdit(EditDay, true, Number(record.Day));
            SetEdit(EditMonth, true, Number(record.Month));
            SetEdit(EditDiff, false, QString());
        } else if (record.Month == 0) {
            SetEdit(EditDay, false, QString());
            SetEdit(EditMonth, false, QString());
            SetEdit(EditDiff, true, Number(record.Diff));
        } else {
            SetEdit(EditDay, true, Number(record.Day));
            SetEdit(EditMonth, true, Number(record.Month));
            SetEdit(EditDiff, true, Number(record.Diff));
            RadioButtonDateOther->setEnabled(true);
        }
        CheckBoxHighLighted->setChecked(record.HighLighted);
    }
    ButtonSchemeSave->setEnabled(true);
}

void TDialogHolidays::ListBoxClick() {
    RefreshEditor();
    ListBoxHolidayNames->setFocus();
}

void TDialogHolidays::EditNameChange(const QString &text) {
    const int index = SelectedHolidayIndex();
    if (index < 0)
        return;
    ChangeSelected([&text](THolidayRec &r) { r.Name = FromQString(text); });
    // The entry keeps its place until the list is filled again.
    ListBoxHolidayNames->currentItem()->setText(text);
}

void TDialogHolidays::EditNameExit(QWidget *next) {
    // Going for "Abbrechen" is no leaving that needs a name.
    if (FPullingFocus || next == ButtonCancel || !EditName->isEnabled() ||
        !EditName->isVisibleTo(this))
        return;
    const QString name = EditName->text();
    if (name.isEmpty() || name == QLatin1String(NewHolidayName))
        PullFocusBack(EditName);
}

void TDialogHolidays::DateKindClick(QRadioButton *button) {
    if (button == RadioButtonDateFix) {
        ChangeSelected([](THolidayRec &r) { r.Relative = false; });
        EditDay->setEnabled(true);
        EditMonth->setEnabled(true);
        EditDiff->setEnabled(false);
    } else if (button == RadioButtonDateEaster) {
        // Day and month stay: a holiday that still has them becomes relative to that date.
        ChangeSelected([](THolidayRec &r) { r.Relative = true; });
        EditDay->setEnabled(false);
        EditMonth->setEnabled(false);
        EditDiff->setEnabled(true);
    } else {
        ChangeSelected([](THolidayRec &r) { r.Relative = true; });
        EditDay->setEnabled(true);
        EditMonth->setEnabled(true);
        EditDiff->setEnabled(true);
    }
}

void TDialogHolidays::EditNumChange(QLineEdit *edit, int minimum, std::int32_t THolidayRec::*member,
                                    int maximum) {
    if (!edit->isEnabled() || !edit->isVisibleTo(this))
        return;
    // Not stored; a typed text leaves the focus in the edit, and one the program
    // sets must not move it (leaving the edit is checked on its own).
    long long value = 0;
    if (!ParseWholeNumber(edit->text(), value) || value < minimum || value > maximum)
        return;
    ChangeSelected(
        [member, value](THolidayRec &r) { r.*member = static_cast<std::int32_t>(value); });
}

void TDialogHolidays::EditNumExit(QLineEdit *edit, int minimum, int maximum, QWidget *next) {
    if (FPullingFocus || next == ButtonCancel || !edit->isEnabled() || !edit->isVisibleTo(this))
        return;
    const QString text = edit->text();
    // An empty edit counts as 0; any other text that is no integer is reported.
    const int value = text.isEmpty() ? 0 : StrToInt(FromQString(text));
    if (value < minimum || value > maximum)
        PullFocusBack(edit);
}

void TDialogHolidays::PullFocusBack(QWidget *edit) {
    // The control the focus had gone to is left in turn; its own check must
    // not pull the focus away again.
    FPullingFocus = true;
    edit->setFocus();
    FPullingFocus = false;
}

void TDialogHolidays::RefusedTyping(const QString &reason) {
    RunGuarded(FServices, [this, &reason] {
        FServices.Ui().ShowError(FromQString(reason), TypedTextRefusalCaption);
        EditName->setFocus();
    });
}

void TDialogHolidays::ButtonNewClick() {
    THolidayRec record;
    record.Name = NewHolidayName;
    HolidayLines.push_back(HolidayToText(static_cast<int>(HolidayLines.size()), record));
    HolidayLineCount = static_cast<std::int32_t>(HolidayLines.size());
    SelectQuietly(InsertSorted(ToQString(record.Name), HolidayLineCount - 1));
    RefreshEditor();
    RadioButtonDateOther->setEnabled(false);
    EditName->setFocus();
}

void TDialogHolidays::ButtonDeleteClick() {
    const int row = ListBoxHolidayNames->currentRow();
    if (HolidayLineCount == 0 || row < 0)
        return;
    const int index = LineIndexOf(ListBoxHolidayNames->item(row));
    if (index < 0 || static_cast<std::size_t>(index) >= HolidayLines.size())
        return;
    const THolidayRec r = Holiday(index);

    const bool isDefault =
        std::any_of(HolidayDates.begin(), HolidayDates.end(), [&r](const THolidayRec &d) {
            return d.Day == r.Day && d.Month == r.Month && WholeDay(d.Date) == WholeDay(r.Date) &&
                   d.Diff == r.Diff && d.Relative == r.Relative;
        });
    const bool easterReferences =
        std::any_of(HolidayLines.begin(), HolidayLines.end(), [](const std::string &line) {
            const THolidayRec h = TextToHoliday(line);
            return h.Relative && h.Day == 0 && h.Month == 0 && h.Diff != 0;
        });
    if (easterReferences && r.IsEasterSunday()) {
        FServices.Ui().ShowInformation(
            "Die Ostersonntagsdaten bilden die Berechnungsgrundlage\r\n"
            "der auf Ostern bezogenen Feiertage!\r\r\n"
            "Sie können nicht gelöscht werden, solange Osterbezüge bestehen.",
            "Information");
        return;
    }
    if (isDefault && !FServices.Ui().AskYesNo("Standardfeiertag löschen?", "Bestätigung"))
        return;

    HolidayLines.erase(HolidayLines.begin() + index);
    HolidayLineCount = static_cast<std::int32_t>(HolidayLines.size());
    {
        const QSignalBlocker quiet(ListBoxHolidayNames);
        delete ListBoxHolidayNames->takeItem(row);
        // The lines after the deleted one moved up by one.
        for (int i = 0; i < ListBoxHolidayNames->count(); ++i) {
            QListWidgetItem *item = ListBoxHolidayNames->item(i);
            if (LineIndexOf(item) > index)
                item->setData(LineIndexRole, LineIndexOf(item) - 1);
        }
    }
    SelectQuietly(-1);
    if (ListBoxHolidayNames->count() > row && row > 0)
        SelectQuietly(row - 1);
    RefreshEditor();
}

void TDialogHolidays::OkClick() {
    if (!EditName->isEnabled() || !EditName->isVisibleTo(this)) {
        accept();
        return;
    }
    const QString name = EditName->text();
    if (name.isEmpty() || name == QLatin1String(NewHolidayName)) {
        FServices.Ui().ShowInformation("Der Feiertag muß eindeutig benannt werden.", "Information");
        EditName->setFocus();
        return;
    }
    if (ListBoxHolidayNames->count() == 0) {
        accept();
        return;
    }
    if (OtherEntryReads(ListBoxHolidayNames, HolidayLineCount, name)) {
        FServices.Ui().ShowInformation("Ein Feiertag mit diesem Namen existiert schon.",
                                       "Information");
        EditName->setFocus();
        return;
    }
    accept();
}

bool TDialogHolidays::ReadSchemeFile(const std::string &path) {
    // Every line is checked before anything is taken: an unreadable one throws
    // and leaves the table as it was.
    return ::ReadSchemeFile(path, TSchemeKind::Holidays, LoadedLines);
}

void TDialogHolidays::ApplyLoadedScheme() {
    HolidayLines = LoadedLines;
    HolidayLineCount = static_cast<std::int32_t>(HolidayLines.size());
    FillListBox();
    RefreshEditor();
}

void TDialogHolidays::WriteSchemeFile(const std::string &path) {
    HolidayLineCount = static_cast<std::int32_t>(HolidayLines.size());
    if (HolidayLineCount == 0)
        return;
    ::WriteSchemeFile(path, TSchemeKind::Holidays, HolidayLines);
}

void TDialogHolidays::SchemeLoadClick() {
    LoadSchemeClick(
        FServices, TSchemeKind::Holidays, SchemeFileName,
        [this](const std::string &path) { return ReadSchemeFile(path); },
        [this] { ApplyLoadedScheme(); });
}

void TDialogHolidays::SchemeSaveClick() {
    SaveSchemeClick(FServices, TSchemeKind::Holidays, SchemeFileName,
                    [this](const std::string &path) { WriteSchemeFile(path); });
}

void TDialogHolidays::DialogActivate() {
    if (!FActivatePending)
        return;
    FActivatePending = false;
    ListBoxHolidayNames->setFocus();
}

bool TDialogHolidays::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        RunGuarded(FServices, [this] { DialogActivate(); });
    return TFixedDialog::event(event);
}

void TDialogHolidays::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        FActivatePending = true;
        RunGuarded(FServices, [this] { RefreshEditor(); });
    }
    TFixedDialog::showEvent(event);
}
