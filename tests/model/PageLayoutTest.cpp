// Printer metrics, page geometry and the model's reset, with a fake printer.
#include "PageLayout.h"
#include "FakePrinterPort.h"
#include "FixedClock.h"
#include "LorvaneModel.h"
#include "PrinterMetrics.h"
#include "SettingsRules.h"
#include "SheetView.h"

#include <QTest>

namespace {
// A4 at the resolution, 50 pixels unprintable on every side.
TPage PageAt(int dpi, int paperWidth = 4960, int paperHeight = 7016) {
    return TPage(PaperMetrics(dpi, paperWidth, paperHeight, 50, 50, 50, 50));
}

TSheetSurface Preview(int divisor, int width = 291, int height = 412) {
    TSheetSurface surface;
    surface.Divisor = divisor;
    surface.CanvasWidth = width;
    surface.CanvasHeight = height;
    return surface;
}

struct TModelFixture {
    TFakePrinterPort Printer;
    TFixedClock Clock{EncodeDate(2024, 3, 10) + 0.5};
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames()};
};
} // namespace

class PageLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void dmmToDev_data();
    void dmmToDev();
    void metricsOfAPage();
    void noPrinterLeavesEverythingUsable();
    void marginsRaisedToBorders_data();
    void marginsRaisedToBorders();
    void previewDivisor_data();
    void previewDivisor();
    void sheetGeometry();
    void fontSizes_data();
    void fontSizes();
    void fieldSize_data();
    void fieldSize();
    void geometryFollowsEveryField_data();
    void geometryFollowsEveryField();
    void orientationRoundTripRestoresMargins();
    void resetSettingsKeepsContentAndRaisesMargins();
    void refreshWaitsForStartUp();
    void moonPhasesOnTheClocksLocalDay();
};

void PageLayoutTest::dmmToDev_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("dmm");
    QTest::addColumn<int>("pixels");
    QTest::newRow("35 at 600") << 600 << 35 << 83;    // 82.68
    QTest::newRow("79 at 600") << 600 << 79 << 187;   // 186.61
    QTest::newRow("80 at 300") << 300 << 80 << 94;    // 94.49
    QTest::newRow("127 at 300") << 300 << 127 << 150; // exactly 150
    // 254 dpi makes a dmm one pixel; 381 dpi gives exact halves: 1.5 -> 2, 2.5 -> 2.
    QTest::newRow("half up to even") << 381 << 1 << 2;
    QTest::newRow("half down to even") << 381 << 5 << 8; // 7.5 -> 8
    QTest::newRow("half 2.5") << 127 << 5 << 2;          // 2.5 -> 2
}

void PageLayoutTest::dmmToDev() {
    QFETCH(int, dpi);
    QFETCH(int, dmm);
    QFETCH(int, pixels);
    const TPage page = PageAt(dpi);
    QCOMPARE(page.DmmToDevX(dmm), pixels);
    QCOMPARE(page.DmmToDevY(dmm), pixels);
}

void PageLayoutTest::metricsOfAPage() {
    TFakePrinterPort printer;
    const TPage page(printer.Metrics(TOrientation::Portrait));
    const TPrinterMetricsRec &m = page.Metrics();
    QCOMPARE(m.PaperWidth, 4960);
    QCOMPARE(m.PrintableWidth + m.PrintableLeft + 50, m.PaperWidth);
    QCOMPARE(m.BorderRight(), 50);
    QCOMPARE(m.PrintableHeightMm(), 293); // 6916 px = 292.8 mm
    QCOMPARE(page.PaperWidthDmm(), 2100); // 2099.7, rounded
    QCOMPARE(page.PaperHeightDmm(), 2970);
    QCOMPARE(page.BorderLeftDmm(), 21); // 21.17
    // Landscape turns the paper and its borders a quarter.
    printer.Device().BorderBottom = 100;
    const TPrinterMetricsRec turned = printer.Metrics(TOrientation::Landscape);
    QCOMPARE(turned.PaperWidth, 7016);
    QCOMPARE(turned.PrintableLeft, 100);
}

