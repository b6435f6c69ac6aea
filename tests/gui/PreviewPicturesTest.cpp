// The month's picture in the window's preview: shown once decoded without
// the preview waiting for it, marked when it is too coarse for the paper,
// and a grey area naming the file when it cannot be read.
#include "ImageTools.h"
#include "PaintBoxPreview.h"
#include "PanelFixture.h"

#include <QImage>
#include <QTemporaryDir>

namespace {
// The preview as it is painted now.
QImage PreviewShot(TPanelFixture &f) {
    auto *preview = ChildNamed<TPaintBoxPreview>(*f.Window, "PaintBoxPreview");
    return preview->grab().toImage();
}
} // namespace

class PreviewPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void pictureAppearsOnceDecoded_data();
    void pictureAppearsOnceDecoded();
    void unreadablePictureLeavesAGreyArea();
    void resizedAreaShowsThePictureMeanwhile();
};

void PreviewPicturesTest::pictureAppearsOnceDecoded_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("marked");
    // The area is about 190 x 120 mm on A4: 60 px across are about 8 ppi.
    QTest::newRow("sharp enough") << QSize(3000, 2000) << false;
    QTest::newRow("too coarse") << QSize(60, 40) << true;
}

void PreviewPicturesTest::pictureAppearsOnceDecoded() {
    QFETCH(QSize, size);
    QFETCH(bool, marked);
    QTemporaryDir dir;
    TPanelFixture f;
    f.Model.Design.Pictures.Months[4].Path =
        OneColourPicture(dir, "mai.png", size, QColor(0x20, 0x80, 0x20)).toStdString();
    QVERIFY(f.ShowActive());
    f.Model.RepaintPreview();
    QTRY_VERIFY(PixelsOf(PreviewShot(f), qRgb(0x20, 0x80, 0x20)) > 1000);
    QCOMPARE(PixelsOf(PreviewShot(f), qRgb(0xFF, 0xD0, 0x00)) > 0, marked);
}

void PreviewPicturesTest::unreadablePictureLeavesAGreyArea() {
    QTemporaryDir dir;
    TPanelFixture f;
    f.Model.Design.Pictures.Months[4].Path = dir.filePath("fehlt.jpg").toStdString();
    QVERIFY(f.ShowActive());
    f.Model.RepaintPreview();
    QTRY_VERIFY(PixelsOf(PreviewShot(f), qRgb(0xE0, 0xE0, 0xE0)) > 1000);
    // The month is laid out below the picture area all the same.
    QVERIFY(f.Ui.Boxes.empty());
}

// A typed margin makes the area narrower: the picture decoded for the old
// width is shown scaled in the very next paint, while the new size decodes.
void PreviewPicturesTest::resizedAreaShowsThePictureMeanwhile() {
    QTemporaryDir dir;
    TPanelFixture f;
    f.Model.Design.Pictures.Months[4].Path =
        OneColourPicture(dir, "mai.png", QSize(3000, 2000), QColor(0x20, 0x80, 0x20)).toStdString();
    QVERIFY(f.ShowActive());
    f.Model.RepaintPreview();
    QTRY_VERIFY(PixelsOf(PreviewShot(f), qRgb(0x20, 0x80, 0x20)) > 1000);
    f.Model.Design.Settings.MarginLeft += 300;
    f.Model.RepaintPreview();
    const QImage next = PreviewShot(f);
    QVERIFY(PixelsOf(next, qRgb(0x20, 0x80, 0x20)) > 1000);
    QVERIFY(PixelsOf(next, qRgb(0xF0, 0xF0, 0xF0)) < 1000); // no area waiting blank
}

QTEST_MAIN(PreviewPicturesTest)
#include "PreviewPicturesTest.moc"
