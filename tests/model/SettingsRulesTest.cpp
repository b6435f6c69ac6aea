// The settings panel's rules without widgets: the one rule for typed numbers,
// numeric limits, typed and left texts, step buttons, the maximum switches, the font dialog's
// answers and the colour swatches' drawing. The fake printer is A4 at 600 dpi with 50-pixel
// borders: 2100 x 2970 dmm of paper, borders of 21 dmm, PrintableHeightMm 293 mm.
#include "SettingsRules.h"
#include "FakePrinterPort.h"
#include "FixedClock.h"
#include "FontRules.h"
#include "LorvaneModel.h"
#include "NumberText.h"
#include "RecordingCanvas.h"
#include "SwatchPainter.h"
#include "TextFields.h"

#include <QTest>

Q_DECLARE_METATYPE(TNumericKind)
Q_DECLARE_METATYPE(TNumberFault)

namespace {
struct TRulesFixture {
    TFakePrinterPort Printer;
    TFixedClock Clock{EncodeDate(2024, 3, 10) + 0.5};
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames()};
    int Repaints = 0;

    explicit TRulesFixture(bool printer = true) {
        Printer.Available = printer;
        Model.Create();
        Model.OnRepaint = [this] { ++Repaints; };
    }
    TSheetSettings &S() { return Model.Design.Settings; }
};

// Presses the button until it stops; the number of steps is bounded.
std::int32_t StepUntilStopped(TLorvaneModel &model, TNumericKind kind, int step) {
    for (int i = 0; i < 5000 && NumericStepRule(model, kind, step); ++i) {
    }
    return NumericSetting(model.Design.Settings, kind);
}
} // namespace

class SettingsRulesTest : public QObject {
    Q_OBJECT
private slots:
    void numberText_data();
    void numberText();
    void limits_data();
    void limits();
    void limitsWithoutPrinter();
    void typedText_data();
    void typedText();
    void typedTextFollowUps();
    void refusedTextGoesBackToTheTypingBase();
    void typedNumberTooLarge();
    void leaving_data();
    void leaving();
    void sizeAboveLoweredFieldHeightStaysUntilLeft();
    void stepButtons_data();
    void stepButtons();
    void marginStepsStopAtHalfThePaper();
    void maximumSwitches();
    void switchRule_data();
    void switchRule();
    void casePairKeepsOneCode();
    void colorRule();
    void leavingStoresTheReplacement();
    void chosenFontCopiesFiveMembers();
    void applyButton();
    void swatchLetters_data();
    void swatchLetters();
    void moonSwatch();
};

void SettingsRulesTest::numberText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<TNumberFault>("fault");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("reason"); // keeping 80

    using F = TNumberFault;
    // clang-format off
    QTest::newRow("digits") << "420" << 0 << 420 << false << F::None << 420 << "";
    QTest::newRow("leading zeros") << "007" << 0 << 420 << false << F::None << 7 << "";
    QTest::newRow("negative where allowed") << "-999" << -999 << 999 << true << F::None << -999 << "";
    QTest::newRow("empty") << "" << 0 << 420 << false << F::Empty << 0
        << "Das Feld ist leer; erlaubt sind Zahlen von 0 bis 420. Es bleibt bei 80.";
    QTest::newRow("sign") << "-1" << 0 << 420 << false << F::NoNumber << 0
        << "„-1“ ist keine Zahl aus Ziffern; erlaubt sind Zahlen von 0 bis 420. Es bleibt bei 80.";
    QTest::newRow("plus") << "+5" << -9 << 9 << true << F::NoNumber << 0
        << "„+5“ ist keine ganze Zahl; erlaubt sind Zahlen von -9 bis 9. Es bleibt bei 80.";
    QTest::newRow("minus alone") << "-" << -9 << 9 << true << F::NoNumber << 0
        << "„-“ ist keine ganze Zahl; erlaubt sind Zahlen von -9 bis 9. Es bleibt bei 80.";
    QTest::newRow("minus inside") << "5-" << -9 << 9 << true << F::NoNumber << 0
        << "„5-“ ist keine ganze Zahl; erlaubt sind Zahlen von -9 bis 9. Es bleibt bei 80.";
    QTest::newRow("blank") << " 5" << 0 << 420 << false << F::NoNumber << 0
        << "„ 5“ ist keine Zahl aus Ziffern; erlaubt sind Zahlen von 0 bis 420. Es bleibt bei 80.";
    QTest::newRow("below") << "5" << 21 << 1995 << false << F::BelowMin << 5
        << "„5“ ist zu klein; erlaubt sind Zahlen von 21 bis 1995. Es bleibt bei 80.";
    QTest::newRow("above") << "9999" << 21 << 1995 << false << F::AboveMax << 9999
        << "„9999“ ist zu groß; erlaubt sind Zahlen von 21 bis 1995. Es bleibt bei 80.";
    QTest::newRow("no top") << "-3" << 0 << std::numeric_limits<int>::max() << true << F::BelowMin << -3
        << "„-3“ ist zu klein; erlaubt sind Zahlen ab 0. Es bleibt bei 80.";
    QTest::newRow("no value fits") << "5" << 10 << 0 << false << F::BelowMin << 5
        << "„5“ ist zu klein; zurzeit passt keine Zahl. Es bleibt bei 80.";
    // Far beyond every limit the value saturates instead of overflowing.
    QTest::newRow("huge") << "99999999999999999999" << 0 << 9 << false << F::AboveMax << 0 << "";
    // clang-format on
}

