// The settings panel's controls: names, captions, hints, pages and panels; the
// states the defaults give them; the buttons of the calendar commands; the fit
// of the pages beside the preview; the Qt font and colour dialogs.
#include "FontDialogWithApply.h"
#include "Hints.h"
#include "PanelFixture.h"
#include "QtChooserServices.h"
#include "SettingsCompare.h"

#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace {
// Where a control sits: its page's object name and the nearest named panel.
QString PageOf(const TFormLorvaneMain &w, const QWidget *control) {
    for (const QWidget *page :
         {ChildNamed<QWidget>(w, "TabSheetPageDate"), ChildNamed<QWidget>(w, "TabSheetMonthWeek"),
          ChildNamed<QWidget>(w, "TabSheetOptions")})
        if (page->isAncestorOf(control))
            return page->objectName();
    return {};
}

QString PanelOf(const QWidget *control) {
    for (const QWidget *up = control->parentWidget(); up; up = up->parentWidget())
        if (up->objectName().startsWith(QLatin1String("Panel")))
            return up->objectName();
    return {};
}

// The text a user reads on the control: its own, or its caption label's.
QString CaptionOf(const QWidget *control) {
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    for (const QLabel *label : control->parentWidget()->findChildren<QLabel *>())
        if (label->buddy() == control)
            return label->text();
    return {};
}

TFontRec Face(const char *name, std::uint8_t style) {
    TFontRec font;
    font.Name = name;
    font.Style = style;
    return font;
}
} // namespace

Q_DECLARE_METATYPE(TFontElement)

class SettingsControlsTest : public QObject {
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void numericRows();
    void pageDateTabOrder();
    void defaultsInTheControls();
    void resetBringsEveryControlBack();
    void commandButtons_data();
    void commandButtons();
    void weekNumbersCommand();
    void statusBarShowsLongHint();
    void pagesFitBesideThePreview_data();
    void pagesFitBesideThePreview();
    void fontDialogHasApplyButton();
    void qtDialogsAnswer();
    void fontDialogOkKeepsTheFont_data();
    void fontDialogOkKeepsTheFont();
};

void SettingsControlsTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");

    const QString date = QStringLiteral("TabSheetPageDate");
    const QString monthWeek = QStringLiteral("TabSheetMonthWeek");
    const QString options = QStringLiteral("TabSheetOptions");
    const auto row = [](const QString &name, const QString &page, const QString &panel,
                        const QString &caption, const QString &hint) {
        QTest::newRow(name.toUtf8().constData()) << name << page << panel << caption << hint;
    };
    // clang-format off
    // Numeric fields: the caption is the label in front of the edit.
    row("EditDateSize", date, "PanelDateLayout", "Schriftgröße:", "Datumsschriftgröße|Die Schriftgröße für das Datum in 1 Zehntel mm angeben");
    row("ButtonDateSizeInc", date, "PanelDateLayout", "+", "Datumsschrift vergrößern|Die Schrift für das Datum um 1 Zehntel mm vergrößern");
    row("ButtonDateSizeDec", date, "PanelDateLayout", "-", "Datumsschrift verkleinern|Die Schrift für das Datum um 1 Zehntel mm verkleinern");
    row("EditMonthSize", monthWeek, "PanelMonthLayout", "Schriftgröße:", "Schriftgröße Monat|Die Schriftgröße für den Monat in 1 Zehntel mm angeben");
    row("ButtonMonthSizeInc", monthWeek, "PanelMonthLayout", "+", "Monatsschrift vergrößern|Die Schriftgröße für den Monat um 1 Zehntel mm vergrößern");
    row("ButtonMonthSizeDec", monthWeek, "PanelMonthLayout", "-", "Monatsschrift verkleinern|Die Schriftgröße für den Monat um 1 Zehntel mm verkleinern");
    row("EditWeekSize", monthWeek, "PanelWeekLayout", "Schriftgröße:", "Schriftgröße Wochentage|Die Schriftgröße für die Wochentage in 1 Zehntel mm angeben");
    row("ButtonWeekSizeInc", monthWeek, "PanelWeekLayout", "+", "Wochentagsschrift vergrößern|Die Schriftgröße für die Wochentage um 1 Zehntel mm vergrößern");
    row("ButtonWeekSizeDec", monthWeek, "PanelWeekLayout", "-", "Wochentagsschrift verkleinern|Die Schriftgröße für die Wochentage um 1 Zehntel mm verkleinern");
    row("EditMonthHeight", monthWeek, "PanelMonthLayout", "Absatzhöhe:", "Monat|Die Höhe des Monatsabschnitts in 1 Zehntel mm angeben");
    row("ButtonMonthHeightInc", monthWeek, "PanelMonthLayout", "+", "Monatsabschnitt vergrößern|Den Monatsabschnitt um 1 Zehntel mm vergrößern");
    row("ButtonMonthHeightDec", monthWeek, "PanelMonthLayout", "-", "Monatsabschnitt verkleinern|Den Monatsabschnitt um 1 Zehntel mm verkleinern");
    row("EditWeekHeight", monthWeek, "PanelWeekLayout", "Absatzhöhe:", "Wochentage|Die Höhe des Wochentagsabschnitts in 1 Zehntel mm angeben");
    row("ButtonWeekHeightInc", monthWeek, "PanelWeekLayout", "+", "Wochentagsabschnitt vergrößern|Den Wochentagsabschnitt um 1 Zehntel mm vergrößern");
    row("ButtonWeekHeightDec", monthWeek, "PanelWeekLayout", "-", "Wochentagsabschnitt verkleinern|Den Wochentagsabschnitt um 1 Zehntel mm verkleinern");
    row("EditMarginLeft", date, "PanelMargins", "&links:", "Rand links|Den Abstand von der linken Papierkante in 1 Zehntel mm angeben");
    row("ButtonMarginLeftInc", date, "PanelMargins", "+", "Rand links vergrößern|Den Abstand von der linken Papierkante um 1 Zehntel mm vergrößern");
    row("ButtonMarginLeftDec", date, "PanelMargins", "-", "Rand links verkleinern|Den Abstand von der linken Papierkante um 1 Zehntel mm verkleinern");
    row("EditMarginRight", date, "PanelMargins", "&rechts:", "Rand rechts|Den Abstand von der rechten Papierkante in 1 Zehntel mm angeben");
    row("ButtonMarginRightInc", date, "PanelMargins", "+", "Rand rechts vergrößern|Den Abstand von der rechten Papierkante um 1 Zehntel mm vergrößern");
    row("ButtonMarginRightDec", date, "PanelMargins", "-", "Rand rechts verkleinern|Den Abstand von der rechten Papierkante um 1 Zehntel mm verkleinern");
    row("EditMarginTop", date, "PanelMargins", "&oben:", "Rand oben|Den Abstand von der oberen Papierkante in 1 Zehntel mm angeben");
    row("ButtonMarginTopInc", date, "PanelMargins", "+", "Rand oben vergrößern|Den Abstand von der oberen Papierkante um 1 Zehntel mm vergrößern");
    row("ButtonMarginTopDec", date, "PanelMargins", "-", "Rand oben verkleinern|Den Abstand von der oberen Papierkante um 1 Zehntel mm verkleinern");
    row("EditMarginBottom", date, "PanelMargins", "&unten:", "Rand unten|Den Abstand von der unteren Papierkante in 1 Zehntel mm angeben");
    row("ButtonMarginBottomInc", date, "PanelMargins", "+", "Rand unten vergrößern|Den Abstand von der unteren Papierkante um 1 Zehntel mm vergrößern");
    row("ButtonMarginBottomDec", date, "PanelMargins", "-", "Rand unten verkleinern|Den Abstand von der unteren Papierkante um 1 Zehntel mm verkleinern");
    row("EditExtraSize", options, "PanelOptions", "Schriftgröße:", "Schriftgröße Zusatztexte|Die Schriftgröße für Feiertage, Tierkreiszeichen und Wochennummern in 1 Zehntel mm angeben");
    row("ButtonExtraSizeInc", options, "PanelOptions", "+", "Zusatztexte vergrößern|Die Schriftgröße für Feiertage, Tierkreiszeichen und Wochennummern um 1 Zehntel mm vergrößern");
    row("ButtonExtraSizeDec", options, "PanelOptions", "-", "Zusatztexte verkleinern|Die Schriftgröße für Feiertage, Tierkreiszeichen und Wochennummern um 1 Zehntel mm verkleinern");
    row("EditMoonSize", options, "PanelOptions1", "M&ondgröße:", "Mondgröße|Den Durchmesser der Mondphasen in 1 Zehntel mm angeben");
    row("ButtonMoonSizeInc", options, "PanelOptions1", "+", "Mondphasen vergrößern|Den Durchmesser der Mondphasen um 1 Zehntel mm vergrößern");
    row("ButtonMoonSizeDec", options, "PanelOptions1", "-", "Mondphasen verkleinern|Den Durchmesser der Mondphasen um 1 Zehntel mm verkleinern");
    row("CheckBoxMaxWidth", date, "PanelMargins", "max. &Breite", "maximale Breite|Die gesamte Papierbreite benutzen");
    row("CheckBoxMaxHeight", date, "PanelMargins", "max. &Höhe", "maximale Höhe|Die gesamte Papierhöhe benutzen");
    row("LabelDateWidth", date, "PanelDateLayout", "", "Feldbreite|Die Feldbreite ergibt sich aus dem linken und rechten Seitenrand.");
    row("LabelDateHeight", date, "PanelDateLayout", "", "Feldhöhe|Die Feldhöhe ergibt sich aus dem oberen und unteren Seitenrand sowie der Höhe der Kopfzeile.");
    // Switches.
    row("CheckBoxDateBorder", date, "PanelDateLayout", "Rahmen", "");
    row("CheckBoxSundayBold", date, "PanelDateLayout", "Sonn- und Feiertage fett", "Feiertage fett an/aus|Fettschrift bei Sonn- und Feiertagen an- oder ausschalten");
    row("CheckBoxDayHighColor", date, "PanelDateLayout", "Feiertage &andersfarbig", "Feiertagfarbe an/aus|Die Feiertagfarbe oder die Datumsfarbe verwenden");
    row("CheckBoxDayLowColor", date, "PanelDateLayout", "Tage der &Nachbarmonate", "Nachbarmonate an/aus|Die Anzeige der Tage der Nachbarmonate an- oder ausschalten");
    row("CheckBoxMonthVisible", monthWeek, "PanelMonthLayout", "&Monat", "Monat an/aus|Den Monatsabschnitt ein- oder ausblenden");
    row("CheckBoxMonthBorder", monthWeek, "PanelMonthLayout", "Rahmen", "");
    row("CheckBoxYearVisible", monthWeek, "PanelMonthLayout", "&Jahr anzeigen", "Jahr anzeigen an/aus|Die Jahreszahl neben dem Monat anzeigen an/aus");
    row("CheckBoxWeekVisible", monthWeek, "PanelWeekLayout", "&Wochentage", "Wochentage an/aus|Den Wochentagsabschnitt ein- oder ausblenden");
    row("CheckBoxWeekBorder", monthWeek, "PanelWeekLayout", "Rahmen", "");
    row("CheckBoxWeekShortnames", monthWeek, "PanelWeekLayout", "Kurz&form", "Kurzform Wochentage an/aus|Die Wochentage in Kurzform schreiben an/aus");
    row("CheckBoxMoon", options, "PanelOptions1", "&Mondphasen", "Mondphasen an/aus|Die Anzeige der Mondphasen an- oder ausschalten");
    row("CheckBoxZodiak", options, "PanelOptions", "Tier&kreiszeichen", "Tierkreiszeichen an/aus|Die Anzeige der Tierkreiszeichen an- oder ausschalten");
    row("CheckBoxHolidayText", options, "PanelOptions", "Feiertagstext", "Feiertagstext an/aus|Die Anzeige des Feiertagstextes an- oder ausschalten");
    row("CheckBoxRanges", options, "PanelOptions", "Zeiträume", "Zeiträume an/aus|Die Färbung und die Namen der Zeiträume an- oder ausschalten");
    row("CheckBoxWarnings", options, "PanelSetup", "Warnhinweise anzeigen", "Die Warnhinweise werden angezeigt, wenn ein Text zu breit ist.");
    row("CheckBoxMonthLower", monthWeek, "PanelMonthLayout", "&Kleinschreibung", "Kleinschreibung Monat an/aus|Den Monat mit Kleinbuchstaben schreiben an/aus");
    row("CheckBoxMonthUpper", monthWeek, "PanelMonthLayout", "Gr&oßschreibung", "Großschreibung Monat an/aus|Den Monat mit Großbuchstaben schreiben an/aus");
    row("CheckBoxWeekLower", monthWeek, "PanelWeekLayout", "Kleinschreib&ung", "Kleinschreibung Wochentage an/aus|Die Wochentage mit Kleinbuchstaben schreiben an/aus");
    row("CheckBoxWeekUpper", monthWeek, "PanelWeekLayout", "Gro&ßschreibung", "Großschreibung Wochentage an/aus|Die Wochentage mit Großbuchstaben schreiben an/aus");
    // Alignment.
    row("RadioButtonDateLeft", date, "PanelDateLayout", "l&inks", "Datum links|Das Datum im Feld linksbündig ausrichten");
    row("RadioButtonDateCenter", date, "PanelDateLayout", "z&entriert", "Datum zentriert|Das Datum im Feld zentriert ausrichten");
    row("RadioButtonDateRight", date, "PanelDateLayout", "re&chts", "Datum rechts|Das Datum im Feld rechtsbündig ausrichten");
    row("RadioButtonMonthLeft", monthWeek, "PanelMonthLayout", "&links", "Monat links|Den Monat linksbündig ausrichten");
    row("RadioButtonMonthCenter", monthWeek, "PanelMonthLayout", "zen&triert", "Monat zentriert|Den Monat zentriert ausrichten");
    row("RadioButtonMonthRight", monthWeek, "PanelMonthLayout", "&rechts", "Monat rechts|Den Monat rechtsbündig ausrichten");
    row("RadioButtonWeekLeft", monthWeek, "PanelWeekLayout", "lin&ks", "Wochentage links|Die Wochentage linksbündig ausrichten");
    row("RadioButtonWeekCenter", monthWeek, "PanelWeekLayout", "z&entriert", "Wochentage zentriert|Die Wochentage zentriert ausrichten");
    row("RadioButtonWeekRight", monthWeek, "PanelWeekLayout", "re&chts", "Wochentage rechts|Die Wochentage rechtsbündig ausrichten");
    row("RadioButtonExtraLeft", options, "PanelOptions", "&links", "Optionaler Text links|Optionalen Text im Feld linksbündig ausrichten");
    row("RadioButtonExtraCenter", options, "PanelOptions", "zen&triert", "Optionaler Text zentriert|Optionalen Text im Feld zentriert ausrichten");
    row("RadioButtonExtraRight", options, "PanelOptions", "&rechts", "Optionaler Text rechts|Optionalen Text im Feld rechtsbündig ausrichten");
    // Fonts and colours.
    row("ButtonDateFont", date, "PanelDateLayout", "&Schriftart...", "");
    row("ButtonMonthFont", monthWeek, "PanelMonthLayout", "&Schriftart...", "");
    row("ButtonWeekFont", monthWeek, "PanelWeekLayout", "Schr&iftart...", "");
    row("ButtonExtraFont", options, "PanelOptions", "&Schriftart...", "|Schriftart für Feiertage, Tierkreiszeichen und Wochennummern wählen...");
    row("CheckBoxUniFont", date, "PanelDateLayout", "Einheitliche Schrift &verwenden", "Einheitliche Schrift an/aus|Bei dieser Einstellung wird eine einheitliche Schriftart für alle Texte benutzt.");
    row("PaintBoxDateColor", date, "PanelDateLayout", "", "Farbauswahl|Zur Auswahl der Farbe für das Datum anklicken (links=Text, rechts=Rahmen)...");
    row("PaintBoxMonthColor", monthWeek, "PanelMonthLayout", "", "Farbauswahl|Zur Auswahl der Farbe für den Monat anklicken...");
    row("PaintBoxWeekColor", monthWeek, "PanelWeekLayout", "", "Farbauswahl|Zur Auswahl der Farbe für die Wochentage anklicken...");
    row("PaintBoxDayHighColor", date, "PanelDateLayout", "", "Farbauswahl|Zur Auswahl der Farbe für die Feiertage anklicken...");
    row("PaintBoxDayLowColor", date, "PanelDateLayout", "", "Farbauswahl|Zur Auswahl der Farbe für die Tage der Nachbarmonate anklicken...");
    row("PaintBoxWeekNumbers", options, "PanelOptions", "", "Wochennummern-Farbe|Zur Auswahl der Farbe für die Wochennummern anklicken");
    row("PaintBoxZodiac", options, "PanelOptions", "", "Tierkreiszeichen-Farbe|Zur Auswahl der Farbe für die Tierkreiszeichen anklicken...");
    row("PaintBoxHolidayText", options, "PanelOptions", "", "Feiertagstext-Farbe|Zur Auswahl der Farbe für den Feiertagstext anklicken...");
    row("PaintBoxMoon", options, "PanelOptions1", "", "Farbauswahl|Zur Auswahl der Farben für die Mondphasen anklicken, (links=Vollmondfarbe, rechts=Neumondfarbe)...");
    // The calendar commands' controls show their command's caption and hint.
    row("CheckBoxWeekNumbers", options, "PanelOptions", "Wochenn&ummern", "Wochennummern an/aus|Die Anzeige der Wochennummern im ersten Feld einer Zeile an- oder ausschalten");
    row("ButtonSetupHolidays", date, "PanelDateLayout", "&Feiertage...", "Feiertage ändern...");
    row("ButtonSetupWeekdays", monthWeek, "PanelWeekLayout", "&Wochentage...", "Wochentagsnamen ändern...");
    row("ButtonMonths", monthWeek, "PanelMonthLayout", "&Monate...", "Monatsnamen ändern...");
    row("ButtonZodiac", options, "PanelOptions", "&Tierkreis...", "Tierkreisnamen ändern...");
    row("Button1", options, "PanelOptions", "Text...", "Wochenummern-Text|Text für die Wochenummern ändern...");
    // clang-format on
}

void SettingsControlsTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(QString, panel);
    QFETCH(QString, caption);
    QFETCH(QString, hint);

    TPanelFixture f;
    const QList<QWidget *> found = f.Window->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *control = found.front();
    QCOMPARE(PageOf(*f.Window, control), page);
    QCOMPARE(PanelOf(control), panel);
    if (!caption.isEmpty())
        QCOMPARE(CaptionOf(control), caption);
    QCOMPARE(control->toolTip(), ShortHint(hint));
    QCOMPARE(control->statusTip(), LongHint(hint));
    // Only the warnings switch is kept out of sight.
    const QWidget *pageWidget = f.Window->findChild<QWidget *>(page);
    QCOMPARE(control->isVisibleTo(pageWidget), name != QLatin1String("CheckBoxWarnings"));
}

// Each numeric field is one row: caption, "+", "-", edit, "dmm", in one panel.
void SettingsControlsTest::numericRows() {
    TPanelFixture f;
    for (int k = 1; k <= 11; ++k) {
        const auto kind = static_cast<TNumericKind>(k);
        TNumericEdit *edit = f.Edit(kind);
        QVERIFY2(edit, qPrintable(TPanelFixture::FieldName(kind)));
        QGridLayout *grid = nullptr;
        for (QGridLayout *candidate : edit->parentWidget()->findChildren<QGridLayout *>())
            if (candidate->indexOf(edit) >= 0)
                grid = candidate;
        QVERIFY(grid);
        int editRow = -1, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(edit), &editRow, &c, &rs, &cs);
        QCOMPARE(c, 3);
        const auto cell = [&](int column) {
            return grid->itemAtPosition(editRow, column)->widget();
        };
        const auto *caption = qobject_cast<QLabel *>(cell(0));
        QVERIFY(caption);
        QCOMPARE(caption->buddy(), edit);
        QCOMPARE(cell(1), static_cast<QWidget *>(f.Inc(kind)));
        QCOMPARE(cell(2), static_cast<QWidget *>(f.Dec(kind)));
        const auto *unit = qobject_cast<QLabel *>(cell(4));
        QVERIFY(unit);
        QCOMPARE(unit->text(), QStringLiteral("dmm"));
        QCOMPARE(f.Inc(kind)->text(), QStringLiteral("+"));
        QCOMPARE(f.Dec(kind)->text(), QStringLiteral("-"));
    }
}

