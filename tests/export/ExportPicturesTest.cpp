// lorvane-export with pictures as a user runs it: a folder's pictures in name
// order (the first for the title sheet), a picture scheme, the note on a
// picture too coarse or missing, and the PDF carrying one picture a page at
// no more than 300 ppi (pdfimages -list).
#include "ExporterRun.h"
#include "PictureSchemeFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {
void SavePicture(const QString &path, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

// pdfimages -list as rows of "page width height x-ppi".
QStringList ImagesOf(const QString &pdf) {
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    list.waitForFinished(60000);
    QStringList rows;
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split('\n');
    for (const QString &line : lines.mid(2)) {
        const QStringList f = line.simplified().split(' ');
        if (f.size() >= 13)
            rows << QStringLiteral("%1 %2 %3 %4").arg(f[0], f[3], f[4], f[12]);
    }
    return rows;
}

int PagesOf(const QString &pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString ExporterErrors(const QStringList &arguments) {
    QProcess exporter;
    exporter.start(LORVANE_EXPORT, arguments);
    exporter.waitForFinished(120000);
    return QString::fromUtf8(exporter.readAllStandardError());
}
} // namespace

class ExportPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void folderInNameOrder();
    void pictureScheme();
    void missingFolderIsRefused();
    void jpegGoesInAsItIs();
    void decodedPicturesGoInAsJpeg();
    void overhangIsCutOff();
    void printShopAsksFor300Ppi();
};

void ExportPicturesTest::folderInNameOrder() {
    QTemporaryDir dir;
    const QString photos = dir.filePath(QStringLiteral("Fotos"));
    QDir().mkpath(photos);
    // "Foto 2" comes before "Foto 10"; the title is the first. March is
    // large: it is embedded at 300 ppi, not at the export's 600.
    for (int i = 0; i <= 12; ++i)
        SavePicture(QStringLiteral("%1/Foto %2.png").arg(photos).arg(i),
                    i == 3   ? QSize(6000, 4000)
                    : i == 5 ? QSize(60, 40)
                             : QSize(1200, 800),
                    QColor(20 * i, 100, 200));
    SavePicture(photos + QStringLiteral("/notiz.txt.png.bak"), QSize(10, 10), Qt::red);
    const QString pdf = dir.filePath(QStringLiteral("Kalender.pdf"));
    const QStringList arguments{"--pictures", photos, "--year", "2027", "--output", pdf};
    QCOMPARE(RunExporter(arguments), QString());
    QCOMPARE(PagesOf(pdf), 13);
    const QStringList images = ImagesOf(pdf);
    QCOMPARE(images.size(), 13);
    // The title sheet's area is larger, and upright: the middle of the photo shows.
    QCOMPARE(images[0], QStringLiteral("1 596 800 74"));
    QCOMPARE(images[1], QStringLiteral("2 1200 710 150"));
    QCOMPARE(images[3], QStringLiteral("4 2397 1418 300")); // what the area shows of it
    QCOMPARE(images[5], QStringLiteral("6 60 36 8"));
    // One note names the coarse pictures; the export is written all the same.
    const QString errors = ExporterErrors(arguments);
    QVERIFY2(
        errors.contains(QStringLiteral("Mai: Das Bild „Foto 5.png“ hat auf dem Papier nur 7 ppi")),
        qPrintable(errors));
    QVERIFY(errors.contains(QStringLiteral("Titelblatt: Das Bild „Foto 0.png“")));
}

void ExportPicturesTest::pictureScheme() {
    QTemporaryDir dir;
    SavePicture(dir.filePath(QStringLiteral("Juni.png")), QSize(1500, 1000), Qt::darkGreen);
    TPictures pictures;
    pictures.Months[5].Path = dir.filePath(QStringLiteral("Juni.png")).toStdString();
    pictures.Months[6].Path = dir.filePath(QStringLiteral("fehlt.jpg")).toStdString();
    const QString scheme = dir.filePath(QStringLiteral("Bilder.psc"));
    WritePictureScheme(scheme.toStdString(), pictures);
    const QString png = dir.filePath(QStringLiteral("Blatt.png"));
    const QStringList arguments{"--picture-scheme", scheme, "--year", "2027",
                                "--months",         "6-7",  "--dpi",  "100",
                                "--output",         png};
    // A missing picture is named and leaves its area empty; nothing fails.
    QCOMPARE(RunExporter(arguments), QString());
    QVERIFY(ExporterErrors(arguments).contains(QStringLiteral("Juli: Das Bild")));
    const QImage june(dir.filePath(QStringLiteral("Blatt-2027-06.png")));
    QVERIFY(!june.isNull());
    // The picture lies above the month band, within the top margin's area.
    QCOMPARE(june.pixelColor(june.width() / 2, june.height() / 6), QColor(Qt::darkGreen));
    const QImage july(dir.filePath(QStringLiteral("Blatt-2027-07.png")));
    QCOMPARE(july.pixelColor(july.width() / 2, july.height() / 6), QColor(Qt::white));
}

void ExportPicturesTest::missingFolderIsRefused() {
    QTemporaryDir dir;
    const QString errors =
        ExporterErrors({"--pictures", dir.filePath(QStringLiteral("gibt-es-nicht")), "--output",
                        dir.filePath(QStringLiteral("x.pdf"))});
    QVERIFY2(errors.contains(QStringLiteral("Der Bilderordner")), qPrintable(errors));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
}