void SettingsRulesTest::numberText() {
    QFETCH(QString, text);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(bool, negative);
    QFETCH(TNumberFault, fault);
    QFETCH(int, value);
    QFETCH(QString, reason);
    const TNumberLimits limits{min, max, negative};
    const TNumberText judged = JudgeNumberText(text.toStdString(), limits);
    QCOMPARE(judged.Fault, fault);
    if (fault == TNumberFault::AboveMax && value == 0)
        QVERIFY(judged.Value > 1000000000);
    else
        QCOMPARE(judged.Value, value);
    if (fault == TNumberFault::None || !reason.isEmpty())
        QCOMPARE(QString::fromStdString(NumberTextRefusal(text.toStdString(), judged, limits, 80)),
                 reason);
}

void SettingsRulesTest::limits_data() {
    QTest::addColumn<TNumericKind>("kind");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    // Defaults: margins 35/79/35/160, month 150 high with size 100, weekdays 60 with 36.
    // Field height (2970 - 79 - 160 - 210) / 6 = 420.17. Margins and bands leave
    // room for fields of 10 dmm: 70 dmm across, 60 dmm down.
    QTest::newRow("DateSize") << TNumericKind::DateSize << 0 << 420;
    QTest::newRow("MonthSize") << TNumericKind::MonthSize << 0 << 150;
    QTest::newRow("WeekSize") << TNumericKind::WeekSize << 0 << 60;
    QTest::newRow("MonthHeight") << TNumericKind::MonthHeight << 100 << 2970 - 60 - 239 - 60;
    QTest::newRow("WeekHeight") << TNumericKind::WeekHeight << 36 << 2970 - 60 - 239 - 150;
    QTest::newRow("MarginLeft") << TNumericKind::MarginLeft << 21 << 2100 - 70 - 35;
    QTest::newRow("MarginRight") << TNumericKind::MarginRight << 21 << 2100 - 70 - 35;
    QTest::newRow("MarginTop") << TNumericKind::MarginTop << 21 << 2970 - 60 - 160 - 210;
    QTest::newRow("MarginBottom") << TNumericKind::MarginBottom << 21 << 2970 - 60 - 79 - 210;
    QTest::newRow("ExtraSize") << TNumericKind::ExtraSize << 0 << 420;
    QTest::newRow("MoonSize") << TNumericKind::MoonSize << 0 << 420;
}

void SettingsRulesTest::limits() {
    QFETCH(TNumericKind, kind);
    QFETCH(int, min);
    QFETCH(int, max);
    TRulesFixture f;
    const TNumericLimits limits = NumericLimits(f.Model, kind);
    QCOMPARE(limits.Min, min);
    QCOMPARE(limits.Max, max);
}

// The paper says nothing without a printer: nothing page-bound may lock a field.
void SettingsRulesTest::limitsWithoutPrinter() {
    TRulesFixture f(false);
    QCOMPARE(NumericLimits(f.Model, TNumericKind::MarginLeft).Min, 0);
    QVERIFY(NumericLimits(f.Model, TNumericKind::MarginLeft).Max > 10000);
    QVERIFY(NumericLimits(f.Model, TNumericKind::DateSize).Max > 10000);
    QVERIFY(NumericLimits(f.Model, TNumericKind::MonthHeight).Max > 10000);
    QCOMPARE(NumericLimits(f.Model, TNumericKind::MonthSize).Max, 150);
    QVERIFY(NumericChangeRule(f.Model, TNumericKind::MarginTop, "500").Stored);
    QVERIFY(NumericStepRule(f.Model, TNumericKind::MarginLeft, 1));
    QCOMPARE(f.S().MarginLeft, 36);
    f.S().MarginLeft = 0;
    QVERIFY(!NumericStepAllowed(f.Model, TNumericKind::MarginLeft, -1));
    MaxWidthRule(f.Model, true);
    QCOMPARE(f.S().MarginLeft, 0);
    QCOMPARE(f.S().MarginRight, 0);
}