void PageLayoutTest::noPrinterLeavesEverythingUsable() {
    TFakePrinterPort printer;
    printer.Available = false;
    const TPage page(printer.Metrics(TOrientation::Portrait));
    QVERIFY(!page.Metrics().Valid());
    QVERIFY(!page.HasPaper());

    TSheetSettings settings;
    RaiseMarginsToBorders(settings, page);
    QCOMPARE(settings.MarginLeft, 35);
    QCOMPARE(settings.MarginBottom, 160);
    SheetGeometry(settings, page, Preview(1, 0, 0));
    SheetGeometry(settings, page, PrinterSurface(page));
    FieldSize(settings, page);
    QCOMPARE(FindPreviewDivisor(-1, -1, 400, 400), 1);
}

void PageLayoutTest::marginsRaisedToBorders_data() {
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("expected");
    QTest::newRow("35 stays above 21") << 50 << 35 << 35;
    QTest::newRow("10 raised to 21") << 50 << 10 << 21;
    QTest::newRow("no border") << 0 << 0 << 0;
}

void PageLayoutTest::marginsRaisedToBorders() {
    QFETCH(int, border);
    QFETCH(int, margin);
    QFETCH(int, expected);
    const TPage page(PaperMetrics(600, 4960, 7016, border, border, border, border));
    TSheetSettings settings;
    settings.MarginLeft = settings.MarginTop = settings.MarginRight = settings.MarginBottom =
        margin;
    RaiseMarginsToBorders(settings, page);
    QCOMPARE(settings.MarginLeft, expected);
    QCOMPARE(settings.MarginTop, expected);
    QCOMPARE(settings.MarginRight, expected);
    QCOMPARE(settings.MarginBottom, expected);
}

void PageLayoutTest::previewDivisor_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("divisor");
    QTest::newRow("417") << 417 << 17; // 7016 / 16 = 438 is too tall
    QTest::newRow("paper fits") << 8000 << 1;
    QTest::newRow("tiny panel") << 1 << 3509; // 7016 div 3509 = 1
}

void PageLayoutTest::previewDivisor() {
    QFETCH(int, panel);
    QFETCH(int, divisor);
    QCOMPARE(FindPreviewDivisor(4960, 7016, panel, panel), divisor);
    if (panel == 417) {
        QCOMPARE(4960 / divisor, 291);
        QCOMPARE(7016 / divisor, 412);
        QCOMPARE((panel - 291) / 2, 63);
        QCOMPARE((panel - 412) / 2, 2);
    }
}

void PageLayoutTest::sheetGeometry() {
    TSheetSettings settings;
    const TPage page = PageAt(600);
    const TSheetGeometry preview = SheetGeometry(settings, page, Preview(17));
    QCOMPARE(preview.SheetTop, 10); // 187 div 17 - 1
    QCOMPARE(preview.SheetLeft, 83 / 17 - 1);
    QCOMPARE(preview.SheetRight, 291 - 83 / 17 - 1);
    QCOMPARE(preview.WeekBandTop, page.DmmToDevY(79 + 150) / 17 - 1);
    QCOMPARE(preview.GridTop, page.DmmToDevY(79 + 210) / 17 - 1);

    // The printer page starts at the printable area's corner.
    const TSheetGeometry printed = SheetGeometry(settings, page, PrinterSurface(page));
    QCOMPARE(printed.SheetLeft, 83 - 1 - (50 - 1));
    QCOMPARE(printed.SheetRight, 4860 - (83 - 50) - 1);
    QCOMPARE(printed.SheetBottom, 6916 - (page.DmmToDevY(160) - 50) - 1);
}

void PageLayoutTest::fontSizes_data() {
    QTest::addColumn<bool>("forPrinter");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("dateSize");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("printer 300 dpi") << true << 300 << 80 << 31; // 94 * 100 / 300 = 31.3
    QTest::newRow("printer 600 dpi") << true << 600 << 80 << 32; // 189 * 100 / 600 = 31.5
    QTest::newRow("preview") << false << 600 << 80 << 11;        // 189 div 17
    QTest::newRow("preview never below 1") << false << 600 << 3 << 1;
}

void PageLayoutTest::fontSizes() {
    QFETCH(bool, forPrinter);
    QFETCH(int, dpi);
    QFETCH(int, dateSize);
    QFETCH(int, fontSize);
    TSheetSettings settings;
    settings.DateSize = dateSize;
    const TPage page = PageAt(dpi);
    const TSheetSurface surface = forPrinter ? PrinterSurface(page) : Preview(17);
    QCOMPARE(SheetGeometry(settings, page, surface).DateFontSize, fontSize);
}