// A JPEG no sharper than 300 ppi where it is placed goes into the PDF as the
// file's own bytes; a sharper one is decoded down to 300 ppi.
void ExportPicturesTest::jpegGoesInAsItIs() {
    QTemporaryDir dir;
    const QString photos = dir.filePath(QStringLiteral("Fotos"));
    QDir().mkpath(photos);
    QImage small(1200, 800, QImage::Format_RGB32);
    small.fill(QColor(40, 90, 160));
    QVERIFY(small.save(photos + QStringLiteral("/1 klein.jpg"), "JPEG", 85));
    QImage large(6000, 4000, QImage::Format_RGB32);
    large.fill(QColor(160, 90, 40));
    QVERIFY(large.save(photos + QStringLiteral("/2 gross.jpg"), "JPEG", 85));
    const QString pdf = dir.filePath(QStringLiteral("Kalender.pdf"));
    QCOMPARE(
        RunExporter({"--pictures", photos, "--year", "2027", "--months", "1", "--output", pdf}),
        QString());
    QCOMPARE(ImagesOf(pdf), (QStringList{"1 1200 800 74", "2 2397 1418 300"}));
    QProcess extract;
    extract.start(QStringLiteral("pdfimages"), {QStringLiteral("-j"), pdf, dir.filePath("bild")});
    QVERIFY(extract.waitForFinished(60000));
    QFile original(photos + QStringLiteral("/1 klein.jpg"));
    QFile embedded(dir.filePath(QStringLiteral("bild-000.jpg")));
    QVERIFY(original.open(QIODevice::ReadOnly) && embedded.open(QIODevice::ReadOnly));
    QCOMPARE(embedded.readAll(), original.readAll());
}

// Pictures decoded for the PDF reach it compressed as JPEGs on the workers,
// grey ones grey; one with transparency is left to Qt, which adds its mask.
void ExportPicturesTest::decodedPicturesGoInAsJpeg() {
    QTemporaryDir dir;
    SavePicture(dir.filePath(QStringLiteral("Januar.png")), QSize(3000, 2000), Qt::darkGreen);
    QImage grey(3000, 2000, QImage::Format_Grayscale8);
    grey.fill(QColor(90, 90, 90));
    QVERIFY(grey.save(dir.filePath(QStringLiteral("Februar.png"))));
    QImage clear(300, 200, QImage::Format_ARGB32);
    clear.fill(QColor(200, 20, 20, 128));
    QVERIFY(clear.save(dir.filePath(QStringLiteral("Maerz.png"))));
    TPictures pictures;
    for (const auto &[month, name] :
         {std::pair{0, "Januar.png"}, {1, "Februar.png"}, {2, "Maerz.png"}})
        pictures.Months[month].Path = dir.filePath(QString::fromLatin1(name)).toStdString();
    const QString scheme = dir.filePath(QStringLiteral("Bilder.psc"));
    WritePictureScheme(scheme.toStdString(), pictures);
    const QString pdf = dir.filePath(QStringLiteral("Kalender.pdf"));
    QCOMPARE(RunExporter({"--picture-scheme", scheme, "--year", "2027", "--months", "1-3",
                          "--output", pdf}),
             QString());
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(list.waitForFinished(60000));
    QStringList kinds; // page, type, colour, encoding
    for (const QString &line : QString::fromUtf8(list.readAllStandardOutput()).split('\n').mid(2))
        if (const QStringList f = line.simplified().split(' '); f.size() >= 13)
            kinds << QStringList{f[0], f[2], f[5], f[8]}.join(' ');
    QCOMPARE(kinds, (QStringList{"1 image rgb jpeg", "2 image gray jpeg", "3 image rgb jpeg",
                                 "3 smask gray image"}));
}

// A portrait photo filling the wide area of a month goes in as the part the
// page shows: no pixels the area cuts off.
void ExportPicturesTest::overhangIsCutOff() {
    QTemporaryDir dir;
    SavePicture(dir.filePath(QStringLiteral("hoch.png")), QSize(2000, 3000), Qt::darkCyan);
    TPictures pictures;
    pictures.Months[0].Path = dir.filePath(QStringLiteral("hoch.png")).toStdString();
    const QString scheme = dir.filePath(QStringLiteral("Bilder.psc"));
    WritePictureScheme(scheme.toStdString(), pictures);
    const QString pdf = dir.filePath(QStringLiteral("Kalender.pdf"));
    QCOMPARE(RunExporter(
                 {"--picture-scheme", scheme, "--year", "2027", "--months", "1", "--output", pdf}),
             QString());
    // The area is 203 x 120 mm; the photo covers it 203 mm wide and 304.5 mm
    // tall, so 120 / 304.5 of its 3000 rows show (1182.3, rounded out at both
    // edges).
    QCOMPARE(ImagesOf(pdf), QStringList{"1 2000 1184 250"});
}

// The print shop's PDF names the pictures below 300 ppi, not only those below 150.
void ExportPicturesTest::printShopAsksFor300Ppi() {
    QTemporaryDir dir;
    SavePicture(dir.filePath(QStringLiteral("0 Titel.png")), QSize(6000, 4000), Qt::darkBlue);
    SavePicture(dir.filePath(QStringLiteral("1 Januar.png")), QSize(1500, 1000), Qt::darkGreen);
    const QString pdf = dir.filePath(QStringLiteral("Druckerei.pdf"));
    const QStringList arguments{"--pictures", dir.path(), "--year",       "2027",
                                "--dpi",      "150",      "--print-shop", pdf};
    const QString errors = ExporterErrors(arguments);
    QVERIFY2(errors.contains(QStringLiteral("Januar: Das Bild „1 Januar.png“")) &&
                 errors.contains(QStringLiteral("300 ppi")),
             qPrintable(errors));
    QVERIFY(!errors.contains(QStringLiteral("Titelblatt:")));
    QCOMPARE(PagesOf(pdf), 13);
}

QTEST_GUILESS_MAIN(ExportPicturesTest)
#include "ExportPicturesTest.moc"
