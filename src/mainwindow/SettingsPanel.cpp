#include "SettingsPanel.h"

#include "ColorSwatch.h"
#include "ControlFactory.h"
#include "FormLorvaneMain.h"
#include "Hints.h"
#include "LorvaneModel.h"
#include "NumberField.h"
#include "NumericEdit.h"
#include "QtChooserServices.h"
#include "QtText.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

TSettingsPanel::TSettingsPanel(TFormLorvaneMain &window, TLorvaneModel &model, TUiServices &ui)
    : QObject(&window), FWindow(window), FModel(model), FUi(ui),
      FOwnChooser(std::make_unique<TQtChooserServices>(&window)), FChooser(FOwnChooser.get()) {
    setObjectName(QStringLiteral("SettingsPanel"));
    CreatePageDate();
    CreatePageMonthWeek();
    CreatePageOptions();

    // Close rows, so that a page fits the panel beside the square preview.
    for (QWidget *page :
         {window.TabSheetPageDate, window.TabSheetMonthWeek, window.TabSheetOptions})
        for (QLayout *layout : page->findChildren<QLayout *>()) {
            layout->setSpacing(2);
            QWidget *owner = layout->parentWidget();
            if (owner && owner != page && owner->layout() == layout)
                layout->setContentsMargins(4, 2, 4, 2);
        }

    window.ActCalendarWeekNumbers->setEnabled(true);
    ConnectGuarded(window.ActCalendarWeekNumbers, &QAction::triggered, this, FUi,
                   [this] { WeekNumbersExecute(); });
}

TSettingsPanel::~TSettingsPanel() = default;

void TSettingsPanel::SetChooser(TChooserServices *chooser) {
    FChooser = chooser ? chooser : FOwnChooser.get();
}

TNumericRow &TSettingsPanel::AddNumericRow(QGridLayout *grid, QWidget *parent, TNumericKind kind,
                                           const QString &caption, const char *editName,
                                           const QString &editHint, const char *incName,
                                           const QString &incHint, const char *decName,
                                           const QString &decHint) {
    const int line = grid->count() == 0 ? 0 : grid->rowCount();
    TNumericRow &row = Row(kind);
    row.Kind = kind;
    row.Caption = NewCaption(parent, caption);
    row.ButtonInc = NewStepButton(parent, incName, QStringLiteral("+"), incHint);
    row.ButtonDec = NewStepButton(parent, decName, QStringLiteral("-"), decHint);
    row.Edit = new TNumericEdit(parent);
    row.Edit->setObjectName(QString::fromLatin1(editName));
    SetHint(row.Edit, editHint);
    row.Unit = NewCaption(parent, QStringLiteral("dmm"));
    row.Caption->setBuddy(row.Edit);
    grid->addWidget(row.Caption, line, 0);
    grid->addWidget(row.ButtonInc, line, 1);
    grid->addWidget(row.ButtonDec, line, 2);
    grid->addWidget(row.Edit, line, 3);
    grid->addWidget(row.Unit, line, 4);
    grid->setColumnStretch(5, 1);

    // Every keystroke reaches the field's rules, which judge the text as typed.
    row.Field = new TNumberField(
        row.Edit, [this, kind] { return NumericSetting(FModel.Design.Settings, kind); });
    ConnectGuarded(row.Field, &TNumberField::Changed, this, FUi,
                   [this, kind] { NumericEditChanged(kind); });
    row.Edit->OnExit = [this, kind] { Guarded([this, kind] { NumericEditExit(kind); }); };
    // A disabled button ignores click(): the arrow keys then do nothing either.
    row.Edit->OnStep = [&row](int step) { (step > 0 ? row.ButtonInc : row.ButtonDec)->click(); };
    ConnectGuarded(row.ButtonInc, &QToolButton::clicked, this, FUi,
                   [this, kind] { StepButtonClick(kind, 1); });
    ConnectGuarded(row.ButtonDec, &QToolButton::clicked, this, FUi,
                   [this, kind] { StepButtonClick(kind, -1); });
    return row;
}

