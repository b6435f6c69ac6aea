// What the settings panel's controls do: the numeric fields typed, left and
// stepped, the maximum boxes, the switches, case pairs and alignment groups,
// the font buttons with the dialog's apply button, and the colour swatches.
#include "ImageTools.h"
#include "NumberField.h"
#include "PanelFixture.h"
#include "PictureAreaRules.h"
#include "SheetView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>

#include <map>

Q_DECLARE_METATYPE(TNumericKind)

namespace {
// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

bool RefusedFrameShown(const QWidget *edit) {
    const auto *frame = edit->findChild<QWidget *>(QStringLiteral("RefusedFrame"));
    return frame && frame->isVisible() && frame->geometry() == edit->rect();
}

// A font the machine has in bold and regular.
TFontRec DejaVu(std::uint8_t style) {
    TFontRec font;
    font.Name = "DejaVu Sans";
    font.Style = style;
    return font;
}
} // namespace

class SettingsHandlersTest : public QObject {
    Q_OBJECT
private slots:
    void typedText_data();
    void typedText();
    void typedKeys();
    void keysReachTheRule_data();
    void keysReachTheRule();
    void refusedNumberGoesBackToTheValueBeforeTyping();
    void reasonOfTheMouseGoesWithAGoodValue();
    void leavingCorrectsAndKeepsTheFocus();
    void sizeAboveLoweredFieldHeightStaysUntilLeft();
    void leavingWhileClosingLetsGo();
    void valueLeavingNoRoomIsRefused_data();
    void valueLeavingNoRoomIsRefused();
    void numberTooLargeIsReported();
    void stepButtons();
    void marginStepsAndTyping();
    void maximumWidthAndHeight();
    void plainSwitches_data();
    void plainSwitches();
    void dateBorderOffGivesWhiteSwatchFrame();
    void sundayBoldMakesHolidaySwatchBold();
    void casePairs();
    void alignmentGroups();
    void pictureArea();
    void swatchButtons_data();
    void swatchButtons();
    void sameColourRepaintsNothing();
    void swatchesByKeyboard_data();
    void swatchesByKeyboard();
    void uniFontCopiesFiveMembers();
    void applyButton();
    void boldWarning_data();
    void boldWarning();
};

void SettingsHandlersTest::typedText_data() {
    QTest::addColumn<TNumericKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");

    QTest::newRow("0") << TNumericKind::DateSize << "0" << 0;
    QTest::newRow("-1") << TNumericKind::DateSize << "-1" << 80;
    QTest::newRow("blank 5") << TNumericKind::DateSize << " 5" << 80;
    QTest::newRow("5a") << TNumericKind::DateSize << "5a" << 80;
    QTest::newRow("007") << TNumericKind::DateSize << "007" << 7;
    QTest::newRow("90 under month size 100") << TNumericKind::MonthHeight << "90" << 150;
    QTest::newRow("moon size") << TNumericKind::MoonSize << "45" << 45;
}

// A text that is no number within the limits stays in the edit, unstored,
// and the edit keeps the focus.
void SettingsHandlersTest::typedText() {
    QFETCH(TNumericKind, kind);
    QFETCH(QString, text);
    QFETCH(int, stored);
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TNumericEdit *edit = f.FocusEdit(kind);
    f.Repaints = 0;
    edit->setText(text);
    QCOMPARE(NumericSetting(f.S(), kind), stored);
    QCOMPARE(edit->text(), text);
    QVERIFY(edit->hasFocus());
    QCOMPARE(f.Repaints, stored == NumericSetting(TSheetSettings(), kind) ? 0 : 1);
    QVERIFY(f.Ui.Boxes.empty());
}

void SettingsHandlersTest::typedKeys() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TNumericEdit *edit = f.Edit(TNumericKind::MarginTop);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("120"));
    QCOMPARE(f.S().MarginTop, 120); // "1" is below the border, "12" too
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "LabelDateHeight")->text(),
             QStringLiteral("413,333")); // 2480 / 6
    // The arrow keys step like the buttons.
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(edit->text(), QStringLiteral("121"));
    QCOMPARE(f.S().MarginTop, 121);
}

void SettingsHandlersTest::keysReachTheRule_data() {
    QTest::addColumn<TNumericKind>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("stored");           // after the keys
    QTest::addColumn<QString>("reason");       // the field's, empty for none
    QTest::addColumn<QString>("textAfterTab"); // leaving the field
    QTest::addColumn<bool>("focusKept");

    // Defaults: date size 80 (up to the field height of 420), moon size 60,
    // month size 100, weekday size 36.
    // clang-format off
    QTest::newRow("-1, not 1") << TNumericKind::DateSize << "-1" << 80
        << "„-1“ ist keine Zahl aus Ziffern; erlaubt sind Zahlen von 0 bis 420. Es bleibt bei 80."
        << "-1" << true;
    QTest::newRow("a letter between digits") << TNumericKind::DateSize << "8x5" << 80
        << "„8x5“ ist keine Zahl aus Ziffern; erlaubt sind Zahlen von 0 bis 420. Es bleibt bei 80."
        << "8x5" << true;
    QTest::newRow("a sign before a good number") << TNumericKind::MoonSize << "-40" << 60
        << "„-40“ ist keine Zahl aus Ziffern; erlaubt sind Zahlen von 0 bis 420. Es bleibt bei 60."
        << "-40" << true;
    QTest::newRow("blanks") << TNumericKind::MonthSize << " 9 0" << 100
        << "„ 9 0“ ist keine Zahl aus Ziffern; erlaubt sind Zahlen von 0 bis 150. Es bleibt bei 100."
        << " 9 0" << true;
    QTest::newRow("only letters") << TNumericKind::WeekSize << "abc" << 36
        << "„abc“ ist keine Zahl aus Ziffern; erlaubt sind Zahlen von 0 bis 60. Es bleibt bei 36."
        << "abc" << true;
    // 9 and 99 were good on the way; 999 is not, and neither stays.
    QTest::newRow("above the limit") << TNumericKind::DateSize << "999" << 80
        << "„999“ ist zu groß; erlaubt sind Zahlen von 0 bis 420. Es bleibt bei 80."
        << "420" << true;
    QTest::newRow("a good number") << TNumericKind::DateSize << "120" << 120 << "" << "120" << false;
    // clang-format on
}