void SettingsRulesTest::typedText_data() {
    QTest::addColumn<TNumericKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("value");

    QTest::newRow("0 is a size") << TNumericKind::DateSize << "0" << true << 0;
    QTest::newRow("sign") << TNumericKind::DateSize << "-1" << false << 80;
    QTest::newRow("plus sign") << TNumericKind::DateSize << "+5" << false << 80;
    QTest::newRow("leading blank") << TNumericKind::DateSize << " 5" << false << 80;
    QTest::newRow("trailing blank") << TNumericKind::DateSize << "5 " << false << 80;
    QTest::newRow("letter") << TNumericKind::DateSize << "5a" << false << 80;
    QTest::newRow("empty") << TNumericKind::DateSize << "" << false << 80;
    QTest::newRow("leading zeros") << TNumericKind::DateSize << "007" << true << 7;
    QTest::newRow("field height") << TNumericKind::DateSize << "420" << true << 420;
    QTest::newRow("above field height") << TNumericKind::DateSize << "421" << false << 80;
    QTest::newRow("height below size") << TNumericKind::MonthHeight << "90" << false << 150;
    QTest::newRow("height at size") << TNumericKind::MonthHeight << "100" << true << 100;
    QTest::newRow("size above height") << TNumericKind::WeekSize << "61" << false << 36;
    QTest::newRow("margin inside border") << TNumericKind::MarginLeft << "20" << false << 35;
    QTest::newRow("margin at border") << TNumericKind::MarginLeft << "21" << true << 21;
    // Typing goes up to the paper less the opposite margin and the room of fields
    // 1 mm wide (seven) or high (six, with the bands), far past what "+" reaches.
    QTest::newRow("margin to paper less right")
        << TNumericKind::MarginLeft << "1995" << true << 1995;
    QTest::newRow("margin past paper less right")
        << TNumericKind::MarginLeft << "1996" << false << 35;
    QTest::newRow("bottom to paper less top")
        << TNumericKind::MarginBottom << "2621" << true << 2621;
    QTest::newRow("band leaving no row") << TNumericKind::MonthHeight << "2612" << false << 150;
}

void SettingsRulesTest::typedText() {
    QFETCH(TNumericKind, kind);
    QFETCH(QString, text);
    QFETCH(bool, stored);
    QFETCH(int, value);
    TRulesFixture f;
    const TNumericChange change = NumericChangeRule(f.Model, kind, text.toStdString());
    QCOMPARE(change.Stored, stored);
    QCOMPARE(NumericSetting(f.S(), kind), value);
    QCOMPARE(f.Repaints, stored ? 1 : 0);
}

void SettingsRulesTest::typedTextFollowUps() {
    TRulesFixture f;
    // A height changes the field height only.
    TNumericChange change = NumericChangeRule(f.Model, TNumericKind::MonthHeight, "300");
    QVERIFY(change.FieldHeightChanged && !change.FieldWidthChanged);
    QCOMPARE(f.Model.FieldSize().FieldHeightWhole, 395); // (2970 - 79 - 160 - 360) / 6
    QCOMPARE(f.Model.FieldSize().HeightText(), std::string("395,167"));

    // A side margin the field width, and the page layout's right margin in pixels.
    change = NumericChangeRule(f.Model, TNumericKind::MarginRight, "100");
    QVERIFY(!change.FieldHeightChanged && change.FieldWidthChanged);
    QCOMPARE(f.Model.FieldSize().WidthText(), std::string("280,714")); // 1965 / 7

    change = NumericChangeRule(f.Model, TNumericKind::MarginBottom, "200");
    QVERIFY(change.FieldHeightChanged && !change.FieldWidthChanged);
    QCOMPARE(f.Model.FieldSize().FieldHeightWhole, 388);

    change = NumericChangeRule(f.Model, TNumericKind::ExtraSize, "30");
    QVERIFY(change.Stored && !change.FieldHeightChanged && !change.FieldWidthChanged);
    QCOMPARE(f.Repaints, 4);

    // Before start-up is complete values are stored, but nothing is drawn.
    f.Model.Ready = false;
    QVERIFY(NumericChangeRule(f.Model, TNumericKind::MoonSize, "70").Stored);
    QCOMPARE(f.S().MoonSize, 70);
    QCOMPARE(f.Repaints, 4);
}

