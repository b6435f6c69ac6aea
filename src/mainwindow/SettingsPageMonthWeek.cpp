// The page "Monat/Woche": the month header band and the weekday band, each
// with its switch, swatch, height and size, font, alignment, frame and case.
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

void TSettingsPanel::CreatePageMonthWeek() {
    auto *column = new QVBoxLayout(ScrollingPageContent(FWindow.TabSheetMonthWeek));
    QWidget *content = column->parentWidget();

    // The month band.
    PanelMonthLayout = NewSettingsPanel(content, "PanelMonthLayout");
    QFrame *month = PanelMonthLayout;
    auto *monthColumn = new QVBoxLayout(month);
    CheckBoxMonthVisible =
        NewCheckBox(month, "CheckBoxMonthVisible", QStringLiteral("&Monat"),
                    QStringLiteral("Monat an/aus|Den Monatsabschnitt ein- oder ausblenden"), false);
    PaintBoxMonthColor =
        NewSwatch(month, "PaintBoxMonthColor",
                  QStringLiteral("Farbauswahl|Zur Auswahl der Farbe für den Monat anklicken..."),
                  24.0 / 17.0);
    AddControlRow(monthColumn, {CheckBoxMonthVisible})->addWidget(PaintBoxMonthColor);
    ConnectFontSwatch(PaintBoxMonthColor, SwatchMonth, &TSheetSettings::MonthBorderColor,
                      &TSheetSettings::MonthFont);

    auto *monthGrid = new QGridLayout;
    monthColumn->addLayout(monthGrid);
    // clang-format off
    AddNumericRow(monthGrid, month, TNumericKind::MonthHeight, QStringLiteral("Absatzhöhe:"),
        "EditMonthHeight", QStringLiteral("Monat|Die Höhe des Monatsabschnitts in 1 Zehntel mm angeben"),
        "ButtonMonthHeightInc", QStringLiteral("Monatsabschnitt vergrößern|Den Monatsabschnitt um 1 Zehntel mm vergrößern"),
        "ButtonMonthHeightDec", QStringLiteral("Monatsabschnitt verkleinern|Den Monatsabschnitt um 1 Zehntel mm verkleinern"));
    AddNumericRow(monthGrid, month, TNumericKind::MonthSize, QStringLiteral("Schriftgröße:"),
        "EditMonthSize", QStringLiteral("Schriftgröße Monat|Die Schriftgröße für den Monat in 1 Zehntel mm angeben"),
        "ButtonMonthSizeInc", QStringLiteral("Monatsschrift vergrößern|Die Schriftgröße für den Monat um 1 Zehntel mm vergrößern"),
        "ButtonMonthSizeDec", QStringLiteral("Monatsschrift verkleinern|Die Schriftgröße für den Monat um 1 Zehntel mm verkleinern"));
    // clang-format on

    ButtonMonthFont = NewPushButton(month, "ButtonMonthFont", QStringLiteral("&Schriftart..."));
    ButtonMonthFont->setEnabled(false); // the uni-font box starts ticked
    ButtonMonths = NewPushButton(month, "ButtonMonths", QString());
    LinkButton(FWindow.ActCalendarMonths, ButtonMonths);
    AddControlRow(monthColumn, {ButtonMonthFont, ButtonMonths});
    ConnectGuarded(ButtonMonthFont, &QPushButton::clicked, this, FUi,
                   [this] { FontButtonClick(TFontElement::Month); });

    MonthAlign.Left =
        NewRadioButton(month, "RadioButtonMonthLeft", QStringLiteral("&links"),
                       QStringLiteral("Monat links|Den Monat linksbündig ausrichten"));
    MonthAlign.Center =
        NewRadioButton(month, "RadioButtonMonthCenter", QStringLiteral("zen&triert"),
                       QStringLiteral("Monat zentriert|Den Monat zentriert ausrichten"));
    MonthAlign.Right =
        NewRadioButton(month, "RadioButtonMonthRight", QStringLiteral("&rechts"),
                       QStringLiteral("Monat rechts|Den Monat rechtsbündig ausrichten"));
    AddControlRow(monthColumn, {MonthAlign.Left, MonthAlign.Center, MonthAlign.Right});
    ConnectAlignGroup(MonthAlign, &TSheetSettings::MonthAlign);

    CheckBoxMonthBorder =
        NewCheckBox(month, "CheckBoxMonthBorder", QStringLiteral("Rahmen"), {}, false);
    CheckBoxYearVisible = NewCheckBox(
        month, "CheckBoxYearVisible", QStringLiteral("&Jahr anzeigen"),
        QStringLiteral("Jahr anzeigen an/aus|Die Jahreszahl neben dem Monat anzeigen an/aus"),
        true);
    AddControlRow(monthColumn, {CheckBoxMonthBorder, CheckBoxYearVisible});

    CheckBoxMonthUpper = NewCheckBox(
        month, "CheckBoxMonthUpper", QStringLiteral("Gr&oßschreibung"),
        QStringLiteral("Großschreibung Monat an/aus|Den Monat mit Großbuchstaben schreiben an/aus"),
        true);
    CheckBoxMonthLower = NewCheckBox(
        month, "CheckBoxMonthLower", QStringLiteral("&Kleinschreibung"),
        QStringLiteral(
            "Kleinschreibung Monat an/aus|Den Monat mit Kleinbuchstaben schreiben an/aus"),
        false);
    AddControlRow(monthColumn, {CheckBoxMonthUpper, CheckBoxMonthLower});
    column->addWidget(month);

    ConnectSwitch(CheckBoxMonthVisible, &TSheetSettings::MonthVisible);
    ConnectSwitch(CheckBoxMonthBorder, &TSheetSettings::MonthBorder, PaintBoxMonthColor);
    ConnectSwitch(CheckBoxYearVisible, &TSheetSettings::YearVisible);
    ConnectCasePair(CheckBoxMonthLower, CheckBoxMonthUpper, &TSheetSettings::MonthCase);

    // The weekday band.
    PanelWeekLayout = NewSettingsPanel(content, "PanelWeekLayout");
    QFrame *week = PanelWeekLayout;
    auto *weekColumn = new QVBoxLayout(week);
    CheckBoxWeekVisible = NewCheckBox(
        week, "CheckBoxWeekVisible", QStringLiteral("&Wochentage"),
        QStringLiteral("Wochentage an/aus|Den Wochentagsabschnitt ein- oder ausblenden"), false);
    PaintBoxWeekColor = NewSwatch(
        week, "PaintBoxWeekColor",
        QStringLiteral("Farbauswahl|Zur Auswahl der Farbe für die Wochentage anklicken..."),
        24.0 / 17.0);
    AddControlRow(weekColumn, {CheckBoxWeekVisible})->addWidget(PaintBoxWeekColor);
    ConnectFontSwatch(PaintBoxWeekColor, SwatchWeek, &TSheetSettings::WeekBorderColor,
                      &TSheetSettings::WeekFont);

    auto *weekGrid = new QGridLayout;
    weekColumn->addLayout(weekGrid);
    // clang-format off
    AddNumericRow(weekGrid, week, TNumericKind::WeekHeight, QStringLiteral("Absatzhöhe:"),
        "EditWeekHeight", QStringLiteral("Wochentage|Die Höhe des Wochentagsabschnitts in 1 Zehntel mm angeben"),
        "ButtonWeekHeightInc", QStringLiteral("Wochentagsabschnitt vergrößern|Den Wochentagsabschnitt um 1 Zehntel mm vergrößern"),
        "ButtonWeekHeightDec", QStringLiteral("Wochentagsabschnitt verkleinern|Den Wochentagsabschnitt um 1 Zehntel mm verkleinern"));
    AddNumericRow(weekGrid, week, TNumericKind::WeekSize, QStringLiteral("Schriftgröße:"),
        "EditWeekSize", QStringLiteral("Schriftgröße Wochentage|Die Schriftgröße für die Wochentage in 1 Zehntel mm angeben"),
        "ButtonWeekSizeInc", QStringLiteral("Wochentagsschrift vergrößern|Die Schriftgröße für die Wochentage um 1 Zehntel mm vergrößern"),
        "ButtonWeekSizeDec", QStringLiteral("Wochentagsschrift verkleinern|Die Schriftgröße für die Wochentage um 1 Zehntel mm verkleinern"));
    // clang-format on

    ButtonWeekFont = NewPushButton(week, "ButtonWeekFont", QStringLiteral("Schr&iftart..."));
    ButtonWeekFont->setEnabled(false);
    ButtonSetupWeekdays = NewPushButton(week, "ButtonSetupWeekdays", QString());
    LinkButton(FWindow.ActCalendarWeekdays, ButtonSetupWeekdays);
    AddControlRow(weekColumn, {ButtonWeekFont, ButtonSetupWeekdays});
    ConnectGuarded(ButtonWeekFont, &QPushButton::clicked, this, FUi,
                   [this] { FontButtonClick(TFontElement::Week); });

    WeekAlign.Left =
        NewRadioButton(week, "RadioButtonWeekLeft", QStringLiteral("lin&ks"),
                       QStringLiteral("Wochentage links|Die Wochentage linksbündig ausrichten"));
    WeekAlign.Center =
        NewRadioButton(week, "RadioButtonWeekCenter", QStringLiteral("z&entriert"),
                       QStringLiteral("Wochentage zentriert|Die Wochentage zentriert ausrichten"));
    WeekAlign.Right =
        NewRadioButton(week, "RadioButtonWeekRight", QStringLiteral("re&chts"),
                       QStringLiteral("Wochentage rechts|Die Wochentage rechtsbündig ausrichten"));
    AddControlRow(weekColumn, {WeekAlign.Left, WeekAlign.Center, WeekAlign.Right});
    ConnectAlignGroup(WeekAlign, &TSheetSettings::WeekAlign);

    CheckBoxWeekBorder =
        NewCheckBox(week, "CheckBoxWeekBorder", QStringLiteral("Rahmen"), {}, true);
    CheckBoxWeekShortnames = NewCheckBox(
        week, "CheckBoxWeekShortnames", QStringLiteral("Kurz&form"),
        QStringLiteral("Kurzform Wochentage an/aus|Die Wochentage in Kurzform schreiben an/aus"),
        false);
    AddControlRow(weekColumn, {CheckBoxWeekBorder, CheckBoxWeekShortnames});

    CheckBoxWeekUpper = NewCheckBox(
        week, "CheckBoxWeekUpper", QStringLiteral("Gro&ßschreibung"),
        QStringLiteral("Großschreibung Wochentage an/aus|Die Wochentage mit Großbuchstaben "
                       "schreiben an/aus"),
        true);
    CheckBoxWeekLower = NewCheckBox(
        week, "CheckBoxWeekLower", QStringLiteral("Kleinschreib&ung"),
        QStringLiteral("Kleinschreibung Wochentage an/aus|Die Wochentage mit Kleinbuchstaben "
                       "schreiben an/aus"),
        false);
    AddControlRow(weekColumn, {CheckBoxWeekUpper, CheckBoxWeekLower});
    column->addWidget(week);
    column->addStretch();

    ConnectSwitch(CheckBoxWeekVisible, &TSheetSettings::WeekVisible);
    ConnectSwitch(CheckBoxWeekBorder, &TSheetSettings::WeekBorder, PaintBoxWeekColor);
    ConnectSwitch(CheckBoxWeekShortnames, &TSheetSettings::WeekShortNames);
    ConnectCasePair(CheckBoxWeekLower, CheckBoxWeekUpper, &TSheetSettings::WeekCase);
}