// Every key reaches the field's rule: a text with a sign, a blank or a letter
// is shown as typed but never cut down to its digits and stored; the setting
// is back at its value from before the typing and the field says why.
void SettingsHandlersTest::keysReachTheRule() {
    QFETCH(TNumericKind, kind);
    QFETCH(QString, keys);
    QFETCH(int, stored);
    QFETCH(QString, reason);
    QFETCH(QString, textAfterTab);
    QFETCH(bool, focusKept);
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TNumericEdit *edit = f.FocusEdit(kind);
    TNumberField *field = f.Field(kind);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, keys);
    QCOMPARE(edit->text(), keys);
    QCOMPARE(NumericSetting(f.S(), kind), stored);
    QCOMPARE(field->Refusal(), reason);
    QCOMPARE(edit->toolTip() == reason, !reason.isEmpty());
    QCOMPARE(RefusedFrameShown(edit), !reason.isEmpty());
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), textAfterTab);
    QCOMPARE(edit->hasFocus(), focusKept);
    QVERIFY(f.Ui.Boxes.empty());
}

// A number refused after good ones on the way goes back to the value from
// before the typing, not to the last of them; the field and the status bar
// say why until a good value is set. The preview follows the good ones.
void SettingsHandlersTest::refusedNumberGoesBackToTheValueBeforeTyping() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TNumericEdit *left = f.FocusEdit(TNumericKind::MarginLeft);
    TNumberField *field = f.Field(TNumericKind::MarginLeft);
    const QString hint = left->toolTip();
    const QString width = ChildNamed<QLabel>(*f.Window, "LabelDateWidth")->text();
    left->selectAll();
    f.Repaints = 0;
    QTest::keyClicks(left, QStringLiteral("999"));
    QCOMPARE(f.S().MarginLeft, 999); // 99 and 999 shown in the preview on the way
    QCOMPARE(f.Repaints, 2);
    QTest::keyClicks(left, QStringLiteral("9"));
    QCOMPARE(f.S().MarginLeft, 35);
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "LabelDateWidth")->text(), width);
    QCOMPARE(f.Repaints, 3);

    // 9999 leaves no room for the grid: the field shows 35 again and says why.
    QTest::keyClick(left, Qt::Key_Tab);
    const QString noRoom =
        QStringLiteral("Der Wert 9999 lässt keinen Platz für die Datumsfelder (mindestens 1 mm "
                       "breit und hoch); es bleibt bei 35.");
    QCOMPARE(left->text(), QStringLiteral("35"));
    QCOMPARE(f.S().MarginLeft, 35);
    QCOMPARE(field->Refusal(), noRoom);
    QCOMPARE(left->toolTip(), noRoom);
    QVERIFY(RefusedFrameShown(left));
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "StatusPanel")->text(), noRoom);

    // A good value takes the reason away, also from the status bar.
    left->setFocus();
    left->selectAll();
    QTest::keyClicks(left, QStringLiteral("40"));
    QCOMPARE(f.S().MarginLeft, 40);
    QVERIFY(field->Refusal().isEmpty());
    QCOMPARE(left->toolTip(), hint);
    QVERIFY(!RefusedFrameShown(left));
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "StatusPanel")->text(), QString());

    // The next typing starts from 40: a refused text goes back to it.
    QTest::keyClick(left, Qt::Key_Tab);
    left->setFocus();
    left->selectAll();
    QTest::keyClicks(left, QStringLiteral("5-"));
    QCOMPARE(f.S().MarginLeft, 40);
    QVERIFY(f.Ui.Boxes.empty());
}

// The mouse resting on a refused field puts its reason into the status bar;
// a good value typed then takes it away there too.
void SettingsHandlersTest::reasonOfTheMouseGoesWithAGoodValue() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TNumericEdit *left = f.FocusEdit(TNumericKind::MarginLeft);
    left->selectAll();
    QTest::keyClicks(left, QStringLiteral("9999"));
    QCOMPARE(f.S().MarginLeft, 35);
    const QString reason = QStringLiteral(
        "„9999“ ist zu groß; erlaubt sind Zahlen von 21 bis 1995. Es bleibt bei 35.");
    QCOMPARE(left->toolTip(), reason);
    QStatusTipEvent hover(left->statusTip());
    QCoreApplication::sendEvent(f.Window.get(), &hover);
    QLabel *status = ChildNamed<QLabel>(*f.Window, "StatusPanel");
    QCOMPARE(status->text(), reason);
    QTest::keyClick(left, Qt::Key_Backspace);
    QCOMPARE(f.S().MarginLeft, 999);
    QCOMPARE(status->text(), QString());
    QVERIFY(!RefusedFrameShown(left));
}