// The tab key walks "Seite/Datum" from the orientation and the guides to the
// margins and then down the date panel.
void SettingsControlsTest::pageDateTabOrder() {
    TPanelFixture f;
    QWidget *page = ChildNamed<QWidget>(*f.Window, "TabSheetPageDate");
    QStringList order;
    for (QWidget *w = f.Window->nextInFocusChain(); w != f.Window.get(); w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
            QRegularExpression(QStringLiteral("^(Edit|CheckBox|RadioButton|Button)"))
                .match(w->objectName())
                .hasMatch())
            order << w->objectName();
    QCOMPARE(
        order,
        (QStringList{"RadioButtonPortrait",    "RadioButtonLandscape",    "CheckBoxShowMargins",
                     "CheckBoxShowPRNMargins", "CheckBoxMaxWidth",        "CheckBoxMaxHeight",
                     "EditMarginLeft",         "EditMarginRight",         "EditMarginTop",
                     "EditMarginBottom",       "RadioButtonPictureAbove", "RadioButtonPictureBelow",
                     "EditDateSize",           "ButtonDateFont",          "ButtonSetupHolidays",
                     "CheckBoxUniFont",        "RadioButtonDateLeft",     "RadioButtonDateCenter",
                     "RadioButtonDateRight",   "CheckBoxDateBorder",      "CheckBoxSundayBold",
                     "CheckBoxDayHighColor",   "CheckBoxDayLowColor"}));
}

