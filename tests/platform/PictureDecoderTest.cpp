// Pictures as users have them: every EXIF turn by the colours of an asymmetric
// pattern, HEIC turned by its container and not again by its EXIF, the formats
// through Qt's plugins and libheif, decoding at reduced sizes, colour profiles
// (Adobe RGB, CMYK) into sRGB, alpha, the facts read without decoding, and the
// messages for files that are no usable picture.
#include "PictureDecoder.h"
#include "FileTestTools.h"
#include "JpegDecoder.h"
#include "PictureFacts.h"
#include "PictureFixtures.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The date is written into EXIF in this colon-separated form, for dated.jpg and turned6.heic;
// Taken is the same moment as ReadPictureFacts must return it, and facts() compares the two.
const QByteArray TakenText("2023:07:14 09:30:00");
const QDateTime Taken(QDate(2023, 7, 14), QTime(9, 30));
// Colours in Adobe RGB and what they are in sRGB (by the published matrices
// of both spaces, Adobe's gamma 563/256 and sRGB's curve).
const QColor AdobeLeft(200, 100, 50), AdobeLeftInSrgb(227, 100, 42);
// Each Adobe colour is drawn both into Adobe-tagged files and into srgb.jpg. The Adobe files must
// come back as the converted values, and the sRGB file as the same numbers unchanged.
const QColor AdobeRight(100, 150, 200), AdobeRightInSrgb(66, 151, 203);
// WriteProfiles looks for this file. When it is absent, HaveCmykProfile stays false, cmyk.jpg is
// never written, and colours() skips its row.
const QString GhostscriptCmyk = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");

// Two 32-pixel-wide halves of a 64 x 48 image. setColorSpace only tags the pixels and does not
// convert them, so the stored numbers are exactly left and right. colours() samples at x 8 and 56,
// far from the seam between x 31 and 32.
QImage Halves(QColor left, QColor right, const QColorSpace &space) {
    QImage image(64, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 48, left);
    painter.fillRect(32, 0, 32, 48, right);
    painter.end();
    image.setColorSpace(space);
    return image;
}

// Transparent left half, red at half alpha right.
QImage HalfTransparent() {
    // Not premultiplied. The painter draws half-alpha red over transparent pixels, so the right
    // half holds alpha 128.
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(32, 0, 32, 48, QColor(255, 0, 0, 128));
    return image;
}

// Samples one pixel and names it by the pattern colours, so data rows can list quadrant names
// instead of numbers. Callers sample a few pixels in from the edges, away from the quadrant
// borders.
QString CornerName(const QImage &image, int x, int y) {
    return PatternColourName(image.pixelColor(x, y));
}
} // namespace

// Each name_data slot supplies the rows for the slot of the same name, as QTest pairs them.
// initTestCase writes every fixture once into Dir, and all rows read from there.
class PictureDecoderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void orientation_data();
    void orientation();
    void formats_data();
    void formats();
    void reducedSize_data();
    void reducedSize();
    void jpegScale_data();
    void jpegScale();
    void greyJpegStaysGrey();
    void colours_data();
    void colours();
    void alpha_data();
    void alpha();
    void facts_data();
    void facts();
    void errors_data();
    void errors();

private:
    // Only joins the name to Dir and does not check that the file exists. The missing-file row in
    // errors relies on that.
    QString Fixture(const QString &name) const { return Dir.filePath(name); }
    void WriteQt(const QString &name, const QImage &image, const char *format, int quality = -1);
    void WriteFormats();
    void WriteProfiles();
    void WriteBroken();

    QTemporaryDir Dir;
    bool HaveCmykProfile = false;
};

// Quality -1 leaves the writer at its default. On failure, the message names the file and the
// writer's own error text.
void PictureDecoderTest::WriteQt(const QString &name, const QImage &image, const char *format,
                                 int quality) {
    QImageWriter writer(Fixture(name), format);
    writer.setQuality(quality);
    QVERIFY2(writer.write(image), qPrintable(name + ": " + writer.errorString()));
}

