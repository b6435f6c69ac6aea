// The page "Optionen": the small texts (holiday names, zodiac signs, week
// numbers) with their size, font, alignment, switches and colours; the date
// ranges' switch and editor; the moon phases; and the hidden switch for the
// squeezed-text warnings, kept for the calendar schemes, which store it.
#include "SettingsRows.h"

#include "SwatchPainter.h"

namespace {
using S = TSheetSettings;
}

const TPageRows &PageOptionsRows() {
    // clang-format off
    static const TPageRows rows = {
        {TPanelBind{}, "PanelOptions", "", ""},
        {TNumericBind{TNumericKind::ExtraSize,
             "Zusatztexte vergrößern|Die Schriftgröße für Feiertage, Tierkreiszeichen und Wochennummern um 1 Zehntel mm vergrößern",
             "Zusatztexte verkleinern|Die Schriftgröße für Feiertage, Tierkreiszeichen und Wochennummern um 1 Zehntel mm verkleinern"},
         "EditExtraSize", "Schriftgröße:", "Schriftgröße Zusatztexte|Die Schriftgröße für Feiertage, Tierkreiszeichen und Wochennummern in 1 Zehntel mm angeben"},
        {TFontBind{TFontElement::Extra}, "ButtonExtraFont", "&Schriftart...", "|Schriftart für Feiertage, Tierkreiszeichen und Wochennummern wählen..."},
        {TCommandBind{TPanelCommand::Zodiac}, "ButtonZodiac", "", "", TPlace::Beside},
        {TAlignBind{&S::ExtraAlign, AlignLeft}, "RadioButtonExtraLeft", "&links", "Optionaler Text links|Optionalen Text im Feld linksbündig ausrichten"},
        {TAlignBind{&S::ExtraAlign, AlignCenter}, "RadioButtonExtraCenter", "zen&triert", "Optionaler Text zentriert|Optionalen Text im Feld zentriert ausrichten", TPlace::Beside},
        {TAlignBind{&S::ExtraAlign, AlignRight}, "RadioButtonExtraRight", "&rechts", "Optionaler Text rechts|Optionalen Text im Feld rechtsbündig ausrichten", TPlace::Beside},
        // Each small text: its switch, its colour, and for the week numbers the text.
        {TCommandBind{TPanelCommand::WeekNumbers, &S::ShowWeekNumbers}, "CheckBoxWeekNumbers", "", "", TPlace::Cell, 0},
        {TSwatchBind{SwatchWeekNumbers, TColorSetting::WeekNumbers, false, TColorSetting::WeekNumbers, 24.0 / 17.0},
         "PaintBoxWeekNumbers", "", "Wochennummern-Farbe|Zur Auswahl der Farbe für die Wochennummern anklicken", TPlace::Cell, 1},
        {TCommandBind{TPanelCommand::WeekNumberText}, "Button1", "", "", TPlace::Cell, 2},
        {TSwitchBind{&S::ShowZodiac}, "CheckBoxZodiak", "Tier&kreiszeichen", "Tierkreiszeichen an/aus|Die Anzeige der Tierkreiszeichen an- oder ausschalten", TPlace::Cell, 0},
        {TSwatchBind{SwatchZodiac, TColorSetting::Zodiac, false, TColorSetting::Zodiac, 24.0 / 17.0},
         "PaintBoxZodiac", "", "Tierkreiszeichen-Farbe|Zur Auswahl der Farbe für die Tierkreiszeichen anklicken...", TPlace::Cell, 1},
        {TSwitchBind{&S::ShowHolidayText}, "CheckBoxHolidayText", "Feiertagstext", "Feiertagstext an/aus|Die Anzeige des Feiertagstextes an- oder ausschalten", TPlace::Cell, 0},
        {TSwatchBind{SwatchHolidayText, TColorSetting::HolidayText, false, TColorSetting::HolidayText, 24.0 / 17.0},
         "PaintBoxHolidayText", "", "Feiertagstext-Farbe|Zur Auswahl der Farbe für den Feiertagstext anklicken...", TPlace::Cell, 1},
        {TSwitchBind{&S::ShowRanges}, "CheckBoxRanges", "Zeiträume", "Zeiträume an/aus|Die Färbung und die Namen der Zeiträume an- oder ausschalten", TPlace::Cell, 0},
        {TCommandBind{TPanelCommand::Ranges}, "ButtonRanges", "", "", TPlace::Cell, 2},

        {TPanelBind{}, "PanelOptions1", "", ""},
        {TSwitchBind{&S::ShowMoon}, "CheckBoxMoon", "&Mondphasen", "Mondphasen an/aus|Die Anzeige der Mondphasen an- oder ausschalten"},
        {TSwatchBind{SwatchMoon, TColorSetting::MoonFull, true, TColorSetting::MoonNew, 4.0},
         "PaintBoxMoon", "", "Farbauswahl|Zur Auswahl der Farben für die Mondphasen anklicken, (links=Vollmondfarbe, rechts=Neumondfarbe)...", TPlace::Beside},
        {TNumericBind{TNumericKind::MoonSize,
             "Mondphasen vergrößern|Den Durchmesser der Mondphasen um 1 Zehntel mm vergrößern",
             "Mondphasen verkleinern|Den Durchmesser der Mondphasen um 1 Zehntel mm verkleinern"},
         "EditMoonSize", "M&ondgröße:", "Mondgröße|Den Durchmesser der Mondphasen in 1 Zehntel mm angeben"},

        {TPanelBind{true}, "PanelSetup", "", ""},
        {TSwitchBind{&S::ShowWarnings}, "CheckBoxWarnings", "Warnhinweise anzeigen", "Die Warnhinweise werden angezeigt, wenn ein Text zu breit ist."},
    };
    // clang-format on
    return rows;
}