void TSettingsPanel::ConnectAlignGroup(TAlignGroup &group, std::uint8_t TSheetSettings::*setting) {
    group.Setting = setting;
    auto *buttons = new QButtonGroup(this);
    const struct {
        QRadioButton *Button;
        std::uint8_t Code;
    } members[] = {{group.Left, AlignLeft}, {group.Center, AlignCenter}, {group.Right, AlignRight}};
    for (const auto &member : members) {
        buttons->addButton(member.Button);
        const std::uint8_t code = member.Code;
        // Only the button that becomes selected reports, not the one it clears.
        ConnectGuarded(member.Button, &QRadioButton::toggled, this, FUi,
                       [this, setting, code](bool checked) {
                           if (checked)
                               AlignClick(setting, code);
                       });
    }
}

void TSettingsPanel::ConnectSwitch(QCheckBox *box, bool TSheetSettings::*setting,
                                   TColorSwatch *swatch, bool refresh) {
    ConnectGuarded(box, &QCheckBox::toggled, this, FUi, [this, box, setting, swatch, refresh] {
        SwitchClick(box, setting, swatch, refresh);
    });
}

void TSettingsPanel::ConnectCasePair(QCheckBox *lower, QCheckBox *upper,
                                     std::uint8_t TSheetSettings::*setting) {
    ConnectGuarded(lower, &QCheckBox::toggled, this, FUi, [this, lower, upper, setting] {
        CaseBoxClick(lower, upper, setting, CaseLower);
    });
    ConnectGuarded(upper, &QCheckBox::toggled, this, FUi, [this, lower, upper, setting] {
        CaseBoxClick(upper, lower, setting, CaseUpper);
    });
}

void TSettingsPanel::ConnectFontSwatch(TColorSwatch *swatch, int kind,
                                       TColor TSheetSettings::*frame,
                                       TFontRec TSheetSettings::*font) {
    swatch->OnPaint = [this, swatch, kind, frame, font] {
        Guarded([=] {
            const TSheetSettings &s = FModel.Design.Settings;
            PaintSwatch(swatch, kind, s.*frame, (s.*font).Color);
        });
    };
    swatch->OnRelease = [this, swatch, frame, font](Qt::MouseButton button) {
        Guarded([=] {
            TSheetSettings &s = FModel.Design.Settings;
            if (button == Qt::LeftButton)
                ChooseSwatchColor(swatch, (s.*font).Color);
            else if (button == Qt::RightButton)
                ChooseSwatchColor(swatch, s.*frame);
        });
    };
}

void TSettingsPanel::ConnectColorSwatch(TColorSwatch *swatch, int kind,
                                        TColor TSheetSettings::*color) {
    swatch->OnPaint = [this, swatch, kind, color] {
        Guarded([=] { PaintSwatch(swatch, kind, clWhite, FModel.Design.Settings.*color); });
    };
    swatch->OnRelease = [this, swatch, color](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            Guarded([=] { ChooseSwatchColor(swatch, FModel.Design.Settings.*color); });
    };
}

void TSettingsPanel::ConnectMoonSwatch() {
    PaintBoxMoon->OnPaint = [this] { Guarded([this] { PaintMoon(); }); };
    PaintBoxMoon->OnRelease = [this](Qt::MouseButton button) {
        Guarded([this, button] {
            TSheetSettings &s = FModel.Design.Settings;
            if (button == Qt::LeftButton)
                ChooseSwatchColor(PaintBoxMoon, s.MoonFullColor);
            else if (button == Qt::RightButton)
                ChooseSwatchColor(PaintBoxMoon, s.MoonNewColor);
        });
    };
}

void TSettingsPanel::SelectAlign(const TAlignGroup &group, std::uint8_t code) {
    QRadioButton *button = code == AlignLeft     ? group.Left
                           : code == AlignRight  ? group.Right
                           : code == AlignCenter ? group.Center
                                                 : nullptr;
    if (button)
        button->setChecked(true);
}

