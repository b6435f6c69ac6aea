// The page "Monat/Woche": the month header band and the weekday band, each
// with its switch, swatch, height and size, font, alignment, frame and case.
#include "SettingsRows.h"

#include "SwatchPainter.h"

namespace {
using S = TSheetSettings;
}

const TPageRows &PageMonthWeekRows() {
    // clang-format off
    static const TPageRows rows = {
        {TPanelBind{}, "PanelMonthLayout", "", ""},
        {TSwitchBind{&S::MonthVisible}, "CheckBoxMonthVisible", "&Monat", "Monat an/aus|Den Monatsabschnitt ein- oder ausblenden"},
        {TSwatchBind{SwatchMonth, TColorSetting::MonthText, true, TColorSetting::MonthFrame, 24.0 / 17.0},
         "PaintBoxMonthColor", "", "Farbauswahl|Zur Auswahl der Farbe für den Monat anklicken...", TPlace::RightEnd},
        {TNumericBind{TNumericKind::MonthHeight,
             "Monatsabschnitt vergrößern|Den Monatsabschnitt um 1 Zehntel mm vergrößern",
             "Monatsabschnitt verkleinern|Den Monatsabschnitt um 1 Zehntel mm verkleinern"},
         "EditMonthHeight", "Absatzhöhe:", "Monat|Die Höhe des Monatsabschnitts in 1 Zehntel mm angeben"},
        {TNumericBind{TNumericKind::MonthSize,
             "Monatsschrift vergrößern|Die Schriftgröße für den Monat um 1 Zehntel mm vergrößern",
             "Monatsschrift verkleinern|Die Schriftgröße für den Monat um 1 Zehntel mm verkleinern"},
         "EditMonthSize", "Schriftgröße:", "Schriftgröße Monat|Die Schriftgröße für den Monat in 1 Zehntel mm angeben"},
        {TFontBind{TFontElement::Month}, "ButtonMonthFont", "&Schriftart...", ""},
        {TCommandBind{TPanelCommand::Months}, "ButtonMonths", "", "", TPlace::Beside},
        {TAlignBind{&S::MonthAlign, AlignLeft}, "RadioButtonMonthLeft", "&links", "Monat links|Den Monat linksbündig ausrichten"},
        {TAlignBind{&S::MonthAlign, AlignCenter}, "RadioButtonMonthCenter", "zen&triert", "Monat zentriert|Den Monat zentriert ausrichten", TPlace::Beside},
        {TAlignBind{&S::MonthAlign, AlignRight}, "RadioButtonMonthRight", "&rechts", "Monat rechts|Den Monat rechtsbündig ausrichten", TPlace::Beside},
        {TSwitchBind{&S::MonthBorder}, "CheckBoxMonthBorder", "Rahmen", ""},
        {TSwitchBind{&S::YearVisible}, "CheckBoxYearVisible", "&Jahr anzeigen", "Jahr anzeigen an/aus|Die Jahreszahl neben dem Monat anzeigen an/aus", TPlace::Beside},
        {TCaseBind{&S::MonthCase, CaseUpper}, "CheckBoxMonthUpper", "Gr&oßschreibung", "Großschreibung Monat an/aus|Den Monat mit Großbuchstaben schreiben an/aus"},
        {TCaseBind{&S::MonthCase, CaseLower}, "CheckBoxMonthLower", "&Kleinschreibung", "Kleinschreibung Monat an/aus|Den Monat mit Kleinbuchstaben schreiben an/aus", TPlace::Beside},

        {TPanelBind{}, "PanelWeekLayout", "", ""},
        {TSwitchBind{&S::WeekVisible}, "CheckBoxWeekVisible", "&Wochentage", "Wochentage an/aus|Den Wochentagsabschnitt ein- oder ausblenden"},
        {TSwatchBind{SwatchWeek, TColorSetting::WeekText, true, TColorSetting::WeekFrame, 24.0 / 17.0},
         "PaintBoxWeekColor", "", "Farbauswahl|Zur Auswahl der Farbe für die Wochentage anklicken...", TPlace::RightEnd},
        {TNumericBind{TNumericKind::WeekHeight,
             "Wochentagsabschnitt vergrößern|Den Wochentagsabschnitt um 1 Zehntel mm vergrößern",
             "Wochentagsabschnitt verkleinern|Den Wochentagsabschnitt um 1 Zehntel mm verkleinern"},
         "EditWeekHeight", "Absatzhöhe:", "Wochentage|Die Höhe des Wochentagsabschnitts in 1 Zehntel mm angeben"},
        {TNumericBind{TNumericKind::WeekSize,
             "Wochentagsschrift vergrößern|Die Schriftgröße für die Wochentage um 1 Zehntel mm vergrößern",
             "Wochentagsschrift verkleinern|Die Schriftgröße für die Wochentage um 1 Zehntel mm verkleinern"},
         "EditWeekSize", "Schriftgröße:", "Schriftgröße Wochentage|Die Schriftgröße für die Wochentage in 1 Zehntel mm angeben"},
        {TFontBind{TFontElement::Week}, "ButtonWeekFont", "Schr&iftart...", ""},
        {TCommandBind{TPanelCommand::Weekdays}, "ButtonSetupWeekdays", "", "", TPlace::Beside},
        {TAlignBind{&S::WeekAlign, AlignLeft}, "RadioButtonWeekLeft", "lin&ks", "Wochentage links|Die Wochentage linksbündig ausrichten"},
        {TAlignBind{&S::WeekAlign, AlignCenter}, "RadioButtonWeekCenter", "z&entriert", "Wochentage zentriert|Die Wochentage zentriert ausrichten", TPlace::Beside},
        {TAlignBind{&S::WeekAlign, AlignRight}, "RadioButtonWeekRight", "re&chts", "Wochentage rechts|Die Wochentage rechtsbündig ausrichten", TPlace::Beside},
        {TSwitchBind{&S::WeekBorder}, "CheckBoxWeekBorder", "Rahmen", ""},
        {TSwitchBind{&S::WeekShortNames}, "CheckBoxWeekShortnames", "Kurz&form", "Kurzform Wochentage an/aus|Die Wochentage in Kurzform schreiben an/aus", TPlace::Beside},
        {TCaseBind{&S::WeekCase, CaseUpper}, "CheckBoxWeekUpper", "Gro&ßschreibung", "Großschreibung Wochentage an/aus|Die Wochentage mit Großbuchstaben schreiben an/aus"},
        {TCaseBind{&S::WeekCase, CaseLower}, "CheckBoxWeekLower", "Kleinschreib&ung", "Kleinschreibung Wochentage an/aus|Die Wochentage mit Kleinbuchstaben schreiben an/aus", TPlace::Beside},
    };
    // clang-format on
    return rows;
}