void SettingsHandlersTest::leavingCorrectsAndKeepsTheFocus() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TNumericEdit *height = f.Edit(TNumericKind::MonthHeight);
    f.ShowPageOf(height);

    // Below the month size while typing: nothing; on leaving: the limit, and back.
    height->setFocus();
    height->setText(QStringLiteral("90"));
    QCOMPARE(f.S().MonthHeight, 150);
    QTest::keyClick(height, Qt::Key_Tab);
    QCOMPARE(height->text(), QStringLiteral("100"));
    QCOMPARE(f.S().MonthHeight, 100);
    QVERIFY(height->hasFocus());

    // Now within the limits: leaving lets go.
    QTest::keyClick(height, Qt::Key_Tab);
    QVERIFY(!height->hasFocus());

    // Letters are never replaced: they stay, and so does the focus.
    TNumericEdit *size = f.Edit(TNumericKind::MonthSize);
    size->setFocus();
    size->setText(QStringLiteral("1x0"));
    QTest::keyClick(size, Qt::Key_Tab);
    QCOMPARE(size->text(), QStringLiteral("1x0"));
    QCOMPARE(f.S().MonthSize, 100);
    QVERIFY(size->hasFocus());

    // Another window taking over is no leaving.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(other.isActiveWindow());
    QVERIFY(f.Ui.Boxes.empty());
}

void SettingsHandlersTest::sizeAboveLoweredFieldHeightStaysUntilLeft() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TNumericEdit *date = f.Edit(TNumericKind::DateSize);
    date->setText(QStringLiteral("400"));
    f.Edit(TNumericKind::MonthHeight)->setText(QStringLiteral("300"));
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "LabelDateHeight")->text(), QStringLiteral("395,167"));
    QCOMPARE(f.S().DateSize, 400);
    QCOMPARE(date->text(), QStringLiteral("400"));

    f.ShowPageOf(date);
    date->setFocus();
    QTest::keyClick(date, Qt::Key_Tab);
    QCOMPARE(date->text(), QStringLiteral("395"));
    QCOMPARE(f.S().DateSize, 395);
    QVERIFY(date->hasFocus());

    // Margins leaving no room for a date field leave no size to correct to:
    // the edit must not hold on to the user.
    f.Edit(TNumericKind::MarginTop)->setText(QStringLiteral("2700"));
    date->setFocus();
    QTest::keyClick(date, Qt::Key_Tab);
    QCOMPARE(date->text(), QStringLiteral("395"));
    QVERIFY(!date->hasFocus());
}

void SettingsHandlersTest::leavingWhileClosingLetsGo() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TNumericEdit *edit = f.Edit(TNumericKind::DateSize);
    edit->setFocus();
    edit->setText(QStringLiteral("5a"));
    f.Window->Closing = true;
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(f.S().DateSize, 80);

    // And the real close with letters in an edit ends quietly.
    f.Window->Closing = false;
    edit->setFocus();
    f.Window->close();
    QVERIFY(f.Window->Closing);
    QVERIFY(!f.Window->isVisible());
    QVERIFY(f.Ui.Boxes.empty());
}

void SettingsHandlersTest::valueLeavingNoRoomIsRefused_data() {
    QTest::addColumn<TNumericKind>("kind");
    QTest::newRow("left margin") << TNumericKind::MarginLeft;
    QTest::newRow("bottom margin") << TNumericKind::MarginBottom;
    QTest::newRow("month band") << TNumericKind::MonthHeight;
}

// Cut to its limit, 99999 would still leave date fields 0 mm wide: the field
// goes back to the last good value and the status bar says why.
void SettingsHandlersTest::valueLeavingNoRoomIsRefused() {
    QFETCH(TNumericKind, kind);
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TNumericEdit *edit = f.Edit(kind);
    f.ShowPageOf(edit);
    const std::int32_t before = NumericSetting(f.S(), kind);
    const QString field = ChildNamed<QLabel>(*f.Window, "LabelDateWidth")->text() + "x" +
                          ChildNamed<QLabel>(*f.Window, "LabelDateHeight")->text();
    edit->setFocus();
    edit->setText(QStringLiteral("99999"));
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(edit->text(), QString::number(before));
    QCOMPARE(NumericSetting(f.S(), kind), before);
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "LabelDateWidth")->text() + "x" +
                 ChildNamed<QLabel>(*f.Window, "LabelDateHeight")->text(),
             field);
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "StatusPanel")->text(),
             "Der Wert 99999 lässt keinen Platz für die Datumsfelder (mindestens 1 mm breit und "
             "hoch); es bleibt bei " +
                 QString::number(before) + ".");
    QVERIFY(!edit->hasFocus());
    QVERIFY(f.Ui.Boxes.empty());
}

void SettingsHandlersTest::numberTooLargeIsReported() {
    TPanelFixture f;
    f.Edit(TNumericKind::ExtraSize)->setText(QStringLiteral("99999999999"));
    QCOMPARE(f.S().ExtraSize, 25);
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(f.Ui.Boxes[0].Kind, std::string("error"));
    QCOMPARE(f.Ui.Boxes[0].Caption, std::string("Fehler"));
    QCOMPARE(f.Ui.Boxes[0].Text, std::string("'99999999999' ist kein gültiger ganzzahliger Wert."));
}

void SettingsHandlersTest::stepButtons() {
    TPanelFixture f;
    f.Edit(TNumericKind::MonthSize)->setText(QStringLiteral("149"));
    f.Repaints = 0;
    for (int i = 0; i < 3; ++i)
        f.Inc(TNumericKind::MonthSize)->click();
    QCOMPARE(f.S().MonthSize, 150); // stops at the month height
    QCOMPARE(f.Edit(TNumericKind::MonthSize)->text(), QStringLiteral("150"));
    QCOMPARE(f.Repaints, 1);

    f.Edit(TNumericKind::MonthSize)->setText(QStringLiteral("100"));
    f.Edit(TNumericKind::MonthHeight)->setText(QStringLiteral("101"));
    for (int i = 0; i < 3; ++i)
        f.Dec(TNumericKind::MonthHeight)->click();
    QCOMPARE(f.S().MonthHeight, 100); // stops at the month size
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "LabelDateHeight")->text(),
             QStringLiteral("428,500")); // 2571 / 6

    f.Edit(TNumericKind::DateSize)->setText(QStringLiteral("1"));
    for (int i = 0; i < 3; ++i)
        f.Dec(TNumericKind::DateSize)->click();
    QCOMPARE(f.S().DateSize, 0);
}

