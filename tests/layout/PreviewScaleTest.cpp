// The preview's zoom: the scale of a zoom in percent, the zoom steps, and the
// sheet laid out at the zoomed size.
#include "PreviewScale.h"
#include "PageLayout.h"

#include <QTest>

class PreviewScaleTest : public QObject {
    Q_OBJECT

private slots:
    void scaleOfZoom_data();
    void scaleOfZoom();
    void steps_data();
    void steps();
    void wholePageUnchanged();
    void zoomedSheetIsLaidOutLarger();
};

void PreviewScaleTest::scaleOfZoom_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("screenDpi");
    QTest::addColumn<int>("printerDpi");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("shown");

    // clang-format off
    QTest::newRow("100 % at 600 dpi")  << 100 << 96.0  << 600  << 4 << 25  << 100;
    QTest::newRow("200 % at 600 dpi")  << 200 << 96.0  << 600  << 8 << 25  << 200;
    QTest::newRow("100 % at 1200 dpi") << 100 << 96.0  << 1200 << 2 << 25  << 100;
    QTest::newRow("200 % at 300 dpi")  << 200 << 96.0  << 300  << 16 << 25 << 200;
    QTest::newRow("67 % at 600 dpi")   << 67  << 96.0  << 600  << 67 << 625 << 67;
    QTest::newRow("a 120 dpi screen")  << 100 << 120.0 << 600  << 1 << 5   << 100;
    QTest::newRow("no printer")        << 100 << 96.0  << 0    << 96 << 1  << 100;
    // clang-format on
}

void PreviewScaleTest::scaleOfZoom() {
    QFETCH(int, percent);
    QFETCH(double, screenDpi);
    QFETCH(int, printerDpi);
    QFETCH(int, multiplier);
    QFETCH(int, divisor);
    QFETCH(int, shown);

    const TPreviewScale scale = PreviewScaleOfZoom(percent, screenDpi, printerDpi);
    QCOMPARE(scale.Multiplier, multiplier);
    QCOMPARE(scale.Divisor, divisor);
    QCOMPARE(ZoomOfPreviewScale(scale, screenDpi, printerDpi), shown);
}

void PreviewScaleTest::steps_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("wholePage");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");

    // clang-format off
    QTest::newRow("whole page at 38 %")   << 38  << 38 << 50  << 0;
    QTest::newRow("between two steps")    << 90  << 38 << 100 << 75;
    QTest::newRow("on a step")            << 100 << 38 << 125 << 75;
    QTest::newRow("out to the whole page")<< 50  << 38 << 67  << 0;
    QTest::newRow("largest step")         << 400 << 38 << 400 << 300;
    QTest::newRow("below every step")     << 10  << 5  << 25  << 0;
    // clang-format on
}

void PreviewScaleTest::steps() {
    QFETCH(int, percent);
    QFETCH(int, wholePage);
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(ZoomStepIn(percent), in);
    QCOMPARE(ZoomStepOut(percent, wholePage), out);
}

namespace {
const TPage Page(PaperMetrics(600, 4958, 7017, 50, 50, 50, 50));

TSheetGeometry Geometry(const TPreviewScale &scale) {
    TSheetSurface surface;
    surface.Multiplier = scale.Multiplier;
    surface.Divisor = scale.Divisor;
    surface.CanvasWidth = 4958 * scale.Multiplier / scale.Divisor;
    surface.CanvasHeight = 7017 * scale.Multiplier / scale.Divisor;
    return SheetGeometry(TSheetSettings(), Page, surface);
}
} // namespace

// A multiplier of one is the whole-page preview as it always was: edges and
// font sizes are the printer's pixels divided, truncated.
void PreviewScaleTest::wholePageUnchanged() {
    const TSheetGeometry g = Geometry({1, 17});
    const TSheetSettings s;
    QCOMPARE(g.SheetLeft, Page.DmmToDevX(s.MarginLeft) / 17 - 1);
    QCOMPARE(g.GridTop, Page.DmmToDevY(s.MarginTop + s.MonthHeight + s.WeekHeight) / 17 - 1);
    QCOMPARE(g.DateFontSize, Page.DmmToDevY(s.DateSize) / 17);
    const TSheetGeometry same = Geometry({2, 34});
    QCOMPARE(same.SheetRight, g.SheetRight);
    QCOMPARE(same.GridTop, g.GridTop);
    QCOMPARE(same.ExtraFontSize, g.ExtraFontSize);
}

// Zoomed, the sheet is laid out at the size shown, so its small texts get
// their own larger font and are drawn sharp rather than enlarged.
void PreviewScaleTest::zoomedSheetIsLaidOutLarger() {
    const TSheetGeometry at100 = Geometry(PreviewScaleOfZoom(100, 96, 600));
    const TSheetGeometry at200 = Geometry(PreviewScaleOfZoom(200, 96, 600));
    QCOMPARE(at100.CanvasWidth, 793);
    QCOMPARE(at200.CanvasWidth, 1586);
    QVERIFY(qAbs(at200.ExtraFontSize - 2 * at100.ExtraFontSize) <= 1);
    QVERIFY(qAbs(at200.DateFontSize - 2 * at100.DateFontSize) <= 1);
    QVERIFY(qAbs((at200.GridTop + 1) - 2 * (at100.GridTop + 1)) <= 1);
    QVERIFY(at100.ExtraFontSize > Geometry({1, 17}).ExtraFontSize);
}

QTEST_GUILESS_MAIN(PreviewScaleTest)
#include "PreviewScaleTest.moc"
