// The page "Seite/Datum": the margin rows in the window's margin panel and the
// date panel's fields, fonts, alignment, switches and swatches.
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

void TSettingsPanel::CreatePageDate() {
    QFrame *margins = FWindow.PanelMargins;
    auto *marginColumn = static_cast<QVBoxLayout *>(margins->layout());
    CheckBoxMaxWidth =
        NewCheckBox(margins, "CheckBoxMaxWidth", QStringLiteral("max. &Breite"),
                    QStringLiteral("maximale Breite|Die gesamte Papierbreite benutzen"), false);
    CheckBoxMaxHeight =
        NewCheckBox(margins, "CheckBoxMaxHeight", QStringLiteral("max. &Höhe"),
                    QStringLiteral("maximale Höhe|Die gesamte Papierhöhe benutzen"), false);
    AddControlRow(marginColumn, {CheckBoxMaxWidth, CheckBoxMaxHeight});
    ConnectGuarded(CheckBoxMaxWidth, &QCheckBox::toggled, this, FUi,
                   [this] { CheckBoxMaxWidthClick(); });
    ConnectGuarded(CheckBoxMaxHeight, &QCheckBox::toggled, this, FUi,
                   [this] { CheckBoxMaxHeightClick(); });

    auto *marginGrid = new QGridLayout;
    marginColumn->addLayout(marginGrid);
    // clang-format off
    AddNumericRow(marginGrid, margins, TNumericKind::MarginLeft, QStringLiteral("&links:"),
        "EditMarginLeft", QStringLiteral("Rand links|Den Abstand von der linken Papierkante in 1 Zehntel mm angeben"),
        "ButtonMarginLeftInc", QStringLiteral("Rand links vergrößern|Den Abstand von der linken Papierkante um 1 Zehntel mm vergrößern"),
        "ButtonMarginLeftDec", QStringLiteral("Rand links verkleinern|Den Abstand von der linken Papierkante um 1 Zehntel mm verkleinern"));
    AddNumericRow(marginGrid, margins, TNumericKind::MarginRight, QStringLiteral("&rechts:"),
        "EditMarginRight", QStringLiteral("Rand rechts|Den Abstand von der rechten Papierkante in 1 Zehntel mm angeben"),
        "ButtonMarginRightInc", QStringLiteral("Rand rechts vergrößern|Den Abstand von der rechten Papierkante um 1 Zehntel mm vergrößern"),
        "ButtonMarginRightDec", QStringLiteral("Rand rechts verkleinern|Den Abstand von der rechten Papierkante um 1 Zehntel mm verkleinern"));
    AddNumericRow(marginGrid, margins, TNumericKind::MarginTop, QStringLiteral("&oben:"),
        "EditMarginTop", QStringLiteral("Rand oben|Den Abstand von der oberen Papierkante in 1 Zehntel mm angeben"),
        "ButtonMarginTopInc", QStringLiteral("Rand oben vergrößern|Den Abstand von der oberen Papierkante um 1 Zehntel mm vergrößern"),
        "ButtonMarginTopDec", QStringLiteral("Rand oben verkleinern|Den Abstand von der oberen Papierkante um 1 Zehntel mm verkleinern"));
    AddNumericRow(marginGrid, margins, TNumericKind::MarginBottom, QStringLiteral("&unten:"),
        "EditMarginBottom", QStringLiteral("Rand unten|Den Abstand von der unteren Papierkante in 1 Zehntel mm angeben"),
        "ButtonMarginBottomInc", QStringLiteral("Rand unten vergrößern|Den Abstand von der unteren Papierkante um 1 Zehntel mm vergrößern"),
        "ButtonMarginBottomDec", QStringLiteral("Rand unten verkleinern|Den Abstand von der unteren Papierkante um 1 Zehntel mm verkleinern"));
    // clang-format on

    // The date panel already shows the field size in its first row; the
    // colour swatch closes that row on the right.
    QFrame *date = FWindow.PanelDateLayout;
    auto *dateColumn = static_cast<QVBoxLayout *>(date->layout());
    auto *fieldSizeRow = static_cast<QBoxLayout *>(dateColumn->itemAt(0)->layout());
    PaintBoxDateColor =
        NewSwatch(date, "PaintBoxDateColor",
                  QStringLiteral("Farbauswahl|Zur Auswahl der Farbe für das Datum anklicken "
                                 "(links=Text, rechts=Rahmen)..."),
                  24.0 / 17.0);
    fieldSizeRow->addWidget(PaintBoxDateColor);
    ConnectFontSwatch(PaintBoxDateColor, SwatchDate, &TSheetSettings::DateBorderColor,
                      &TSheetSettings::DateFont);

    auto *sizeGrid = new QGridLayout;
    dateColumn->addLayout(sizeGrid);
    // clang-format off
    AddNumericRow(sizeGrid, date, TNumericKind::DateSize, QStringLiteral("Schriftgröße:"),
        "EditDateSize", QStringLiteral("Datumsschriftgröße|Die Schriftgröße für das Datum in 1 Zehntel mm angeben"),
        "ButtonDateSizeInc", QStringLiteral("Datumsschrift vergrößern|Die Schrift für das Datum um 1 Zehntel mm vergrößern"),
        "ButtonDateSizeDec", QStringLiteral("Datumsschrift verkleinern|Die Schrift für das Datum um 1 Zehntel mm verkleinern"));
    // clang-format on

    ButtonDateFont = NewPushButton(date, "ButtonDateFont", QStringLiteral("&Schriftart..."));
    ButtonSetupHolidays = NewPushButton(date, "ButtonSetupHolidays", QString());
    LinkButton(FWindow.ActCalendarHolidays, ButtonSetupHolidays);
    AddControlRow(dateColumn, {ButtonDateFont, ButtonSetupHolidays});
    ConnectGuarded(ButtonDateFont, &QPushButton::clicked, this, FUi,
                   [this] { FontButtonClick(TFontElement::Date); });

    CheckBoxUniFont =
        NewCheckBox(date, "CheckBoxUniFont", QStringLiteral("Einheitliche Schrift &verwenden"),
                    QStringLiteral("Einheitliche Schrift an/aus|Bei dieser Einstellung wird eine "
                                   "einheitliche Schriftart für alle Texte benutzt."),
                    true);
    dateColumn->addWidget(CheckBoxUniFont);
    ConnectGuarded(CheckBoxUniFont, &QCheckBox::toggled, this, FUi,
                   [this] { CheckBoxUniFontClick(); });

    DateAlign.Left =
        NewRadioButton(date, "RadioButtonDateLeft", QStringLiteral("l&inks"),
                       QStringLiteral("Datum links|Das Datum im Feld linksbündig ausrichten"));
    DateAlign.Center =
        NewRadioButton(date, "RadioButtonDateCenter", QStringLiteral("z&entriert"),
                       QStringLiteral("Datum zentriert|Das Datum im Feld zentriert ausrichten"));
    DateAlign.Right =
        NewRadioButton(date, "RadioButtonDateRight", QStringLiteral("re&chts"),
                       QStringLiteral("Datum rechts|Das Datum im Feld rechtsbündig ausrichten"));
    AddControlRow(dateColumn, {DateAlign.Left, DateAlign.Center, DateAlign.Right});
    ConnectAlignGroup(DateAlign, &TSheetSettings::DateAlign);

    CheckBoxDateBorder =
        NewCheckBox(date, "CheckBoxDateBorder", QStringLiteral("Rahmen"), {}, true);
    CheckBoxSundayBold = NewCheckBox(
        date, "CheckBoxSundayBold", QStringLiteral("Sonn- und Feiertage fett"),
        QStringLiteral(
            "Feiertage fett an/aus|Fettschrift bei Sonn- und Feiertagen an- oder ausschalten"),
        true);
    AddControlRow(dateColumn, {CheckBoxDateBorder, CheckBoxSundayBold});

    CheckBoxDayHighColor = NewCheckBox(
        date, "CheckBoxDayHighColor", QStringLiteral("Feiertage &andersfarbig"),
        QStringLiteral("Feiertagfarbe an/aus|Die Feiertagfarbe oder die Datumsfarbe verwenden"),
        true);
    PaintBoxDayHighColor = NewSwatch(
        date, "PaintBoxDayHighColor",
        QStringLiteral("Farbauswahl|Zur Auswahl der Farbe für die Feiertage anklicken..."),
        24.0 / 17.0);
    CheckBoxDayLowColor = NewCheckBox(
        date, "CheckBoxDayLowColor", QStringLiteral("Tage der &Nachbarmonate"),
        QStringLiteral(
            "Nachbarmonate an/aus|Die Anzeige der Tage der Nachbarmonate an- oder ausschalten"),
        true);
    PaintBoxDayLowColor = NewSwatch(
        date, "PaintBoxDayLowColor",
        QStringLiteral(
            "Farbauswahl|Zur Auswahl der Farbe für die Tage der Nachbarmonate anklicken..."),
        24.0 / 17.0);
    auto *colorGrid = new QGridLayout;
    colorGrid->addWidget(CheckBoxDayHighColor, 0, 0);
    colorGrid->addWidget(PaintBoxDayHighColor, 0, 1);
    colorGrid->addWidget(CheckBoxDayLowColor, 1, 0);
    colorGrid->addWidget(PaintBoxDayLowColor, 1, 1);
    colorGrid->setColumnStretch(2, 1);
    dateColumn->addLayout(colorGrid);
    ConnectColorSwatch(PaintBoxDayHighColor, SwatchDayHigh, &TSheetSettings::DayHighColor);
    ConnectColorSwatch(PaintBoxDayLowColor, SwatchDayLow, &TSheetSettings::DayLowColor);

    ConnectSwitch(CheckBoxDateBorder, &TSheetSettings::DateBorder, PaintBoxDateColor);
    ConnectSwitch(CheckBoxSundayBold, &TSheetSettings::SundayBold, PaintBoxDayHighColor);
    ConnectSwitch(CheckBoxDayHighColor, &TSheetSettings::UseDayHighColor);
    ConnectSwitch(CheckBoxDayLowColor, &TSheetSettings::ShowNeighbourDays);
}