void SettingsHandlersTest::marginStepsAndTyping() {
    TPanelFixture f;
    TNumericEdit *left = f.Edit(TNumericKind::MarginLeft);
    left->setText(QStringLiteral("1010"));
    f.Repaints = 0;
    for (int i = 0; i < 10; ++i)
        f.Inc(TNumericKind::MarginLeft)->click();
    // Left and right reach half the paper's 4960 pixels (1015 dmm = 2398 px + 83 px).
    QCOMPARE(f.S().MarginLeft, 1015);
    QCOMPARE(left->text(), QStringLiteral("1015"));
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "LabelDateWidth")->text(),
             QStringLiteral("150,0")); // 1050 / 7
    QCOMPARE(f.Repaints, 5);           // five steps up to half the paper, one refresh each

    // Typing goes on up to the paper less the right margin and seven fields of 1 mm.
    left->setText(QStringLiteral("1995"));
    QCOMPARE(f.S().MarginLeft, 1995);
    left->setText(QStringLiteral("1996"));
    QCOMPARE(f.S().MarginLeft, 1995);

    // Down to the unprintable border and no further.
    left->setText(QStringLiteral("23"));
    for (int i = 0; i < 5; ++i)
        f.Dec(TNumericKind::MarginLeft)->click();
    QCOMPARE(f.S().MarginLeft, 21);
}

void SettingsHandlersTest::maximumWidthAndHeight() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TNumericEdit *left = f.Edit(TNumericKind::MarginLeft);
    TNumericEdit *right = f.Edit(TNumericKind::MarginRight);
    const QColor window = left->palette().color(QPalette::Base);
    const QColor buttonFace = left->palette().color(QPalette::Button);
    QVERIFY(window != buttonFace);

    f.Repaints = 0;
    f.Box("CheckBoxMaxWidth")->click();
    QVERIFY(f.S().MaxWidth);
    QCOMPARE(f.S().MarginLeft, 21);
    QCOMPARE(f.S().MarginRight, 21);
    QCOMPARE(left->text(), QStringLiteral("21"));
    QCOMPARE(right->text(), QStringLiteral("21"));
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "LabelDateWidth")->text(),
             QStringLiteral("294,0")); // 2058 / 7
    QVERIFY(f.Repaints >= 1);
    for (TNumericEdit *edit : {left, right}) {
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->palette().color(QPalette::Base), buttonFace);
    }
    for (TNumericKind kind : {TNumericKind::MarginLeft, TNumericKind::MarginRight}) {
        QVERIFY(!f.Inc(kind)->isEnabled());
        QVERIFY(!f.Dec(kind)->isEnabled());
    }
    // Nothing steps them: no button, no arrow key, and typing into them is refused.
    left->setFocus();
    QTest::keyClick(left, Qt::Key_Up);
    QTest::keyClicks(left, QStringLiteral("9"));
    QCOMPARE(f.S().MarginLeft, 21);
    QVERIFY(f.Inc(TNumericKind::MarginTop)->isEnabled());

    f.Repaints = 0;
    f.Box("CheckBoxMaxWidth")->click();
    QVERIFY(!f.S().MaxWidth);
    QCOMPARE(f.S().MarginLeft, 21); // the margins stay
    QCOMPARE(f.Repaints, 0);
    for (TNumericEdit *edit : {left, right}) {
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->palette().color(QPalette::Base), window);
    }
    QVERIFY(f.Dec(TNumericKind::MarginRight)->isEnabled());

    f.Box("CheckBoxMaxHeight")->click();
    QCOMPARE(f.S().MarginTop, 21);
    QCOMPARE(f.S().MarginBottom, 21);
    QCOMPARE(ChildNamed<QLabel>(*f.Window, "LabelDateHeight")->text(),
             QStringLiteral("453,0")); // 2718 / 6
    QVERIFY(f.Edit(TNumericKind::MarginBottom)->isReadOnly());
    QVERIFY(!left->isReadOnly());
}

void SettingsHandlersTest::plainSwitches_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("setting"); // index into the table in plainSwitches
    QTest::addColumn<int>("refreshes");

    QTest::newRow("Rahmen (date)") << "CheckBoxDateBorder" << 0 << 1;
    QTest::newRow("Sonn- und Feiertage fett") << "CheckBoxSundayBold" << 1 << 1;
    QTest::newRow("Feiertage andersfarbig") << "CheckBoxDayHighColor" << 2 << 1;
    QTest::newRow("Tage der Nachbarmonate") << "CheckBoxDayLowColor" << 3 << 1;
    QTest::newRow("Monat") << "CheckBoxMonthVisible" << 4 << 1;
    QTest::newRow("Rahmen (month)") << "CheckBoxMonthBorder" << 5 << 1;
    QTest::newRow("Jahr anzeigen") << "CheckBoxYearVisible" << 6 << 1;
    QTest::newRow("Wochentage") << "CheckBoxWeekVisible" << 7 << 1;
    QTest::newRow("Rahmen (weekdays)") << "CheckBoxWeekBorder" << 8 << 1;
    QTest::newRow("Kurzform") << "CheckBoxWeekShortnames" << 9 << 1;
    QTest::newRow("Mondphasen") << "CheckBoxMoon" << 10 << 1;
    QTest::newRow("Tierkreiszeichen") << "CheckBoxZodiak" << 11 << 1;
    QTest::newRow("Feiertagstext") << "CheckBoxHolidayText" << 12 << 1;
    QTest::newRow("Warnhinweise: stored only") << "CheckBoxWarnings" << 13 << 0;
    QTest::newRow("Zeiträume") << "CheckBoxRanges" << 14 << 1;
}