// Every control takes its setting; its handler stores the value once more and
// asks for a refresh, which does nothing during start-up. The day-colour, moon,
// zodiac and holiday-text switches are set as well, so that after a reset the
// boxes tell the truth whatever the user did to them before.
void TSettingsPanel::MirrorSettings() {
    const TSheetSettings &s = FModel.Design.Settings;
    QTabWidget *pages = FWindow.PageControlSettings;
    pages->setCurrentWidget(FWindow.TabSheetPageDate);
    FWindow.LabelDateHeight->setText(ToQString(FModel.FieldSize().HeightText()));
    FWindow.LabelDateWidth->setText(ToQString(FModel.FieldSize().WidthText()));
    CheckBoxUniFont->setChecked(s.UniFont);
    SetNumericText(TNumericKind::DateSize, s.DateSize);
    SelectAlign(DateAlign, s.DateAlign);
    CheckBoxDateBorder->setChecked(s.DateBorder);
    CheckBoxMonthVisible->setChecked(s.MonthVisible);
    SetNumericText(TNumericKind::MonthHeight, s.MonthHeight);
    SetNumericText(TNumericKind::MonthSize, s.MonthSize);
    SelectAlign(MonthAlign, s.MonthAlign);
    CheckBoxMonthBorder->setChecked(s.MonthBorder);
    CheckBoxWeekVisible->setChecked(s.WeekVisible);
    SetNumericText(TNumericKind::WeekHeight, s.WeekHeight);
    SetNumericText(TNumericKind::WeekSize, s.WeekSize);
    SelectAlign(WeekAlign, s.WeekAlign);
    CheckBoxWeekBorder->setChecked(s.WeekBorder);
    for (QPushButton *button : {ButtonMonthFont, ButtonWeekFont, ButtonExtraFont})
        button->setEnabled(!s.UniFont);
    CheckBoxMaxWidth->setChecked(s.MaxWidth);
    CheckBoxMaxHeight->setChecked(s.MaxHeight);
    SetNumericText(TNumericKind::MarginLeft, s.MarginLeft);
    SetNumericText(TNumericKind::MarginRight, s.MarginRight);
    SetNumericText(TNumericKind::MarginTop, s.MarginTop);
    SetNumericText(TNumericKind::MarginBottom, s.MarginBottom);
    FWindow.ActViewMargins->setChecked(s.ShowMargins);
    FWindow.ActViewPRNMargins->setChecked(s.ShowPrintableArea);
    CheckBoxYearVisible->setChecked(s.YearVisible);
    // A case box's handler changes the setting as the box changes: take both
    // codes first, and set the lower box first, as loading a scheme does.
    const std::uint8_t monthCase = s.MonthCase, weekCase = s.WeekCase;
    CheckBoxMonthLower->setChecked(monthCase == CaseLower);
    CheckBoxMonthUpper->setChecked(monthCase == CaseUpper);
    CheckBoxWeekLower->setChecked(weekCase == CaseLower);
    CheckBoxWeekUpper->setChecked(weekCase == CaseUpper);
    CheckBoxWeekShortnames->setChecked(s.WeekShortNames);
    FWindow.ActCalendarWeekNumbers->setChecked(s.ShowWeekNumbers);
    CheckBoxSundayBold->setChecked(s.SundayBold);
    SelectAlign(ExtraAlign, s.ExtraAlign);
    CheckBoxDayHighColor->setChecked(s.UseDayHighColor);
    CheckBoxDayLowColor->setChecked(s.ShowNeighbourDays);

    pages->setCurrentWidget(FWindow.TabSheetOptions);
    SetNumericText(TNumericKind::MoonSize, s.MoonSize);
    SetNumericText(TNumericKind::ExtraSize, s.ExtraSize);
    CheckBoxWarnings->setChecked(s.ShowWarnings);
    CheckBoxMoon->setChecked(s.ShowMoon);
    CheckBoxZodiak->setChecked(s.ShowZodiac);
    CheckBoxHolidayText->setChecked(s.ShowHolidayText);
    CheckBoxRanges->setChecked(s.ShowRanges);
    pages->setCurrentWidget(FWindow.TabSheetPageDate);

    // The colours and fonts were reset behind the swatches' backs.
    for (TColorSwatch *swatch : FWindow.findChildren<TColorSwatch *>())
        swatch->update();
}
