// The numeric fields: typing, leaving and the step buttons.
#include "SettingsPanel.h"

#include "DesignStep.h"
#include "LorvaneModel.h"
#include "NumberField.h"
#include "NumericEdit.h"
#include "QtText.h"
#include "SettingsChangeLabels.h"

#include <QToolButton>

// A page that is not in front cannot take the focus; the setting keeps its
// last valid value all the same.
void TSettingsPanel::ActivateEdit(TNumericEdit *edit) {
    if (edit->isVisible())
        edit->setFocus(Qt::OtherFocusReason);
}

// A refused text stays in the edit and says why; while it is typed the setting
// is back at its value from before the typing. A good value takes the reason
// away, from the status bar too.
void TSettingsPanel::NumericEditChanged(TNumericControl &control) {
    TNumericEdit *edit = control.Edit;
    if (!edit->isEnabled() || edit->isHidden())
        return;
    // The keystrokes of one typing are one step.
    const TDesignStep step(FModel, ChangeLabel(*control.Row), control.Row->Name);
    const TNumericChange change = NumericChangeRule(FModel, control.Kind, FromQString(edit->text()),
                                                    control.Field->TypingBase());
    if (!change.Stored) {
        control.Field->ShowRefusal(ToQString(change.Refusal));
        ShowAfterChange();
        ActivateEdit(edit);
        return;
    }
    ForgetRefusal(control);
    ShowAfterChange();
}

// The reason goes from the field and from the status bar, where leaving the
// field or the mouse on it put it.
void TSettingsPanel::ForgetRefusal(TNumericControl &control) {
    const QString status = FHooks.StatusText ? FHooks.StatusText() : QString();
    const bool shown =
        !status.isEmpty() && (status == control.StatusReason || status == control.Field->Refusal());
    if (shown && FHooks.ShowStatus)
        FHooks.ShowStatus(QString());
    control.StatusReason.clear();
    control.Field->ClearRefusal();
}

void TSettingsPanel::NumericEditExit(TNumericControl &control) {
    TNumericEdit *edit = control.Edit;
    if (!edit->isEnabled() || edit->isHidden())
        return;
    {
        // A correction on leaving belongs to the typing before it.
        const TDesignStep step(FModel, ChangeLabel(*control.Row), control.Row->Name);
        LeaveField(control);
    }
    FModel.EndMerge();
}

void TSettingsPanel::LeaveField(TNumericControl &control) {
    TNumericEdit *edit = control.Edit;
    const TNumericExit exit = LeaveNumericField(FModel, control.Kind, FromQString(edit->text()));
    if (exit.Replace) {
        ShowAfterChange();
        ShowNumber(control, exit.Replacement);
    }
    // A value refused outright: the field went back, and says why.
    if (!exit.Reason.empty()) {
        control.StatusReason = ToQString(exit.Reason);
        control.Field->ShowRefusal(control.StatusReason);
        FHooks.ShowStatus(control.StatusReason);
    }
    if (exit.Problem && !FHooks.Closing())
        ActivateEdit(edit);
}

void TSettingsPanel::StepButtonClick(TNumericControl &control, int step) {
    const TDesignStep change(FModel, ChangeLabel(*control.Row));
    if (!NumericStepRule(FModel, control.Kind, step))
        return;
    FModel.RepaintPreview();
    ShowNumber(control, NumericSetting(FModel.Design.Settings, control.Kind));
    ShowAfterChange();
}
