// The canvas over QPainter, on images: the pixel rules of lines and shapes, the
// pie's direction, text placement and metrics, font weight, colours and fonts;
// on PDF and SVG: narrowed texts that keep their words.
#include "QtCanvas.h"
#include "PdfTools.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr TColor Red = 0x000000FF;

// A white image with a canvas on it.
struct TImageCanvas {
    explicit TImageCanvas(int width = 48, int height = 48, int dpi = 96)
        : Image(width, height, QImage::Format_RGB32) {
        Image.fill(White);
        const int dotsPerMeter = qRound(dpi / 0.0254);
        Image.setDotsPerMeterX(dotsPerMeter);
        Image.setDotsPerMeterY(dotsPerMeter);
        Painter.begin(&Image);
        Canvas = std::make_unique<TQtCanvas>(Painter);
    }
    const QImage &Done() {
        Painter.end();
        return Image;
    }

    QImage Image;
    QPainter Painter;
    std::unique_ptr<TQtCanvas> Canvas;
};

// Bounding box of everything that is not white.
QRect InkBox(const QImage &image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != White)
                box |= QRect(x, y, 1, 1);
    return box;
}

QSet<QPair<int, int>> InkPixels(const QImage &image) {
    QSet<QPair<int, int>> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != White)
                pixels.insert({x, y});
    return pixels;
}

bool IsRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

} // namespace

class QtCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void lineLeavesOutItsEndPoint_data();
    void lineLeavesOutItsEndPoint();
    void wideLineIsThatThick_data();
    void wideLineIsThatThick();
    void shapesCoverTheirBox_data();
    void shapesCoverTheirBox();
    void rectangleOutlineInPenFillInBrush();
    void pieRunsCounterClockwise_data();
    void pieRunsCounterClockwise();
    void textTopLeftIsTheCellCorner();
    void textHasNoBackground();
    void textMetricsFollowTheResolution();
    void textInWidthNarrowsTheRun();
    void textInWidthKeepsItsWords_data();
    void textInWidthKeepsItsWords();
    void fontWeight_data();
    void fontWeight();
    void fontWeightWithoutDevice();
    void colours_data();
    void colours();
    void typefacesResolve_data();
    void typefacesResolve();
};

void QtCanvasTest::lineLeavesOutItsEndPoint_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("rightwards") << QPoint(2, 5) << QPoint(12, 5);
    QTest::newRow("leftwards") << QPoint(12, 5) << QPoint(2, 5);
    QTest::newRow("downwards") << QPoint(7, 1) << QPoint(7, 20);
    QTest::newRow("upwards") << QPoint(7, 20) << QPoint(7, 1);
    QTest::newRow("diagonal") << QPoint(3, 3) << QPoint(13, 13);
    QTest::newRow("one pixel") << QPoint(4, 4) << QPoint(5, 4);
}

void QtCanvasTest::lineLeavesOutItsEndPoint() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    TImageCanvas c;
    c.Canvas->Line(from.x(), from.y(), to.x(), to.y());
    const QImage &image = c.Done();

    // Axis-parallel and diagonal lines have exactly one pixel per step.
    QSet<QPair<int, int>> expected;
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    const int dx = (to.x() > from.x()) - (to.x() < from.x());
    const int dy = (to.y() > from.y()) - (to.y() < from.y());
    for (int i = 0; i < steps; ++i)
        expected.insert({from.x() + i * dx, from.y() + i * dy});
    QCOMPARE(InkPixels(image), expected);
    QCOMPARE(image.pixel(from), qRgb(0, 0, 0));
}

void QtCanvasTest::wideLineIsThatThick_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("3 across") << 3 << true;
    QTest::newRow("5 down") << 5 << false;
    QTest::newRow("1 across") << 1 << true;
}