void SettingsHandlersTest::plainSwitches() {
    QFETCH(QString, box);
    QFETCH(int, setting);
    QFETCH(int, refreshes);
    static bool TSheetSettings::*const settings[] = {
        &TSheetSettings::DateBorder,      &TSheetSettings::SundayBold,
        &TSheetSettings::UseDayHighColor, &TSheetSettings::ShowNeighbourDays,
        &TSheetSettings::MonthVisible,    &TSheetSettings::MonthBorder,
        &TSheetSettings::YearVisible,     &TSheetSettings::WeekVisible,
        &TSheetSettings::WeekBorder,      &TSheetSettings::WeekShortNames,
        &TSheetSettings::ShowMoon,        &TSheetSettings::ShowZodiac,
        &TSheetSettings::ShowHolidayText, &TSheetSettings::ShowWarnings,
        &TSheetSettings::ShowRanges};
    bool TSheetSettings::*member = settings[setting];

    TPanelFixture f;
    auto *check = f.Find<QCheckBox>(box);
    QVERIFY(check);
    const TSheetSettings before = f.S();
    QCOMPARE(check->isChecked(), before.*member);

    check->setChecked(!check->isChecked());
    QCOMPARE(f.S().*member, !(before.*member));
    QCOMPARE(f.Repaints, refreshes);
    // Nothing else moved.
    TSheetSettings after = f.S();
    after.*member = before.*member;
    QCOMPARE(after.DateBorder, before.DateBorder);
    QCOMPARE(after.ShowHolidayText, before.ShowHolidayText);
    QCOMPARE(after.ShowRanges, before.ShowRanges);
    QCOMPARE(after.ShowZodiac, before.ShowZodiac);
    QCOMPARE(after.MonthCase, before.MonthCase);

    // Setting the state it already has runs nothing.
    check->setChecked(check->isChecked());
    QCOMPARE(f.Repaints, refreshes);
}

void SettingsHandlersTest::dateBorderOffGivesWhiteSwatchFrame() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TColorSwatch *swatch = f.Swatch("PaintBoxDateColor");
    f.S().DateBorderColor = 0x00FF0000; // blue
    QCOMPARE(swatch->grab().toImage().pixel(0, 0), qRgb(0, 0, 255));

    TPaintCounter paints(swatch);
    f.Box("CheckBoxDateBorder")->click();
    QCoreApplication::processEvents();
    QVERIFY(paints.Paints > 0);
    QVERIFY(!f.S().DateBorder);
    QCOMPARE(swatch->grab().toImage().pixel(0, 0), qRgb(255, 255, 255));
    // The month swatch's frame follows its own switch, which is off by default.
    QCOMPARE(f.Swatch("PaintBoxMonthColor")->grab().toImage().pixel(0, 0), qRgb(255, 255, 255));
}

void SettingsHandlersTest::sundayBoldMakesHolidaySwatchBold() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    f.S().DateFont = DejaVu(0);
    TColorSwatch *swatch = f.Swatch("PaintBoxDayHighColor");
    const QRgb red = qRgb(255, 0, 0);
    const int bold = PixelsOf(swatch->grab().toImage(), red);
    f.Box("CheckBoxSundayBold")->click();
    const int regular = PixelsOf(swatch->grab().toImage(), red);
    QVERIFY(regular > 0);
    QVERIFY(bold > regular);
}

void SettingsHandlersTest::casePairs() {
    TPanelFixture f;
    // Lower ticked first, then upper: lower clears, upper wins.
    f.Box("CheckBoxMonthLower")->click();
    QCOMPARE(f.S().MonthCase, CaseLower);
    QVERIFY(!f.Box("CheckBoxMonthUpper")->isChecked());
    f.Repaints = 0;
    f.Box("CheckBoxMonthUpper")->click();
    QVERIFY(!f.Box("CheckBoxMonthLower")->isChecked());
    QCOMPARE(f.S().MonthCase, CaseUpper);
    QCOMPARE(f.Repaints, 1); // one change: the partner clears with it

    // Clearing the only ticked box: names as written.
    f.Box("CheckBoxMonthUpper")->click();
    QCOMPARE(f.S().MonthCase, CaseAsWritten);
    QVERIFY(!f.Box("CheckBoxMonthUpper")->isChecked() && !f.Box("CheckBoxMonthLower")->isChecked());

    // Set from code lower first, then upper, as a scheme does: both on gives upper.
    f.Box("CheckBoxWeekUpper")->setChecked(false);
    f.Box("CheckBoxWeekLower")->setChecked(true);
    f.Box("CheckBoxWeekUpper")->setChecked(true);
    QCOMPARE(f.S().WeekCase, CaseUpper);
    f.Box("CheckBoxWeekLower")->setChecked(true);
    QCOMPARE(f.S().WeekCase, CaseLower);
    QVERIFY(!f.Box("CheckBoxWeekUpper")->isChecked());
    QCOMPARE(f.S().MonthCase, CaseAsWritten);
}

