// Photos put into a PDF as their JPEG files are: the stand-in the drawing code
// draws gets the file's bytes, and the page shows the photo where the stand-in
// was, turned, mirrored and cropped as drawn.
#include "JpegPassThrough.h"
#include "FileBytes.h"
#include "JpegPlaceholder.h"
#include "PdfEdit.h"
#include "PrintPdfFixtures.h"
#include "SrgbProfile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {
QColor At(const QImage &page, double x, double y) {
    return page.pixelColor(qRound(x), qRound(y));
}

// The colours at the middle of the four quarters of rect.
std::vector<QColor> QuarterColours(const QImage &image, const QRectF &rect) {
    std::vector<QColor> colours;
    for (const QPointF at :
         {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)})
        colours.push_back(At(image, rect.x() + at.x() * rect.width() - 0.5,
                             rect.y() + at.y() * rect.height() - 0.5));
    return colours;
}

QString Names(const std::vector<QColor> &colours) {
    QStringList names;
    for (const QColor &colour : colours)
        names << colour.name();
    return names.join(' ');
}

bool SameColours(const std::vector<QColor> &a, const std::vector<QColor> &b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!NearColour(a[i], b[i]))
            return false;
    return a.size() == b.size();
}

std::string Png(const QImage &picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png.toStdString();
}

// A page of 200 × 200 points with one stand-in, id 1, upright in target.
std::string PageWithPlaceholder(const QRectF &target,
                                QImageIOHandler::Transformations orientation = {}) {
    return DrawPdf(PointPage(200, 200), 72, 1, [&](QPainter &painter, int) {
        DrawJpegPlaceholder(painter, JpegPlaceholder(1), target, orientation);
    });
}
} // namespace

Q_DECLARE_METATYPE(TJpegRecipe)

class JpegPassThroughTest : public QObject {
    Q_OBJECT
private slots:
    void placedWhereDrawnAndUnchanged();
    void samePhotoTwiceEmbeddedOnce();
    void orientationAsQtShowsIt_data();
    void orientationAsQtShowsIt();
    void jpegKinds_data();
    void jpegKinds();
    void fitsAsIs_data();
    void fitsAsIs();
    void refusedPassLeavesFile_data();
    void refusedPassLeavesFile();

private:
    QTemporaryDir FDir;
};

void JpegPassThroughTest::placedWhereDrawnAndUnchanged() {
    // One photo turned a quarter by the painter, one cropped to its right half
    // by a clip; the ids are the extremes an int can be.
    const QString turned = FDir.filePath("turned.jpg");
    const QString cropped = FDir.filePath("cropped.jpg");
    QVERIFY(PutFile(turned, EncodeJpeg(Quarters(64, 48))));
    QVERIFY(PutFile(cropped, EncodeJpeg(Quarters(80, 60))));
    const QRectF turnedTarget(20, 20, 90, 120);
    const QRectF croppedTarget(20, 160, 160, 120);
    const QRectF clip(100, 160, 80, 120);
    const QString pdf = FDir.filePath("placed.pdf");
    QVERIFY(PutFile(pdf, DrawPdf(PointPage(200, 300), 72, 1, [&](QPainter &painter, int) {
                        painter.save();
                        painter.translate(turnedTarget.center());
                        painter.rotate(90);
                        painter.setRenderHint(QPainter::LosslessImageRendering);
                        painter.drawImage(QRectF(-60, -45, 120, 90), JpegPlaceholder(INT_MAX));
                        painter.restore();
                        painter.setClipRect(clip);
                        DrawJpegPlaceholder(painter, JpegPlaceholder(INT_MIN), croppedTarget, {});
                    })));

    EmbedJpegsAsIs(Std(pdf), {{INT_MAX, Std(turned)}, {INT_MIN, Std(cropped)}});

    QVERIFY(ToolSucceeds("qpdf", {"--check", pdf}));
    const std::vector<TListedImage> images = ListImages(pdf);
    QCOMPARE(images.size(), std::size_t(2));
    for (const TListedImage &image : images) {
        QCOMPARE(image.Encoding, QString("jpeg"));
        QCOMPARE(image.Colour, QString("rgb"));
    }
    QPDF document;
    document.processFile(Std(pdf).c_str());
    std::vector<std::string> embedded;
    for (QPDFObjectHandle image : PageImages(document, 0))
        embedded.push_back(RawStream(image));
    std::sort(embedded.begin(), embedded.end());
    std::vector<std::string> files{GetFile(turned), GetFile(cropped)};
    std::sort(files.begin(), files.end());
    QVERIFY(embedded == files);

    const QImage page = RenderFirstPage(pdf);
    QVERIFY(!page.isNull());
    const QImage upright = Quarters(64, 48).transformed(QTransform().rotate(90));
    QVERIFY2(
        SameColours(QuarterColours(page, turnedTarget), QuarterColours(upright, upright.rect())),
        qPrintable(Names(QuarterColours(page, turnedTarget))));
    // The right half of the cropped photo fills the clip; left of it is paper.
    QVERIFY(NearColour(At(page, 140, 190), QColor(30, 200, 40)));
    QVERIFY(NearColour(At(page, 140, 250), QColor(240, 220, 30)));
    QVERIFY(NearColour(At(page, 60, 190), Qt::white, 5));
}