// Runs once before any test slot. The turned and dated JPEGs keep the pixels stored upright and
// carry the turn only in EXIF. The large pictures at 640 x 480 serve reducedSize. WriteBroken must
// come after upright.jpg exists, because it cuts that file.
void PictureDecoderTest::initTestCase() {
    QVERIFY(Dir.isValid());
    const QImage pattern = QuadrantPattern(64, 48);
    QVERIFY(WriteJpeg(Fixture("upright.jpg"), pattern));
    // Orientation 1 is covered by upright.jpg, which has no EXIF block.
    for (int turn = 2; turn <= 8; ++turn)
        QVERIFY(
            WriteJpeg(Fixture(QStringLiteral("turned%1.jpg").arg(turn)), pattern, ExifBlock(turn)));
    QVERIFY(WriteJpeg(Fixture("dated.jpg"), pattern, ExifBlock(1, TakenText)));
    QVERIFY(WriteJpeg(Fixture("progressive.jpg"), pattern, {}, true));
    QVERIFY(WriteJpeg(Fixture("grey.jpg"), pattern.convertToFormat(QImage::Format_Grayscale8)));
    // The container turns this HEIC by 6 and its EXIF says 6 as well. The orientation row expects
    // a single turn, 48 x 64, not a second one.
    QVERIFY(WriteHeic(Fixture("turned6.heic"), pattern, 6, ExifBlock(6, TakenText)));
    // This HEIC has only the container turn. The facts still report orientation 1, because no EXIF
    // states a turn.
    QVERIFY(WriteHeic(Fixture("turned8.heic"), pattern, 8));
    const QImage large = QuadrantPattern(640, 480);
    QVERIFY(WriteJpeg(Fixture("large.jpg"), large));
    QVERIFY(WriteJpeg(Fixture("large-turned6.jpg"), large, ExifBlock(6)));
    QVERIFY(WriteHeic(Fixture("large.heic"), large, 1));
    WriteQt("large.png", large, "png");
    WriteFormats();
    WriteProfiles();
    WriteBroken();
}

// png-named.jpg holds PNG bytes under a .jpg name. Its formats row expects "png", so the format
// has to be judged by the content.
void PictureDecoderTest::WriteFormats() {
    const QImage pattern = QuadrantPattern(64, 48);
    WriteQt("pattern.png", pattern, "png");
    WriteQt("pattern.webp", pattern, "webp", 100);
    WriteQt("pattern.tiff", pattern, "tiff");
    WriteQt("png-named.jpg", pattern, "png");
    // The TIFF turns are stored through the writer's transformation. Their rows in
    // orientation_data expect the same corners as JPEG EXIF turns 5 to 7.
    const std::pair<const char *, QImageIOHandler::Transformations> turns[] = {
        {"turned5.tiff", QImageIOHandler::TransformationFlipAndRotate90},
        {"turned6.tiff", QImageIOHandler::TransformationRotate90},
        {"turned7.tiff", QImageIOHandler::TransformationMirrorAndRotate90}};
    for (const auto &[name, turn] : turns) {
        QImageWriter writer(Fixture(name), "tiff");
        writer.setTransformation(turn);
        QVERIFY(writer.write(pattern));
    }
    // The same half-transparent image in three formats, which alpha() reads back at half size.
    WriteQt("alpha.png", HalfTransparent(), "png");
    WriteQt("alpha.webp", HalfTransparent(), "webp", 100);
    WriteQt("alpha.tiff", HalfTransparent(), "tiff");
}

// adobe.jpg goes through QImageWriter at quality 100, which keeps JPEG loss within the colours
// rows' tolerance of 4.
void PictureDecoderTest::WriteProfiles() {
    const QImage adobe = Halves(AdobeLeft, AdobeRight, QColorSpace::AdobeRgb);
    QImageWriter writer(Fixture("adobe.jpg"), "jpeg");
    writer.setQuality(100);
    QVERIFY(writer.write(adobe));
    WriteQt("adobe.png", adobe, "png");
    // For HEIC, the Adobe RGB profile is handed over as ICC bytes.
    QVERIFY(WriteHeic(Fixture("adobe.heic"), adobe, 1, {},
                      QColorSpace(QColorSpace::AdobeRgb).iccProfile()));
    QVERIFY(WriteJpeg(Fixture("srgb.jpg"), Halves(AdobeLeft, AdobeRight, QColorSpace::SRgb)));
    // cmyk-plain.jpg has no profile. large-cmyk.jpg exists only for reducedSize, which checks its
    // size and skips its colours.
    const int cyan[4] = {255, 0, 0, 0};
    QVERIFY(WriteCmykJpeg(Fixture("cmyk-plain.jpg"), 64, 48, cyan));
    QVERIFY(WriteCmykJpeg(Fixture("large-cmyk.jpg"), 640, 480, cyan));
    // cmyk.jpg embeds the press profile and is written only when that profile is on this machine.
    HaveCmykProfile = QFile::exists(GhostscriptCmyk);
    if (HaveCmykProfile)
        QVERIFY(WriteCmykJpeg(Fixture("cmyk.jpg"), 64, 48, cyan, FileBytes(GhostscriptCmyk)));
}

