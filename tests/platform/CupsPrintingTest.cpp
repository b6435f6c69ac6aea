// The printer port against a real CUPS server with the queues that
// tests/e2e/run-with-cups.sh sets up: LorvaneBorders (A4, unprintable borders
// left 5, top 15, right 10, bottom 10 mm, PostScript into a file) and
// LorvanePDF (cups-pdf). What arrives is read back with Ghostscript and poppler.
#include "PrintOutput.h"
#include "PrinterMetrics.h"
#include "QtPrinterPort.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTest>

#include <algorithm>

namespace {

const char *const BordersQueue = "LorvaneBorders";
const char *const PdfQueue = "LorvanePDF";

// The LorvaneBorders PPD's ImageableArea in points, from the paper's bottom-left.
const QRectF BordersImageable(QPointF(14.17, 28.35), QPointF(566.93, 799.37));

bool Near(const QRectF &a, const QRectF &b, double tolerance) {
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.bottom() - b.bottom()) <= tolerance;
}

QString Describe(const QRectF &r) {
    return QString("%1 %2 %3 %4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

} // namespace

class CupsPrintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void queuesAreListed();
    void bordersQueueMetrics_data();
    void bordersQueueMetrics();
    void inkStaysInThePrintableArea_data();
    void inkStaysInThePrintableArea();
    void pdfQueueDocument_data();
    void pdfQueueDocument();
    void vanishedPrinterRefusesToBegin();
};

void CupsPrintingTest::initTestCase() {
    if (qgetenv("LORVANE_CUPS") != "1")
        QSKIP("needs the CUPS test queues: run through tests/e2e/run-with-cups.sh (make test)");
    const QStringList queues = QPrinterInfo::availablePrinterNames();
    QVERIFY2(queues.contains(BordersQueue) && queues.contains(PdfQueue),
             qPrintable("queues: " + queues.join(", ")));
}

void CupsPrintingTest::queuesAreListed() {
    TQtPrinterPort port;
    const std::vector<std::string> names = port.PrinterNames();
    QVERIFY(std::find(names.begin(), names.end(), BordersQueue) != names.end());
    QVERIFY(std::find(names.begin(), names.end(), PdfQueue) != names.end());
    QCOMPARE(names.back(), std::string("Lorvane PDF"));
    // With CUPS printers present, the CUPS default is the current printer.
    if (!QPrinterInfo::defaultPrinterName().isEmpty())
        QCOMPARE(QString::fromStdString(port.PrinterName()), QPrinterInfo::defaultPrinterName());
    QVERIFY(!port.WritesFiles());
}

void CupsPrintingTest::bordersQueueMetrics_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("dpi"); // asked for; 0: the port's choice
    QTest::addColumn<int>("expectedDpi");
    QTest::addColumn<QList<double>>("borders"); // mm: left, top, right, bottom
    QTest::newRow("borders portrait")
        << BordersQueue << 0 << 0 << 600 << QList<double>{5, 15, 10, 10};
    // Turned a quarter: the paper's bottom edge is on the left.
    QTest::newRow("borders landscape")
        << BordersQueue << 1 << 0 << 600 << QList<double>{10, 5, 15, 10};
    QTest::newRow("borders landscape 300 dpi")
        << BordersQueue << 1 << 300 << 300 << QList<double>{10, 5, 15, 10};
    QTest::newRow("cups-pdf portrait") << PdfQueue << 0 << 0 << 600 << QList<double>{0, 0, 0, 0};
}

void CupsPrintingTest::bordersQueueMetrics() {
    QFETCH(QString, queue);
    QFETCH(int, orientation);
    QFETCH(int, dpi);
    QFETCH(int, expectedDpi);
    QFETCH(QList<double>, borders);
    TQtPrinterPort port;
    QVERIFY(port.SelectPrinter(queue.toStdString()));
    port.SetResolution(dpi);
    const TPrinterMetricsRec m =
        port.Metrics(orientation == 1 ? TOrientation::Landscape : TOrientation::Portrait);

    QCOMPARE(m.DotsPerInchX, expectedDpi);
    QCOMPARE(m.DotsPerInchY, expectedDpi);
    // A4 as Qt rounds it: 595 × 842 points.
    const int shortSide = qRound(595.0 * expectedDpi / 72);
    const int longSide = qRound(842.0 * expectedDpi / 72);
    QCOMPARE(m.PaperWidth, orientation == 0 ? shortSide : longSide);
    QCOMPARE(m.PaperHeight, orientation == 0 ? longSide : shortSide);

    const int right = m.PaperWidth - m.PrintableWidth - m.PrintableLeft;
    const int bottom = m.PaperHeight - m.PrintableHeight - m.PrintableTop;
    const QList<int> pixels{m.PrintableLeft, m.PrintableTop, right, bottom};
    // Borders are rounded up to whole pixels.
    const double pixelMm = 25.4 / expectedDpi;
    for (int i = 0; i < 4; ++i) {
        const double mm = pixels[i] * pixelMm;
        QVERIFY2(
            mm >= borders[i] - 0.01 && mm <= borders[i] + pixelMm + 0.01,
            qPrintable(QString("border %1: %2 mm, expected %3").arg(i).arg(mm).arg(borders[i])));
    }
    QCOMPARE(m.PrintableWidthMm(), qRound(m.PrintableWidth * pixelMm));
    QCOMPARE(m.PrintableHeightMm(), qRound(m.PrintableHeight * pixelMm));
}

void CupsPrintingTest::inkStaysInThePrintableArea_data() {
    QTest::addColumn<int>("orientation");
    QTest::newRow("portrait") << 0;
    QTest::newRow("landscape") << 1;
}