// A cover and a month with the same photo: one stand-in, one copy of the file.
void JpegPassThroughTest::samePhotoTwiceEmbeddedOnce() {
    const QString photo = FDir.filePath("twice.jpg");
    QVERIFY(PutFile(photo, EncodeJpeg(Quarters(640, 480))));
    const QImage placeholder = JpegPlaceholder(5);
    const QString pdf = FDir.filePath("twice.pdf");
    QVERIFY(PutFile(pdf, DrawPdf(PointPage(200, 200), 72, 2, [&](QPainter &painter, int page) {
                        DrawJpegPlaceholder(painter, placeholder,
                                            QRectF(10, 10, 64 + page * 100, 48), {});
                    })));
    EmbedJpegsAsIs(Std(pdf), {{5, Std(photo)}});
    QPDF document;
    document.processFile(Std(pdf).c_str());
    const QPDFObjGen first = PageImages(document, 0).at(0).getObjGen();
    QCOMPARE(PageImages(document, 1).at(0).getObjGen(), first);
    QVERIFY(QFileInfo(pdf).size() < QFileInfo(photo).size() * 3 / 2);
}

void JpegPassThroughTest::orientationAsQtShowsIt_data() {
    QTest::addColumn<int>("exif");
    for (int exif = 1; exif <= 8; ++exif)
        QTest::newRow(qPrintable(QString("EXIF %1").arg(exif))) << exif;
}

void JpegPassThroughTest::orientationAsQtShowsIt() {
    QFETCH(int, exif);
    const std::string jpeg = WithExifOrientation(EncodeJpeg(Quarters(64, 48)), exif);
    const QString path = FDir.filePath(QString("exif%1.jpg").arg(exif));
    QVERIFY(PutFile(path, jpeg));
    QImageReader reader(path);
    const QImageIOHandler::Transformations orientation = reader.transformation();
    reader.setAutoTransform(true);
    const QImage upright = reader.read();
    QVERIFY(!upright.isNull());
    const QRectF target(QPointF(20, 20), QSizeF(upright.size()) * 2.5);

    const QString pdf = FDir.filePath(QString("exif%1.pdf").arg(exif));
    QVERIFY(PutFile(pdf, PageWithPlaceholder(target, orientation)));
    EmbedJpegsAsIs(Std(pdf), {{1, Std(path)}});

    const std::vector<QColor> shown = QuarterColours(RenderFirstPage(pdf), target);
    const std::vector<QColor> wanted = QuarterColours(upright, upright.rect());
    QVERIFY2(SameColours(shown, wanted), qPrintable(Names(shown) + " != " + Names(wanted)));
}

