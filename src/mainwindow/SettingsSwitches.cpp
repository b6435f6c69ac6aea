// The on/off switches, the case pairs, the alignment groups, the uni-font box
// and the week-number command.
#include "SettingsPanel.h"

#include "ColorSwatch.h"
#include "FormLorvaneMain.h"
#include "LorvaneModel.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

void TSettingsPanel::SwitchClick(QCheckBox *box, bool TSheetSettings::*setting,
                                 TColorSwatch *swatch, bool refresh) {
    FModel.Design.Settings.*setting = box->isChecked();
    if (swatch)
        swatch->update();
    if (refresh)
        FModel.RepaintPreview();
}

// At most one box of a pair is ticked; clearing the partner runs its handler
// first, which sets the names as written for a moment.
void TSettingsPanel::CaseBoxClick(QCheckBox *box, QCheckBox *partner,
                                  std::uint8_t TSheetSettings::*setting, std::uint8_t code) {
    if (box->isChecked()) {
        partner->setChecked(false);
        FModel.Design.Settings.*setting = code;
    } else {
        FModel.Design.Settings.*setting = CaseAsWritten;
    }
    FModel.RepaintPreview();
}

void TSettingsPanel::AlignClick(std::uint8_t TSheetSettings::*setting, std::uint8_t code) {
    FModel.Design.Settings.*setting = code;
    FModel.RepaintPreview();
}

// Nothing is copied here: the fonts become one at the next confirmed choice of
// the day-number font.
void TSettingsPanel::CheckBoxUniFontClick() {
    FModel.Design.Settings.UniFont = CheckBoxUniFont->isChecked();
    for (QPushButton *button : {ButtonMonthFont, ButtonWeekFont, ButtonExtraFont})
        button->setEnabled(!FModel.Design.Settings.UniFont);
}

void TSettingsPanel::WeekNumbersExecute() {
    FModel.Design.Settings.ShowWeekNumbers = CheckBoxWeekNumbers->isChecked();
    FModel.RepaintPreview();
}
