// One builder per kind of settings row: the control with its name, caption and
// hint, and the handler that sends the user's change to the model.
#include "SettingsPanel.h"

#include "ColorSwatch.h"
#include "CommandLinks.h"
#include "ControlFactory.h"
#include "DesignStep.h"
#include "Hints.h"
#include "LorvaneModel.h"
#include "NumberField.h"
#include "NumericEdit.h"
#include "QtText.h"
#include "SettingsChangeLabels.h"
#include "SwatchPainter.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {
QString Text(const char *utf8) {
    return QString::fromUtf8(utf8);
}

// The colours a swatch offers by keyboard, in the order of its mouse buttons.
QStringList SwatchMenuCaptions(const TSwatchBind &bind) {
    if (bind.Kind == SwatchMoon)
        return {QStringLiteral("&Vollmondfarbe..."), QStringLiteral("&Neumondfarbe...")};
    if (bind.HasRight)
        return {QStringLiteral("&Textfarbe..."), QStringLiteral("&Rahmenfarbe...")};
    return {QStringLiteral("&Textfarbe...")};
}
} // namespace

QWidget *TSettingsPanel::Build(QWidget *parent, const TSettingsRow &row, const TPanelBind &bind) {
    QFrame *panel = NewSettingsPanel(parent, row.Name, Text(row.Hint));
    if (bind.Hidden)
        panel->setVisible(false);
    return panel;
}

QWidget *TSettingsPanel::Build(QWidget *parent, const TSettingsRow &row, const TLabelBind &) {
    return NewCaption(parent, Text(row.Caption));
}

QWidget *TSettingsPanel::Build(QWidget *parent, const TSettingsRow &row, const TFieldSizeBind &) {
    QLabel *label = NewCaption(parent, QString());
    label->setObjectName(QString::fromLatin1(row.Name));
    SetHint(label, Text(row.Hint));
    return label;
}

QWidget *TSettingsPanel::Build(QWidget *parent, const TSettingsRow &row, const TSwitchBind &bind) {
    QCheckBox *box = NewCheckBox(parent, row.Name, Text(row.Caption), Text(row.Hint), false);
    const auto setting = bind.Setting;
    ConnectGuarded(box, &QCheckBox::toggled, this, FUi, [this, setting, &row](bool on) {
        const TDesignStep step(FModel, ChangeLabel(row));
        SwitchRule(FModel, setting, on);
        ShowAfterChange();
    });
    return box;
}

QWidget *TSettingsPanel::Build(QWidget *parent, const TSettingsRow &row, const TCaseBind &bind) {
    QCheckBox *box = NewCheckBox(parent, row.Name, Text(row.Caption), Text(row.Hint), false);
    ConnectGuarded(box, &QCheckBox::toggled, this, FUi, [this, bind, &row](bool ticked) {
        const TDesignStep step(FModel, ChangeLabel(row));
        CaseRule(FModel, bind.Setting, bind.Code, ticked);
        ShowAfterChange();
    });
    return box;
}

// The buttons of one setting form one exclusive group; only the button that
// becomes selected reports, not the one it clears.
QWidget *TSettingsPanel::Build(QWidget *parent, const TSettingsRow &row, const TAlignBind &bind) {
    QRadioButton *button = NewRadioButton(parent, row.Name, Text(row.Caption), Text(row.Hint));
    QButtonGroup *group = nullptr;
    for (const auto &known : FAlignGroups)
        if (known.first == bind.Setting)
            group = known.second;
    if (!group) {
        group = new QButtonGroup(this);
        FAlignGroups.emplace_back(bind.Setting, group);
    }
    group->addButton(button);
    ConnectGuarded(button, &QRadioButton::toggled, this, FUi, [this, bind, &row](bool checked) {
        if (!checked)
            return;
        const TDesignStep step(FModel, ChangeLabel(row));
        AlignRule(FModel, bind.Setting, bind.Code);
        ShowAfterChange();
    });
    return button;
}

QWidget *TSettingsPanel::Build(QWidget *parent, const TSettingsRow &row,
                               const TOrientationBind &bind) {
    QRadioButton *button = NewRadioButton(parent, row.Name, Text(row.Caption), Text(row.Hint));
    const bool portrait = bind.Portrait;
    ConnectGuarded(button, &QRadioButton::toggled, this, FUi, [this, portrait, &row](bool checked) {
        if (!checked || !FHooks.SetOrientation)
            return;
        const TDesignStep step(FModel, ChangeLabel(row));
        FHooks.SetOrientation(portrait);
    });
    return button;
}

