// The print shop's PDF/X-4: a photo calendar page drawn by Qt with bleed and
// trim marks, its photos embedded as their JPEG files and the file finished
// for print, read back by qpdf, poppler and Ghostscript. The first test shows
// the whole way from drawing to the finished file.
#include "PrintShopPdf.h"
#include "FileBytes.h"
#include "JpegPassThrough.h"
#include "JpegPlaceholder.h"
#include "PdfEdit.h"
#include "PrintPdfFixtures.h"
#include "Version.h"

#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <qpdf/QPDFWriter.hh>

namespace {
constexpr int Dpi = 300;
constexpr double PixelsPerMm = Dpi / 25.4;

// A4 cut from a sheet with 3 mm bleed and room for trim marks: 230 × 317 mm,
// which Qt makes 652 × 899 points.
const QPageSize Sheet(QSizeF(230, 317), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
const QRectF Trim(10 * PixelsPerMm, 10 * PixelsPerMm, 210 * PixelsPerMm, 297 * PixelsPerMm);
const QRectF Bleed =
    Trim.adjusted(-3 * PixelsPerMm, -3 * PixelsPerMm, 3 * PixelsPerMm, 3 * PixelsPerMm);
const QColor BleedBlue(150, 190, 230);

TPdfBox InPoints(const QRectF &pixels) {
    const double scale = 72.0 / Dpi;
    return {pixels.x() * scale, pixels.y() * scale, pixels.width() * scale,
            pixels.height() * scale};
}

const TPdfInfo Info{"Kalender 2027", "Lorvane " LORVANE_VERSION,
                    "Lorvane " LORVANE_VERSION " mit qpdf",
                    EncodeDate(2027, 3, 1) + (14 * 3600 + 30 * 60 + 5) / 86400.0, 3600};

// Short lines in line with the trim edges, outside the bleed.
void DrawTrimMarks(QPainter &painter) {
    painter.setPen(QPen(Qt::black, 0.25 / 72 * Dpi));
    const double gap = 4 * PixelsPerMm;
    const double length = 5 * PixelsPerMm;
    for (const double x : {Trim.left(), Trim.right()})
        for (const double y : {Trim.top() - gap, Trim.bottom() + gap + length})
            painter.drawLine(QPointF(x, y - length), QPointF(x, y));
    for (const double y : {Trim.top(), Trim.bottom()})
        for (const double x : {Trim.left() - gap, Trim.right() + gap + length})
            painter.drawLine(QPointF(x - length, y), QPointF(x, y));
}

// A 2-point red band just inside the trim edge shows where the cut goes.
void DrawTrimBand(QPainter &painter) {
    const double band = 2.0 / 72 * Dpi;
    painter.fillRect(QRectF(Trim.left(), Trim.top(), Trim.width(), band), Qt::red);
    painter.fillRect(QRectF(Trim.left(), Trim.bottom() - band, Trim.width(), band), Qt::red);
    painter.fillRect(QRectF(Trim.left(), Trim.top(), band, Trim.height()), Qt::red);
    painter.fillRect(QRectF(Trim.right() - band, Trim.top(), band, Trim.height()), Qt::red);
}

// A calendar month: the photo over the upper part, bled off and cropped to
// the bleed, the month's name and a grid below.
void DrawMonthPage(QPainter &painter, int photoId, QImageIOHandler::Transformations orientation,
                   QSizeF upright) {
    painter.fillRect(Bleed, BleedBlue);
    painter.save();
    painter.setClipRect(QRectF(Bleed.topLeft(), QSizeF(Bleed.width(), 150 * PixelsPerMm)));
    const QSizeF photo = upright.scaled(Bleed.width(), 1e9, Qt::KeepAspectRatio);
    DrawJpegPlaceholder(painter, JpegPlaceholder(photoId), QRectF(Bleed.topLeft(), photo),
                        orientation);
    painter.restore();
    QFont font("DejaVu Sans");
    font.setPointSizeF(24);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(Trim.left() + 15 * PixelsPerMm, Trim.top() + 175 * PixelsPerMm),
                     "März 2027");
    for (int row = 0; row <= 6; ++row)
        painter.drawLine(
            QPointF(Trim.left() + 15 * PixelsPerMm, Trim.top() + (185 + 15 * row) * PixelsPerMm),
            QPointF(Trim.right() - 15 * PixelsPerMm, Trim.top() + (185 + 15 * row) * PixelsPerMm));
    DrawTrimBand(painter);
    DrawTrimMarks(painter);
}

// The page's boxes through Ghostscript, which renders just the box asked for.
QImage RenderBox(const QString &pdf, const QString &box) {
    const QString png = pdf + "-" + box + ".png";
    if (!ToolSucceeds("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-dPDFSTOPONERROR",
                             "-sDEVICE=png16m", "-r72", "-dFirstPage=1", "-dLastPage=1",
                             "-dUse" + box, "-sOutputFile=" + png, pdf}))
        return {};
    return QImage(png);
}