void JpegPassThroughTest::jpegKinds_data() {
    QTest::addColumn<std::string>("jpeg");
    QTest::addColumn<QString>("refusal"); // empty: embedded
    QTest::addColumn<QString>("colour");  // pdfimages' colour column
    QTest::addColumn<QString>("version"); // of the PDF written (Qt's is 1.4)
    const QImage picture = Quarters(64, 48);
    const auto jpeg = [&picture](J_COLOR_SPACE stored, bool progressive = false,
                                 bool arithmetic = false, bool adobeMarker = true,
                                 const std::string &profile = {}) {
        return EncodeJpeg(picture, {stored, progressive, arithmetic, adobeMarker, profile});
    };
    const std::string srgb = SrgbIccProfile();
    std::string srgb4 = srgb;
    srgb4[8] = 4; // the header's major version; version 4 came with PDF 1.5 and 1.6
    // clang-format off
    QTest::newRow("baseline")            << jpeg(JCS_YCbCr)                                << "" << "rgb" << "1.4";
    QTest::newRow("progressive")         << jpeg(JCS_YCbCr, true)                          << "" << "rgb" << "1.4";
    QTest::newRow("grey")                << jpeg(JCS_GRAYSCALE)                            << "" << "gray" << "1.4";
    QTest::newRow("RGB, Adobe marker")   << jpeg(JCS_RGB)                                  << "" << "rgb" << "1.4";
    QTest::newRow("sRGB profile")        << jpeg(JCS_YCbCr, false, false, true, srgb)      << "" << "icc" << "1.4";
    QTest::newRow("profile version 4")   << jpeg(JCS_YCbCr, false, false, true, srgb4)     << "" << "icc" << "1.6";
    QTest::newRow("RGB, no marker")      << jpeg(JCS_RGB, false, false, false)             << "Farbmodell" << "" << "";
    QTest::newRow("RGB profile on grey") << jpeg(JCS_GRAYSCALE, false, false, true, srgb)  << "Farbprofil" << "" << "";
    QTest::newRow("Adobe CMYK")          << jpeg(JCS_CMYK)                                 << "CMYK" << "" << "";
    QTest::newRow("arithmetic")          << jpeg(JCS_YCbCr, false, true)                   << "Arithmetisch" << "" << "";
    QTest::newRow("PNG")                 << Png(picture)                                   << "kein lesbares JPEG" << "" << "";
    QTest::newRow("cut after 20 bytes")  << jpeg(JCS_YCbCr).substr(0, 20)                  << "kein lesbares JPEG" << "" << "";
    // clang-format on
}

// Every kind a PDF reader shows as the decoders do goes in as it is and shows
// the photo's colours; the others are refused before the file is touched.
void JpegPassThroughTest::jpegKinds() {
    QFETCH(std::string, jpeg);
    QFETCH(QString, refusal);
    QFETCH(QString, colour);
    QFETCH(QString, version);
    const QString path = FDir.filePath(QString(QTest::currentDataTag()) + ".jpg");
    QVERIFY(PutFile(path, jpeg));
    const QRectF target(20, 20, 160, 120);
    const std::string drawn = PageWithPlaceholder(target);
    TPdfEdit pdf = TPdfEdit::FromBytes(drawn, "kinds.pdf");
    if (!refusal.isEmpty()) {
        try {
            EmbedJpegsAsIs(pdf, {{1, Std(path)}});
            QFAIL("embedded");
        } catch (const EFileError &error) {
            QVERIFY2(QString(error.what()).contains(path), error.what());
            QVERIFY2(QString(error.what()).contains(refusal), error.what());
        }
        // The stand-in is still there for the decoding path to replace.
        const std::string bytes = pdf.Bytes();
        QPDF document;
        document.processMemoryFile("kinds.pdf", bytes.data(), bytes.size());
        QCOMPARE(JpegPlaceholderIdIn(PageImages(document, 0).at(0)), std::optional<int>(1));
        return;
    }
    EmbedJpegsAsIs(pdf, {{1, Std(path)}});
    const QString out = FDir.filePath(QString(QTest::currentDataTag()) + ".pdf");
    QVERIFY(PutFile(out, pdf.Bytes()));
    const std::vector<TListedImage> images = ListImages(out);
    QCOMPARE(images.size(), std::size_t(1));
    QCOMPARE(images[0].Colour, colour);
    QCOMPARE(images[0].Encoding, QString("jpeg"));
    QCOMPARE(QSize(images[0].Width, images[0].Height), QSize(64, 48));
    QCOMPARE(PdfInfo(out).value("PDF version"), version);
    QImage wanted = QImageReader(path).read();
    if (colour == "gray")
        wanted = wanted.convertToFormat(QImage::Format_Grayscale8);
    const std::vector<QColor> shown = QuarterColours(RenderFirstPage(out), target);
    QVERIFY2(SameColours(shown, QuarterColours(wanted, wanted.rect())), qPrintable(Names(shown)));
}

