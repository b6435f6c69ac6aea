// Effective resolution of a placed picture for "Füllen" (cover) and
// "Einpassen" (contain), the pixel size to decode for a place and a cap, and
// the size a decode for a wanted size gives.
#include "PictureResolution.h"

#include <QTest>

Q_DECLARE_METATYPE(TPictureFit)

namespace {
// 190 x 127 mm is 7.480 x 5 inches; at 300 dpi 2244 x 1500 device pixels.
constexpr double WidthMm = 190, HeightMm = 127;
const TPixelSize Landscape{6000, 4000}, Portrait{3000, 4000}, Small{1000, 750};
} // namespace

class PictureResolutionTest : public QObject {
    Q_OBJECT
private slots:
    void effectivePpi_data();
    void effectivePpi();
    void decodeSize_data();
    void decodeSize();
    void coveringSize_data();
    void coveringSize();
};

void PictureResolutionTest::effectivePpi_data() {
    QTest::addColumn<TPixelSize>("picture");
    QTest::addColumn<TPictureFit>("fit");
    QTest::addColumn<double>("ppi");
    QTest::addColumn<bool>("low");
    // clang-format off
    QTest::newRow("landscape, cover: held by the height") << Landscape << TPictureFit::Cover   << 800.0   << false;
    QTest::newRow("landscape, contain: by the width")     << Landscape << TPictureFit::Contain << 802.105 << false;
    QTest::newRow("portrait, cover: by the width")        << Portrait  << TPictureFit::Cover   << 401.053 << false;
    QTest::newRow("portrait, contain: by the height")     << Portrait  << TPictureFit::Contain << 800.0   << false;
    QTest::newRow("small, cover: too coarse")             << Small     << TPictureFit::Cover   << 133.684 << true;
    QTest::newRow("small, contain: just enough")          << Small     << TPictureFit::Contain << 150.0   << false;
    // clang-format on
}

void PictureResolutionTest::effectivePpi() {
    QFETCH(TPixelSize, picture);
    QFETCH(TPictureFit, fit);
    QFETCH(double, ppi);
    const double inMm = EffectivePpi(picture, WidthMm, HeightMm, fit);
    QVERIFY2(qAbs(inMm - ppi) < 0.001, qPrintable(QString::number(inMm)));
    const double onDevice = EffectivePpiOnDevice(picture, {2244, 1500}, 300, fit);
    QVERIFY2(qAbs(onDevice - ppi) < 0.2, qPrintable(QString::number(onDevice)));
    QTEST(inMm < LowPictureResolutionPpi - 1e-9, "low");
}

void PictureResolutionTest::decodeSize_data() {
    QTest::addColumn<TPixelSize>("picture");
    QTest::addColumn<TPictureFit>("fit");
    QTest::addColumn<double>("cap");
    QTest::addColumn<TPixelSize>("size");
    // 2244 device pixels at 300 dpi are 7.480 inches, a hair less than 190 mm.
    QTest::addColumn<TPixelSize>("onDevice");
    // clang-format off
    QTest::newRow("cover at 300 ppi")     << Landscape << TPictureFit::Cover   << 300.0 << TPixelSize{2250, 1500} << TPixelSize{2250, 1500};
    QTest::newRow("contain at 300 ppi")   << Landscape << TPictureFit::Contain << 300.0 << TPixelSize{2245, 1497} << TPixelSize{2244, 1496};
    QTest::newRow("portrait, cover")      << Portrait  << TPictureFit::Cover   << 300.0 << TPixelSize{2245, 2993} << TPixelSize{2244, 2992};
    QTest::newRow("coarser than the cap") << Small     << TPictureFit::Cover   << 300.0 << Small                  << Small;
    QTest::newRow("preview at 50 dpi")    << Landscape << TPictureFit::Cover   << 50.0  << TPixelSize{375, 250}   << TPixelSize{375, 250};
    QTest::newRow("no cap")               << Landscape << TPictureFit::Cover   << 0.0   << Landscape              << Landscape;
    // clang-format on
}

void PictureResolutionTest::decodeSize() {
    QFETCH(TPixelSize, picture);
    QFETCH(TPictureFit, fit);
    QFETCH(double, cap);
    QFETCH(TPixelSize, size);
    QFETCH(TPixelSize, onDevice);
    const TPixelSize inMm = DecodeSizeFor(picture, WidthMm, HeightMm, fit, cap);
    QVERIFY2(inMm == size, qPrintable(QStringLiteral("%1 x %2").arg(inMm.Width).arg(inMm.Height)));
    const TPixelSize device = DecodeSizeOnDevice(picture, {2244, 1500}, 300, fit, cap);
    QVERIFY2(device == onDevice,
             qPrintable(QStringLiteral("%1 x %2").arg(device.Width).arg(device.Height)));
    // As sharp as the cap, beyond it by no more than the rounding to whole pixels.
    if (!(size == picture) && cap > 0) {
        const double ppi = EffectivePpi(inMm, WidthMm, HeightMm, fit);
        QVERIFY2(ppi >= cap && ppi < cap * 1.002, qPrintable(QString::number(ppi)));
    }
}

void PictureResolutionTest::coveringSize_data() {
    QTest::addColumn<TPixelSize>("picture");
    QTest::addColumn<TPixelSize>("wanted");
    QTest::addColumn<TPixelSize>("size");
    // clang-format off
    QTest::newRow("same aspect, exact")   << Landscape             << TPixelSize{2244, 1496} << TPixelSize{2244, 1496};
    QTest::newRow("wider wanted")         << TPixelSize{640, 480}  << TPixelSize{200, 100}   << TPixelSize{200, 150};
    QTest::newRow("taller wanted")        << TPixelSize{640, 480}  << TPixelSize{100, 150}   << TPixelSize{200, 150};
    QTest::newRow("never enlarged")       << TPixelSize{640, 480}  << TPixelSize{1000, 1000} << TPixelSize{640, 480};
    QTest::newRow("nothing wanted")       << TPixelSize{640, 480}  << TPixelSize{0, 0}       << TPixelSize{640, 480};
    QTest::newRow("one pixel")            << TPixelSize{640, 480}  << TPixelSize{1, 1}       << TPixelSize{2, 1};
    QTest::newRow("empty picture")        << TPixelSize{0, 0}      << TPixelSize{10, 10}     << TPixelSize{0, 0};
    // clang-format on
}

void PictureResolutionTest::coveringSize() {
    QFETCH(TPixelSize, picture);
    QFETCH(TPixelSize, wanted);
    QFETCH(TPixelSize, size);
    const TPixelSize found = CoveringSize(picture, wanted);
    QVERIFY2(found == size,
             qPrintable(QStringLiteral("%1 x %2").arg(found.Width).arg(found.Height)));
}

QTEST_MAIN(PictureResolutionTest)
#include "PictureResolutionTest.moc"