void SettingsControlsTest::defaultsInTheControls() {
    TPanelFixture f;
    const struct {
        TNumericKind Kind;
        const char *Text;
    } edits[] = {{TNumericKind::DateSize, "80"},      {TNumericKind::MonthSize, "100"},
                 {TNumericKind::WeekSize, "36"},      {TNumericKind::MonthHeight, "150"},
                 {TNumericKind::WeekHeight, "60"},    {TNumericKind::MarginLeft, "35"},
                 {TNumericKind::MarginRight, "35"},   {TNumericKind::MarginTop, "79"},
                 {TNumericKind::MarginBottom, "160"}, {TNumericKind::ExtraSize, "25"},
                 {TNumericKind::MoonSize, "60"}};
    for (const auto &edit : edits)
        QCOMPARE(f.Edit(edit.Kind)->text(), QString::fromLatin1(edit.Text));

    for (QCheckBox *on :
         {f.Box("CheckBoxDateBorder"), f.Box("CheckBoxSundayBold"), f.Box("CheckBoxDayHighColor"),
          f.Box("CheckBoxDayLowColor"), f.Box("CheckBoxMonthUpper"), f.Box("CheckBoxYearVisible"),
          f.Box("CheckBoxWeekUpper"), f.Box("CheckBoxWeekBorder"), f.Box("CheckBoxMoon"),
          f.Box("CheckBoxZodiak"), f.Box("CheckBoxHolidayText"), f.Box("CheckBoxRanges"),
          f.Box("CheckBoxUniFont"), f.Box("CheckBoxMonthVisible"), f.Box("CheckBoxWeekVisible"),
          f.Box("CheckBoxWeekNumbers")})
        QVERIFY2(on->isChecked(), qPrintable(on->objectName()));
    for (QCheckBox *off :
         {f.Box("CheckBoxMaxWidth"), f.Box("CheckBoxMaxHeight"), f.Box("CheckBoxMonthBorder"),
          f.Box("CheckBoxMonthLower"), f.Box("CheckBoxWeekLower"), f.Box("CheckBoxWeekShortnames"),
          f.Box("CheckBoxWarnings")})
        QVERIFY2(!off->isChecked(), qPrintable(off->objectName()));
    QVERIFY(f.Radio("RadioButtonDateLeft")->isChecked());
    QVERIFY(f.Radio("RadioButtonMonthCenter")->isChecked());
    QVERIFY(f.Radio("RadioButtonWeekCenter")->isChecked());
    QVERIFY(f.Radio("RadioButtonExtraCenter")->isChecked());
    QVERIFY(!f.Radio("RadioButtonMonthLeft")->isChecked() &&
            !f.Radio("RadioButtonMonthRight")->isChecked());
    // One typeface for all: only the day-number font can be chosen.
    QVERIFY(f.Button("ButtonDateFont")->isEnabled());
    for (QPushButton *button :
         {f.Button("ButtonMonthFont"), f.Button("ButtonWeekFont"), f.Button("ButtonExtraFont")})
        QVERIFY(!button->isEnabled());
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "LabelDateWidth")->text(),
             QStringLiteral("290,0")); // 2030 / 7
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "LabelDateHeight")->text(),
             QStringLiteral("420,167")); // 2521 / 6
    QVERIFY(f.Ui.Boxes.empty());
}

