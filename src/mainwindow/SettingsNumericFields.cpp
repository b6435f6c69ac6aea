// The numeric fields, their step buttons and the maximum width and height boxes.
#include "SettingsPanel.h"

#include "FormLorvaneMain.h"
#include "LorvaneModel.h"
#include "NumberField.h"
#include "NumericEdit.h"
#include "QtText.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

void TSettingsPanel::SetNumericText(TNumericKind kind, std::int32_t value) {
    TNumericEdit *edit = Row(kind).Edit;
    const QString text = QString::number(value);
    // Qt reports no change for the same text; the rule must run all the same.
    if (edit->text() == text)
        NumericEditChanged(kind);
    else
        edit->setText(text);
}

// A page that is not in front cannot take the focus; the setting keeps its
// last valid value all the same.
void TSettingsPanel::ActivateEdit(TNumericEdit *edit) {
    if (edit->isVisible())
        edit->setFocus(Qt::OtherFocusReason);
}

// A refused text stays in the edit and says why; while it is typed the setting
// is back at its value from before the typing. A good value takes the reason
// away, from the status bar too.
void TSettingsPanel::NumericEditChanged(TNumericKind kind) {
    TNumericRow &row = Row(kind);
    TNumericEdit *edit = row.Edit;
    if (!edit->isEnabled() || edit->isHidden())
        return;
    const TNumericChange change =
        NumericChangeRule(FModel, kind, FromQString(edit->text()), row.Field->TypingBase());
    if (change.FieldHeightChanged)
        FWindow.LabelDateHeight->setText(ToQString(FModel.FieldSize().HeightText()));
    if (change.FieldWidthChanged)
        FWindow.LabelDateWidth->setText(ToQString(FModel.FieldSize().WidthText()));
    if (!change.Stored) {
        row.Field->ShowRefusal(ToQString(change.Refusal));
        ActivateEdit(edit);
        return;
    }
    if (!row.StatusReason.isEmpty() && FWindow.StatusPanel->text() == row.StatusReason)
        FWindow.StatusPanel->clear();
    row.StatusReason.clear();
    row.Field->ClearRefusal();
}

void TSettingsPanel::NumericEditExit(TNumericKind kind) {
    TNumericRow &row = Row(kind);
    TNumericEdit *edit = row.Edit;
    if (!edit->isEnabled() || edit->isHidden())
        return;
    const TNumericExit exit = NumericExitRule(FModel, kind, FromQString(edit->text()));
    if (exit.Replace)
        SetNumericText(kind, exit.Replacement);
    // A value refused outright: the field went back, and says why.
    if (!exit.Reason.empty()) {
        row.StatusReason = ToQString(exit.Reason);
        row.Field->ShowRefusal(row.StatusReason);
        FWindow.StatusPanel->setText(row.StatusReason);
    }
    if (exit.Problem && !FWindow.Closing)
        ActivateEdit(edit);
}

void TSettingsPanel::StepButtonClick(TNumericKind kind, int step) {
    if (!NumericStepRule(FModel, kind, step))
        return;
    SetNumericText(kind, NumericSetting(FModel.Design.Settings, kind));
    if (IsMarginKind(kind))
        FModel.RepaintPreview();
}

// Margins the maximum boxes hold are shown read-only on the button face and
// cannot be stepped.
void TSettingsPanel::ShowMarginsReadOnly(TNumericKind first, TNumericKind second, bool readOnly) {
    for (const TNumericKind kind : {first, second}) {
        TNumericRow &row = Row(kind);
        QPalette palette = row.Edit->palette();
        const QPalette normal = row.Edit->parentWidget()->palette();
        palette.setColor(QPalette::Base,
                         readOnly ? normal.color(QPalette::Button) : normal.color(QPalette::Base));
        row.Edit->setPalette(palette);
        row.Edit->setReadOnly(readOnly);
        row.ButtonInc->setEnabled(!readOnly);
        row.ButtonDec->setEnabled(!readOnly);
    }
}

void TSettingsPanel::CheckBoxMaxWidthClick() {
    MaxMarginsClick(CheckBoxMaxWidth, MaxWidthRule, TNumericKind::MarginLeft,
                    TNumericKind::MarginRight);
}

void TSettingsPanel::CheckBoxMaxHeightClick() {
    MaxMarginsClick(CheckBoxMaxHeight, MaxHeightRule, TNumericKind::MarginTop,
                    TNumericKind::MarginBottom);
}

// Switched on, the two edits show the unprintable borders the rule set, each
// through its change rule; switched off, the margins stay as they are.
void TSettingsPanel::MaxMarginsClick(QCheckBox *box, void (*rule)(TLorvaneModel &, bool),
                                     TNumericKind first, TNumericKind second) {
    const bool on = box->isChecked();
    rule(FModel, on);
    if (on) {
        SetNumericText(first, NumericSetting(FModel.Design.Settings, first));
        SetNumericText(second, NumericSetting(FModel.Design.Settings, second));
        FModel.RepaintPreview();
    }
    ShowMarginsReadOnly(first, second, on);
}
