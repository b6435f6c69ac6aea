#include "DialogHolidays.h"

#include "CommandGuard.h"
#include "DateSerial.h"
#include "DialogEdit.h"
#include "DialogTools.h"
#include "ImportMerge.h"
#include "ListBox.h"
#include "LocaleNames.h"
#include "NumberField.h"
#include "QtText.h"
#include "RegionSchemeFolders.h"
#include "RegionSchemes.h"
#include "SchemeButtons.h"
#include "TextFields.h"
#include "TypedTextRule.h"
#include "UiServices.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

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

// A day the month has in no year: beyond its length in a leap year (2000).
bool DayInNoYear(long long day, long long month) {
    return month >= 1 && month <= 12 && day > DaysInMonth(2000, static_cast<int>(month));
}

std::string DayInNoYearText(int day, int month) {
    const std::string name =
        GermanLocaleNames().LongMonthNames[static_cast<std::size_t>(month - 1)];
    const std::string length =
        month == 2 ? "höchstens 29" : "nur " + std::to_string(DaysInMonth(2000, month));
    return "Den " + std::to_string(day) + ". " + name + " gibt es in keinem Jahr: Der " + name +
           " hat " + length + " Tage.";
}

// Whether two holidays fall on the same days in every year. The date stored
// in a relative holiday is only that of the year last computed for it.
bool SameDateRule(const THolidayRec &a, const THolidayRec &b) {
    const bool steps = a.Relative && a.Month != 0;
    return a.Relative == b.Relative && a.Day == b.Day && a.Month == b.Month && a.Diff == b.Diff &&
           (!steps || a.Weekday == b.Weekday);
}

constexpr int LineIndexRole = Qt::UserRole;
} // namespace

TDialogHolidays::TDialogHolidays(QWidget *parent, TUiServices *ui, TFileDialogs *files)
    : TTableEditorDialog(parent, "DialogHolidays", QStringLiteral("Feiertage"),
                         QSize(ClientWidth, ClientHeight), ui, files, TSchemeKind::Holidays,
                         TImportLeftOver::Ranges) {
    RegionFolders = RegionSchemeFolders();
    CreateControls();
}

TDialogHolidays::~TDialogHolidays() = default;

void TDialogHolidays::SetHolidays(const std::vector<std::string> &lines,
                                  const std::string &schemeFileName) {
    HolidayLines = lines;
    SchemeFileName = schemeFileName;
    FillListBox();
    ShowRegionInUse();
}