void SettingsControlsTest::resetBringsEveryControlBack() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    f.Window->SetOrientation(true);

    // Change everything there is to change.
    for (int k = 1; k <= 11; ++k)
        f.Dec(static_cast<TNumericKind>(k))->click();
    f.Box("CheckBoxMaxWidth")->setChecked(true);
    for (QCheckBox *box :
         {f.Box("CheckBoxDateBorder"), f.Box("CheckBoxSundayBold"), f.Box("CheckBoxDayHighColor"),
          f.Box("CheckBoxDayLowColor"), f.Box("CheckBoxMonthVisible"), f.Box("CheckBoxMonthBorder"),
          f.Box("CheckBoxYearVisible"), f.Box("CheckBoxWeekVisible"), f.Box("CheckBoxWeekBorder"),
          f.Box("CheckBoxWeekShortnames"), f.Box("CheckBoxMoon"), f.Box("CheckBoxZodiak"),
          f.Box("CheckBoxHolidayText"), f.Box("CheckBoxRanges"), f.Box("CheckBoxWarnings"),
          f.Box("CheckBoxUniFont")})
        box->setChecked(!box->isChecked());
    f.Box("CheckBoxMonthLower")->setChecked(true);
    f.Box("CheckBoxWeekUpper")->setChecked(false);
    for (QRadioButton *button : {f.Radio("RadioButtonDateRight"), f.Radio("RadioButtonMonthLeft"),
                                 f.Radio("RadioButtonWeekRight"), f.Radio("RadioButtonExtraLeft")})
        button->setChecked(true);
    f.Box("CheckBoxWeekNumbers")->click();
    f.S().DayHighColor = 0x00123456;
    QVERIFY(f.Model.Design.Settings.MarginLeft != 35);
    ChildNamed<QTabWidget>(*f.Window, "PageControlSettings")
        ->setCurrentWidget(ChildNamed<QWidget>(*f.Window, "TabSheetMonthWeek"));

    QStringList pagesShown;
    connect(ChildNamed<QTabWidget>(*f.Window, "PageControlSettings"), &QTabWidget::currentChanged,
            this, [&](int index) {
                pagesShown << ChildNamed<QTabWidget>(*f.Window, "PageControlSettings")
                                  ->widget(index)
                                  ->objectName();
            });
    f.Repaints = 0;
    f.Model.ResetSettings();

    // Showing the defaults runs no handler: the sheet is drawn anew once.
    QCOMPARE(f.Repaints, 1);
    // The controls show the defaults wherever they are; the page in front stays.
    QVERIFY(pagesShown.isEmpty());
    const TSheetSettings defaults;
    QCOMPARE(f.S().MarginLeft, defaults.MarginLeft);
    QCOMPARE(f.Edit(TNumericKind::MarginLeft)->text(), QStringLiteral("35"));
    QCOMPARE(f.Edit(TNumericKind::DateSize)->text(), QStringLiteral("80"));
    QCOMPARE(f.Edit(TNumericKind::MoonSize)->text(), QStringLiteral("60"));
    QCOMPARE(f.Edit(TNumericKind::ExtraSize)->text(), QStringLiteral("25"));
    QVERIFY(!f.Box("CheckBoxMaxWidth")->isChecked());
    QVERIFY(!f.Edit(TNumericKind::MarginLeft)->isReadOnly());
    QVERIFY(f.Inc(TNumericKind::MarginLeft)->isEnabled());
    for (QCheckBox *on :
         {f.Box("CheckBoxDateBorder"), f.Box("CheckBoxSundayBold"), f.Box("CheckBoxDayHighColor"),
          f.Box("CheckBoxDayLowColor"), f.Box("CheckBoxMonthVisible"), f.Box("CheckBoxYearVisible"),
          f.Box("CheckBoxWeekVisible"), f.Box("CheckBoxWeekBorder"), f.Box("CheckBoxMoon"),
          f.Box("CheckBoxZodiak"), f.Box("CheckBoxHolidayText"), f.Box("CheckBoxRanges"),
          f.Box("CheckBoxUniFont"), f.Box("CheckBoxMonthUpper"), f.Box("CheckBoxWeekUpper"),
          f.Box("CheckBoxWeekNumbers")})
        QVERIFY2(on->isChecked(), qPrintable(on->objectName()));
    for (QCheckBox *off :
         {f.Box("CheckBoxMonthBorder"), f.Box("CheckBoxWeekShortnames"), f.Box("CheckBoxWarnings"),
          f.Box("CheckBoxMonthLower"), f.Box("CheckBoxWeekLower")})
        QVERIFY2(!off->isChecked(), qPrintable(off->objectName()));
    QVERIFY(f.Radio("RadioButtonDateLeft")->isChecked() &&
            f.Radio("RadioButtonMonthCenter")->isChecked() &&
            f.Radio("RadioButtonWeekCenter")->isChecked() &&
            f.Radio("RadioButtonExtraCenter")->isChecked());
    QVERIFY(!f.Button("ButtonMonthFont")->isEnabled());

    // The handlers stored what the controls show: nothing differs from the defaults
    // but the margins the page layout may raise and the template.
    TSheetSettings expected = defaults;
    expected.WeekNumberTemplate = f.S().WeekNumberTemplate;
    QCOMPARE(f.S().DateAlign, expected.DateAlign);
    QCOMPARE(f.S().MonthCase, expected.MonthCase);
    QCOMPARE(f.S().WeekCase, expected.WeekCase);
    QCOMPARE(f.S().ShowWarnings, false);
    QVERIFY(f.S().ShowHolidayText);
    QVERIFY(f.S().ShowRanges);
    QCOMPARE(f.S().DayHighColor, expected.DayHighColor);
    QVERIFY(f.Ui.Boxes.empty());
}

void SettingsControlsTest::commandButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command");
    QTest::newRow("Feiertage") << "ButtonSetupHolidays"
                               << "ActCalendarHolidays";
    QTest::newRow("Wochentage") << "ButtonSetupWeekdays"
                                << "ActCalendarWeekdays";
    QTest::newRow("Monate") << "ButtonMonths"
                            << "ActCalendarMonths";
    QTest::newRow("Tierkreis") << "ButtonZodiac"
                               << "ActCalendarZodiac";
    QTest::newRow("Text") << "Button1"
                          << "ActCalendarWeekNumText";
    QTest::newRow("Zeiträume") << "ButtonRanges"
                               << "ActCalendarRanges";
}

// The editors come later; the buttons only follow and run their commands.
void SettingsControlsTest::commandButtons() {
    QFETCH(QString, button);
    QFETCH(QString, command);
    TPanelFixture f;
    auto *control = f.Find<QPushButton>(button);
    auto *action = f.Find<QAction>(command);
    QVERIFY(control && action);
    QCOMPARE(control->isEnabled(), action->isEnabled());

    action->setEnabled(true);
    QVERIFY(control->isEnabled());
    QSignalSpy triggered(action, &QAction::triggered);
    control->click();
    QCOMPARE(triggered.count(), 1);

    action->setEnabled(false);
    QVERIFY(!control->isEnabled());
    control->click();
    QCOMPARE(triggered.count(), 1);

    action->setText(QStringLiteral("&Neu..."));
    QCOMPARE(control->text(), QStringLiteral("&Neu..."));
}

