// The year at a glance through the real canvas: a PDF on A4 in both
// orientations, read back with poppler, and the same page as an image. The
// files stay in LORVANE_YEAR_OVERVIEW_DIR when it is set, to be looked at.
#include "ImageTools.h"
#include "LocaleNames.h"
#include "PdfTools.h"
#include "QtCanvas.h"
#include "YearOverview.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int PdfDpi = 600;
constexpr int ImageDpi = 100;
constexpr TColor HolidayRed = 0x000000FF;
constexpr TColor RangeBlue = 0x00FFD8B0; // light blue
constexpr TColor Unpainted = 0x00FF00FF; // magenta

// A design as it starts, in the orientation's margins, with the default
// holidays, two ranges and one holiday that held only until 2025.
struct TYearDesign {
    TSheetSettings Settings;
    TLocaleNames Names = GermanLocaleNames();
    std::vector<THolidayRec> Holidays = DefaultHolidays();
    std::vector<TDateRange> Ranges;
    bool Landscape = false;

    explicit TYearDesign(bool landscape) : Landscape(landscape) {
        if (landscape)
            TurnMargins(Settings, true);
        Ranges.push_back({"Sommerferien", DaySerialFromCivil(2026, 7, 9),
                          DaySerialFromCivil(2026, 8, 19), RangeBlue});
        Ranges.push_back({"Herbstferien", DaySerialFromCivil(2026, 10, 12),
                          DaySerialFromCivil(2026, 10, 24), DefaultRangeColor});
        THolidayRec ended;
        ended.Name = "Stadtfest";
        ended.Day = 1;
        ended.Month = 6;
        ended.HighLighted = true;
        ended.LastYear = 2025;
        Holidays.push_back(ended);
    }

    QPageLayout PageLayout() const {
        return QPageLayout(QPageSize(QPageSize::A4),
                           Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0));
    }
    // The paper without unprintable borders, as a PDF or an image has it.
    TPage PageAt(int dpi) const {
        const QSize size = PageLayout().fullRectPixels(dpi).size();
        return TPage(PaperMetrics(dpi, size.width(), size.height(), 0, 0, 0, 0));
    }

    void Draw(QPainter &painter, const TPage &page, const TSheetSurface &surface, int year) const {
        TQtCanvas canvas(painter);
        const TYearOverviewView view{
            Settings, page,   surface, Names.LongMonthNames, Names.ShortWeekdayNames,
            Holidays, Ranges, year};
        DrawYearOverview(canvas, view);
    }
};

TSheetSurface PrinterPage() {
    TSheetSurface surface;
    surface.ForPrinter = true;
    return surface;
}

// The margins in points from the paper's top-left corner.
QRectF InsideMarginsInPoints(const TSheetSettings &s, const TPage &page) {
    const double pt = 72.0 / 254;
    return QRectF(QPointF(s.MarginLeft * pt, s.MarginTop * pt),
                  QPointF((page.PaperWidthDmm() - s.MarginRight) * pt,
                          (page.PaperHeightDmm() - s.MarginBottom) * pt));
}

// Bounding box of everything that is not white.
QRect InkBox(const QImage &image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != 0xFFFFFFFF)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

class YearOverviewPdfTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pdf_data();
    void pdf();
    void image_data();
    void image();

private:
    QTemporaryDir FTemporary;
    QDir FFolder;
};

void YearOverviewPdfTest::initTestCase() {
    const QString kept = qEnvironmentVariable("LORVANE_YEAR_OVERVIEW_DIR");
    QVERIFY(kept.isEmpty() || QDir().mkpath(kept));
    FFolder = QDir(kept.isEmpty() ? FTemporary.path() : kept);
}

void YearOverviewPdfTest::pdf_data() {
    QTest::addColumn<bool>("landscape");
    QTest::newRow("A4 portrait") << false;
    QTest::newRow("A4 landscape") << true;
}