// A pen of n device pixels inks n rows (or columns) across the line.
void QtCanvasTest::wideLineIsThatThick() {
    QFETCH(int, width);
    QFETCH(bool, horizontal);
    TImageCanvas c;
    c.Canvas->SetPenWidth(width);
    QCOMPARE(c.Canvas->PenWidth(), width);
    if (horizontal)
        c.Canvas->Line(10, 20, 30, 20);
    else
        c.Canvas->Line(20, 10, 20, 30);
    const QRect box = InkBox(c.Done());
    QCOMPARE(horizontal ? box.height() : box.width(), width);
}

void QtCanvasTest::shapesCoverTheirBox_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("pen");
    QTest::addColumn<QRect>("box"); // corners (x1, y1) and (x2, y2) as left/top/right/bottom
    for (const char *shape : {"rectangle", "ellipse", "pie"}) {
        for (bool pen : {true, false}) {
            const QString name = QString("%1 %2").arg(shape, pen ? "pen" : "no pen");
            QTest::newRow(qPrintable(name + ", 20x14"))
                << shape << pen << QRect(QPoint(5, 7), QPoint(25, 21));
            QTest::newRow(qPrintable(name + ", 9x9"))
                << shape << pen << QRect(QPoint(30, 30), QPoint(39, 39));
            QTest::newRow(qPrintable(name + ", 11x6"))
                << shape << pen << QRect(QPoint(3, 40), QPoint(14, 46));
            QTest::newRow(qPrintable(name + ", 4x4"))
                << shape << pen << QRect(QPoint(20, 42), QPoint(24, 46));
        }
    }
    QTest::newRow("rectangle, corners swapped")
        << "rectangle" << true << QRect(QPoint(25, 21), QPoint(5, 7));
}

void QtCanvasTest::shapesCoverTheirBox() {
    QFETCH(QString, shape);
    QFETCH(bool, pen);
    QFETCH(QRect, box);
    const int x1 = box.left(), y1 = box.top(), x2 = box.right(), y2 = box.bottom();
    TImageCanvas c;
    c.Canvas->SetPenStyle(pen ? TPenStyle::Solid : TPenStyle::Clear);
    c.Canvas->SetBrushColor(Red);
    if (shape == "rectangle") {
        c.Canvas->Rectangle(x1, y1, x2, y2);
    } else if (shape == "ellipse") {
        c.Canvas->Ellipse(x1, y1, x2, y2);
    } else {
        // From the top-right corner's ray nearly all the way round to it
        // again: the gap is far from the four extremes of the ellipse.
        c.Canvas->Pie(x1, y1, x2, y2, x2, y1, x2, y1 + 1);
    }
    const QImage &image = c.Done();
    const QRect normal = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                               QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    QCOMPARE(InkBox(image), normal);
}

void QtCanvasTest::rectangleOutlineInPenFillInBrush() {
    TImageCanvas c;
    c.Canvas->SetPenColor(0x00FF0000); // blue
    c.Canvas->SetBrushColor(Red);
    c.Canvas->Rectangle(2, 2, 12, 10);
    c.Canvas->SetBrushStyle(TBrushStyle::Clear);
    c.Canvas->Rectangle(20, 2, 30, 10);
    const QImage &image = c.Done();
    QCOMPARE(image.pixel(2, 2), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(11, 9), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(6, 6), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(20, 2), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(25, 6), White);
}