void SettingsControlsTest::weekNumbersCommand() {
    TPanelFixture f;
    QAction *command = f.Window->ActCalendarWeekNumbers;
    QCheckBox *box = f.Box("CheckBoxWeekNumbers");
    QVERIFY(command->isEnabled() && box->isEnabled());

    box->click();
    QVERIFY(!command->isChecked());
    QVERIFY(!f.S().ShowWeekNumbers);
    QCOMPARE(f.Repaints, 1);

    command->trigger(); // from the menu
    QVERIFY(box->isChecked());
    QVERIFY(f.S().ShowWeekNumbers);
    QCOMPARE(f.Repaints, 2);

    // A state set from outside moves box and tick, runs nothing.
    command->setChecked(false);
    QVERIFY(!box->isChecked());
    QVERIFY(f.S().ShowWeekNumbers);
    QCOMPARE(f.Repaints, 2);
}

void SettingsControlsTest::statusBarShowsLongHint() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    QWidget *swatch = f.Swatch("PaintBoxDateColor");
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(swatch, &enter);
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "StatusPanel")->text(),
             QStringLiteral("Zur Auswahl der Farbe für das Datum anklicken (links=Text, "
                            "rechts=Rahmen)..."));
    QCoreApplication::sendEvent(f.Button("ButtonExtraFont"), &enter);
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "StatusPanel")->text(),
             QStringLiteral("Schriftart für Feiertage, Tierkreiszeichen und Wochennummern "
                            "wählen..."));
    QVERIFY(f.Button("ButtonExtraFont")->toolTip().isEmpty());
}

void SettingsControlsTest::pagesFitBesideThePreview_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("fits");
    // The text keeps its size: the pages fit where the window leaves them room.
    QTest::newRow("1280 x 800") << QSize(1280, 800) << true;
    QTest::newRow("1440 x 900") << QSize(1440, 900) << true;
    QTest::newRow("1920 x 1200") << QSize(1920, 1200) << true;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << false;
    QTest::newRow("1920 x 800") << QSize(1920, 800) << false;
}

// Where the pages fit they need no scrolling; elsewhere they scroll, and no
// control is ever squeezed below the size it needs.
void SettingsControlsTest::pagesFitBesideThePreview() {
    QFETCH(QSize, window);
    QFETCH(bool, fits);
    TPanelFixture f;
    QVERIFY(f.ShowActive(window.width(), window.height()));
    QTabWidget *pages = ChildNamed<QTabWidget>(*f.Window, "PageControlSettings");
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        auto *scroll = pages->widget(i)->findChild<QScrollArea *>();
        QVERIFY(scroll);
        if (fits) {
            QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        }
        for (QWidget *control : scroll->widget()->findChildren<QWidget *>()) {
            // A spin box's own edit sits inside its frame, smaller than an edit of
            // its own would be; the spin box is checked itself.
            if (!control->isVisible() || control->objectName().isEmpty() ||
                control->objectName().startsWith(QLatin1String("qt_spinbox")))
                continue;
            const QSize need = control->minimumSizeHint();
            QVERIFY2(control->width() >= need.width() && control->height() >= need.height(),
                     qPrintable(control->objectName()));
        }
    }
    QVERIFY(f.Ui.Boxes.empty());
}