void SettingsHandlersTest::alignmentGroups() {
    TPanelFixture f;
    QVERIFY(f.Radio("RadioButtonMonthCenter")->isChecked());

    f.Radio("RadioButtonMonthCenter")->click(); // the selected one again: nothing
    QCOMPARE(f.S().MonthAlign, AlignCenter);
    QCOMPARE(f.Repaints, 0);

    f.Radio("RadioButtonMonthRight")->click();
    QCOMPARE(f.S().MonthAlign, AlignRight);
    QVERIFY(!f.Radio("RadioButtonMonthCenter")->isChecked());
    QCOMPARE(f.Repaints, 1); // only the button that became selected reports

    f.Radio("RadioButtonMonthLeft")->click();
    QCOMPARE(f.S().MonthAlign, AlignLeft);
    // The groups are apart: the others keep theirs.
    QCOMPARE(f.S().WeekAlign, AlignCenter);
    QVERIFY(f.Radio("RadioButtonWeekCenter")->isChecked());
    QVERIFY(f.Radio("RadioButtonExtraCenter")->isChecked());

    f.Radio("RadioButtonDateCenter")->click();
    QCOMPARE(f.S().DateAlign, AlignCenter);
    f.Radio("RadioButtonExtraRight")->click();
    QCOMPARE(f.S().ExtraAlign, AlignRight);
    f.Radio("RadioButtonWeekLeft")->click();
    QCOMPARE(f.S().WeekAlign, AlignLeft);
}

void SettingsHandlersTest::pictureArea() {
    TPanelFixture f;
    auto *height = ChildNamed<QSpinBox>(*f.Window, "SpinBoxPictureHeight");
    QCOMPARE(height->value(), 1200);
    QVERIFY(f.Radio("RadioButtonPictureAbove")->isChecked());
    // The margins and bands leave the rest of the paper less six rows of 1 mm.
    const int room = PictureAreaRoom(f.S(), f.Model.Page());
    QCOMPARE(room, 2970 - 60 - f.S().MarginTop - f.S().MarginBottom - f.S().MonthHeight -
                       f.S().WeekHeight);
    QCOMPARE(height->maximum(), room);
    QCOMPARE(height->minimum(), 100);

    height->setValue(1500);
    QCOMPARE(f.Model.Design.Pictures.Height, 1500);
    QCOMPARE(f.Repaints, 1);
    f.Radio("RadioButtonPictureBelow")->click();
    QCOMPARE(f.Model.Design.Pictures.Place, TPicturePlace::BelowGrid);
    QVERIFY(!f.Radio("RadioButtonPictureAbove")->isChecked());
    QCOMPARE(f.Repaints, 2);

    // Each is a step of undo.
    f.Model.Undo();
    QCOMPARE(f.Model.Design.Pictures.Place, TPicturePlace::AboveMonth);
    f.Model.Undo();
    QCOMPARE(f.Model.Design.Pictures.Height, 1200);

    // A larger top margin lowers what the picture may have.
    f.S().MarginTop += 500;
    f.Window->SettingsPanel().Show(f.Model.Design);
    QCOMPARE(height->maximum(), room - 500);
    QCOMPARE(PictureHeightRule(f.Model, 99999), room - 500);
}

void SettingsHandlersTest::swatchButtons_data() {
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("setting"); // index into the table in swatchButtons, -1 none

    const int left = Qt::LeftButton, right = Qt::RightButton, middle = Qt::MiddleButton;
    QTest::newRow("date, left: text") << "PaintBoxDateColor" << left << 0;
    QTest::newRow("date, right: frames") << "PaintBoxDateColor" << right << 1;
    QTest::newRow("month, right: frame") << "PaintBoxMonthColor" << right << 2;
    QTest::newRow("weekdays, left: text") << "PaintBoxWeekColor" << left << 3;
    QTest::newRow("holidays, left") << "PaintBoxDayHighColor" << left << 4;
    QTest::newRow("holidays, right: nothing") << "PaintBoxDayHighColor" << right << -1;
    QTest::newRow("neighbour days, left") << "PaintBoxDayLowColor" << left << 5;
    QTest::newRow("week numbers, left") << "PaintBoxWeekNumbers" << left << 6;
    QTest::newRow("zodiac, left") << "PaintBoxZodiac" << left << 7;
    QTest::newRow("holiday text, left") << "PaintBoxHolidayText" << left << 8;
    QTest::newRow("holiday text, right: nothing") << "PaintBoxHolidayText" << right << -1;
    QTest::newRow("moon, left: full") << "PaintBoxMoon" << left << 9;
    QTest::newRow("moon, right: new") << "PaintBoxMoon" << right << 10;
    QTest::newRow("moon, middle: nothing") << "PaintBoxMoon" << middle << -1;
}

void SettingsHandlersTest::swatchButtons() {
    QFETCH(QString, swatch);
    QFETCH(int, button);
    QFETCH(int, setting);
    const std::function<TColor &(TSheetSettings &)> settings[] = {
        [](TSheetSettings &s) -> TColor & { return s.DateFont.Color; },
        [](TSheetSettings &s) -> TColor & { return s.DateBorderColor; },
        [](TSheetSettings &s) -> TColor & { return s.MonthBorderColor; },
        [](TSheetSettings &s) -> TColor & { return s.WeekFont.Color; },
        [](TSheetSettings &s) -> TColor & { return s.DayHighColor; },
        [](TSheetSettings &s) -> TColor & { return s.DayLowColor; },
        [](TSheetSettings &s) -> TColor & { return s.WeekNumberColor; },
        [](TSheetSettings &s) -> TColor & { return s.ZodiacColor; },
        [](TSheetSettings &s) -> TColor & { return s.HolidayTextColor; },
        [](TSheetSettings &s) -> TColor & { return s.MoonFullColor; },
        [](TSheetSettings &s) -> TColor & { return s.MoonNewColor; }};

    TPanelFixture f;
    QVERIFY(f.ShowActive());
    auto *box = f.Find<TColorSwatch>(swatch);
    QVERIFY(box);
    f.ShowPageOf(box);
    const TColor chosen = 0x00345678;
    f.Chooser.ColorAnswers.push_back(chosen);
    const TSheetSettings before = f.S();

    QTest::mouseClick(box, static_cast<Qt::MouseButton>(button));
    if (setting < 0) {
        QVERIFY(f.Chooser.ColorsOpened.empty());
        QCOMPARE(f.Repaints, 0);
        return;
    }
    QCOMPARE(f.Chooser.ColorsOpened.size(), std::size_t(1));
    TSheetSettings copy = before;
    QCOMPARE(f.Chooser.ColorsOpened.front(), settings[setting](copy)); // opened on the setting
    QCOMPARE(settings[setting](f.S()), chosen);
    QCOMPARE(f.Repaints, 1);
}