QString Key(QPDFObjectHandle dict, const char *key) {
    return QString::fromStdString(dict.getKey(key).unparse());
}

// A page written by hand, holding what Qt never writes.
std::string HandMadePdf(const std::string &resources, const std::string &content) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Page /MediaBox [0 0 200 200] /Resources " + resources + " >>"));
    page.replaceKey("/Contents", pdf.newStream(content));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char *>(bytes->getBuffer()), bytes->getSize());
}

std::vector<TPageBoxes> OnePage(const TPdfBox &trim, const TPdfBox &bleed) {
    return {{trim, bleed}};
}
} // namespace

Q_DECLARE_METATYPE(std::vector<TPageBoxes>)

class PrintShopPdfTest : public QObject {
    Q_OBJECT
private slots:
    void photoCalendarForThePrintShop();
    void refusesWhatThePrintShopCannotTake_data();
    void refusesWhatThePrintShopCannotTake();
    void dates_data();
    void dates();

private:
    QTemporaryDir FDir;
};

void PrintShopPdfTest::photoCalendarForThePrintShop() {
    // Two months: a camera photo that stands on its side (EXIF 6), and a
    // grey scan.
    const QString camera = FDir.filePath("kamera.jpg");
    const QString scan = FDir.filePath("scan.jpg");
    QVERIFY(PutFile(camera, WithExifOrientation(EncodeJpeg(Quarters(120, 90)), 6)));
    TJpegRecipe grey;
    grey.Stored = JCS_GRAYSCALE;
    QVERIFY(PutFile(scan, EncodeJpeg(Quarters(100, 80), grey)));
    QImageReader cameraReader(camera);
    const QImageIOHandler::Transformations cameraTurn = cameraReader.transformation();
    cameraReader.setAutoTransform(true);
    const QImage upright = cameraReader.read();

    const std::string drawn = DrawPdf(Sheet, Dpi, 2, [&](QPainter &painter, int page) {
        if (page == 0)
            DrawMonthPage(painter, 1, cameraTurn, upright.size());
        else
            DrawMonthPage(painter, 2, {}, QSizeF(100, 80));
    });

    // The way an export finishes its PDF: one edit, written in one go.
    const QString path = FDir.filePath("Kalender 2027.pdf");
    TPdfEdit pdf = TPdfEdit::FromBytes(drawn, Std(path));
    EmbedJpegsAsIs(pdf, {{1, Std(camera)}, {2, Std(scan)}});
    const TPageBoxes boxes{InPoints(Trim), InPoints(Bleed)};
    FinishPrintShopPdf(pdf, {boxes, boxes}, Info);
    TStagedFile file(Std(path));
    file.Write(pdf.Bytes());
    file.Commit();

    QVERIFY(ToolSucceeds("qpdf", {"--check", path}));
    const QMap<QString, QString> info = PdfInfo(path);
    QCOMPARE(info.value("PDF version"), QString("1.6"));
    QCOMPARE(info.value("Encrypted"), QString("no"));
    QCOMPARE(info.value("Title"), QString("Kalender 2027"));
    QCOMPARE(info.value("Pages"), QString("2"));

    // Paper as Qt rounded it; the trim and bleed where the drawing put them.
    const QString boxes2 = ToolOutput("pdfinfo", {"-box", "-f", "2", "-l", "2", path});
    QVERIFY2(SameBox(boxes2, "MediaBox", {0, 0, 652, 899}), qPrintable(boxes2));
    QVERIFY2(SameBox(boxes2, "TrimBox", {28.35, 28.76, 623.62, 870.65}), qPrintable(boxes2));
    QVERIFY2(SameBox(boxes2, "BleedBox", {19.84, 20.26, 632.13, 879.16}), qPrintable(boxes2));
    // Rendered by its trim box, the sheet is A4 with the red band on every
    // edge; by its bleed box, the blue reaches the corners.
    const QImage trimmed = RenderBox(path, "TrimBox");
    QVERIFY(qAbs(trimmed.width() - 595) <= 1 && qAbs(trimmed.height() - 842) <= 1);
    for (const QPoint at : {QPoint(1, 700), QPoint(trimmed.width() - 2, 700), QPoint(300, 1),
                            QPoint(300, trimmed.height() - 2)})
        QVERIFY2(NearColour(trimmed.pixelColor(at), Qt::red),
                 qPrintable(trimmed.pixelColor(at).name()));
    QVERIFY(NearColour(trimmed.pixelColor(8, 700), BleedBlue));
    const QImage bled = RenderBox(path, "BleedBox");
    QVERIFY(qAbs(bled.width() - 612) <= 1 && qAbs(bled.height() - 859) <= 1);
    QVERIFY(NearColour(bled.pixelColor(2, bled.height() - 3), BleedBlue));

    // Photos as their files, upright and cropped to the bleed.
    const std::vector<TListedImage> images = ListImages(path);
    QCOMPARE(images.size(), std::size_t(2));
    QCOMPARE(QSize(images[0].Width, images[0].Height), QSize(120, 90));
    QCOMPARE(images[0].Encoding, QString("jpeg"));
    QCOMPARE(images[1].Colour, QString("gray"));
    const QImage page = RenderFirstPage(path);
    // The upright photo's top left quarter, 27 points in from the bleed corner.
    QVERIFY(NearColour(page.pixelColor(60, 60), upright.pixelColor(10, 10)));

    const QString fonts = ToolOutput("pdffonts", {path});
    QVERIFY2(fonts.contains("DejaVuSans") && AllFontsEmbedded(fonts), qPrintable(fonts));

    // Info and XMP agree; the XMP is well-formed.
    QPDF document;
    document.processFile(Std(path).c_str());
    QPDFObjectHandle infoDict = document.getTrailer().getKey("/Info");
    QCOMPARE(Key(infoDict, "/CreationDate"), QString("(D:20270301143005+01'00')"));
    QCOMPARE(Key(infoDict, "/ModDate"), QString("(D:20270301143005+01'00')"));
    QCOMPARE(Key(infoDict, "/Trapped"), QString("/False"));
    QCOMPARE(Key(infoDict, "/GTS_PDFXVersion"), QString("(PDF/X-4)"));
    const QString xmp = ToolOutput("pdfinfo", {"-meta", path});
    for (const char *part : {"<pdfxid:GTS_PDFXVersion>PDF/X-4</pdfxid:GTS_PDFXVersion>",
                             "<pdf:Trapped>False</pdf:Trapped>",
                             "<rdf:li xml:lang=\"x-default\">Kalender 2027</rdf:li>",
                             "<xmp:CreateDate>2027-03-01T14:30:05+01:00</xmp:CreateDate>",
                             "<xmp:ModifyDate>2027-03-01T14:30:05+01:00</xmp:ModifyDate>",
                             "<pdf:Producer>Lorvane " LORVANE_VERSION " mit qpdf</pdf:Producer>",
                             "<xmp:CreatorTool>Lorvane " LORVANE_VERSION "</xmp:CreatorTool>"})
        QVERIFY2(xmp.contains(part), part);
    QVERIFY(xmp.contains(
        QRegularExpression("<xmpMM:DocumentID>uuid:[0-9a-f-]{36}</xmpMM:DocumentID>")));
    QXmlStreamReader xml(xmp);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    // The output intent: sRGB, with an RGB profile of its own.
    QPDFObjectHandle intents = document.getRoot().getKey("/OutputIntents");
    QCOMPARE(intents.getArrayNItems(), 1);
    QPDFObjectHandle intent = intents.getArrayItem(0);
    QCOMPARE(Key(intent, "/S"), QString("/GTS_PDFX"));
    QCOMPARE(Key(intent, "/OutputConditionIdentifier"), QString("(sRGB IEC61966-2.1)"));
    QPDFObjectHandle profile = intent.getKey("/DestOutputProfile");
    QCOMPARE(Key(profile.getDict(), "/N"), QString("3"));
    const std::shared_ptr<Buffer> icc = profile.getStreamData();
    const std::string header(reinterpret_cast<const char *>(icc->getBuffer()), 40);
    QCOMPARE(header.substr(12, 8), std::string("mntrRGB "));
    QCOMPARE(header.substr(36, 4), std::string("acsp"));

    // Ghostscript reads every page without a complaint.
    QVERIFY(ToolSucceeds("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-dPDFSTOPONERROR",
                                "-sDEVICE=nullpage", path}));
    QCOMPARE(ToolOutput("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=nullpage", path}),
             QString());
}