// While typing, good numbers on the way are stored; a refused text takes the
// setting back to its value from before the typing, with the follow-ups.
void SettingsRulesTest::refusedTextGoesBackToTheTypingBase() {
    TRulesFixture f;
    QVERIFY(NumericChangeRule(f.Model, TNumericKind::MarginTop, "300", 79).Stored);
    QCOMPARE(f.Model.FieldSize().FieldHeightWhole, 383); // (2970 - 300 - 160 - 210) / 6
    const TNumericChange change = NumericChangeRule(f.Model, TNumericKind::MarginTop, "300x", 79);
    QVERIFY(!change.Stored);
    QVERIFY(change.FieldHeightChanged);
    QCOMPARE(f.S().MarginTop, 79);
    QCOMPARE(f.Model.FieldSize().FieldHeightWhole, 420);
    QCOMPARE(f.Repaints, 2);
    QCOMPARE(QString::fromStdString(change.Refusal),
             QStringLiteral("„300x“ ist keine Zahl aus Ziffern; erlaubt sind Zahlen "
                            "von 21 bis 2540. Es bleibt bei 79."));

    // At the base already, or not typing: nothing to go back to, nothing drawn.
    const TNumericChange again = NumericChangeRule(f.Model, TNumericKind::MarginTop, "-", 79);
    QVERIFY(!again.Stored && !again.FieldHeightChanged);
    QVERIFY(!NumericChangeRule(f.Model, TNumericKind::MarginTop, "5").Stored);
    QCOMPARE(f.S().MarginTop, 79);
    QCOMPARE(f.Repaints, 2);
}

void SettingsRulesTest::typedNumberTooLarge() {
    TRulesFixture f;
    try {
        NumericChangeRule(f.Model, TNumericKind::DateSize, "99999999999");
        QFAIL("no conversion error");
    } catch (const EConvertError &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("'99999999999' ist kein gültiger ganzzahliger Wert."));
    }
    QCOMPARE(f.S().DateSize, 80);
    QVERIFY_THROWS_EXCEPTION(EConvertError,
                             NumericExitRule(f.Model, TNumericKind::DateSize, "2147483648"));
    // The largest 32-bit number is a number, only too large for a date size.
    QVERIFY(!NumericChangeRule(f.Model, TNumericKind::DateSize, "2147483647").Stored);
}

void SettingsRulesTest::leaving_data() {
    QTest::addColumn<TNumericKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("problem");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("replacement");

    QTest::newRow("inside") << TNumericKind::DateSize << "50" << false << false << 0;
    QTest::newRow("letters stay") << TNumericKind::DateSize << "5a" << true << false << 0;
    QTest::newRow("empty stays") << TNumericKind::DateSize << "" << true << false << 0;
    QTest::newRow("above: the maximum") << TNumericKind::DateSize << "500" << true << true << 420;
    QTest::newRow("below: the minimum") << TNumericKind::MonthHeight << "90" << true << true << 100;
    QTest::newRow("margin below border") << TNumericKind::MarginTop << "3" << true << true << 21;
    // No room left for the grid: not cut to the limit, the last good value stays.
    QTest::newRow("margin past paper") << TNumericKind::MarginTop << "99999" << false << true << 79;
    QTest::newRow("band past paper") << TNumericKind::WeekHeight << "2600" << false << true << 60;
    QTest::newRow("band at room") << TNumericKind::WeekHeight << "2521" << false << false << 0;
}

void SettingsRulesTest::leaving() {
    QFETCH(TNumericKind, kind);
    QFETCH(QString, text);
    QFETCH(bool, problem);
    QFETCH(bool, replace);
    QFETCH(int, replacement);
    TRulesFixture f;
    const TSheetSettings before = f.S();
    const TNumericExit exit = NumericExitRule(f.Model, kind, text.toStdString());
    QCOMPARE(exit.Problem, problem);
    QCOMPARE(exit.Replace, replace);
    // Only a value kept back for want of room is explained in the status bar.
    QCOMPARE(!exit.Reason.empty(), replace && !problem);
    if (!exit.Reason.empty())
        QVERIFY(exit.Reason.find(text.toStdString()) != std::string::npos);
    if (replace) {
        QCOMPARE(exit.Replacement, replacement);
        // The replacement is what the change rule then accepts.
        QVERIFY(NumericChangeRule(f.Model, kind, std::to_string(replacement)).Stored);
    } else {
        QCOMPARE(NumericSetting(f.S(), kind), NumericSetting(before, kind));
    }
}