// Four unusable inputs; the missing-file row needs no file at all. cut.jpg is the first 100 bytes
// of a real JPEG, so it begins like one, and its expected message reports damage rather than an
// unreadable format. folder.jpg is a directory.
void PictureDecoderTest::WriteBroken() {
    QVERIFY(PutBytes(Fixture("text.jpg"), "Dies ist kein Bild.\n"));
    QVERIFY(PutBytes(Fixture("empty.jpg"), {}));
    QVERIFY(PutBytes(Fixture("cut.jpg"), FileBytes(Fixture("upright.jpg")).left(100)));
    QVERIFY(QDir(Dir.path()).mkdir("folder.jpg"));
}

// Expected corner names after the turn is applied. Sizes become 48 x 64 for turns 5 to 8, and
// "turn" is what ReadPictureFacts reports.
void PictureDecoderTest::orientation_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("turn");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("topLeft");
    QTest::addColumn<QString>("topRight");
    QTest::addColumn<QString>("bottomLeft");
    // Stored: blue | green over white | red.
    // clang-format off
    QTest::newRow("JPEG upright")        << "upright.jpg"  << 1 << QSize(64, 48) << "blue"  << "green" << "white";
    QTest::newRow("JPEG 2, mirrored")    << "turned2.jpg"  << 2 << QSize(64, 48) << "green" << "blue"  << "red";
    QTest::newRow("JPEG 3, upside down") << "turned3.jpg"  << 3 << QSize(64, 48) << "red"   << "white" << "green";
    QTest::newRow("JPEG 4, flipped")     << "turned4.jpg"  << 4 << QSize(64, 48) << "white" << "red"   << "blue";
    QTest::newRow("JPEG 5, transposed")  << "turned5.jpg"  << 5 << QSize(48, 64) << "blue"  << "white" << "green";
    // Example for turn 6, a quarter turn clockwise: the stored bottom-left white becomes the
    // top-left, the stored top-left blue becomes the top-right, and the stored bottom-right red
    // becomes the bottom-left.
    QTest::newRow("JPEG 6, portrait")    << "turned6.jpg"  << 6 << QSize(48, 64) << "white" << "blue"  << "red";
    QTest::newRow("JPEG 7, transversed") << "turned7.jpg"  << 7 << QSize(48, 64) << "red"   << "green" << "white";
    QTest::newRow("JPEG 8, portrait")    << "turned8.jpg"  << 8 << QSize(48, 64) << "green" << "red"   << "blue";
    QTest::newRow("TIFF 5, transposed")  << "turned5.tiff" << 5 << QSize(48, 64) << "blue"  << "white" << "green";
    QTest::newRow("TIFF 6, portrait")    << "turned6.tiff" << 6 << QSize(48, 64) << "white" << "blue"  << "red";
    QTest::newRow("TIFF 7, transversed") << "turned7.tiff" << 7 << QSize(48, 64) << "red"   << "green" << "white";
    // Both HEIC rows expect the portrait size with the container's turn applied once. Only the row
    // with EXIF reports a turn other than 1.
    QTest::newRow("HEIC turned 6 by its box, EXIF says 6 too") << "turned6.heic" << 6 << QSize(48, 64) << "white" << "blue" << "red";
    QTest::newRow("HEIC turned 8 by its box, no EXIF")         << "turned8.heic" << 1 << QSize(48, 64) << "green" << "red"  << "blue";
    // clang-format on
}

// Both the image and SourceSize must match the turned size, so SourceSize is measured after
// orientation. Pixels are sampled 4 pixels in from each edge.
void PictureDecoderTest::orientation() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const TDecodedPicture picture = DecodePicture(Fixture(file));
    QVERIFY2(picture.Ok(), qPrintable(picture.Error));
    const QImage &image = picture.Image;
    QCOMPARE(image.size(), size);
    QCOMPARE(picture.SourceSize, size);
    QTEST(CornerName(image, 4, 4), "topLeft");
    QTEST(CornerName(image, image.width() - 5, 4), "topRight");
    QTEST(CornerName(image, 4, image.height() - 5), "bottomLeft");
    const TPictureFacts facts = ReadPictureFacts(Fixture(file));
    QCOMPARE(facts.Size, size);
    QTEST(facts.Orientation, "turn");
}

