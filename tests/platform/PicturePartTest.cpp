// The part of a placed picture a box shows, in the decoded picture's pixels:
// what an exported PDF keeps of a picture that overhangs its place, and where
// that part lies again on the page.
#include "PicturePainter.h"

#include <QTest>

class PicturePartTest : public QObject {
    Q_OBJECT
private slots:
    void shownPart_data();
    void shownPart();
};

void PicturePartTest::shownPart_data() {
    QTest::addColumn<QSize>("decoded");
    QTest::addColumn<QRectF>("placed");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QRect>("part");
    // clang-format off
    QTest::newRow("all of it shown")         << QSize(300, 200) << QRectF(0, 0, 300, 200)   << QRectF(0, 0, 300, 200)  << QRect();
    QTest::newRow("box larger than picture") << QSize(300, 200) << QRectF(10, 10, 300, 200) << QRectF(0, 0, 400, 400)  << QRect();
    QTest::newRow("top and bottom cut")      << QSize(300, 200) << QRectF(0, -50, 300, 200) << QRectF(0, 0, 300, 100)  << QRect(0, 50, 300, 100);
    // Half a decoded pixel per device pixel: the edges round outwards.
    QTest::newRow("scaled, edges rounded")   << QSize(150, 100) << QRectF(0, -25, 300, 200) << QRectF(0, 0, 300, 101)  << QRect(0, 12, 150, 51);
    QTest::newRow("portrait in a wide box")  << QSize(200, 300) << QRectF(0, -100, 200, 300) << QRectF(0, 0, 200, 120) << QRect(0, 100, 200, 120);
    QTest::newRow("nothing shown")           << QSize(300, 200) << QRectF(0, 0, 300, 200)   << QRectF(400, 0, 10, 10) << QRect();
    // clang-format on
}

void PicturePartTest::shownPart() {
    QFETCH(QSize, decoded);
    QFETCH(QRectF, placed);
    QFETCH(QRectF, box);
    QFETCH(QRect, part);
    QCOMPARE(ShownPart(decoded, placed, box), part);
    if (part.isNull())
        return;
    // Placed again, the part covers what the box shows and stays on the picture.
    const QRectF again = PlacedPart(decoded, placed, part);
    QVERIFY(again.contains(placed.intersected(box)));
    QVERIFY(placed.contains(again));
}

QTEST_MAIN(PicturePartTest)
#include "PicturePartTest.moc"
