#include "DialogHolidays.h"

#include "CommandGuard.h"
#include "DialogEdit.h"
#include "DialogTools.h"
#include "ListBox.h"
#include "LocaleNames.h"
#include "NumberField.h"
#include "QtText.h"
#include "RegionSchemes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include <utility>

// The editor's controls: how they are made, placed and wired to the dialog.

namespace {
QLabel *FrameLabel(QWidget *frame, const QString &text, const char *name) {
    return Named(new QLabel(text, frame), name);
}

TDialogEdit *FrameEdit(QWidget *frame, const char *name, int designWidth, const QString &sample) {
    auto *control = Named(new TDialogEdit(frame), name);
    control->SetDesignWidth(designWidth, sample);
    control->setMinimumHeight(21);
    UseButtonFaceWhenDisabled(control);
    return control;
}
} // namespace

// The list of names and the selected holiday (name, kind of date, day and
// month, difference, weekday, highlight) in the editor's frame, with the
// region below the holiday: it concerns the whole table.
void TDialogHolidays::CreateControls() {
    QWidget *const frame = BevelFrame;
    const auto label = [frame](const QString &text, const char *name) {
        return FrameLabel(frame, text, name);
    };
    const auto edit = [frame](const char *name, int designWidth, const QString &sample) {
        return FrameEdit(frame, name, designWidth, sample);
    };

    ListBoxHolidayNames = Named(new TListBox(0, 123), "ListBoxHolidayNames");
    PanelHolidayNames =
        Named(new TWholeRowsFrame(ListBoxHolidayNames, 160, frame), "PanelHolidayNames");

    DesignNameWidth(QStringLiteral("2. Weihnachtstag"));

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
    CreateRuleControls();
    ArrangeControls();
    ConnectChoices();
    ConnectNumberFields();
}

// The weekday, the highlight, the years the rule holds in and the region.
void TDialogHolidays::CreateRuleControls() {
    QWidget *const frame = BevelFrame;
    const auto label = [frame](const QString &text, const char *name) {
        return FrameLabel(frame, text, name);
    };
    const auto edit = [frame](const char *name, int designWidth, const QString &sample) {
        return FrameEdit(frame, name, designWidth, sample);
    };

    LabelWeekday = label(QStringLiteral("&Wochentag:"), "LabelWeekday");
    ComboBoxWeekday = Designed(new QComboBox(frame), "ComboBoxWeekday", 110, 21);
    // Monday first, as the sheet's weeks run.
    const std::vector<std::string> &weekdays = GermanLocaleNames().LongWeekdayNames;
    for (int i = 1; i <= 7; ++i)
        ComboBoxWeekday->addItem(ToQString(weekdays[static_cast<std::size_t>(i % 7)]), i % 7 + 1);
    LabelWeekday->setBuddy(ComboBoxWeekday);

    CheckBoxHighLighted = Designed(new QCheckBox(QStringLiteral("&Hervorgehoben"), frame),
                                   "CheckBoxHighLighted", 161, 17);

    LabelFirstYear = label(QStringLiteral("gilt &von"), "LabelFirstYear");
    EditFirstYear = edit("EditFirstYear", 42, QStringLiteral("9999"));
    LabelFirstYear->setBuddy(EditFirstYear);
    LabelLastYear = label(QStringLiteral("&bis"), "LabelLastYear");
    EditLastYear = edit("EditLastYear", 42, QStringLiteral("9999"));
    LabelLastYear->setBuddy(EditLastYear);
    for (TDialogEdit *year : {EditFirstYear, EditLastYear})
        year->setPlaceholderText(QStringLiteral("immer"));

    LabelRegion = label(QStringLiteral("&Region:"), "LabelRegion");
    ComboBoxRegion = Designed(new QComboBox(frame), "ComboBoxRegion", 110, 21);
    ComboBoxRegion->setPlaceholderText(QStringLiteral("(keine)"));
    for (const TRegion &region : Regions())
        ComboBoxRegion->addItem(ToQString(region.Name));
    ComboBoxRegion->setMaxVisibleItems(static_cast<int>(Regions().size()));
    // The wheel turned over it on the way elsewhere must not load a region.
    ComboBoxRegion->installEventFilter(this);
    LabelRegion->setBuddy(ComboBoxRegion);
}

