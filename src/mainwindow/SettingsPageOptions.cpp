// The page "Optionen": the small texts (holiday names, zodiac signs, week
// numbers) with their size, font, alignment, switches and colours; the date
// ranges' switch and editor; the moon phases; and the hidden switch for the
// squeezed-text warnings.
#include "SettingsPanel.h"

#include "ColorSwatch.h"
#include "CommandLinks.h"
#include "ControlFactory.h"
#include "FormLorvaneMain.h"
#include "SwatchPainter.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

void TSettingsPanel::CreatePageOptions() {
    auto *column = new QVBoxLayout(ScrollingPageContent(FWindow.TabSheetOptions));
    QWidget *content = column->parentWidget();

    PanelOptions = NewSettingsPanel(content, "PanelOptions");
    QFrame *extra = PanelOptions;
    auto *extraColumn = new QVBoxLayout(extra);
    auto *extraGrid = new QGridLayout;
    extraColumn->addLayout(extraGrid);
    // clang-format off
    AddNumericRow(extraGrid, extra, TNumericKind::ExtraSize, QStringLiteral("Schriftgröße:"),
        "EditExtraSize", QStringLiteral("Schriftgröße Zusatztexte|Die Schriftgröße für Feiertage, Tierkreiszeichen und Wochennummern in 1 Zehntel mm angeben"),
        "ButtonExtraSizeInc", QStringLiteral("Zusatztexte vergrößern|Die Schriftgröße für Feiertage, Tierkreiszeichen und Wochennummern um 1 Zehntel mm vergrößern"),
        "ButtonExtraSizeDec", QStringLiteral("Zusatztexte verkleinern|Die Schriftgröße für Feiertage, Tierkreiszeichen und Wochennummern um 1 Zehntel mm verkleinern"));
    // clang-format on

    ButtonExtraFont = NewPushButton(
        extra, "ButtonExtraFont", QStringLiteral("&Schriftart..."),
        QStringLiteral("|Schriftart für Feiertage, Tierkreiszeichen und Wochennummern wählen..."));
    ButtonExtraFont->setEnabled(false);
    ButtonZodiac = NewPushButton(extra, "ButtonZodiac", QString());
    LinkButton(FWindow.ActCalendarZodiac, ButtonZodiac);
    AddControlRow(extraColumn, {ButtonExtraFont, ButtonZodiac});
    ConnectGuarded(ButtonExtraFont, &QPushButton::clicked, this, FUi,
                   [this] { FontButtonClick(TFontElement::Extra); });

    ExtraAlign.Left = NewRadioButton(
        extra, "RadioButtonExtraLeft", QStringLiteral("&links"),
        QStringLiteral("Optionaler Text links|Optionalen Text im Feld linksbündig ausrichten"));
    ExtraAlign.Center = NewRadioButton(
        extra, "RadioButtonExtraCenter", QStringLiteral("zen&triert"),
        QStringLiteral("Optionaler Text zentriert|Optionalen Text im Feld zentriert ausrichten"));
    ExtraAlign.Right = NewRadioButton(
        extra, "RadioButtonExtraRight", QStringLiteral("&rechts"),
        QStringLiteral("Optionaler Text rechts|Optionalen Text im Feld rechtsbündig ausrichten"));
    AddControlRow(extraColumn, {ExtraAlign.Left, ExtraAlign.Center, ExtraAlign.Right});
    ConnectAlignGroup(ExtraAlign, &TSheetSettings::ExtraAlign);

    // Each small text: its switch, its colour, and for the week numbers the text.
    CheckBoxWeekNumbers = new QCheckBox(extra);
    CheckBoxWeekNumbers->setObjectName(QStringLiteral("CheckBoxWeekNumbers"));
    LinkCheckBox(FWindow.ActCalendarWeekNumbers, CheckBoxWeekNumbers);
    PaintBoxWeekNumbers = NewSwatch(
        extra, "PaintBoxWeekNumbers",
        QStringLiteral("Wochennummern-Farbe|Zur Auswahl der Farbe für die Wochennummern anklicken"),
        24.0 / 17.0);
    Button1 = NewPushButton(extra, "Button1", QString());
    LinkButton(FWindow.ActCalendarWeekNumText, Button1);
    CheckBoxZodiak = NewCheckBox(
        extra, "CheckBoxZodiak", QStringLiteral("Tier&kreiszeichen"),
        QStringLiteral(
            "Tierkreiszeichen an/aus|Die Anzeige der Tierkreiszeichen an- oder ausschalten"),
        true);
    PaintBoxZodiac = NewSwatch(
        extra, "PaintBoxZodiac",
        QStringLiteral(
            "Tierkreiszeichen-Farbe|Zur Auswahl der Farbe für die Tierkreiszeichen anklicken..."),
        24.0 / 17.0);
    CheckBoxHolidayText = NewCheckBox(
        extra, "CheckBoxHolidayText", QStringLiteral("Feiertagstext"),
        QStringLiteral("Feiertagstext an/aus|Die Anzeige des Feiertagstextes an- oder ausschalten"),
        true);
    PaintBoxHolidayText = NewSwatch(
        extra, "PaintBoxHolidayText",
        QStringLiteral(
            "Feiertagstext-Farbe|Zur Auswahl der Farbe für den Feiertagstext anklicken..."),
        24.0 / 17.0);
    CheckBoxRanges = NewCheckBox(
        extra, "CheckBoxRanges", QStringLiteral("Zeiträume"),
        QStringLiteral("Zeiträume an/aus|Die Färbung und die Namen der Zeiträume an- oder "
                       "ausschalten"),
        true);
    ButtonRanges = NewPushButton(extra, "ButtonRanges", QString());
    LinkButton(FWindow.ActCalendarRanges, ButtonRanges);
    auto *textGrid = new QGridLayout;
    textGrid->addWidget(CheckBoxWeekNumbers, 0, 0);
    textGrid->addWidget(PaintBoxWeekNumbers, 0, 1);
    textGrid->addWidget(Button1, 0, 2);
    textGrid->addWidget(CheckBoxZodiak, 1, 0);
    textGrid->addWidget(PaintBoxZodiac, 1, 1);
    textGrid->addWidget(CheckBoxHolidayText, 2, 0);
    textGrid->addWidget(PaintBoxHolidayText, 2, 1);
    textGrid->addWidget(CheckBoxRanges, 3, 0);
    textGrid->addWidget(ButtonRanges, 3, 2);
    textGrid->setColumnStretch(3, 1);
    extraColumn->addLayout(textGrid);
    column->addWidget(extra);
    ConnectColorSwatch(PaintBoxWeekNumbers, SwatchWeekNumbers, &TSheetSettings::WeekNumberColor);
    ConnectColorSwatch(PaintBoxZodiac, SwatchZodiac, &TSheetSettings::ZodiacColor);
    ConnectColorSwatch(PaintBoxHolidayText, SwatchHolidayText, &TSheetSettings::HolidayTextColor);
    ConnectSwitch(CheckBoxZodiak, &TSheetSettings::ShowZodiac);
    ConnectSwitch(CheckBoxHolidayText, &TSheetSettings::ShowHolidayText);
    ConnectSwitch(CheckBoxRanges, &TSheetSettings::ShowRanges);

    PanelOptions1 = NewSettingsPanel(content, "PanelOptions1");
    QFrame *moon = PanelOptions1;
    auto *moonColumn = new QVBoxLayout(moon);
    CheckBoxMoon = NewCheckBox(
        moon, "CheckBoxMoon", QStringLiteral("&Mondphasen"),
        QStringLiteral("Mondphasen an/aus|Die Anzeige der Mondphasen an- oder ausschalten"), true);
    PaintBoxMoon = NewSwatch(moon, "PaintBoxMoon",
                             QStringLiteral("Farbauswahl|Zur Auswahl der Farben für die Mondphasen "
                                            "anklicken, (links=Vollmondfarbe, "
                                            "rechts=Neumondfarbe)..."),
                             4.0);
    AddControlRow(moonColumn, {CheckBoxMoon, PaintBoxMoon});
    auto *moonGrid = new QGridLayout;
    moonColumn->addLayout(moonGrid);
    // clang-format off
    AddNumericRow(moonGrid, moon, TNumericKind::MoonSize, QStringLiteral("M&ondgröße:"),
        "EditMoonSize", QStringLiteral("Mondgröße|Den Durchmesser der Mondphasen in 1 Zehntel mm angeben"),
        "ButtonMoonSizeInc", QStringLiteral("Mondphasen vergrößern|Den Durchmesser der Mondphasen um 1 Zehntel mm vergrößern"),
        "ButtonMoonSizeDec", QStringLiteral("Mondphasen verkleinern|Den Durchmesser der Mondphasen um 1 Zehntel mm verkleinern"));
    // clang-format on
    column->addWidget(moon);
    ConnectMoonSwatch();
    ConnectSwitch(CheckBoxMoon, &TSheetSettings::ShowMoon);

    // Kept for the calendar schemes, which store the switch; not offered.
    PanelSetup = NewSettingsPanel(content, "PanelSetup");
    auto *setupColumn = new QVBoxLayout(PanelSetup);
    CheckBoxWarnings = NewCheckBox(
        PanelSetup, "CheckBoxWarnings", QStringLiteral("Warnhinweise anzeigen"),
        QStringLiteral("Die Warnhinweise werden angezeigt, wenn ein Text zu breit ist."), false);
    setupColumn->addWidget(CheckBoxWarnings);
    PanelSetup->setVisible(false);
    column->addWidget(PanelSetup);
    column->addStretch();
    ConnectSwitch(CheckBoxWarnings, &TSheetSettings::ShowWarnings, nullptr, false);
}