void SettingsRulesTest::sizeAboveLoweredFieldHeightStaysUntilLeft() {
    TRulesFixture f;
    QVERIFY(NumericChangeRule(f.Model, TNumericKind::DateSize, "400").Stored);
    QVERIFY(NumericChangeRule(f.Model, TNumericKind::MonthHeight, "300").Stored);
    QCOMPARE(f.S().DateSize, 400); // above the new field height of 395, kept
    const TNumericExit exit = NumericExitRule(f.Model, TNumericKind::DateSize, "400");
    QVERIFY(exit.Problem && exit.Replace);
    QCOMPARE(exit.Replacement, 395);

    // Margins that leave no room for a field (kept from a printer with larger
    // paper) leave no size to fall back to: the field must not hold the user forever.
    f.S().MarginTop = 2700;
    QVERIFY(NumericLimits(f.Model, TNumericKind::DateSize).Max < 0);
    const TNumericExit stuck = NumericExitRule(f.Model, TNumericKind::DateSize, "400");
    QVERIFY(!stuck.Problem && !stuck.Replace);
    QCOMPARE(f.S().DateSize, 400);
}

void SettingsRulesTest::stepButtons_data() {
    QTest::addColumn<TNumericKind>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("allowed");

    // Month height 150 with size 100, field height 420 at the defaults.
    QTest::newRow("date size up to the field") << TNumericKind::DateSize << 419 << 1 << true;
    QTest::newRow("date size at the field") << TNumericKind::DateSize << 420 << 1 << false;
    QTest::newRow("date size down to 0") << TNumericKind::DateSize << 1 << -1 << true;
    QTest::newRow("date size at 0") << TNumericKind::DateSize << 0 << -1 << false;
    QTest::newRow("month size at height") << TNumericKind::MonthSize << 150 << 1 << false;
    QTest::newRow("month size below height") << TNumericKind::MonthSize << 149 << 1 << true;
    QTest::newRow("month height at size") << TNumericKind::MonthHeight << 100 << -1 << false;
    QTest::newRow("month height above size") << TNumericKind::MonthHeight << 101 << -1 << true;
    QTest::newRow("month height at PrintableHeightMm")
        << TNumericKind::MonthHeight << 2930 << 1 << false;
    QTest::newRow("week height at size") << TNumericKind::WeekHeight << 36 << -1 << false;
    QTest::newRow("moon at the field") << TNumericKind::MoonSize << 420 << 1 << false;
    QTest::newRow("extra at 0") << TNumericKind::ExtraSize << 0 << -1 << false;
    // Margins in device pixels: 22 dmm are 52 pixels, 21 dmm 50, the border is 50.
    QTest::newRow("left above border") << TNumericKind::MarginLeft << 22 << -1 << true;
    QTest::newRow("left at border") << TNumericKind::MarginLeft << 21 << -1 << false;
    QTest::newRow("bottom at border") << TNumericKind::MarginBottom << 21 << -1 << false;
}

void SettingsRulesTest::stepButtons() {
    QFETCH(TNumericKind, kind);
    QFETCH(int, value);
    QFETCH(int, step);
    QFETCH(bool, allowed);
    TRulesFixture f;
    NumericSetting(f.S(), kind) = value;
    QCOMPARE(NumericStepAllowed(f.Model, kind, step), allowed);
    QCOMPARE(NumericStepRule(f.Model, kind, step), allowed);
    QCOMPARE(NumericSetting(f.S(), kind), allowed ? value + step : value);
}

void SettingsRulesTest::marginStepsStopAtHalfThePaper() {
    TRulesFixture f;
    // Half the paper is 2480 pixels, the right margin 83: the left one grows
    // while it is below 2397 pixels; 1014 dmm are 2395, 1015 are 2398.
    QCOMPARE(StepUntilStopped(f.Model, TNumericKind::MarginLeft, 1), 1015);
    // Half the height is 3508 pixels, the bottom 378: 1325 dmm are 3130.
    QCOMPARE(StepUntilStopped(f.Model, TNumericKind::MarginTop, 1), 1325);
    QCOMPARE(StepUntilStopped(f.Model, TNumericKind::MarginTop, -1), 21);
    // The opposite margin has the rest of the half.
    f.S().MarginLeft = 35;
    QCOMPARE(StepUntilStopped(f.Model, TNumericKind::MarginRight, 1), 1015);
}