void QtCanvasTest::pieRunsCounterClockwise_data() {
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QList<QPoint>>("inside");
    QTest::addColumn<QList<QPoint>>("outside");

    // The moon symbol's halves: xm = x2 - (x2 - x1) div 2 - 1.
    const QRect moon(QPoint(4, 4), QPoint(24, 24));
    const int xm = 24 - (24 - 4) / 2 - 1;
    QTest::newRow("top to bottom: left half")
        << moon << QPoint(xm, 4) << QPoint(xm, 24) << QList<QPoint>{{8, 14}, {11, 6}, {11, 22}}
        << QList<QPoint>{{19, 14}, {16, 6}, {16, 22}};
    QTest::newRow("bottom to top: right half")
        << moon << QPoint(xm, 24) << QPoint(xm, 4) << QList<QPoint>{{19, 14}, {16, 6}, {16, 22}}
        << QList<QPoint>{{8, 14}, {11, 6}, {11, 22}};
    QTest::newRow("3 to 12 o'clock: upper right quarter")
        << moon << QPoint(24, 14) << QPoint(xm, 4) << QList<QPoint>{{18, 9}}
        << QList<QPoint>{{9, 9}, {9, 19}, {18, 19}};
    QTest::newRow("12 to 3 o'clock: all but the upper right quarter")
        << moon << QPoint(xm, 4) << QPoint(24, 14) << QList<QPoint>{{9, 9}, {9, 19}, {18, 19}}
        << QList<QPoint>{{18, 9}};
    // On a wide ellipse the rays through the box corners cut a narrow top
    // wedge; (32, 5) lies below the ray towards (40, 0).
    QTest::newRow("rays through the corners of a wide box")
        << QRect(QPoint(0, 0), QPoint(40, 20)) << QPoint(40, 0) << QPoint(0, 0)
        << QList<QPoint>{{20, 3}, {20, 8}} << QList<QPoint>{{32, 5}, {8, 5}, {20, 12}};
}

void QtCanvasTest::pieRunsCounterClockwise() {
    QFETCH(QRect, box);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, outside);
    TImageCanvas c;
    c.Canvas->SetBrushColor(Red);
    c.Canvas->Pie(box.left(), box.top(), box.right(), box.bottom(), start.x(), start.y(), end.x(),
                  end.y());
    const QImage &image = c.Done();
    for (const QPoint &p : inside)
        QVERIFY2(IsRed(image.pixel(p)),
                 qPrintable(QString("(%1, %2) not filled").arg(p.x()).arg(p.y())));
    for (const QPoint &p : outside)
        QVERIFY2(image.pixel(p) == White,
                 qPrintable(QString("(%1, %2) filled").arg(p.x()).arg(p.y())));
}

void QtCanvasTest::textTopLeftIsTheCellCorner() {
    TImageCanvas c(120, 80);
    TCanvasFont font;
    font.Name = "Tahoma";
    font.Size = 24;
    font.Color = clBlack;
    c.Canvas->SetFont(font);
    const int x = 10, y = 12;
    c.Canvas->TextOut(x, y, "H");
    const int width = c.Canvas->TextWidth("H");
    const int height = c.Canvas->TextHeight("H");
    const QFontMetrics metrics(QFontOf(font), &c.Image);
    const QImage &image = c.Done();

    const QRect ink = InkBox(image);
    QVERIFY(!ink.isEmpty());
    // The H stands on the baseline, ascent below the cell top, and reaches up
    // to the cap height.
    QVERIFY2(
        std::abs(ink.bottom() + 1 - (y + metrics.ascent())) <= 1,
        qPrintable(
            QString("ink bottom %1, baseline %2").arg(ink.bottom()).arg(y + metrics.ascent())));
    QVERIFY(std::abs(ink.top() - (y + metrics.ascent() - metrics.capHeight())) <= 1);
    QVERIFY(ink.left() >= x && ink.left() <= x + width / 4);
    QVERIFY(ink.right() < x + width);
    QCOMPARE(height, metrics.height());
}

void QtCanvasTest::textHasNoBackground() {
    // A solid brush (the default) must not paint behind texts.
    TImageCanvas c(120, 60);
    TCanvasFont font;
    font.Size = 20;
    font.Color = Red;
    c.Canvas->SetBrushColor(0x0000FF00);
    c.Canvas->SetFont(font);
    c.Canvas->TextOut(5, 5, "ii");
    const QImage &image = c.Done();
    bool red = false;
    for (int yy = 0; yy < image.height(); ++yy) {
        for (int xx = 0; xx < image.width(); ++xx) {
            QVERIFY(qGreen(image.pixel(xx, yy)) == 255 ||
                    qRed(image.pixel(xx, yy)) > qGreen(image.pixel(xx, yy)));
            red = red || IsRed(image.pixel(xx, yy));
        }
    }
    QVERIFY(red);
    QCOMPARE(image.pixel(5, 5), White);
}