void PageLayoutTest::fieldSize_data() {
    QTest::addColumn<int>("marginSum");
    QTest::addColumn<QString>("height");
    // A4 at 600 dpi is 2970 dmm high; the bands take 210.
    QTest::newRow("282 dmm grid") << 2970 - 210 - 282 << "47,0";
    QTest::newRow("283 dmm grid") << 2970 - 210 - 283 << "47,167";
}

void PageLayoutTest::fieldSize() {
    QFETCH(int, marginSum);
    QFETCH(QString, height);
    TSheetSettings settings;
    settings.MarginTop = 79;
    settings.MarginBottom = marginSum - 79;
    // 6584 px = 2787 dmm: a 2717 dmm grid between 35 and 35.
    const TFieldSize size = FieldSize(settings, PageAt(600, 6584, 7016));
    QCOMPARE(QString::fromStdString(size.HeightText()), height);
    QCOMPARE(QString::fromStdString(size.WidthText()), QString("388,143"));
}

void PageLayoutTest::geometryFollowsEveryField_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::newRow("date size") << int(TNumericKind::DateSize) << 120;
    QTest::newRow("month size") << int(TNumericKind::MonthSize) << 90;
    QTest::newRow("week size") << int(TNumericKind::WeekSize) << 30;
    QTest::newRow("month height") << int(TNumericKind::MonthHeight) << 200;
    QTest::newRow("week height") << int(TNumericKind::WeekHeight) << 80;
    QTest::newRow("margin left") << int(TNumericKind::MarginLeft) << 60;
    QTest::newRow("margin right") << int(TNumericKind::MarginRight) << 70;
    QTest::newRow("margin top") << int(TNumericKind::MarginTop) << 90;
    QTest::newRow("margin bottom") << int(TNumericKind::MarginBottom) << 35;
    QTest::newRow("small texts") << int(TNumericKind::ExtraSize) << 30;
    QTest::newRow("moon") << int(TNumericKind::MoonSize) << 70;
}

// The sheet is laid out from the values in effect: after any field is typed,
// preview and printer geometry equal a fresh computation from the settings.
void PageLayoutTest::geometryFollowsEveryField() {
    QFETCH(int, kind);
    QFETCH(int, value);
    TModelFixture f;
    f.Model.Create();
    f.Model.SetOrientation(true);
    f.Model.SetPreviewDivisor(17);
    f.Model.SetPreviewCanvas(291, 412);
    const TSheetGeometry before = f.Model.Geometry(false);
    const TNumericKind field = static_cast<TNumericKind>(kind);
    QVERIFY(NumericChangeRule(f.Model, field, std::to_string(value)).Stored);
    QCOMPARE(NumericSetting(f.Model.Design.Settings, field), value);

    const TPage fresh(f.Printer.Metrics(f.Model.Design.Orientation));
    const TSheetGeometry preview = f.Model.Geometry(false);
    QVERIFY(preview == SheetGeometry(f.Model.Design.Settings, fresh, Preview(17)));
    QVERIFY(f.Model.Geometry(true) ==
            SheetGeometry(f.Model.Design.Settings, fresh, PrinterSurface(fresh)));
    const bool drawnSize = field != TNumericKind::MoonSize;
    QCOMPARE(!(preview == before), drawnSize);
    QCOMPARE(f.Model.FieldSize().HeightText(),
             FieldSize(f.Model.Design.Settings, fresh).HeightText());
    QCOMPARE(f.Model.FieldSize().WidthText(),
             FieldSize(f.Model.Design.Settings, fresh).WidthText());
}

void PageLayoutTest::orientationRoundTripRestoresMargins() {
    TModelFixture f;
    f.Model.Create();
    f.Model.Design.Settings.MarginLeft = 40;
    f.Model.Design.Settings.MarginTop = 90;
    f.Model.Design.Settings.MarginRight = 50;
    f.Model.Design.Settings.MarginBottom = 170;
    // A design starts in portrait.
    QVERIFY(!f.Model.SetOrientation(true));
    QVERIFY(f.Model.SetOrientation(false));
    QCOMPARE(f.Model.Page().Metrics().PaperWidth, 7016);
    // Each margin stays with its paper edge: the old bottom is the new left.
    QCOMPARE(f.Model.Design.Settings.MarginLeft, 170);
    QCOMPARE(f.Model.Design.Settings.MarginTop, 40);
    QCOMPARE(f.Model.Design.Settings.MarginRight, 90);
    QCOMPARE(f.Model.Design.Settings.MarginBottom, 50);
    QVERIFY(f.Model.SetOrientation(true));
    QCOMPARE(f.Model.Design.Settings.MarginLeft, 40);
    QCOMPARE(f.Model.Design.Settings.MarginTop, 90);
    QCOMPARE(f.Model.Design.Settings.MarginRight, 50);
    QCOMPARE(f.Model.Design.Settings.MarginBottom, 170);
}