void SettingsRulesTest::maximumSwitches() {
    TRulesFixture f;
    f.Printer.Device().BorderLeft = 100; // 42.3 dmm
    f.Printer.Device().BorderRight = 30; // 12.7 dmm
    f.Printer.Device().BorderTop = 12;   // 5.08 dmm
    f.Printer.Device().BorderBottom = 0;
    f.Model.ReadPrinterMetrics();
    f.S().MarginLeft = 60;
    f.S().MarginRight = 70;

    MaxWidthRule(f.Model, true);
    QVERIFY(f.S().MaxWidth);
    QCOMPARE(f.S().MarginLeft, 42);
    QCOMPARE(f.S().MarginRight, 13);
    QCOMPARE(f.S().MarginTop, 79); // the other pair stays

    MaxWidthRule(f.Model, false);
    QVERIFY(!f.S().MaxWidth);
    QCOMPARE(f.S().MarginLeft, 42);
    QCOMPARE(f.S().MarginRight, 13);

    MaxHeightRule(f.Model, true);
    QVERIFY(f.S().MaxHeight);
    QCOMPARE(f.S().MarginTop, 5);
    QCOMPARE(f.S().MarginBottom, 0);
    QCOMPARE(f.S().MarginLeft, 42);
    QCOMPARE(f.Repaints, 0); // the window refreshes once the edits show them
}

using TFlag = bool TSheetSettings::*;
Q_DECLARE_METATYPE(TFlag)

void SettingsRulesTest::switchRule_data() {
    QTest::addColumn<TFlag>("setting");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("repaints");
    QTest::addColumn<int>("marginLeft");

    QTest::newRow("moon off") << &TSheetSettings::ShowMoon << false << 1 << 35;
    QTest::newRow("guides off") << &TSheetSettings::ShowMargins << false << 1 << 35;
    QTest::newRow("warnings: stored only") << &TSheetSettings::ShowWarnings << true << 0 << 35;
    QTest::newRow("uni-font: stored only") << &TSheetSettings::UniFont << false << 0 << 35;
    QTest::newRow("maximum width on") << &TSheetSettings::MaxWidth << true << 1 << 21;
    QTest::newRow("maximum width off keeps the margins")
        << &TSheetSettings::MaxWidth << false << 0 << 35;
}

// One switch, one change: its setting, what goes with it, and the sheet.
void SettingsRulesTest::switchRule() {
    QFETCH(TFlag, setting);
    QFETCH(bool, on);
    QFETCH(int, repaints);
    QFETCH(int, marginLeft);
    TRulesFixture f;
    SwitchRule(f.Model, setting, on);
    QCOMPARE(f.S().*setting, on);
    QCOMPARE(f.Repaints, repaints);
    QCOMPARE(f.S().MarginLeft, marginLeft);
}

// Without the partner box's handler the rule alone keeps one code per band.
void SettingsRulesTest::casePairKeepsOneCode() {
    TRulesFixture f;
    CaseRule(f.Model, &TSheetSettings::MonthCase, CaseLower, true);
    QCOMPARE(f.S().MonthCase, CaseLower);
    CaseRule(f.Model, &TSheetSettings::MonthCase, CaseUpper, true);
    QCOMPARE(f.S().MonthCase, CaseUpper);
    CaseRule(f.Model, &TSheetSettings::MonthCase, CaseUpper, false);
    QCOMPARE(f.S().MonthCase, CaseAsWritten);
    QCOMPARE(f.S().WeekCase, CaseUpper);
    QCOMPARE(f.Repaints, 3);
}

void SettingsRulesTest::colorRule() {
    TRulesFixture f;
    QVERIFY(!ColorRule(f.Model, TColorSetting::DayHigh, clRed)); // already so
    QCOMPARE(f.Repaints, 0);
    QVERIFY(ColorRule(f.Model, TColorSetting::DateFrame, 0x00123456));
    QCOMPARE(f.S().DateBorderColor, TColor(0x00123456));
    QVERIFY(ColorRule(f.Model, TColorSetting::MonthText, 0x00654321));
    QCOMPARE(f.S().MonthFont.Color, TColor(0x00654321));
    QCOMPARE(f.Repaints, 2);
}

