// The print shop's PDF of a whole year, read back with poppler: the sheets it
// holds, the page boxes of every page, the sheet inside the trim and below the
// binding margin, the trim marks outside the bleed, and embedded fonts.
#include "PrintShopExport.h"
#include "FakePrinterPort.h"
#include "FileTestTools.h"
#include "FixedClock.h"
#include "PdfTools.h"

#include <QImage>
#include <QSizeF>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
struct TShopFixture {
    TFakePrinterPort Printer;
    TFixedClock Clock{EncodeDate(2026, 3, 1) + 0.5};
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames()};
    QTemporaryDir Folder;

    TShopFixture() { Model.Create(); }

    TSheetExportResult Export(const TPrintShopParams &params) {
        return RunPrintShopExport(Model.Design, SheetSourceOf(Model), params);
    }
};

constexpr double A4WidthPt = 210 / 25.4 * 72;
constexpr double A4HeightPt = 297 / 25.4 * 72;

double Pt(double mm) {
    return mm / 25.4 * 72;
}

// llx, lly, urx, ury of a box of a page in pdfinfo -box's output.
std::vector<double> BoxOf(const QString &output, int page, const QString &box) {
    const QRegularExpression line(QStringLiteral("Page +%1 %2: +([-0-9.]+) +([-0-9.]+) +([-0-9.]+) "
                                                 "+([-0-9.]+)")
                                      .arg(page)
                                      .arg(box));
    const QRegularExpressionMatch m = line.match(output);
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
            m.captured(4).toDouble()};
}

bool Near(const std::vector<double> &box, const std::vector<double> &wanted) {
    if (box.size() != 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (std::abs(box[i] - wanted[i]) > 0.02)
            return false;
    return true;
}

QString Text(const std::vector<double> &box) {
    QStringList numbers;
    for (double value : box)
        numbers << QString::number(value, 'f', 2);
    return numbers.join(' ');
}
} // namespace

class PrintShopExportTest : public QObject {
    Q_OBJECT
private slots:
    void boxesOnEveryPage_data();
    void boxesOnEveryPage();
    void sheetInsideTheTrimBelowTheBinding();
    void borderlessPictureRunsIntoTheBleed_data();
    void borderlessPictureRunsIntoTheBleed();
    void trimMarksOutsideTheBleed_data();
    void trimMarksOutsideTheBleed();
};

void PrintShopExportTest::boxesOnEveryPage_data() {
    QTest::addColumn<double>("bleed");
    QTest::addColumn<bool>("marks");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("overview");
    QTest::addColumn<int>("pages");
    // Title sheet, twelve months, and the overview when asked for.
    QTest::newRow("3 mm, marks, overview") << 3.0 << true << false << true << 14;
    QTest::newRow("no bleed, marks") << 0.0 << true << false << false << 13;
    QTest::newRow("3 mm, no marks") << 3.0 << false << false << true << 14;
    QTest::newRow("no bleed, no marks: the paper") << 0.0 << false << false << false << 13;
    QTest::newRow("5 mm, landscape") << 5.0 << true << true << true << 14;
}