// Columns: label, edit, room, label of the month, its edit.
void TDialogHolidays::ArrangeControls() {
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
    holiday->addWidget(LabelWeekday, 6, 0);
    holiday->addWidget(ComboBoxWeekday, 6, 1, 1, 4, Qt::AlignLeft);
    holiday->addWidget(CheckBoxHighLighted, 7, 0, 1, 5, Qt::AlignLeft);
    holiday->addWidget(LabelFirstYear, 8, 0);
    holiday->addWidget(EditFirstYear, 8, 1);
    holiday->addWidget(LabelLastYear, 8, 3);
    holiday->addWidget(EditLastYear, 8, 4);
    holiday->setColumnStretch(2, 1);
    holiday->setRowStretch(9, 1);
    holiday->addWidget(LabelRegion, 10, 0);
    holiday->addWidget(ComboBoxRegion, 10, 1, 1, 4);
    ArrangeEditor(PanelHolidayNames, ListBoxHolidayNames, holiday,
                  {EditName, EditDay, EditMonth, EditDiff, RadioButtonDateFix,
                   RadioButtonDateEaster, RadioButtonDateOther, ComboBoxWeekday,
                   CheckBoxHighLighted, EditFirstYear, EditLastYear},
                  {ComboBoxRegion});
}

void TDialogHolidays::ConnectChoices() {
    EditName->OnExit = [this](QWidget *next) {
        RunGuarded(FServices, [this, next] { EditNameExit(next); });
    };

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
    // Shown by the program as well as chosen; none shown means nothing to store.
    ConnectGuarded(ComboBoxWeekday, &QComboBox::currentIndexChanged, this, FServices,
                   [this](int index) {
                       if (index < 0 || !ComboBoxWeekday->isEnabled())
                           return;
                       const std::int32_t weekday = ComboBoxWeekday->itemData(index).toInt();
                       ChangeSelected([weekday](THolidayRec &r) { r.Weekday = weekday; });
                   });
    // Chosen again, a region is loaded again: its table replaces the edited one.
    ConnectGuarded(ComboBoxRegion, &QComboBox::activated, this, FServices,
                   [this](int index) { RegionChoice(index); });
}

void TDialogHolidays::ConnectNumberFields() {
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
        // Every keystroke reaches the number check, which judges the text as typed.
        auto *field = new TNumberField(control, [this, member]() -> qint64 {
            const int index = SelectedHolidayIndex();
            return index < 0 ? 0 : Holiday(index).*member;
        });
        ConnectGuarded(field, &TNumberField::Changed, this, FServices,
                       [=] { EditNumChange(field, minimum, member, maximum); });
        control->OnExit = [=](QWidget *next) {
            RunGuarded(FServices, [=] { EditNumExit(control, minimum, member, maximum, next); });
        };
    }
    ConnectYearFields();
}

void TDialogHolidays::ConnectYearFields() {
    for (const auto &[control, member] : {std::pair{EditFirstYear, &THolidayRec::FirstYear},
                                          std::pair{EditLastYear, &THolidayRec::LastYear}}) {
        // Every keystroke reaches the year check; empty is taken as well.
        auto *field = new TNumberField(control, [this, member = member]() -> qint64 {
            const int index = SelectedHolidayIndex();
            return index < 0 ? 0 : Holiday(index).*member;
        });
        ConnectGuarded(field, &TNumberField::Changed, this, FServices,
                       [this, field, member = member] { EditYearChange(field, member); });
        control->OnExit = [this, control = control](QWidget *next) {
            RunGuarded(FServices, [=] {
                // Going from one year to the other changes the span in two steps.
                if (!FPullingFocus && next != ButtonCancel && next != EditFirstYear &&
                    next != EditLastYear && next != ButtonOK && control->isEnabled())
                    YearsInOrder(control);
            });
        };
    }
}