// HEIC reports "heif" as its format name.
void PictureDecoderTest::formats_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::newRow("JPEG") << "upright.jpg"
                          << "jpeg";
    QTest::newRow("PNG") << "pattern.png"
                         << "png";
    QTest::newRow("WebP") << "pattern.webp"
                          << "webp";
    QTest::newRow("TIFF") << "pattern.tiff"
                          << "tiff";
    QTest::newRow("PNG named .jpg") << "png-named.jpg"
                                    << "png";
    QTest::newRow("progressive JPEG") << "progressive.jpg"
                                      << "jpeg";
    QTest::newRow("HEIC") << "large.heic"
                          << "heif";
}

// Every format must arrive as RGB32 tagged sRGB, with all four quadrants where they were drawn.
void PictureDecoderTest::formats() {
    QFETCH(QString, file);
    const TDecodedPicture picture = DecodePicture(Fixture(file));
    QVERIFY2(picture.Ok(), qPrintable(picture.Error));
    const QImage &image = picture.Image;
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.colorSpace(), QColorSpace(QColorSpace::SRgb));
    QCOMPARE(CornerName(image, 4, 4), QStringLiteral("blue"));
    QCOMPARE(CornerName(image, image.width() - 5, 4), QStringLiteral("green"));
    QCOMPARE(CornerName(image, 4, image.height() - 5), QStringLiteral("white"));
    QCOMPARE(CornerName(image, image.width() - 5, image.height() - 5), QStringLiteral("red"));
    QTEST(ReadPictureFacts(Fixture(file)).Format, "format");
}

// Example for turned 6, 1/3: the source is 480 x 640 after the turn. The scale needed to cover 160
// x 160 is the larger of 160/480 and 160/640, one third, which gives 160 x 213.3, rounded up to
// 214. A zero height, as in the odd-size row, returns the whole picture, and a box larger than the
// picture never enlarges it.
void PictureDecoderTest::reducedSize_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("source");
    // clang-format off
    QTest::newRow("JPEG, a quarter")         << "large.jpg"         << QSize(160, 120)   << QSize(160, 120) << QSize(640, 480);
    QTest::newRow("JPEG, other aspect")      << "large.jpg"         << QSize(200, 100)   << QSize(200, 150) << QSize(640, 480);
    QTest::newRow("JPEG, odd size")          << "large.jpg"         << QSize(101, 0)     << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("JPEG, not enlarged")      << "large.jpg"         << QSize(1000, 1000) << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("JPEG, whole")             << "large.jpg"         << QSize()           << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("JPEG turned 6, upright")  << "large-turned6.jpg" << QSize(120, 160)   << QSize(120, 160) << QSize(480, 640);
    QTest::newRow("JPEG turned 6, 1/3")      << "large-turned6.jpg" << QSize(160, 160)   << QSize(160, 214) << QSize(480, 640);
    QTest::newRow("CMYK JPEG")               << "large-cmyk.jpg"    << QSize(100, 75)    << QSize(100, 75)  << QSize(640, 480);
    QTest::newRow("PNG")                     << "large.png"         << QSize(100, 75)    << QSize(100, 75)  << QSize(640, 480);
    QTest::newRow("HEIC")                    << "large.heic"        << QSize(100, 75)    << QSize(100, 75)  << QSize(640, 480);
    // clang-format on
}

// Colours are not checked for CMYK files. For turned6, the top-left quadrant is white; both sample
// points, 2 pixels in and a quarter of the way across, lie inside that quadrant.
void PictureDecoderTest::reducedSize() {
    QFETCH(QString, file);
    QFETCH(QSize, wanted);
    QFETCH(QSize, size);
    const TDecodedPicture picture = DecodePicture(Fixture(file), wanted);
    QVERIFY2(picture.Ok(), qPrintable(picture.Error));
    QCOMPARE(picture.Image.size(), size);
    QTEST(picture.SourceSize, "source");
    if (file.contains("cmyk"))
        return;
    const QImage &image = picture.Image;
    const QString turned = file.contains("turned6") ? "white" : "blue";
    QCOMPARE(CornerName(image, 2, 2), turned);
    QCOMPARE(CornerName(image, image.width() / 4, image.height() / 4), turned);
}