void PrintShopExportTest::boxesOnEveryPage() {
    QFETCH(double, bleed);
    QFETCH(bool, marks);
    QFETCH(bool, landscape);
    QFETCH(bool, overview);
    QFETCH(int, pages);

    TShopFixture f;
    f.Model.Design.Pictures.TitleText = "Familie Berger";
    if (landscape)
        f.Model.SetOrientation(false);
    TPrintShopParams params;
    params.Year = 2026;
    params.YearOverview = overview;
    params.Frame = {bleed, marks, 0};
    params.Dpi = 150;
    params.Path = Std(f.Folder.filePath("druckerei.pdf"));
    const TSheetExportResult result = f.Export(params);
    QVERIFY2(result.Written, result.Error.c_str());
    const QString path = QString::fromStdString(params.Path);
    QCOMPARE(PdfInfo(path).value("Pages").toInt(), pages);

    const double trimW = landscape ? A4HeightPt : A4WidthPt;
    const double trimH = landscape ? A4WidthPt : A4HeightPt;
    const double inset = Pt(bleed + (marks ? 6 : 0));
    const QString boxes =
        ToolOutput("pdfinfo", {"-box", "-f", "1", "-l", QString::number(pages), path});
    for (int page = 1; page <= pages; ++page) {
        const std::vector<double> media = BoxOf(boxes, page, "MediaBox");
        QVERIFY2(media.size() == 4, qPrintable(boxes));
        QCOMPARE(media[0], 0.0);
        QCOMPARE(media[1], 0.0);
        // Whole points, at most one more than the trim, bleed and marks need.
        const double width = media[2], height = media[3];
        QVERIFY2(width >= trimW + 2 * inset - 0.01 && width < trimW + 2 * inset + 1,
                 qPrintable(Text(media)));
        QVERIFY2(height >= trimH + 2 * inset - 0.01 && height < trimH + 2 * inset + 1,
                 qPrintable(Text(media)));
        // Measured from the top-left corner, where the sheet was drawn.
        const std::vector<double> trim{inset, height - inset - trimH, inset + trimW,
                                       height - inset};
        const std::vector<double> bleedBox{trim[0] - Pt(bleed), trim[1] - Pt(bleed),
                                           trim[2] + Pt(bleed), trim[3] + Pt(bleed)};
        QVERIFY2(
            Near(BoxOf(boxes, page, "TrimBox"), trim),
            qPrintable(QString("page %1: %2").arg(page).arg(Text(BoxOf(boxes, page, "TrimBox")))));
        QVERIFY2(
            Near(BoxOf(boxes, page, "BleedBox"), bleedBox),
            qPrintable(QString("page %1: %2").arg(page).arg(Text(BoxOf(boxes, page, "BleedBox")))));
    }
    QVERIFY2(AllFontsEmbedded(ToolOutput("pdffonts", {path})),
             qPrintable(ToolOutput("pdffonts", {path})));
    QCOMPARE(PdfInfo(path).value("PDF version"), QString("1.6"));
    if (overview) {
        // The overview is last: the year's title and its week 53.
        const QString last = PdfText(path, pages, pages);
        QVERIFY2(last.contains("2026") && last.contains("53"), qPrintable(last));
    }
}

// Every word of a month lies inside the trim; a binding margin moves the sheet
// down by itself.
void PrintShopExportTest::sheetInsideTheTrimBelowTheBinding() {
    TShopFixture f;
    TPrintShopParams params;
    params.Year = 2026;
    params.Dpi = 150;
    const auto headerTop = [&](double binding, const char *name) -> double {
        params.Frame = {3, true, binding};
        params.Path = Std(f.Folder.filePath(name));
        const TSheetExportResult result = f.Export(params);
        if (!result.Written)
            return -1;
        const double inset = Pt(3 + 6);
        double top = -1;
        for (const TPdfWord &word : PdfWords(QString::fromStdString(params.Path))) {
            const QRectF trim(inset, inset, A4WidthPt, A4HeightPt);
            if (!trim.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.Box))
                return -2;
            if (word.Page == 1 && word.Text == "JANUAR")
                top = word.Box.top();
        }
        return top;
    };
    const double plain = headerTop(0, "ohne.pdf");
    const double bound = headerTop(15, "bindung.pdf");
    QVERIFY2(plain > Pt(9), qPrintable(QString::number(plain)));
    QVERIFY2(std::abs(bound - plain - Pt(15)) < 0.5,
             qPrintable(QString("%1 %2").arg(plain).arg(bound)));
}

void PrintShopExportTest::borderlessPictureRunsIntoTheBleed_data() {
    QTest::addColumn<bool>("titleSheet");
    QTest::addColumn<bool>("borderless");
    QTest::addColumn<double>("binding");
    QTest::addColumn<bool>("leftBleedRed");
    QTest::addColumn<bool>("topBleedRed");
    QTest::newRow("borderless") << false << true << 0.0 << true << true;
    QTest::newRow("within the margins") << false << false << 0.0 << false << false;
    // The binding keeps the top free; the sides still run into the bleed.
    QTest::newRow("borderless, binding") << false << true << 12.0 << true << false;
    QTest::newRow("title sheet, borderless") << true << true << 0.0 << true << true;
    QTest::newRow("title sheet in its margins") << true << false << 0.0 << false << false;
}