void PrintShopPdfTest::refusesWhatThePrintShopCannotTake_data() {
    QTest::addColumn<std::string>("pdf");
    QTest::addColumn<std::vector<TPageBoxes>>("boxes");
    QTest::addColumn<QString>("message");
    const QPageSize paper = PointPage(200, 200);
    const std::vector<TPageBoxes> fits = OnePage({20, 20, 160, 160}, {10, 10, 180, 180});
    QTest::newRow("translucent drawing") << DrawPdf(paper, 72, 1, [](QPainter &painter, int) {
        painter.setOpacity(0.5);
        painter.fillRect(QRectF(20, 20, 50, 50), Qt::blue);
    }) << fits << "Seite 1: Eine Zeichnung ist durchscheinend";
    QTest::newRow("picture with alpha") << DrawPdf(paper, 72, 1, [](QPainter &painter, int) {
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(QColor(0, 0, 255, 128));
        painter.drawImage(QRectF(20, 20, 50, 50), picture);
    }) << fits << "Seite 1: Ein Bild hat einen Alphakanal";
    QTest::newRow("stand-in without its JPEG") << DrawPdf(paper, 72, 1, [](QPainter &painter, int) {
        DrawJpegPlaceholder(painter, JpegPlaceholder(3), QRectF(20, 20, 80, 60), {});
    }) << fits << "Seite 1: Ein Foto ist nur als Platzhalter da";
    QTest::newRow("font not embedded")
        << HandMadePdf(
               "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>",
               "BT /F1 12 Tf 20 20 Td (Hallo) Tj ET")
        << fits << "Seite 1: Die Schrift /Helvetica ist nicht eingebettet";
    QTest::newRow("device CMYK") << HandMadePdf("<< /ColorSpace << /C0 /DeviceCMYK >> >>",
                                                "/C0 cs 0 0 0 1 sc 0 0 50 50 re f")
                                 << fits << "Seite 1: CMYK-Farben";
    const std::string plain = DrawPdf(paper, 72, 1, [](QPainter &painter, int) {
        painter.fillRect(QRectF(0, 0, 200, 200), Qt::green);
    });
    QTest::newRow("bleed beyond the paper")
        << plain << OnePage({20, 20, 160, 160}, {-1, 10, 180, 180})
        << "Auf Seite 1 reicht der Anschnitt über das Papier hinaus";
    QTest::newRow("trim outside the bleed")
        << plain << OnePage({20, 20, 170, 160}, {10, 10, 175, 180})
        << "Auf Seite 1 liegt das Endformat nicht im Anschnitt";
    QTest::newRow("boxes for two pages of one") << plain << std::vector<TPageBoxes>(2, fits[0])
                                                << "Sie hat 1 Seiten, Endformate sind für 2";
}