void QtCanvasTest::textMetricsFollowTheResolution() {
    // The nominal point size turns into more pixels on a finer device.
    TCanvasFont font;
    font.Name = "Times New Roman";
    font.Size = 12;
    TImageCanvas coarse(8, 8, 300);
    TImageCanvas fine(8, 8, 600);
    coarse.Canvas->SetFont(font);
    fine.Canvas->SetFont(font);
    const double heightRatio =
        double(fine.Canvas->TextHeight("Mai")) / coarse.Canvas->TextHeight("Mai");
    const double widthRatio =
        double(fine.Canvas->TextWidth("Montag")) / coarse.Canvas->TextWidth("Montag");
    QVERIFY2(std::abs(heightRatio - 2.0) < 0.05, qPrintable(QString::number(heightRatio)));
    QVERIFY2(std::abs(widthRatio - 2.0) < 0.05, qPrintable(QString::number(widthRatio)));
    // 12 pt at 600 dpi is 100 pixels to the em.
    QVERIFY(fine.Canvas->TextHeight("Mai") >= 100 && fine.Canvas->TextHeight("Mai") <= 130);
}

void QtCanvasTest::textInWidthNarrowsTheRun() {
    // The same text at its own width and narrowed to 60 %: the letters
    // narrow, the line stays where it was.
    const std::string text = "Hochzeitstag (2027 ausgesetzt)";
    TCanvasFont font;
    font.Size = 10;
    font.Color = clBlack;
    TImageCanvas natural(700, 80, 300);
    TImageCanvas narrowed(700, 80, 300);
    natural.Canvas->SetFont(font);
    narrowed.Canvas->SetFont(font);
    const int width = natural.Canvas->TextWidth(text) * 6 / 10;
    natural.Canvas->TextOut(10, 20, text);
    narrowed.Canvas->TextOutInWidth(10, 20, text, width);
    const QRect wide = InkBox(natural.Done());
    const QRect narrow = InkBox(narrowed.Done());

    QVERIFY(!narrow.isEmpty());
    // Glyphs drawn through a scale are hinted a little differently.
    QVERIFY(std::abs(narrow.top() - wide.top()) <= 1);
    QVERIFY(std::abs(narrow.bottom() - wide.bottom()) <= 1);
    QVERIFY(narrow.left() >= 10 && narrow.left() <= wide.left());
    QVERIFY2(narrow.right() < 10 + width && narrow.right() >= 10 + width - 4,
             qPrintable(QString("ink ends at %1, box at %2").arg(narrow.right()).arg(10 + width)));
    QVERIFY(std::abs(narrow.width() - wide.width() * 0.6) <= 3);
}

void QtCanvasTest::textInWidthKeepsItsWords_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("PDF") << "pdf";
    QTest::newRow("SVG") << "svg";
}

// A narrowed text stays one text with its words and spaces: a PDF's text reads
// and searches as written, an SVG holds it as one element.
void QtCanvasTest::textInWidthKeepsItsWords() {
    QFETCH(QString, format);
    const QString text = "Hochzeitstag (2027 ausgesetzt)";
    TCanvasFont font;
    font.Size = 10;
    font.Color = clBlack;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("narrowed.pdf");
    QBuffer svg;
    QPdfWriter writer(pdf);
    writer.setResolution(600);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setResolution(600);
    generator.setSize(QSize(4000, 1000));
    QPainter painter;
    QVERIFY(format == "pdf" ? painter.begin(&writer) : painter.begin(&generator));
    TQtCanvas canvas(painter);
    canvas.SetFont(font);
    // Half its width: well below the point where a field breaks it in two.
    const int width = canvas.TextWidth(text.toStdString()) / 2;
    canvas.TextOutInWidth(600, 600, text.toStdString(), width);
    painter.end();

    if (format == "svg") {
        const QString written = QString::fromUtf8(svg.data());
        QCOMPARE(written.count("<text"), 1);
        QVERIFY(written.contains(">" + text + "</text>"));
        return;
    }
    QCOMPARE(PdfText(pdf).trimmed(), text);
    QStringList words;
    QRectF run;
    for (const TPdfWord &word : PdfWords(pdf)) {
        words << word.Text;
        run |= word.Box;
    }
    QCOMPARE(words, (QStringList{"Hochzeitstag", "(2027", "ausgesetzt)"}));
    // As wide as the box: 600 dpi pixels in points.
    QVERIFY2(std::abs(run.width() - width * 72.0 / 600) < 1,
             qPrintable(QString::number(run.width())));
}

