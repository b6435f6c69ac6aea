#pragma once
// What the font dialog's answers do to the four element fonts. The dialog
// hands over five members of a font (Charset, Color, Name, Pitch, Style);
// Height and Size are never touched, the sheet's text sizes come from the
// numeric fields.
#include "LorvaneModel.h"

// The element whose font button opened the dialog.
enum class TFontElement { Date, Month, Week, Extra };

TFontRec &ElementFont(TSheetSettings &settings, TFontElement element);

void TakeFontMembers(TFontRec &target, const TFontRec &source);
// Whether any of the five members differs; names compare case-sensitively.
bool FontMembersDiffer(const TFontRec &a, const TFontRec &b);

// A confirmed choice for font (one of the settings' fonts); with copyToAll the
// weekday, month and small-text fonts take it too. The sheet follows.
void TakeChosenFont(TLorvaneModel &model, TFontRec &font, const TFontRec &choice, bool copyToAll);

// The dialog's apply button: the opener's font, or all four under UniFont,
// take the dialog's font. Refreshes and answers true only when one changed.
bool ApplyDialogFont(TLorvaneModel &model, const TFontRec &choice, TFontElement opener);

// A bold day-number font hides the bold Sundays and holidays.
bool BoldDateFontHidesSundays(const TSheetSettings &settings, int fontWeight);