// The texts a reader finds, where and how large they are.
void YearOverviewPdfTest::pdf() {
    QFETCH(bool, landscape);
    const TYearDesign design(landscape);
    const TPage page = design.PageAt(PdfDpi);
    const QString file = FFolder.filePath(
        QString("year-overview-2026-%1.pdf").arg(landscape ? "landscape" : "portrait"));
    {
        QPdfWriter writer(file);
        writer.setResolution(PdfDpi);
        writer.setPageLayout(design.PageLayout());
        QPainter painter;
        QVERIFY(painter.begin(&writer));
        design.Draw(painter, page, PrinterPage(), 2026);
    }

    const std::vector<TPdfWord> words = PdfWords(file);
    QStringList texts;
    for (const TPdfWord &word : words)
        texts << word.Text;
    QCOMPARE(texts.first(), QString("2026"));
    for (const std::string &month : design.Names.LongMonthNames)
        QVERIFY2(texts.contains(QString::fromStdString(month).toUpper()), month.c_str());
    // 28 December 2026 opens week 53 of the year; December is the last month in its row.
    const auto week53 = std::find_if(words.begin(), words.end(),
                                     [](const TPdfWord &word) { return word.Text == "53"; });
    QVERIFY(week53 != words.end());
    QStringList rowOf53;
    for (const TPdfWord &word : words)
        if (std::abs(word.Box.center().y() - week53->Box.center().y()) < 1 &&
            word.Box.left() > week53->Box.left())
            rowOf53 << word.Text;
    QCOMPARE(rowOf53.join(' '), QString("28 29 30 31"));

    const QRectF inside = InsideMarginsInPoints(design.Settings, page);
    for (const TPdfWord &word : words) {
        QVERIFY2(inside.contains(word.Box), qPrintable(word.Text));
        bool number = false;
        const int day = word.Text.toInt(&number);
        if (number && day <= 31)
            QVERIFY2(word.Box.height() * 25.4 / 72 >= 2.0, qPrintable(word.Text));
    }
}

void YearOverviewPdfTest::image_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("divisor"); // 0: the printer page
    QTest::newRow("A4 portrait") << false << 0;
    QTest::newRow("A4 landscape") << true << 0;
    QTest::newRow("A4 portrait, preview") << false << 6;
}

// Ink only inside the margins, filling them; the holiday colour and the
// ranges' tints show. The printer page at 100 dpi; the preview shows the page
// of a 600 dpi printer divided on a screen of 96 dpi, on white paper.
void YearOverviewPdfTest::image() {
    QFETCH(bool, landscape);
    QFETCH(int, divisor);
    const TYearDesign design(landscape);
    const TPage page = design.PageAt(divisor ? PdfDpi : ImageDpi);
    const int d = std::max(divisor, 1);
    TSheetSurface surface = PrinterPage();
    if (divisor) {
        surface.ForPrinter = false;
        surface.Divisor = divisor;
        surface.CanvasWidth = page.Metrics().PaperWidth / divisor;
        surface.CanvasHeight = page.Metrics().PaperHeight / divisor;
    }
    QImage image(page.Metrics().PaperWidth / d, page.Metrics().PaperHeight / d,
                 QImage::Format_RGB32);
    const int dpi = divisor ? 96 : ImageDpi;
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // The preview paints its paper itself.
    image.fill(divisor ? QColorOf(Unpainted) : QColor(Qt::white));
    {
        QPainter painter;
        QVERIFY(painter.begin(&image));
        design.Draw(painter, page, surface, 2026);
    }
    QVERIFY(image.save(FFolder.filePath(QString("year-overview-2026-%1%2.png")
                                            .arg(landscape ? "landscape" : "portrait")
                                            .arg(divisor ? "-preview" : ""))));

    // The preview's paper: white up to its outline in the last but one row and column.
    const QRect paper(1, 1, image.width() - 3, image.height() - 3);
    const QImage sheet = image.copy(paper);
    QCOMPARE(PixelsOf(sheet, QColorOf(Unpainted).rgb()), 0);
    const TSheetSettings &s = design.Settings;
    const QRect inside(QPoint(page.DmmToDevX(s.MarginLeft) / d, page.DmmToDevY(s.MarginTop) / d),
                       QPoint(image.width() - page.DmmToDevX(s.MarginRight) / d - 1,
                              image.height() - page.DmmToDevY(s.MarginBottom) / d - 1));
    const QRect ink = InkBox(sheet).translated(paper.topLeft());
    QVERIFY2(inside.contains(ink), qPrintable(QString("ink %1,%2 %3x%4")
                                                  .arg(ink.x())
                                                  .arg(ink.y())
                                                  .arg(ink.width())
                                                  .arg(ink.height())));
    QVERIFY(ink.width() * 10 > inside.width() * 9);
    QVERIFY(ink.height() * 10 > inside.height() * 9);
    QVERIFY(PixelsOf(image, QColorOf(HolidayRed).rgb()) > 0);
    QVERIFY(PixelsOf(image, QColorOf(RangeBlue).rgb()) > 0);
    QVERIFY(PixelsOf(image, QColorOf(DefaultRangeColor).rgb()) > 0);
}

QTEST_MAIN(YearOverviewPdfTest)
#include "YearOverviewPdfTest.moc"