// The expected result is the smallest number of eighths whose scaled size covers the minimum in
// both directions. For 6000 x 4000, 3/8 gives 2250 x 1500. That covers 2244 x 1496 but not 2251,
// nor a height of 1600, so those rows need 4/8.
void PictureDecoderTest::jpegScale_data() {
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<int>("eighths");
    // clang-format off
    QTest::newRow("whole when no size is asked") << QSize(6000, 4000) << QSize()            << 8;
    QTest::newRow("190 x 127 mm at 300 ppi")     << QSize(6000, 4000) << QSize(2244, 1496) << 3;
    QTest::newRow("one pixel more than 3/8")     << QSize(6000, 4000) << QSize(2251, 1496) << 4;
    // 3/8 of 6001 is 2250.375 and of 4001 is 1500.375. Rounded up, these are 2251 and 1501, so 3
    // still covers.
    QTest::newRow("3/8 rounded up covers")       << QSize(6001, 4001) << QSize(2251, 1501) << 3;
    QTest::newRow("the height decides")          << QSize(6000, 4000) << QSize(100, 1600)  << 4;
    QTest::newRow("an eighth")                   << QSize(6000, 4000) << QSize(750, 500)   << 1;
    QTest::newRow("never above the whole")       << QSize(600, 400)   << QSize(1000, 1000) << 8;
    // clang-format on
}

void PictureDecoderTest::jpegScale() {
    QFETCH(QSize, stored);
    QFETCH(QSize, minimum);
    QTEST(JpegScaleEighths(stored, minimum), "eighths");
}

// A grey photo is decoded into one channel, shrunk like a colour one.
void PictureDecoderTest::greyJpegStaysGrey() {
    // The format stays Grayscale8 even at half size, and SourceSize still reports the full 64 x
    // 48.
    const TDecodedPicture picture = DecodePicture(Fixture("grey.jpg"), QSize(32, 24));
    QVERIFY2(picture.Ok(), qPrintable(picture.Error));
    QCOMPARE(picture.Image.format(), QImage::Format_Grayscale8);
    QCOMPARE(picture.Image.size(), QSize(32, 24));
    QCOMPARE(picture.SourceSize, QSize(64, 48));
}

// Tolerances follow each format's loss: 2 for lossless PNG, 4 for JPEG and 6 for HEIC.
void PictureDecoderTest::colours_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");
    // clang-format off
    QTest::newRow("Adobe RGB JPEG, left")  << "adobe.jpg"  << QPoint(8, 24)  << AdobeLeftInSrgb  << 4;
    QTest::newRow("Adobe RGB JPEG, right") << "adobe.jpg"  << QPoint(56, 24) << AdobeRightInSrgb << 4;
    QTest::newRow("Adobe RGB PNG, left")   << "adobe.png"  << QPoint(8, 24)  << AdobeLeftInSrgb  << 2;
    QTest::newRow("Adobe RGB PNG, right")  << "adobe.png"  << QPoint(56, 24) << AdobeRightInSrgb << 2;
    QTest::newRow("Adobe RGB HEIC, left")  << "adobe.heic" << QPoint(8, 24)  << AdobeLeftInSrgb  << 6;
    QTest::newRow("Adobe RGB HEIC, right") << "adobe.heic" << QPoint(56, 24) << AdobeRightInSrgb << 6;
    QTest::newRow("sRGB JPEG stays")       << "srgb.jpg"   << QPoint(8, 24)  << AdobeLeft        << 4;
    // Without a profile the inks mix by the plain formula: cyan lets green and blue through.
    QTest::newRow("CMYK JPEG, no profile") << "cmyk-plain.jpg" << QPoint(32, 24) << QColor(0, 255, 255) << 4;
    // With a press profile, cyan ink is the process cyan of print, #00AEEF.
    QTest::newRow("CMYK JPEG, press profile") << "cmyk.jpg" << QPoint(32, 24) << QColor(0, 174, 239) << 6;
    // clang-format on
}

void PictureDecoderTest::colours() {
    QFETCH(QString, file);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);
    if (file == "cmyk.jpg" && !HaveCmykProfile)
        QSKIP("Ghostscript's CMYK profile is not installed");
    const TDecodedPicture picture = DecodePicture(Fixture(file));
    QVERIFY2(picture.Ok(), qPrintable(picture.Error));
    const QColor found = picture.Image.pixelColor(at);
    // Each channel is compared separately within the row's tolerance; alpha is not compared.
    const auto near = [&](int a, int b) { return qAbs(a - b) <= tolerance; };
    QVERIFY2(near(found.red(), colour.red()) && near(found.green(), colour.green()) &&
                 near(found.blue(), colour.blue()),
             qPrintable(QStringLiteral("found %1 %2 %3")
                            .arg(found.red())
                            .arg(found.green())
                            .arg(found.blue())));
}