void SettingsHandlersTest::swatchesByKeyboard_data() {
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("menuKey"); // chosen in the menu by its accelerator
    QTest::addColumn<int>("setting"); // 0 the first colour, 1 the second

    QTest::newRow("date, frame") << "PaintBoxDateColor"
                                 << QStringList{"&Textfarbe...", "&Rahmenfarbe..."}
                                 << int(Qt::Key_R) << 1;
    QTest::newRow("month, text") << "PaintBoxMonthColor"
                                 << QStringList{"&Textfarbe...", "&Rahmenfarbe..."}
                                 << int(Qt::Key_T) << 0;
    QTest::newRow("moon, new moon")
        << "PaintBoxMoon" << QStringList{"&Vollmondfarbe...", "&Neumondfarbe..."} << int(Qt::Key_N)
        << 1;
    QTest::newRow("zodiac, its one colour")
        << "PaintBoxZodiac" << QStringList{"&Textfarbe..."} << int(Qt::Key_T) << 0;
}

// A swatch is reached by Tab: Space chooses its first colour as the left
// button does, Shift+F10 and the context-menu key offer its colours by name.
void SettingsHandlersTest::swatchesByKeyboard() {
    QFETCH(QString, swatch);
    QFETCH(QStringList, entries);
    QFETCH(int, menuKey);
    QFETCH(int, setting);

    TPanelFixture f;
    QVERIFY(f.ShowActive());
    auto *box = f.Find<TColorSwatch>(swatch);
    QVERIFY(box);
    f.ShowPageOf(box);
    QVERIFY(box->focusPolicy() & Qt::TabFocus);
    box->setFocus(Qt::TabFocusReason);
    QVERIFY(box->hasFocus());

    f.Chooser.ColorAnswers.push_back(std::nullopt);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(f.Chooser.ColorsOpened.size(), std::size_t(1));

    // The menu by Shift+F10 and by the context-menu key; the first is left
    // with Escape, the second answered by an accelerator.
    QStringList shown;
    const auto answerMenu = [&shown](int key) {
        QTimer::singleShot(0, [&shown, key] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction *action : menu->actions())
                shown << action->text();
            QTest::keyClick(menu, Qt::Key(key));
        });
    };
    answerMenu(Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(shown, entries);
    QCOMPARE(f.Chooser.ColorsOpened.size(), std::size_t(1));

    shown.clear();
    f.Chooser.ColorAnswers.push_back(0x00123456);
    answerMenu(menuKey);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(1, 1),
                          box->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(box, &key);
    QCOMPARE(shown, entries);
    QCOMPARE(f.Chooser.ColorsOpened.size(), std::size_t(2));
    const TSheetSettings &s = f.S();
    const std::map<QString, std::pair<TColor, TColor>> colours = {
        {"PaintBoxDateColor", {s.DateFont.Color, s.DateBorderColor}},
        {"PaintBoxMonthColor", {s.MonthFont.Color, s.MonthBorderColor}},
        {"PaintBoxMoon", {s.MoonFullColor, s.MoonNewColor}},
        {"PaintBoxZodiac", {s.ZodiacColor, s.ZodiacColor}}};
    const auto &pair = colours.at(swatch);
    QCOMPARE(setting == 0 ? pair.first : pair.second, TColor(0x00123456));
    QVERIFY(f.Ui.Boxes.empty());
}

void SettingsHandlersTest::sameColourRepaintsNothing() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TColorSwatch *swatch = f.Swatch("PaintBoxDayLowColor");
    QCoreApplication::processEvents();
    TPaintCounter paints(swatch);

    f.Chooser.ColorAnswers.push_back(f.S().DayLowColor); // the colour already set
    f.Chooser.ColorAnswers.push_back(std::nullopt);      // cancelled
    QTest::mouseClick(swatch, Qt::LeftButton);
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(f.Chooser.ColorsOpened.size(), std::size_t(2));
    QCOMPARE(paints.Paints, 0);
    QCOMPARE(f.Repaints, 0);

    f.Chooser.ColorAnswers.push_back(0x00FF0000);
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(paints.Paints > 0);
    QCOMPARE(f.Repaints, 1);
    QCOMPARE(f.S().DayLowColor, TColor(0x00FF0000));
}