QWidget *TSettingsPanel::Build(QWidget *parent, const TSettingsRow &row, const TFontBind &bind) {
    QPushButton *button = NewPushButton(parent, row.Name, Text(row.Caption), Text(row.Hint));
    const TFontElement element = bind.Element;
    ConnectGuarded(button, &QPushButton::clicked, this, FUi, [this, element, &row] {
        const TDesignStep step(FModel, ChangeLabel(row));
        FontButtonClick(element);
    });
    return button;
}

QWidget *TSettingsPanel::Build(QWidget *parent, const TSettingsRow &row, const TSwatchBind &bind) {
    TColorSwatch *swatch = NewSwatch(parent, row.Name, Text(row.Hint), bind.WidthInHeights);
    swatch->OnPaint = [this, swatch, bind] { Guarded([=] { PaintSwatch(swatch, bind); }); };
    swatch->OnRelease = [this, bind, &row](Qt::MouseButton button) {
        Guarded([=, &row] {
            const TDesignStep step(FModel, ChangeLabel(row));
            SwatchRelease(bind, button);
        });
    };
    swatch->MenuCaptions = SwatchMenuCaptions(bind);
    return swatch;
}

// The command owns caption, hint and state; its check box shows them, and the
// command's handler stores the state.
QWidget *TSettingsPanel::Build(QWidget *parent, const TSettingsRow &row, const TCommandBind &bind) {
    QAction *command = Command(bind.Command);
    if (!bind.Setting) {
        QPushButton *button = NewPushButton(parent, row.Name, QString());
        LinkButton(command, button);
        return button;
    }
    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(row.Name));
    LinkCheckBox(command, box);
    const auto setting = bind.Setting;
    const std::string label = StepLabelOf(FromQString(command->text()));
    ConnectGuarded(command, &QAction::triggered, this, FUi, [this, setting, label](bool on) {
        const TDesignStep step(FModel, label);
        SwitchRule(FModel, setting, on);
        ShowAfterChange();
    });
    command->setEnabled(true);
    return box;
}

void TSettingsPanel::BuildNumeric(QGridLayout *grid, QWidget *parent, const TSettingsRow &row,
                                  const TNumericBind &bind) {
    const int line = grid->count() == 0 ? 0 : grid->rowCount();
    // "EditMarginLeft" has the buttons "ButtonMarginLeftInc" and "ButtonMarginLeftDec".
    const QString field = QString::fromLatin1(row.Name).mid(4);
    TNumericControl &control = Numeric(bind.Kind);
    control.Kind = bind.Kind;
    control.Row = &row;
    QLabel *caption = NewCaption(parent, Text(row.Caption));
    control.Inc = NewStepButton(parent, ("Button" + field + "Inc").toLatin1().constData(),
                                QStringLiteral("+"), Text(bind.IncHint));
    control.Dec = NewStepButton(parent, ("Button" + field + "Dec").toLatin1().constData(),
                                QStringLiteral("-"), Text(bind.DecHint));
    control.Edit = new TNumericEdit(parent);
    control.Edit->setObjectName(QString::fromLatin1(row.Name));
    SetHint(control.Edit, Text(row.Hint));
    caption->setBuddy(control.Edit);
    grid->addWidget(caption, line, 0);
    grid->addWidget(control.Inc, line, 1);
    grid->addWidget(control.Dec, line, 2);
    grid->addWidget(control.Edit, line, 3);
    grid->addWidget(NewCaption(parent, QStringLiteral("dmm")), line, 4);
    ConnectNumeric(control);
    FControls.push_back({&row, control.Edit});
}

void TSettingsPanel::ConnectNumeric(TNumericControl &control) {
    const TNumericKind kind = control.Kind;
    // Every keystroke reaches the field's rules, which judge the text as typed.
    control.Field = new TNumberField(
        control.Edit, [this, kind] { return NumericSetting(FModel.Design.Settings, kind); });
    TNumericControl *c = &control;
    ConnectGuarded(control.Field, &TNumberField::Changed, this, FUi,
                   [this, c] { NumericEditChanged(*c); });
    control.Edit->OnExit = [this, c] { Guarded([this, c] { NumericEditExit(*c); }); };
    // A disabled button ignores click(): the arrow keys then do nothing either.
    control.Edit->OnStep = [c](int step) { (step > 0 ? c->Inc : c->Dec)->click(); };
    ConnectGuarded(control.Inc, &QToolButton::clicked, this, FUi,
                   [this, c] { StepButtonClick(*c, 1); });
    ConnectGuarded(control.Dec, &QToolButton::clicked, this, FUi,
                   [this, c] { StepButtonClick(*c, -1); });
}

QAction *TSettingsPanel::Command(TPanelCommand command) const {
    const auto found = FCommands.find(command);
    return found == FCommands.end() ? nullptr : found->second;
}