// No JPEG row, since those files are written without alpha.
void PictureDecoderTest::alpha_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("PNG") << "alpha.png";
    QTest::newRow("WebP") << "alpha.webp";
    QTest::newRow("TIFF") << "alpha.tiff";
}

// The picture is decoded at half size, so the right half begins at x 16. Pixel (4, 12) lies in the
// transparent half and (28, 12) in the red half. The result must be premultiplied ARGB, and the
// facts must report alpha without decoding.
void PictureDecoderTest::alpha() {
    QFETCH(QString, file);
    const TDecodedPicture picture = DecodePicture(Fixture(file), QSize(32, 24));
    QVERIFY2(picture.Ok(), qPrintable(picture.Error));
    QCOMPARE(picture.Image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(picture.Image.pixelColor(4, 12).alpha(), 0);
    const QColor half = picture.Image.pixelColor(28, 12);
    QVERIFY2(qAbs(half.alpha() - 128) <= 2 && half.red() >= 250 && half.green() <= 4,
             qPrintable(half.name(QColor::HexArgb)));
    QVERIFY(ReadPictureFacts(Fixture(file)).HasAlpha);
}

// A null QDateTime is expected where no date was written. Every row here lacks alpha, which
// facts() checks.
void PictureDecoderTest::facts_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QDateTime>("taken");
    // clang-format off
    QTest::newRow("baseline JPEG")        << "upright.jpg"     << "jpeg" << 1 << QDateTime();
    QTest::newRow("JPEG with its date")   << "dated.jpg"       << "jpeg" << 1 << Taken;
    QTest::newRow("progressive JPEG")     << "progressive.jpg" << "jpeg" << 1 << QDateTime();
    QTest::newRow("grey JPEG")            << "grey.jpg"        << "jpeg" << 1 << QDateTime();
    QTest::newRow("sRGB-tagged JPEG")     << "srgb.jpg"        << "jpeg" << 1 << QDateTime();
    QTest::newRow("turned JPEG")          << "turned6.jpg"     << "jpeg" << 6 << QDateTime();
    QTest::newRow("Adobe RGB JPEG")       << "adobe.jpg"       << "jpeg" << 1 << QDateTime();
    QTest::newRow("CMYK JPEG")            << "cmyk-plain.jpg"  << "jpeg" << 1 << QDateTime();
    QTest::newRow("HEIC with its date")   << "turned6.heic"    << "heif" << 6 << Taken;
    QTest::newRow("PNG")                  << "pattern.png"     << "png"  << 1 << QDateTime();
    // clang-format on
}

void PictureDecoderTest::facts() {
    QFETCH(QString, file);
    const TPictureFacts facts = ReadPictureFacts(Fixture(file));
    QVERIFY2(facts.Ok(), qPrintable(facts.Error));
    QTEST(facts.Format, "format");
    QTEST(facts.Orientation, "orientation");
    QTEST(facts.Taken, "taken");
    QVERIFY(!facts.HasAlpha);
}

// Checked only by substring, so each message can carry more text around these words.
void PictureDecoderTest::errors_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << "fehlt.jpg"
                             << "wurde nicht gefunden.";
    QTest::newRow("text named .jpg") << "text.jpg"
                                     << "ist kein Bild in einem lesbaren Format";
    QTest::newRow("empty file") << "empty.jpg"
                                << "ist kein Bild in einem lesbaren Format";
    QTest::newRow("JPEG cut short") << "cut.jpg"
                                    << "kann nicht gelesen werden: Die Datei ist beschädigt";
    QTest::newRow("folder") << "folder.jpg"
                            << "kann nicht gelesen werden: Der Name bezeichnet einen Ordner.";
}

// The picture is decoded at a reduced size, so the scaled path must report errors too. The message
// holds the full path on a line of its own between CRLF breaks. ReadPictureFacts must return
// exactly the same text.
void PictureDecoderTest::errors() {
    QFETCH(QString, file);
    QFETCH(QString, says);
    const QString path = Fixture(file);
    const TDecodedPicture picture = DecodePicture(path, QSize(32, 24));
    QVERIFY(picture.Image.isNull());
    QVERIFY2(picture.Error.contains("\r\n" + path + "\r\n") && picture.Error.contains(says),
             qPrintable(picture.Error));
    QCOMPARE(ReadPictureFacts(path).Error, picture.Error);
}

// Q_OBJECT in a .cpp file needs the generated moc file to be included here.
QTEST_MAIN(PictureDecoderTest)
#include "PictureDecoderTest.moc"