void CupsPrintingTest::inkStaysInThePrintableArea() {
    // The whole printable area as the port reports it, inked: on paper it
    // must fill exactly the printer's imageable area, whichever way it is turned.
    QFETCH(int, orientation);
    const QString output =
        qEnvironmentVariable("LORVANE_CUPS_BORDERS_FILE", "/tmp/lorvane-borders.ps");
    QFile::remove(output);
    QVERIFY2(!QFile::exists(output), qPrintable(output + " cannot be removed"));

    TQtPrinterPort port;
    QVERIFY(port.SelectPrinter(BordersQueue));
    const TOrientation turned = orientation == 1 ? TOrientation::Landscape : TOrientation::Portrait;
    const TPrinterMetricsRec m = port.Metrics(turned);
    QVERIFY(port.BeginDoc({"Druckbereich", 1, turned}));
    TCanvas *canvas = port.Canvas();
    canvas->SetPenStyle(TPenStyle::Clear);
    canvas->SetBrushColor(clBlack);
    // Beyond the printable area on every side: the clip keeps it inside.
    canvas->Rectangle(-50, -50, m.PrintableWidth + 50, m.PrintableHeight + 50);
    QVERIFY(port.EndDoc());

    QVERIFY2(WaitForQueue(BordersQueue, [&] { return QFileInfo(output).size() > 0; }),
             "the job did not arrive");
    const QRectF ink = InkBox(output);
    QVERIFY2(
        Near(ink, BordersImageable, 0.6),
        qPrintable(QString("ink %1, printable %2").arg(Describe(ink), Describe(BordersImageable))));
}

void CupsPrintingTest::pdfQueueDocument_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QRectF>("ink"); // points from the bottom-left of the A4 page
    // A 2 × 1 inch block at the top-left corner of the sheet; cups-pdf lays a
    // landscape sheet onto portrait paper turned a quarter counter-clockwise.
    QTest::newRow("portrait") << 0 << 1 << QRectF(QPointF(0, 842 - 72), QPointF(144, 842));
    QTest::newRow("landscape, two copies") << 1 << 2 << QRectF(QPointF(0, 0), QPointF(72, 144));
}

void CupsPrintingTest::pdfQueueDocument() {
    QFETCH(int, orientation);
    QFETCH(int, copies);
    QFETCH(QRectF, ink);
    const QString folder = qEnvironmentVariable("LORVANE_CUPS_PDF_DIR");
    QVERIFY2(!folder.isEmpty(), "LORVANE_CUPS_PDF_DIR not set");
    const QString token =
        QString("t%1o%2").arg(QCoreApplication::applicationPid()).arg(orientation);
    const QString title = "Kalender: 2024-03 " + token;

    TQtPrinterPort port;
    QVERIFY(port.SelectPrinter(PdfQueue));
    QVERIFY(port.BeginDoc({title.toStdString(), copies,
                           orientation == 1 ? TOrientation::Landscape : TOrientation::Portrait}));
    port.Canvas()->SetPenStyle(TPenStyle::Clear);
    port.Canvas()->SetBrushColor(clBlack);
    port.Canvas()->Rectangle(0, 0, 1200, 600);
    QVERIFY(port.EndDoc());

    QString file;
    const auto arrived = [&] {
        const QStringList found = QDir(folder).entryList({"*" + token + "*.pdf"}, QDir::Files);
        file = found.isEmpty() ? QString() : QDir(folder).filePath(found.first());
        return !file.isEmpty();
    };
    QVERIFY2(WaitForQueue(PdfQueue, arrived), qPrintable("no PDF with " + token + " in " + folder));

    const QMap<QString, QString> info = PdfInfo(file);
    QCOMPARE(info.value("Pages"), QString::number(copies));
    QCOMPARE(PdfPageSize(info), QString("595 x 842"));
    QVERIFY2(info.value("Title").contains(title), qPrintable(info.value("Title")));
    const QRectF printed = InkBox(file);
    QVERIFY2(Near(printed, ink, 1.0),
             qPrintable(QString("ink %1, expected %2").arg(Describe(printed), Describe(ink))));

    // The job carries the title as its name and the copy count.
    bool found = false;
    for (const TCupsJob &job : CompletedJobs(PdfQueue)) {
        if (job.Name == title) {
            found = true;
            QCOMPARE(job.Copies, copies);
        }
    }
    QVERIFY2(found, qPrintable("no completed job named " + title));
    QFile::remove(file);
}

void CupsPrintingTest::vanishedPrinterRefusesToBegin() {
    const QString ppd = QFINDTESTDATA("../e2e/LorvaneBorders.ppd");
    QVERIFY(!ppd.isEmpty());
    QVERIFY(
        ToolSucceeds("lpadmin", {"-p", "LorvaneGone", "-E", "-v", "file:///dev/null", "-P", ppd}));
    QVERIFY(QPrinterInfo::availablePrinterNames().contains("LorvaneGone"));
    TQtPrinterPort port;
    const bool selected = port.SelectPrinter("LorvaneGone");
    ToolSucceeds("lpadmin", {"-x", "LorvaneGone"});
    QVERIFY(selected);
    QVERIFY(!QPrinterInfo::availablePrinterNames().contains("LorvaneGone"));

    QVERIFY(!port.BeginDoc({"Verschwunden"}));
    QVERIFY(!port.Printing());
    QVERIFY(port.Canvas() == nullptr);
}

QTEST_MAIN(CupsPrintingTest)
#include "CupsPrintingTest.moc"