// Leaving a field above its limit stores the limit itself, with one refresh.
void SettingsRulesTest::leavingStoresTheReplacement() {
    TRulesFixture f;
    const TNumericLimits limits = NumericLimits(f.Model, TNumericKind::DateSize);
    const TNumericExit exit =
        LeaveNumericField(f.Model, TNumericKind::DateSize, std::to_string(limits.Max + 1));
    QVERIFY(exit.Replace);
    QCOMPARE(exit.Replacement, limits.Max);
    QCOMPARE(f.S().DateSize, limits.Max);
    QCOMPARE(f.Repaints, 1);

    const TNumericExit good = LeaveNumericField(f.Model, TNumericKind::DateSize, "80");
    QVERIFY(!good.Replace);
    QCOMPARE(f.S().DateSize, limits.Max); // a good text was stored while typed
    QCOMPARE(f.Repaints, 1);
}

void SettingsRulesTest::chosenFontCopiesFiveMembers() {
    TRulesFixture f;
    TSheetSettings &s = f.S();
    s.MonthFont.Height = -40;
    s.MonthFont.Size = 30;
    s.ExtraFont.Size = 7;
    TFontRec choice;
    choice.Charset = 0;
    choice.Color = 0x00112233;
    choice.Name = "DejaVu Serif";
    choice.Pitch = 2;
    choice.Style = fsItalic | fsUnderline;
    choice.Height = -99; // the dialog's size never counts
    choice.Size = 99;

    TakeChosenFont(f.Model, s.DateFont, choice, false);
    QCOMPARE(s.DateFont.Name, std::string("DejaVu Serif"));
    QCOMPARE(s.DateFont.Size, 10);
    QCOMPARE(s.DateFont.Height, -13);
    QCOMPARE(s.MonthFont.Name, std::string("Tahoma"));
    QCOMPARE(f.Repaints, 1);

    TakeChosenFont(f.Model, s.DateFont, choice, true);
    for (const TFontRec *font : {&s.MonthFont, &s.WeekFont, &s.ExtraFont}) {
        QVERIFY(!FontMembersDiffer(*font, s.DateFont));
        QCOMPARE(font->Style, std::uint8_t(fsItalic | fsUnderline)); // the month loses its bold
    }
    QCOMPARE(s.MonthFont.Height, -40);
    QCOMPARE(s.MonthFont.Size, 30);
    QCOMPARE(s.ExtraFont.Size, 7);
    QCOMPARE(f.Repaints, 2);
}

void SettingsRulesTest::applyButton() {
    TRulesFixture f;
    TSheetSettings &s = f.S();
    s.UniFont = false;

    // The same font as before: nothing changes, nothing is drawn.
    QVERIFY(!ApplyDialogFont(f.Model, s.WeekFont, TFontElement::Week));
    QCOMPARE(f.Repaints, 0);

    // Only the opener's font.
    TFontRec serif = s.WeekFont;
    serif.Name = "DejaVu Serif";
    QVERIFY(ApplyDialogFont(f.Model, serif, TFontElement::Week));
    QCOMPARE(s.WeekFont.Name, std::string("DejaVu Serif"));
    QCOMPARE(s.DateFont.Name, std::string("Tahoma"));
    QCOMPARE(s.MonthFont.Name, std::string("Tahoma"));
    QCOMPARE(f.Repaints, 1);

    // Names compare with their case.
    TFontRec lower = s.WeekFont;
    lower.Name = "dejavu serif";
    QVERIFY(ApplyDialogFont(f.Model, lower, TFontElement::Week));

    // Under UniFont every element takes it, whoever opened the dialog; the
    // month font's bold goes with it.
    s.UniFont = true;
    TFontRec sans = s.DateFont;
    sans.Name = "DejaVu Sans";
    QVERIFY(ApplyDialogFont(f.Model, sans, TFontElement::Extra));
    for (const TFontRec *font : {&s.DateFont, &s.MonthFont, &s.WeekFont, &s.ExtraFont})
        QVERIFY(!FontMembersDiffer(*font, sans));
    QCOMPARE(f.Repaints, 3);
    QVERIFY(!ApplyDialogFont(f.Model, sans, TFontElement::Date));
    QCOMPARE(f.Repaints, 3);
}