void SettingsControlsTest::fontDialogHasApplyButton() {
    TFontDialogWithApply dialog;
    QVERIFY(dialog.testOption(QFontDialog::DontUseNativeDialog));
    QVERIFY(dialog.testOption(QFontDialog::ScalableFonts));
    QVERIFY(dialog.ButtonApply);
    QCOMPARE(dialog.ButtonApply->text(), QStringLiteral("Übernehmen"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QCOMPARE(buttons->buttonRole(dialog.ButtonApply), QDialogButtonBox::ApplyRole);

    QSignalSpy applied(&dialog, &TFontDialogWithApply::Apply);
    dialog.show();
    dialog.ButtonApply->click();
    QCOMPARE(applied.count(), 1);
    QVERIFY(dialog.isVisible()); // applying does not close it
    dialog.reject();
}

// The real dialogs, answered from inside their own event loop.
void SettingsControlsTest::qtDialogsAnswer() {
    QWidget owner;
    TQtChooserServices chooser(&owner);

    TFontRec font;
    font.Charset = 0;
    font.Pitch = 2;
    font.Height = -20;
    font.Size = 15;
    font.Style = fsUnderline;
    font.Color = clWindowText;
    std::vector<TFontRec> applied;
    int openedAt = 0;
    // No test macro in here: one that returned early would leave the dialog open.
    QTimer::singleShot(0, &owner, [&] {
        QFont serif(QStringLiteral("DejaVu Serif"));
        serif.setBold(true);
        serif.setPointSize(40);
        openedAt = chooser.FontDialog()->currentFont().pointSize();
        chooser.FontDialog()->setCurrentFont(serif);
        chooser.FontDialog()->ButtonApply->click();
        chooser.FontDialog()->accept();
    });
    QVERIFY(chooser.ChooseFont(font, [&](const TFontRec &f) { applied.push_back(f); }));
    QCOMPARE(openedAt, 16);
    QCOMPARE(applied.size(), std::size_t(1));
    QCOMPARE(font.Name, std::string("DejaVu Serif"));
    QCOMPARE(int(font.Style), int(fsBold));
    QCOMPARE(font.Color, clWindowText); // left alone, so still the system colour
    QCOMPARE(int(font.Charset), 0);
    QCOMPARE(int(font.Pitch), 2);
    QCOMPARE(font.Height, -20);
    QCOMPARE(font.Size, 15);
    QVERIFY(!FontMembersDiffer(applied.front(), font));

    QTimer::singleShot(0, &owner, [&] { chooser.FontDialog()->reject(); });
    TFontRec unchanged = font;
    QVERIFY(!chooser.ChooseFont(unchanged, {}));
    QCOMPARE(unchanged, font);

    TColor color = 0x000000FF;
    QColor openedWith;
    QTimer::singleShot(0, &owner, [&] {
        openedWith = chooser.ColorDialog()->currentColor();
        chooser.ColorDialog()->setCurrentColor(QColor(0x12, 0x34, 0x56));
        chooser.ColorDialog()->accept();
    });
    QVERIFY(chooser.ChooseColor(color));
    QCOMPARE(openedWith, QColor(255, 0, 0));
    QCOMPARE(color, TColor(0x00563412));
    QTimer::singleShot(0, &owner, [&] { chooser.ColorDialog()->reject(); });
    QVERIFY(!chooser.ChooseColor(color));
    QCOMPARE(color, TColor(0x00563412));
}

void SettingsControlsTest::fontDialogOkKeepsTheFont_data() {
    QTest::addColumn<TFontElement>("element");
    QTest::addColumn<bool>("uniFont");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("familyShown");
    QTest::addColumn<QString>("styleShown"); // as the dialog's style list names it

    const int boldItalicUnderlined = fsBold | fsItalic | fsUnderline;
    // clang-format off
    QTest::newRow("day numbers, Tahoma") << TFontElement::Date << false << "Tahoma" << 0 << "Tahoma" << "Regular";
    QTest::newRow("month, bold by default") << TFontElement::Month << false << "Tahoma" << int(fsBold) << "Tahoma" << "Bold";
    // DejaVu Sans names its upright face "Book" and lists "Oblique" first.
    QTest::newRow("weekdays, DejaVu upright") << TFontElement::Week << false << "DejaVu Sans" << 0 << "DejaVu Sans" << "Book";
    QTest::newRow("small texts, DejaVu bold italic underlined") << TFontElement::Extra << false
        << "DejaVu Sans" << boldItalicUnderlined << "DejaVu Sans" << "Bold Oblique";
    // Tahoma has no italic face: the sheet slants the upright one.
    QTest::newRow("small texts, Tahoma italic") << TFontElement::Extra << false << "Tahoma" << int(fsItalic) << "Tahoma" << "Regular";
    // A face the machine lacks opens on the one drawn instead, and keeps its name.
    QTest::newRow("month, Arial bold") << TFontElement::Month << false << "Arial" << int(fsBold) << "Liberation Sans" << "Bold";
    QTest::newRow("uniform font, bold") << TFontElement::Date << true << "Tahoma" << int(fsBold) << "Tahoma" << "Bold";
    QTest::newRow("uniform font, serif italic") << TFontElement::Date << true << "DejaVu Serif" << int(fsItalic) << "DejaVu Serif" << "Italic";
    // clang-format on
}

// The real font dialog opens on the element's face and style, and OK without
// touching anything leaves every font as it was.
void SettingsControlsTest::fontDialogOkKeepsTheFont() {
    QFETCH(TFontElement, element);
    QFETCH(bool, uniFont);
    QFETCH(QString, face);
    QFETCH(int, style);
    QFETCH(QString, familyShown);
    QFETCH(QString, styleShown);
    TPanelFixture f;
    f.Window->SettingsPanel().SetChooser(nullptr);
    QVERIFY(f.ShowActive());
    TSheetSettings &s = f.S();
    if (f.Box("CheckBoxUniFont")->isChecked() != uniFont)
        f.Box("CheckBoxUniFont")->click();
    // The uniform font is one font in all four places, as its last choice left it.
    const TFontRec font = Face(face.toUtf8().constData(), static_cast<std::uint8_t>(style));
    for (TFontElement e :
         {TFontElement::Date, TFontElement::Month, TFontElement::Week, TFontElement::Extra})
        if (uniFont || e == element)
            TakeFontMembers(ElementFont(s, e), font);
    const TSheetSettings before = s;

    QPushButton *button = element == TFontElement::Date    ? f.Button("ButtonDateFont")
                          : element == TFontElement::Month ? f.Button("ButtonMonthFont")
                          : element == TFontElement::Week  ? f.Button("ButtonWeekFont")
                                                           : f.Button("ButtonExtraFont");
    f.ShowPageOf(button);

    QString family, styleName, listed;
    // Answers once the dialog runs its own loop. No test macro in here: one
    // that returned early would leave the dialog open.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, f.Window.get(), [&] {
        auto *dialog = qobject_cast<TFontDialogWithApply *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        family = dialog->currentFont().family();
        styleName = dialog->currentFont().styleName();
        // The style list is the second of the dialog's three lists.
        const QList<QListView *> lists = dialog->findChildren<QListView *>();
        if (lists.size() == 3)
            listed = lists[1]->currentIndex().data().toString();
        dialog->accept();
    });
    answer.start();
    button->click();

    QCOMPARE(family, familyShown);
    QCOMPARE(styleName, styleShown);
    QCOMPARE(listed, styleShown);
    QCOMPARE(SettingsDifferences(s, before), QStringList());
}

QTEST_MAIN(SettingsControlsTest)
#include "SettingsControlsTest.moc"
