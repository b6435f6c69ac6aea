#include "FontRules.h"

TFontRec &ElementFont(TSheetSettings &s, TFontElement element) {
    switch (element) {
    case TFontElement::Date:
        return s.DateFont;
    case TFontElement::Month:
        return s.MonthFont;
    case TFontElement::Week:
        return s.WeekFont;
    case TFontElement::Extra:
        break;
    }
    return s.ExtraFont;
}

void TakeFontMembers(TFontRec &target, const TFontRec &source) {
    target.Charset = source.Charset;
    target.Color = source.Color;
    target.Name = source.Name;
    target.Pitch = source.Pitch;
    target.Style = source.Style;
}

bool FontMembersDiffer(const TFontRec &a, const TFontRec &b) {
    return a.Charset != b.Charset || a.Color != b.Color || a.Name != b.Name || a.Pitch != b.Pitch ||
           a.Style != b.Style;
}

void TakeChosenFont(TLorvaneModel &model, TFontRec &font, const TFontRec &choice, bool copyToAll) {
    TakeFontMembers(font, choice);
    if (copyToAll) {
        TakeFontMembers(model.Design.Settings.WeekFont, font);
        TakeFontMembers(model.Design.Settings.MonthFont, font);
        TakeFontMembers(model.Design.Settings.ExtraFont, font);
    }
    model.RepaintPreview();
}

bool ApplyDialogFont(TLorvaneModel &model, const TFontRec &choice, TFontElement opener) {
    const bool all = model.Design.Settings.UniFont;
    bool changed = false;
    for (const TFontElement element :
         {TFontElement::Date, TFontElement::Month, TFontElement::Week, TFontElement::Extra}) {
        if (!all && element != opener)
            continue;
        TFontRec &font = ElementFont(model.Design.Settings, element);
        if (FontMembersDiffer(font, choice)) {
            TakeFontMembers(font, choice);
            changed = true;
        }
    }
    if (changed)
        model.RepaintPreview();
    return changed;
}

bool BoldDateFontHidesSundays(const TSheetSettings &s, int fontWeight) {
    return s.SundayBold && fontWeight >= 600;
}