void PageLayoutTest::resetSettingsKeepsContentAndRaisesMargins() {
    TModelFixture f;
    f.Printer.Device().BorderTop = 236; // 10 mm at 600 dpi: 100 dmm
    f.Model.Create();
    const TSheetSettings &s = f.Model.Design.Settings;
    QCOMPARE(s.MarginLeft, 35);
    QCOMPARE(s.MarginTop, 100);
    QCOMPARE(s.MarginBottom, 160);
    QCOMPARE(s.MonthFont.Style, fsBold);
    QCOMPARE(s.DateFont.Style, 0);
    QCOMPARE(f.Model.Design.MonthNames[2], std::string("März"));
    QCOMPARE(f.Model.Design.WeekdayNames[0], std::string("Sonntag"));

    f.Model.Design.Settings.WeekNumberTemplate = "KW %s";
    f.Model.Design.Settings.DateSize = 120;
    f.Model.Design.Settings.MonthFont.Name = "Times New Roman";
    f.Model.Design.Settings.ShowHolidayText = false;
    f.Model.Design.MonthNames[0] = "Jänner";
    f.Model.Design.Holidays.pop_back();
    f.Model.SetPickerDate(EncodeDate(2030, 1, 1));
    f.Clock.Set(EncodeDate(2024, 3, 11) + 0.25);
    f.Model.ResetSettings();
    QCOMPARE(s.WeekNumberTemplate, std::string("KW %s"));
    QCOMPARE(s.DateSize, 80);
    QCOMPARE(s.MonthFont.Name, std::string("Tahoma"));
    QCOMPARE(s.MonthFont.Style, fsBold);
    QVERIFY(s.ShowHolidayText);
    QCOMPARE(f.Model.Design.MonthNames[0], std::string("Jänner"));
    QCOMPARE(int(f.Model.Design.Holidays.size()), 19);
    QCOMPARE(f.Model.PickerDate(), EncodeDate(2024, 3, 11) + 0.25);
}

void PageLayoutTest::refreshWaitsForStartUp() {
    TModelFixture f;
    int repaints = 0;
    f.Model.OnRepaint = [&] { ++repaints; };
    f.Model.RepaintPreview();
    QCOMPARE(repaints, 0);
    f.Model.Create();
    QCOMPARE(repaints, 0);
    f.Model.RepaintPreview();
    QCOMPARE(repaints, 1);
    QCOMPARE(f.Model.Calendar.Shown().MonthFirst(), DaySerialFromCivil(2024, 3, 1));
    // The last quarter of 3 March 2024, 15:23 UT, opens the month's phases.
    const std::vector<TMoonPhaseDay> phases = f.Model.SheetView(false).MoonPhases;
    QVERIFY(!phases.empty());
    QCOMPARE(phases.front().DaySerial, DaySerialFromCivil(2024, 3, 3));
    QCOMPARE(int(phases.front().Phase), 3);
}

// The new moon of 8 April 2024, 18:21 UT, is the 9th where the clock runs 14
// hours ahead.
void PageLayoutTest::moonPhasesOnTheClocksLocalDay() {
    for (const auto &[offset, day] : {std::pair{0, 8}, std::pair{14 * 3600, 9}}) {
        TFakePrinterPort printer;
        TFixedClock clock(EncodeDate(2024, 4, 2) + 0.5, offset);
        TLorvaneModel model(printer, clock, GermanLocaleNames());
        model.Create();
        model.DateChanged();
        bool found = false;
        for (const TMoonPhaseDay &phase : model.SheetView(false).MoonPhases)
            if (phase.Phase == 0)
                found = phase.DaySerial == DaySerialFromCivil(2024, 4, day);
        QVERIFY2(found, qPrintable(QString("offset %1").arg(offset)));
    }
}

QTEST_APPLESS_MAIN(PageLayoutTest)
#include "PageLayoutTest.moc"