// January's picture above the month (or the title sheet's), all red, on the
// first page rendered at 72 dpi (a pixel a point): its colour in the bleed
// beside the trim and above it.
void PrintShopExportTest::borderlessPictureRunsIntoTheBleed() {
    QFETCH(bool, titleSheet);
    QFETCH(bool, borderless);
    QFETCH(double, binding);
    QFETCH(bool, leftBleedRed);
    QFETCH(bool, topBleedRed);
    TShopFixture f;
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString picture = f.Folder.filePath("rot.png");
    QVERIFY(red.save(picture));
    TPictures &pictures = f.Model.Design.Pictures;
    (titleSheet ? pictures.Title : pictures.Months[0]).Path = Std(picture);
    pictures.Place = TPicturePlace::AboveMonth;
    pictures.Borderless = borderless;
    TPrintShopParams params;
    params.Year = 2026;
    params.Dpi = 150;
    params.Frame = {3, true, binding};
    params.Path = Std(f.Folder.filePath("rand.pdf"));
    const TSheetExportResult result = f.Export(params);
    QVERIFY2(result.Written, result.Error.c_str());
    const QString png = f.Folder.filePath("seite");
    QVERIFY(ToolSucceeds("pdftoppm", {"-r", "72", "-f", "1", "-l", "1", "-png", "-singlefile",
                                      QString::fromStdString(params.Path), png}));
    const QImage page(png + ".png");
    QVERIFY(!page.isNull());
    const auto isRed = [&page](double x, double y) {
        const QColor c = page.pixelColor(int(x), int(y));
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    const double inset = Pt(9), inBleed = inset - Pt(1.5);
    const double pictureMiddle = inset + Pt(binding) + Pt(40);
    QCOMPARE(isRed(inBleed, pictureMiddle), leftBleedRed);
    QCOMPARE(isRed(inset + Pt(1.5), pictureMiddle), leftBleedRed);
    QCOMPARE(isRed(inset + Pt(100), inBleed), topBleedRed);
    QCOMPARE(isRed(A4WidthPt + 2 * inset - inBleed, pictureMiddle), leftBleedRed);
    // Nothing runs past the bleed onto the marks' paper.
    QVERIFY(!isRed(inset - Pt(3.5), pictureMiddle));
    // The picture itself is there in any case.
    QVERIFY(isRed(inset + Pt(100), pictureMiddle));
}

void PrintShopExportTest::trimMarksOutsideTheBleed_data() {
    QTest::addColumn<double>("bleed");
    QTest::newRow("no bleed") << 0.0;
    QTest::newRow("3 mm") << 3.0;
    QTest::newRow("5 mm") << 5.0;
}

// Each mark continues an edge of the trim, stays on the page and off the bleed.
void PrintShopExportTest::trimMarksOutsideTheBleed() {
    QFETCH(double, bleed);
    const TPrintShopFrame frame{bleed, true, 0};
    const QSizeF trim(A4WidthPt, A4HeightPt);
    const QSizeF media = MediaSizePt(frame, trim);
    const TPageBoxes boxes = PageBoxesOf(frame, trim);
    const QRectF bleedBox(boxes.Bleed.Left, boxes.Bleed.Top, boxes.Bleed.Width, boxes.Bleed.Height);
    const QRectF trimBox(boxes.Trim.Left, boxes.Trim.Top, boxes.Trim.Width, boxes.Trim.Height);
    const std::vector<TMarkLine> lines = TrimMarkLines(frame, trim);
    QCOMPARE(lines.size(), std::size_t(8));
    for (const TMarkLine &line : lines) {
        const QRectF span =
            QRectF(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2)).normalized();
        QVERIFY(span.left() >= 0 && span.top() >= 0 && span.right() <= media.width() &&
                span.bottom() <= media.height());
        // Outside the bleed by at least the gap.
        const QRectF keepOff = bleedBox.adjusted(-Pt(0.99), -Pt(0.99), Pt(0.99), Pt(0.99));
        QVERIFY(!keepOff.intersects(span.adjusted(-0.001, -0.001, 0.001, 0.001)));
        const bool across = line.Y1 == line.Y2;
        if (across)
            QVERIFY(qFuzzyCompare(line.Y1, trimBox.top()) ||
                    qFuzzyCompare(line.Y1, trimBox.bottom()));
        else
            QVERIFY(qFuzzyCompare(line.X1, trimBox.left()) ||
                    qFuzzyCompare(line.X1, trimBox.right()));
    }
    QVERIFY(TrimMarkLines({bleed, false, 0}, trim).empty());
}

QTEST_MAIN(PrintShopExportTest)
#include "PrintShopExportTest.moc"