// The file stays as it was, and the message names it and the fault.
void PrintShopPdfTest::refusesWhatThePrintShopCannotTake() {
    QFETCH(std::string, pdf);
    QFETCH(std::vector<TPageBoxes>, boxes);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("druck.pdf");
    QVERIFY(PutFile(path, pdf));
    try {
        FinishPrintShopPdf(Std(path), boxes, Info);
        QFAIL("finished");
    } catch (const EFileError &error) {
        QVERIFY2(QString(error.what()).contains(path), error.what());
        QVERIFY2(QString(error.what()).contains(message), error.what());
    }
    QVERIFY(GetFile(path) == pdf);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList("druck.pdf"));
}

void PrintShopPdfTest::dates_data() {
    QTest::addColumn<double>("local");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("xmp");
    const double day = EncodeDate(2027, 12, 31);
    // clang-format off
    QTest::newRow("Berlin in winter")  << day + 0.5 << 3600 << "D:20271231120000+01'00'" << "2027-12-31T12:00:00+01:00";
    QTest::newRow("New York")          << day + 0.5 << -18000 << "D:20271231120000-05'00'" << "2027-12-31T12:00:00-05:00";
    QTest::newRow("India, half hours") << day + 0.25 << 19800 << "D:20271231060000+05'30'" << "2027-12-31T06:00:00+05:30";
    QTest::newRow("rounds into the new year") << day + (86400 - 0.4) / 86400 << 0 << "D:20280101000000+00'00'" << "2028-01-01T00:00:00+00:00";
    // clang-format on
}

void PrintShopPdfTest::dates() {
    QFETCH(double, local);
    QFETCH(int, offset);
    QFETCH(QString, pdf);
    QFETCH(QString, xmp);
    QCOMPARE(QString::fromStdString(PdfDateOf(local, offset)), pdf);
    QCOMPARE(QString::fromStdString(XmpDateOf(local, offset)), xmp);
}

QTEST_MAIN(PrintShopPdfTest)
#include "PrintShopPdfTest.moc"