void SettingsHandlersTest::uniFontCopiesFiveMembers() {
    TPanelFixture f;
    QVERIFY(f.ShowActive());
    TSheetSettings &s = f.S();
    s.WeekFont.Height = -30;
    s.ExtraFont.Size = 8;
    TFontRec chosen = DejaVu(fsItalic);
    chosen.Color = 0x00008000;
    chosen.Size = 77;
    f.Chooser.FontAnswers.push_back({{}, chosen});
    f.ShowPageOf(f.Swatch("PaintBoxZodiac"));
    TPaintCounter zodiacPaints(f.Swatch("PaintBoxZodiac"));

    f.Button("ButtonDateFont")->click();
    QCoreApplication::processEvents();
    QVERIFY(zodiacPaints.Paints > 0); // its letter is in the small-text font
    QCOMPARE(f.Chooser.FontsOpened.size(), std::size_t(1));
    QCOMPARE(f.Chooser.FontsOpened[0].Name, std::string("Tahoma"));
    for (const TFontRec *font : {&s.DateFont, &s.MonthFont, &s.WeekFont, &s.ExtraFont}) {
        QCOMPARE(font->Name, std::string("DejaVu Sans"));
        QCOMPARE(int(font->Style), int(fsItalic));
        QCOMPARE(font->Color, TColor(0x00008000));
    }
    QCOMPARE(s.DateFont.Size, 10);
    QCOMPARE(s.WeekFont.Height, -30);
    QCOMPARE(s.ExtraFont.Size, 8);
    QCOMPARE(f.Repaints, 1);

    // Off and on again changes no font, only which buttons may be used.
    f.Box("CheckBoxUniFont")->click();
    QVERIFY(!s.UniFont);
    QVERIFY(f.Button("ButtonMonthFont")->isEnabled() && f.Button("ButtonWeekFont")->isEnabled() &&
            f.Button("ButtonExtraFont")->isEnabled());
    f.Chooser.FontAnswers.push_back({{}, DejaVu(fsBold)});
    f.Button("ButtonMonthFont")->click();
    QCOMPARE(int(s.MonthFont.Style), int(fsBold));
    QCOMPARE(int(s.DateFont.Style), int(fsItalic));
    f.Box("CheckBoxUniFont")->click();
    QVERIFY(s.UniFont);
    QVERIFY(!f.Button("ButtonMonthFont")->isEnabled());
    QCOMPARE(int(s.MonthFont.Style), int(fsBold));
    QCOMPARE(f.Repaints, 2);
    QVERIFY(f.Ui.Boxes.empty());
}

void SettingsHandlersTest::applyButton() {
    TPanelFixture f;
    TSheetSettings &s = f.S();
    f.Box("CheckBoxUniFont")->click();

    // The unchanged font applied, then cancelled: nothing at all.
    f.Chooser.FontAnswers.push_back({{s.DateFont}, std::nullopt});
    f.Button("ButtonDateFont")->click();
    QCOMPARE(f.Repaints, 0);

    // Another font applied while open stays after cancelling; without UniFont
    // only the font of the button that opened the dialog takes it.
    TFontRec serif = DejaVu(fsItalic);
    serif.Name = "DejaVu Serif";
    f.Chooser.FontAnswers.push_back({{serif}, std::nullopt});
    f.Button("ButtonWeekFont")->click();
    QCOMPARE(s.WeekFont.Name, std::string("DejaVu Serif"));
    QCOMPARE(s.DateFont.Name, std::string("Tahoma"));
    QCOMPARE(s.ExtraFont.Name, std::string("Tahoma"));
    QCOMPARE(f.Repaints, 1);

    // Under UniFont every element takes it, whichever button opened the
    // dialog; pressing apply again with the same font changes nothing.
    f.Box("CheckBoxUniFont")->click();
    f.Chooser.FontAnswers.push_back({{DejaVu(0), DejaVu(0)}, std::nullopt});
    f.Button("ButtonDateFont")->click();
    QCOMPARE(f.Repaints, 2);
    for (const TFontRec *font : {&s.DateFont, &s.MonthFont, &s.WeekFont, &s.ExtraFont})
        QVERIFY(!FontMembersDiffer(*font, DejaVu(0)));
    QVERIFY(f.Ui.Boxes.empty());
}

void SettingsHandlersTest::boldWarning_data() {
    QTest::addColumn<bool>("sundayBold");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("warnings");

    QTest::newRow("bold with bold Sundays") << true << int(fsBold) << true << 1;
    QTest::newRow("bold italic with bold Sundays") << true << int(fsBold | fsItalic) << true << 1;
    QTest::newRow("bold without bold Sundays") << false << int(fsBold) << true << 0;
    QTest::newRow("regular with bold Sundays") << true << 0 << true << 0;
    QTest::newRow("bold, cancelled") << true << int(fsBold) << false << 0;
}

void SettingsHandlersTest::boldWarning() {
    QFETCH(bool, sundayBold);
    QFETCH(int, style);
    QFETCH(bool, confirmed);
    QFETCH(int, warnings);
    TPanelFixture f;
    f.Box("CheckBoxSundayBold")->setChecked(sundayBold);
    const TFontRec font = DejaVu(static_cast<std::uint8_t>(style));
    f.Chooser.FontAnswers.push_back({{}, confirmed ? std::optional<TFontRec>(font) : std::nullopt});
    f.Button("ButtonDateFont")->click();

    QCOMPARE(int(f.Ui.Boxes.size()), warnings);
    if (warnings) {
        QCOMPARE(f.Ui.Boxes[0].Kind, std::string("warning"));
        QCOMPARE(f.Ui.Boxes[0].Caption, std::string("Warnung"));
        QCOMPARE(
            f.Ui.Boxes[0].Text,
            std::string("Fette Schriftart beim Datum.\r\nFette Sonn- und Feiertage erkennbar?"));
    }
    // The warning changes nothing.
    QCOMPARE(int(f.S().DateFont.Style), confirmed ? style : 0);
    QCOMPARE(f.S().SundayBold, sundayBold);
}

QTEST_MAIN(SettingsHandlersTest)
#include "SettingsHandlersTest.moc"