void SettingsRulesTest::swatchLetters_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("borderOn");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<int>("style");
    QTest::addColumn<uint>("frame");

    // Fonts: date "D" bold-free, month "M" bold, week "W", extra "X" italic.
    const uint red = 0x000000FF;
    const uint white = 0x00FFFFFF;
    QTest::newRow("date") << 1 << true << "1"
                          << "D" << 0 << red;
    QTest::newRow("date, no frames") << 1 << false << "1"
                                     << "D" << 0 << white;
    QTest::newRow("month") << 2 << true << "M"
                           << "M" << int(fsBold) << red;
    QTest::newRow("month, no frame") << 2 << false << "M"
                                     << "M" << int(fsBold) << white;
    QTest::newRow("week, no frames") << 3 << false << "W"
                                     << "W" << 0 << white;
    QTest::newRow("holidays bold on Sundays") << 20 << true << "1"
                                              << "D" << int(fsBold) << red;
    QTest::newRow("neighbour days") << 21 << true << "1"
                                    << "D" << 0 << red;
    QTest::newRow("week numbers") << 22 << true << "#"
                                  << "X" << int(fsItalic) << red;
    QTest::newRow("zodiac") << 23 << true << "Z"
                            << "X" << int(fsItalic) << red;
    QTest::newRow("holiday text") << 24 << true << "H"
                                  << "X" << int(fsItalic) << red;
    QTest::newRow("unknown kind") << 9 << true << " "
                                  << "D" << 0 << red;
}

void SettingsRulesTest::swatchLetters() {
    QFETCH(int, kind);
    QFETCH(bool, borderOn);
    QFETCH(QString, letter);
    QFETCH(QString, fontName);
    QFETCH(int, style);
    QFETCH(uint, frame);

    TSheetSettings s;
    s.DateFont.Name = "D";
    s.MonthFont.Name = "M";
    s.WeekFont.Name = "W";
    s.ExtraFont.Name = "X";
    s.ExtraFont.Style = fsItalic;
    s.SundayBold = true;
    s.DateBorder = s.MonthBorder = s.WeekBorder = borderOn;
    TRecordingCanvas canvas;
    // 24 x 17 pixels at 96 pixels per inch: 12.75, so a 13-point letter.
    PaintSwatch(&canvas, 24, 17, kind, 0x000000FF, 0x00ABCDEF, s, 96);

    QCOMPARE(canvas.Calls.size(), std::size_t(2));
    const TCanvasCall &box = canvas.Calls[0];
    QCOMPARE(box.Kind, std::string("Rectangle"));
    QCOMPARE(box.Args, (std::vector<int>{0, 0, 24, 17}));
    QCOMPARE(box.PenColor, TColor(frame));
    QCOMPARE(box.BrushColor, clWhite);
    QVERIFY(box.BrushStyle == TBrushStyle::Solid);

    const TCanvasCall &text = canvas.Calls[1];
    QCOMPARE(QString::fromStdString(text.Text), letter);
    QCOMPARE(QString::fromStdString(text.Font.Name), fontName);
    QCOMPARE(int(text.Font.Style), style);
    QCOMPARE(text.Font.Color, TColor(0x00ABCDEF));
    QCOMPARE(text.Font.Size, 13);
    QVERIFY(text.BrushStyle == TBrushStyle::Clear);
    // Centred with truncating halves: (24 - 10) / 2 and (17 - 13) / 2.
    QCOMPARE(text.Args, (std::vector<int>{7, 2}));
}

void SettingsRulesTest::moonSwatch() {
    TSheetSettings s;
    s.MoonFullColor = 0x00AAAAAA;
    s.MoonNewColor = 0x00111111;
    TRecordingCanvas canvas;
    canvas.SetPenColor(0x00123456);
    PaintMoonSwatch(&canvas, 68, 17, s);

    const TCanvasCall &frame = canvas.Calls.at(0);
    QCOMPARE(frame.Kind, std::string("Rectangle"));
    QCOMPARE(frame.Args, (std::vector<int>{0, 0, 68, 17}));
    QCOMPARE(frame.PenColor, TColor(0x00123456)); // the surface's own frame colour
    QCOMPARE(frame.BrushColor, clWhite);

    // New, first quarter, full, last quarter, each 13 pixels wide, 17 apart.
    const std::vector<TCanvasCall> discs = canvas.CallsOf("Ellipse");
    QCOMPARE(discs.size(), std::size_t(4));
    const TColor discColors[] = {s.MoonNewColor, s.MoonFullColor, s.MoonFullColor, s.MoonNewColor};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(discs[i].Args, (std::vector<int>{2 + i * 17, 2, 15 + i * 17, 15}));
        QCOMPARE(discs[i].BrushColor, discColors[i]);
    }
    QCOMPARE(canvas.CallsOf("Pie").size(), std::size_t(2));
}

QTEST_MAIN(SettingsRulesTest)
#include "SettingsRulesTest.moc"