std::vector<std::string> TDialogHolidays::ConfirmedLines() const {
    return HolidayLines;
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
    ListFilled();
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

void TDialogHolidays::ChangeSelected(const std::function<void(THolidayRec &)> &change) {
    const int index = SelectedHolidayIndex();
    if (index < 0)
        return;
    THolidayRec record = Holiday(index);
    change(record);
    StoreHoliday(index, record);
}

void TDialogHolidays::RefreshEditor() {
    using TControls = std::initializer_list<QWidget *>;
    if (ListBoxHolidayNames->count() == 0) {
        for (QLineEdit *edit : std::initializer_list<QLineEdit *>{
                 EditName, EditDay, EditMonth, EditDiff, EditFirstYear, EditLastYear})
            SetEdit(edit, false, QString());
        RadioButtonDateFix->setEnabled(false);
        RadioButtonDateOther->setEnabled(false);
        RadioButtonDateEaster->setEnabled(EasterExists);
        for (QWidget *control : TControls{CheckBoxHighLighted, ButtonDelete, ButtonSchemeSave})
            control->setEnabled(false);
        ShowWeekday(false, 0);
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
        ShowWeekday(record.Relative && record.Month != 0, record.Weekday);
        CheckBoxHighLighted->setChecked(record.HighLighted);
        SetEdit(EditFirstYear, true, record.FirstYear ? Number(record.FirstYear) : QString());
        SetEdit(EditLastYear, true, record.LastYear ? Number(record.LastYear) : QString());
    }
    ButtonSchemeSave->setEnabled(true);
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

void TDialogHolidays::ShowWeekday(bool enabled, std::int32_t weekday) {
    // Disabled first, so that emptying the choice stores nothing.
    if (!enabled)
        ComboBoxWeekday->setEnabled(false);
    ComboBoxWeekday->setCurrentIndex(enabled ? ComboBoxWeekday->findData(weekday) : -1);
    if (enabled)
        ComboBoxWeekday->setEnabled(true);
}

void TDialogHolidays::DateKindClick(QRadioButton *button) {
    const int index = SelectedHolidayIndex();
    ShowWeekday(button == RadioButtonDateOther && index >= 0,
                index >= 0 ? Holiday(index).Weekday : 0);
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

void TDialogHolidays::EditNumChange(TNumberField *field, int minimum,
                                    std::int32_t THolidayRec::*member, int maximum) {
    QLineEdit *edit = field->Edit();
    // An edit emptied for a holiday that has no such number has nothing to refuse.
    if (!edit->isEnabled() || !edit->isVisibleTo(this)) {
        field->ClearRefusal();
        return;
    }
    // A refused text stays and says why; the focus stays where it is (leaving
    // the edit is checked on its own).
    const TNumberText judged = field->Judge({minimum, maximum, true}, [this, member](qint64 base) {
        ChangeSelected(
            [member, base](THolidayRec &r) { r.*member = static_cast<std::int32_t>(base); });
    });
    if (!judged.Good())
        return;
    const long long value = judged.Value;
    const int index = SelectedHolidayIndex();
    if (index < 0)
        return;
    // A day the month never has is not stored, neither by the day nor by the month.
    const THolidayRec record = Holiday(index);
    if ((member == &THolidayRec::Day && DayInNoYear(value, record.Month)) ||
        (member == &THolidayRec::Month && DayInNoYear(record.Day, value)))
        return;
    ChangeSelected(
        [member, value](THolidayRec &r) { r.*member = static_cast<std::int32_t>(value); });
}

void TDialogHolidays::EditNumExit(QLineEdit *edit, int minimum, std::int32_t THolidayRec::*member,
                                  int maximum, QWidget *next) {
    if (FPullingFocus || next == ButtonCancel || !edit->isEnabled() || !edit->isVisibleTo(this))
        return;
    const QString text = edit->text();
    // An empty edit counts as 0; any other text that is no integer is reported.
    const int value = text.isEmpty() ? 0 : StrToInt(FromQString(text));
    if (value < minimum || value > maximum) {
        PullFocusBack(edit);
        return;
    }
    if (member == &THolidayRec::Diff)
        return;
    // Day and month are judged together once both are left: going from one to
    // the other is how a date is changed in two steps (31.1. to 30.4.). OK
    // judges them itself.
    if (next == EditDay || next == EditMonth || next == ButtonOK)
        return;
    int day = 0, month = 0;
    if (!TypedDayAndMonth(day, month))
        return;
    if (DayInNoYear(day, month)) {
        RefuseDayInNoYear(edit, day, month);
        return;
    }
    // A day held back for the month it had then is stored now.
    ChangeSelected([day, month](THolidayRec &r) {
        r.Day = day;
        r.Month = month;
    });
}

void TDialogHolidays::EditYearChange(TNumberField *field, std::int32_t THolidayRec::*member) {
    QLineEdit *edit = field->Edit();
    if (!edit->isEnabled() || !edit->isVisibleTo(this)) {
        field->ClearRefusal();
        return;
    }
    // Empty is good too: that end stays open.
    if (edit->text().isEmpty())
        field->ClearRefusal();
    else if (!field
                  ->Judge({MinYear, MaxYear, false},
                          [this, member](qint64 base) {
                              ChangeSelected([&](THolidayRec &r) {
                                  r.*member = static_cast<std::int32_t>(base);
                              });
                          })
                  .Good())
        return;
    // Both years as typed; in the wrong order they are held back, and leaving
    // the field or OK says why.
    int first = 0, last = 0;
    if (!TypedYears(first, last) || (first != 0 && last != 0 && first > last))
        return;
    ChangeSelected([first, last](THolidayRec &r) {
        r.FirstYear = first;
        r.LastYear = last;
    });
}

bool TDialogHolidays::TypedYears(int &first, int &last) const {
    const auto typed = [](const QLineEdit *edit, int &year) {
        if (edit->text().isEmpty()) {
            year = 0;
            return true;
        }
        const TNumberText judged =
            JudgeNumberText(FromQString(edit->text()), {MinYear, MaxYear, false});
        year = static_cast<int>(judged.Value);
        return judged.Good();
    };
    return typed(EditFirstYear, first) && typed(EditLastYear, last);
}

bool TDialogHolidays::YearsInOrder(QLineEdit *typed) {
    int first = 0, last = 0;
    if (!TypedYears(first, last) || first == 0 || last == 0 || first <= last)
        return true;
    PullFocusBack(typed);
    FServices.Ui().ShowError("Das erste Jahr " + std::to_string(first) +
                                 " liegt nach dem letzten Jahr " + std::to_string(last) + ".",
                             TypedTextRefusalCaption);
    return false;
}

bool TDialogHolidays::TypedDayAndMonth(int &day, int &month) const {
    const TNumberText d = JudgeNumberText(FromQString(EditDay->text()), {1, 31, true});
    const TNumberText m = JudgeNumberText(FromQString(EditMonth->text()), {1, 12, true});
    if (!d.Good() || !m.Good())
        return false;
    day = static_cast<int>(d.Value);
    month = static_cast<int>(m.Value);
    return true;
}

void TDialogHolidays::RefuseDayInNoYear(QLineEdit *edit, int day, int month) {
    PullFocusBack(edit);
    FServices.Ui().ShowError(DayInNoYearText(day, month), TypedTextRefusalCaption);
}

void TDialogHolidays::PullFocusBack(QWidget *edit) {
    // The control the focus had gone to is left in turn; its own check must
    // not pull the focus away again.
    FPullingFocus = true;
    edit->setFocus();
    FPullingFocus = false;
}

void TDialogHolidays::ButtonNewClick() {
    THolidayRec record;
    record.Name = NewHolidayName;
    HolidayLines.push_back(HolidayToText(static_cast<int>(HolidayLines.size()), record));
    SelectQuietly(InsertSorted(ToQString(record.Name), static_cast<int>(HolidayLines.size()) - 1));
    RefreshEditor();
    RadioButtonDateOther->setEnabled(false);
    EditName->setFocus();
}

void TDialogHolidays::ButtonDeleteClick() {
    const int row = ListBoxHolidayNames->currentRow();
    if (HolidayLines.empty() || row < 0)
        return;
    const int index = LineIndexOf(ListBoxHolidayNames->item(row));
    if (index < 0 || static_cast<std::size_t>(index) >= HolidayLines.size())
        return;
    const THolidayRec r = Holiday(index);

    // Recognised by the rule, never by the day of one year.
    const bool isDefault = std::any_of(DefaultHolidays().begin(), DefaultHolidays().end(),
                                       [&r](const THolidayRec &d) { return SameDateRule(d, r); });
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
    // The date as the edits show it: a day the month never has is refused,
    // one held back only for the other field's old value is stored now.
    int day = 0, month = 0;
    if (EditDay->isEnabled() && EditMonth->isEnabled() && TypedDayAndMonth(day, month)) {
        if (DayInNoYear(day, month)) {
            const int index = SelectedHolidayIndex();
            const bool dayTyped = index < 0 || Holiday(index).Day != day;
            RefuseDayInNoYear(dayTyped ? EditDay : EditMonth, day, month);
            return;
        }
        ChangeSelected([day, month](THolidayRec &r) {
            r.Day = day;
            r.Month = month;
        });
    }
    if (EditLastYear->isEnabled() && !YearsInOrder(EditLastYear))
        return;
    if (ListBoxHolidayNames->count() == 0) {
        accept();
        return;
    }
    if (OtherEntryReads(ListBoxHolidayNames, static_cast<int>(HolidayLines.size()), name)) {
        FServices.Ui().ShowInformation("Ein Feiertag mit diesem Namen existiert schon.",
                                       "Information");
        EditName->setFocus();
        return;
    }
    accept();
}

void TDialogHolidays::ApplyLoadedScheme() {
    HolidayLines = LoadedLines;
    FillListBox();
    RefreshEditor();
}

void TDialogHolidays::WriteSchemeFile(const std::string &path) {
    if (HolidayLines.empty())
        return;
    ::WriteSchemeFile(path, TSchemeKind::Holidays, HolidayLines);
}

void TDialogHolidays::SchemeLoadClick() {
    TTableEditorDialog::SchemeLoadClick();
    ShowRegionInUse();
}

void TDialogHolidays::SchemeSaveClick() {
    TTableEditorDialog::SchemeSaveClick();
    ShowRegionInUse();
}

void TDialogHolidays::RegionChoice(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Regions().size())
        return;
    const TRegion &region = Regions()[static_cast<std::size_t>(index)];
    // Loaded or not, the choice shows the scheme in use afterwards.
    try {
        const std::optional<std::string> path = FindRegionScheme(RegionFolders, region.Code);
        if (path)
            LoadSchemeFile(
                FServices, TSchemeKind::Holidays, SchemeFileName, *path,
                [this](const std::string &file) { return ReadSchemeFile(file); },
                [this] { ApplyLoadedScheme(); });
        else
            FServices.Ui().ShowError(RegionSchemeMissingText(region), "Fehler");
    } catch (...) {
        ShowRegionInUse();
        throw;
    }
    ShowRegionInUse();
}

void TDialogHolidays::ShowRegionInUse() {
    const TRegion *region = RegionOfScheme(RegionFolders, SchemeFileName);
    ComboBoxRegion->setCurrentIndex(region ? static_cast<int>(region - Regions().data()) : -1);
}

// The birthdays and yearly events come into the table as fixed holidays; the
// ranges of the file are the range editor's.
TImportReport TDialogHolidays::MergeImported(const TImportResult &imported) {
    std::vector<THolidayRec> holidays;
    for (const std::string &line : HolidayLines)
        holidays.push_back(TextToHoliday(line));
    TImportResult holidaysOnly = imported;
    holidaysOnly.Ranges.clear();
    std::vector<TDateRange> noRanges;
    const TImportReport report = MergeImport(holidaysOnly, noRanges, holidays);
    if (report.HolidaysAdded > 0) {
        for (std::size_t i = HolidayLines.size(); i < holidays.size(); ++i)
            HolidayLines.push_back(HolidayToText(static_cast<int>(i), holidays[i]));
        FillListBox();
        RefreshEditor();
    }
    return report;
}

bool TDialogHolidays::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ComboBoxRegion && event->type() == QEvent::Wheel)
        return true;
    return TTableEditorDialog::eventFilter(watched, event);
}