void JpegPassThroughTest::fitsAsIs_data() {
    QTest::addColumn<QSize>("jpeg");
    QTest::addColumn<bool>("embeddable");
    QTest::addColumn<QSizeF>("target"); // upright, pixels of the PDF's resolution
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("fits");
    const int turned = QImageIOHandler::TransformationRotate90;
    // clang-format off
    QTest::newRow("as many pixels")       << QSize(1200, 900) << true << QSizeF(1200, 900) << 0 << true;
    QTest::newRow("layout's half pixel")  << QSize(1200, 900) << true << QSizeF(1199.6, 900) << 0 << true;
    QTest::newRow("one pixel too wide")   << QSize(1200, 900) << true << QSizeF(1199, 900) << 0 << false;
    QTest::newRow("too high")             << QSize(1200, 900) << true << QSizeF(1600, 800) << 0 << false;
    QTest::newRow("on its side, fits")    << QSize(1200, 900) << true << QSizeF(900, 1200) << turned << true;
    QTest::newRow("on its side, too big") << QSize(1200, 900) << true << QSizeF(1200, 900) << turned << false;
    QTest::newRow("small but refused")    << QSize(100, 100) << false << QSizeF(1200, 900) << 0 << false;
    // clang-format on
}

// A photo with more pixels than the page needs is better decoded at the
// page's size; one with fewer goes in as it is.
void JpegPassThroughTest::fitsAsIs() {
    QFETCH(QSize, jpeg);
    QFETCH(bool, embeddable);
    QFETCH(QSizeF, target);
    QFETCH(int, orientation);
    QFETCH(bool, fits);
    TJpegStreamHeader header;
    header.Width = jpeg.width();
    header.Height = jpeg.height();
    header.Components = 3;
    if (!embeddable)
        header.Refusal = "CMYK";
    QCOMPARE(JpegFitsAsIs(header, target, QImageIOHandler::Transformations(orientation)), fits);
}

void JpegPassThroughTest::refusedPassLeavesFile_data() {
    QTest::addColumn<int>("drawnId");
    QTest::addColumn<int>("givenId");
    QTest::addColumn<QString>("jpegName");
    QTest::addColumn<bool>("cutPdf");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("stand-in without JPEG") << 7 << 8 << "da.jpg" << false << "Platzhalter (Nr. 7)";
    QTest::newRow("JPEG file missing")     << 7 << 7 << "fehlt.jpg" << false << "fehlt.jpg";
    QTest::newRow("damaged PDF")           << 7 << 7 << "da.jpg" << true << "kann nicht bearbeitet werden";
    // clang-format on
}

// A pass that fails leaves the PDF as it was and no temporary file behind.
void JpegPassThroughTest::refusedPassLeavesFile() {
    QFETCH(int, drawnId);
    QFETCH(int, givenId);
    QFETCH(QString, jpegName);
    QFETCH(bool, cutPdf);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(PutFile(dir.filePath("da.jpg"), EncodeJpeg(Quarters())));
    std::string drawn = DrawPdf(PointPage(100, 100), 72, 1, [&](QPainter &painter, int) {
        DrawJpegPlaceholder(painter, JpegPlaceholder(drawnId), QRectF(10, 10, 64, 48), {});
    });
    if (cutPdf)
        drawn.resize(drawn.size() / 2);
    const QString pdf = dir.filePath("k.pdf");
    QVERIFY(PutFile(pdf, drawn));
    try {
        EmbedJpegsAsIs(Std(pdf), {{givenId, Std(dir.filePath(jpegName))}});
        QFAIL("no error");
    } catch (const EFileError &error) {
        QVERIFY2(QString(error.what()).contains(message), error.what());
    }
    QVERIFY(GetFile(pdf) == drawn);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"da.jpg", "k.pdf"}));
}

QTEST_MAIN(JpegPassThroughTest)
#include "JpegPassThroughTest.moc"
