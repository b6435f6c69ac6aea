#include "SettingsPanel.h"

#include "ColorSwatch.h"
#include "LorvaneModel.h"
#include "NumberField.h"
#include "NumericEdit.h"
#include "QtChooserServices.h"
#include "QtText.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <type_traits>

namespace {
// A margin a maximum switch holds at the unprintable border.
bool IsHeldByMaximum(const TSheetSettings &s, TNumericKind kind) {
    const bool horizontal = kind == TNumericKind::MarginLeft || kind == TNumericKind::MarginRight;
    return horizontal ? s.MaxWidth : s.MaxHeight;
}
} // namespace

TSettingsPanel::TSettingsPanel(QWidget *owner, TLorvaneModel &model, TUiServices &ui,
                               const TPanelCommands &commands, TPanelHooks hooks)
    : QObject(owner), FOwner(owner), FModel(model), FUi(ui), FCommands(commands),
      FHooks(std::move(hooks)), FOwnChooser(std::make_unique<TQtChooserServices>(owner)),
      FChooser(FOwnChooser.get()) {
    setObjectName(QStringLiteral("SettingsPanel"));
    FPages = new QTabWidget(owner);
    FPages->setObjectName(QStringLiteral("PageControlSettings"));
    FPages->addTab(BuildPage("TabSheetPageDate", PageDateRows()), QStringLiteral("Seite/Datum"));
    FPages->addTab(BuildPage("TabSheetMonthWeek", PageMonthWeekRows()),
                   QStringLiteral("Monat/Woche"));
    FPages->addTab(BuildPage("TabSheetOptions", PageOptionsRows()), QStringLiteral("Optionen"));
    // The three tabs are always read in full.
    FPages->setUsesScrollButtons(false);
    FPages->setElideMode(Qt::ElideNone);
    TightenPages();
    KeepTabOrder();
}

// The orientation and the guides come first in the tab order of their page,
// before the margins above them, as they always have; the picture area
// follows the margins.
void TSettingsPanel::KeepTabOrder() {
    const char *const order[] = {"CheckBoxShowPRNMargins",  "CheckBoxMaxWidth",
                                 "CheckBoxMaxHeight",       "EditMarginLeft",
                                 "EditMarginRight",         "EditMarginTop",
                                 "EditMarginBottom",        "SpinBoxPictureHeight",
                                 "RadioButtonPictureAbove", "RadioButtonPictureBelow"};
    QWidget *previous = nullptr;
    for (const char *name : order) {
        QWidget *next = FPages->findChild<QWidget *>(QLatin1String(name));
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

TSettingsPanel::~TSettingsPanel() = default;

void TSettingsPanel::SetChooser(TChooserServices *chooser) {
    FChooser = chooser ? chooser : FOwnChooser.get();
}

void TSettingsPanel::Show(const TDesign &design) {
    ShowSettings(design, false);
}

// After a change the user made: the design as it is now, with the typing in
// the fields left alone.
void TSettingsPanel::ShowAfterChange() {
    ShowSettings(FModel.Design, true);
}

void TSettingsPanel::ShowSettings(const TDesign &design, bool keepTyped) {
    for (const TBoundControl &bound : FControls)
        ShowControl(design, bound, keepTyped);
}

void TSettingsPanel::ShowControl(const TDesign &design, const TBoundControl &bound,
                                 bool keepTyped) {
    const TSheetSettings &s = design.Settings;
    QWidget *widget = bound.Widget;
    // A numeric field's edit must tell its field that the program set the text.
    const bool numeric = std::holds_alternative<TNumericBind>(bound.Row->Bind);
    const QSignalBlocker quiet(numeric ? nullptr : widget);
    std::visit(
        [&](const auto &bind) {
            using TBind = std::decay_t<decltype(bind)>;
            auto *button = qobject_cast<QAbstractButton *>(widget);
            if constexpr (std::is_same_v<TBind, TSwitchBind>) {
                button->setChecked(s.*bind.Setting);
            } else if constexpr (std::is_same_v<TBind, TCaseBind> ||
                                 std::is_same_v<TBind, TAlignBind>) {
                button->setChecked(s.*bind.Setting == bind.Code);
            } else if constexpr (std::is_same_v<TBind, TOrientationBind>) {
                button->setChecked(design.IsPortrait() == bind.Portrait);
            } else if constexpr (std::is_same_v<TBind, TFontBind>) {
                button->setEnabled(bind.Element == TFontElement::Date || !s.UniFont);
            } else if constexpr (std::is_same_v<TBind, TSwatchBind>) {
                widget->update();
            } else if constexpr (std::is_same_v<TBind, TFieldSizeBind>) {
                const TFieldSize size = FieldSize(s, FModel.Page());
                static_cast<QLabel *>(widget)->setText(
                    ToQString(bind.Height ? size.HeightText() : size.WidthText()));
            } else if constexpr (std::is_same_v<TBind, TCommandBind>) {
                if (bind.Setting) {
                    const QSignalBlocker quietCommand(Command(bind.Command));
                    Command(bind.Command)->setChecked(s.*bind.Setting);
                    button->setChecked(s.*bind.Setting);
                }
            } else if constexpr (std::is_same_v<TBind, TPictureHeightBind>) {
                ShowPictureHeight(widget, design);
            } else if constexpr (std::is_same_v<TBind, TPicturePlaceBind>) {
                button->setChecked(design.Pictures.Place == bind.Place);
            } else if constexpr (std::is_same_v<TBind, TNumericBind>) {
                TNumericControl &control = Numeric(bind.Kind);
                const std::int32_t value = NumericSetting(s, bind.Kind);
                if (!keepTyped || !KeepsTyping(control, value))
                    ShowNumber(control, value);
                if (IsMarginKind(bind.Kind))
                    ShowMarginsReadOnly(control, IsHeldByMaximum(s, bind.Kind));
            }
        },
        bound.Row->Bind);
}

// A field the user is typing into keeps its text while it stands for the value
// ("007" for 7) or was refused (the value went back to the one before).
bool TSettingsPanel::KeepsTyping(const TNumericControl &control, std::int32_t value) const {
    bool isNumber = false;
    const qlonglong typed = control.Edit->text().toLongLong(&isNumber);
    return (isNumber && typed == value) || !control.Field->Refusal().isEmpty();
}

// The edit takes the value as a text of the program's: the typing ends, and
// what it was refused for no longer stands.
void TSettingsPanel::ShowNumber(TNumericControl &control, std::int32_t value) {
    const QString text = QString::number(value);
    {
        // The field learns that the program set the text; its rule stays quiet.
        const QSignalBlocker quiet(control.Field);
        if (control.Edit->text() != text)
            control.Edit->setText(text);
    }
    ForgetRefusal(control);
}

// Margins the maximum boxes hold are shown read-only on the button face and
// cannot be stepped.
void TSettingsPanel::ShowMarginsReadOnly(TNumericControl &control, bool readOnly) {
    TNumericEdit *edit = control.Edit;
    if (edit->isReadOnly() == readOnly && control.Inc->isEnabled() == !readOnly)
        return;
    QPalette palette = edit->palette();
    const QPalette normal = edit->parentWidget()->palette();
    palette.setColor(QPalette::Base,
                     readOnly ? normal.color(QPalette::Button) : normal.color(QPalette::Base));
    edit->setPalette(palette);
    edit->setReadOnly(readOnly);
    control.Inc->setEnabled(!readOnly);
    control.Dec->setEnabled(!readOnly);
}