void QtCanvasTest::fontWeight_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("weight");
    QTest::newRow("Tahoma") << "Tahoma" << 0 << 400;
    QTest::newRow("Tahoma bold") << "Tahoma" << int(fsBold) << 700;
    QTest::newRow("Times New Roman bold italic")
        << "Times New Roman" << int(fsBold | fsItalic) << 700;
    QTest::newRow("Times New Roman underlined")
        << "Times New Roman" << int(fsUnderline | fsStrikeOut) << 400;
}

void QtCanvasTest::fontWeight() {
    QFETCH(QString, name);
    QFETCH(int, style);
    QFETCH(int, weight);
    TImageCanvas c;
    TCanvasFont font;
    font.Name = name.toStdString();
    font.Style = static_cast<std::uint8_t>(style);
    c.Canvas->SetFont(font);
    QCOMPARE(c.Canvas->FontWeight(), weight);
    QCOMPARE(c.Canvas->Font().Style, font.Style);
}

void QtCanvasTest::fontWeightWithoutDevice() {
    QPainter idle;
    TQtCanvas canvas(idle);
    QCOMPARE(canvas.FontWeight(), -2);
    canvas.Rectangle(0, 0, 10, 10); // nothing to draw on, and no crash
    canvas.TextOut(0, 0, "x");
}

void QtCanvasTest::colours_data() {
    QTest::addColumn<uint>("color");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red") << uint(0x000000FF) << QColor(255, 0, 0);
    QTest::newRow("green") << uint(0x0000FF00) << QColor(0, 255, 0);
    QTest::newRow("blue") << uint(0x00FF0000) << QColor(0, 0, 255);
    QTest::newRow("silver") << uint(clSilver) << QColor(192, 192, 192);
    QTest::newRow("mixed") << uint(0x00123456) << QColor(0x56, 0x34, 0x12);
    QTest::newRow("window text") << uint(clWindowText) << QColor(0, 0, 0);
    QTest::newRow("window") << uint(0xFF000005) << QColor(255, 255, 255);
    QTest::newRow("unknown system colour") << uint(0xFF0000FE) << QColor(0, 0, 0);
}

void QtCanvasTest::colours() {
    QFETCH(uint, color);
    QFETCH(QColor, expected);
    QCOMPARE(QColorOf(color), expected);
    TImageCanvas c;
    c.Canvas->SetPenStyle(TPenStyle::Clear);
    c.Canvas->SetBrushColor(color);
    c.Canvas->Rectangle(0, 0, 4, 4);
    QCOMPARE(QColor(c.Done().pixel(2, 2)), expected);
}

void QtCanvasTest::typefacesResolve_data() {
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QStringList>("acceptable");
    QTest::newRow("Tahoma") << "Tahoma" << QStringList{"Tahoma"};
    QTest::newRow("Times New Roman")
        << "Times New Roman" << QStringList{"Times New Roman", "Liberation Serif"};
    // The control fonts SSerif, Serif and Tahoma each look their own.
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << QStringList{"Liberation Sans"};
    QTest::newRow("MS Serif") << "MS Serif" << QStringList{"Liberation Serif"};
}

void QtCanvasTest::typefacesResolve() {
    QFETCH(QString, requested);
    QFETCH(QStringList, acceptable);
    const QString family = QFontInfo(QFont(requested)).family();
    QVERIFY2(acceptable.contains(family),
             qPrintable(requested + " resolves to " + family + " (scripts/install-fonts.sh)"));
}

QTEST_MAIN(QtCanvasTest)
#include "QtCanvasTest.moc"
