// The page "Seite/Datum": the margins with the maximum switches, the
// orientation, the two guides of the preview, the months' picture area, and
// the date panel with the field size, the day numbers' size, font, alignment,
// switches and colours.
#include "SettingsRows.h"

#include "SwatchPainter.h"

namespace {
using S = TSheetSettings;
}

const TPageRows &PageDateRows() {
    // clang-format off
    static const TPageRows rows = {
        {TPanelBind{}, "PanelMargins", "", "Seitenrand|Einstellung des Abstands von der Papierkante"},
        {TLabelBind{}, "", "Seite", ""},
        {TSwitchBind{&S::MaxWidth}, "CheckBoxMaxWidth", "max. &Breite", "maximale Breite|Die gesamte Papierbreite benutzen"},
        {TSwitchBind{&S::MaxHeight}, "CheckBoxMaxHeight", "max. &Höhe", "maximale Höhe|Die gesamte Papierhöhe benutzen", TPlace::Beside},
        {TNumericBind{TNumericKind::MarginLeft,
             "Rand links vergrößern|Den Abstand von der linken Papierkante um 1 Zehntel mm vergrößern",
             "Rand links verkleinern|Den Abstand von der linken Papierkante um 1 Zehntel mm verkleinern"},
         "EditMarginLeft", "&links:", "Rand links|Den Abstand von der linken Papierkante in 1 Zehntel mm angeben"},
        {TNumericBind{TNumericKind::MarginRight,
             "Rand rechts vergrößern|Den Abstand von der rechten Papierkante um 1 Zehntel mm vergrößern",
             "Rand rechts verkleinern|Den Abstand von der rechten Papierkante um 1 Zehntel mm verkleinern"},
         "EditMarginRight", "&rechts:", "Rand rechts|Den Abstand von der rechten Papierkante in 1 Zehntel mm angeben"},
        {TNumericBind{TNumericKind::MarginTop,
             "Rand oben vergrößern|Den Abstand von der oberen Papierkante um 1 Zehntel mm vergrößern",
             "Rand oben verkleinern|Den Abstand von der oberen Papierkante um 1 Zehntel mm verkleinern"},
         "EditMarginTop", "&oben:", "Rand oben|Den Abstand von der oberen Papierkante in 1 Zehntel mm angeben"},
        {TNumericBind{TNumericKind::MarginBottom,
             "Rand unten vergrößern|Den Abstand von der unteren Papierkante um 1 Zehntel mm vergrößern",
             "Rand unten verkleinern|Den Abstand von der unteren Papierkante um 1 Zehntel mm verkleinern"},
         "EditMarginBottom", "&unten:", "Rand unten|Den Abstand von der unteren Papierkante in 1 Zehntel mm angeben"},

        {TPanelBind{}, "PanelOrientation", "", ""},
        {TOrientationBind{true}, "RadioButtonPortrait", "Hochforma&t", ""},
        {TOrientationBind{false}, "RadioButtonLandscape", "&Querformat", "", TPlace::Beside},

        {TPanelBind{}, "PanelView", "", ""},
        {TCommandBind{TPanelCommand::ViewMargins, &S::ShowMargins}, "CheckBoxShowMargins", "", ""},
        {TCommandBind{TPanelCommand::ViewPrintableArea, &S::ShowPrintableArea}, "CheckBoxShowPRNMargins", "", ""},

        {TPanelBind{}, "PanelPictureArea", "", "Bildbereich|Der Platz für das Bild des Monats, wenn der Monat ein Bild hat"},
        {TPictureHeightBind{}, "SpinBoxPictureHeight", "Bild&platz:", "Bildhöhe|Die Höhe des Bildbereichs in 1 Zehntel mm"},
        {TPicturePlaceBind{TPicturePlace::AboveMonth}, "RadioButtonPictureAbove", "&über dem Monat", "Bild oben|Das Bild über dem Monatsnamen"},
        {TPicturePlaceBind{TPicturePlace::BelowGrid}, "RadioButtonPictureBelow", "unter den Ta&gen", "Bild unten|Das Bild unter den Tagen", TPlace::Beside},

        {TPanelBind{}, "PanelDateLayout", "", ""},
        {TLabelBind{}, "", "Feldgröße:", ""},
        {TFieldSizeBind{false}, "LabelDateWidth", "", "Feldbreite|Die Feldbreite ergibt sich aus dem linken und rechten Seitenrand.", TPlace::Beside},
        {TLabelBind{}, "", "x", "", TPlace::Beside},
        {TFieldSizeBind{true}, "LabelDateHeight", "", "Feldhöhe|Die Feldhöhe ergibt sich aus dem oberen und unteren Seitenrand sowie der Höhe der Kopfzeile.", TPlace::Beside},
        {TLabelBind{}, "", "dmm", "", TPlace::Beside},
        {TSwatchBind{SwatchDate, TColorSetting::DateText, true, TColorSetting::DateFrame, 24.0 / 17.0},
         "PaintBoxDateColor", "", "Farbauswahl|Zur Auswahl der Farbe für das Datum anklicken (links=Text, rechts=Rahmen)...", TPlace::RightEnd},
        {TNumericBind{TNumericKind::DateSize,
             "Datumsschrift vergrößern|Die Schrift für das Datum um 1 Zehntel mm vergrößern",
             "Datumsschrift verkleinern|Die Schrift für das Datum um 1 Zehntel mm verkleinern"},
         "EditDateSize", "Schriftgröße:", "Datumsschriftgröße|Die Schriftgröße für das Datum in 1 Zehntel mm angeben"},
        {TFontBind{TFontElement::Date}, "ButtonDateFont", "&Schriftart...", ""},
        {TCommandBind{TPanelCommand::Holidays}, "ButtonSetupHolidays", "", "", TPlace::Beside},
        {TSwitchBind{&S::UniFont}, "CheckBoxUniFont", "Einheitliche Schrift &verwenden", "Einheitliche Schrift an/aus|Bei dieser Einstellung wird eine einheitliche Schriftart für alle Texte benutzt."},
        {TAlignBind{&S::DateAlign, AlignLeft}, "RadioButtonDateLeft", "l&inks", "Datum links|Das Datum im Feld linksbündig ausrichten"},
        {TAlignBind{&S::DateAlign, AlignCenter}, "RadioButtonDateCenter", "z&entriert", "Datum zentriert|Das Datum im Feld zentriert ausrichten", TPlace::Beside},
        {TAlignBind{&S::DateAlign, AlignRight}, "RadioButtonDateRight", "re&chts", "Datum rechts|Das Datum im Feld rechtsbündig ausrichten", TPlace::Beside},
        {TSwitchBind{&S::DateBorder}, "CheckBoxDateBorder", "Rahmen", ""},
        {TSwitchBind{&S::SundayBold}, "CheckBoxSundayBold", "Sonn- und Feiertage fett", "Feiertage fett an/aus|Fettschrift bei Sonn- und Feiertagen an- oder ausschalten", TPlace::Beside},
        {TSwitchBind{&S::UseDayHighColor}, "CheckBoxDayHighColor", "Feiertage &andersfarbig", "Feiertagfarbe an/aus|Die Feiertagfarbe oder die Datumsfarbe verwenden", TPlace::Cell, 0},
        {TSwatchBind{SwatchDayHigh, TColorSetting::DayHigh, false, TColorSetting::DayHigh, 24.0 / 17.0},
         "PaintBoxDayHighColor", "", "Farbauswahl|Zur Auswahl der Farbe für die Feiertage anklicken...", TPlace::Cell, 1},
        {TSwitchBind{&S::ShowNeighbourDays}, "CheckBoxDayLowColor", "Tage der &Nachbarmonate", "Nachbarmonate an/aus|Die Anzeige der Tage der Nachbarmonate an- oder ausschalten", TPlace::Cell, 0},
        {TSwatchBind{SwatchDayLow, TColorSetting::DayLow, false, TColorSetting::DayLow, 24.0 / 17.0},
         "PaintBoxDayLowColor", "", "Farbauswahl|Zur Auswahl der Farbe für die Tage der Nachbarmonate anklicken...", TPlace::Cell, 1},
    };
    // clang-format on
    return rows;
}
