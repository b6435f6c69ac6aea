// Printing from the window through a real CUPS server with the queues of
// tests/e2e/run-with-cups.sh: LorvanePDF (cups-pdf) and LorvaneBorders (A4,
// unprintable borders left 5, top 15, right 10, bottom 10 mm, PostScript into a
// file). The jobs are read back from the server, the files with Ghostscript
// and poppler.
//
// cups-pdf rebuilds every page through PostScript with Type 3 fonts whose text
// cannot be extracted, so a printed page is compared with the exporter's page
// as a picture: both rendered at 50 dpi (half a millimetre a pixel), smoothed
// so that a glyph rasterised a little differently does not count, and the
// pixels counted whose grey still differs by more than 30 %. A page matches when
// that count is less than half of what the exporter's own page gives against
// itself moved by one pixel (half a millimetre) and against the next month:
// the same texts in the same places, to within half a millimetre.
#include "DateTimePicker.h"
#include "ExporterRun.h"
#include "PrintOutput.h"
#include "QtPrinterPort.h"
#include "WindowFixture.h"

#include <QPrinterInfo>
#include <QTest>

namespace {
const QString PdfQueue = "LorvanePDF";
const QString BordersQueue = "LorvaneBorders";
// The LorvaneBorders PPD's ImageableArea in points, from the paper's bottom-left.
const QRectF BordersImageable(QPointF(14.17, 28.35), QPointF(566.93, 799.37));

using TCupsWindow = TWindowFixture<TQtPrinterPort>;

QString CupsPdfFolder() {
    return qEnvironmentVariable("LORVANE_CUPS_PDF_DIR");
}

// cups-pdf names a file after the job title, spaces and colons as "_".
QString CupsPdfFile(const QString &title) {
    QString name = title;
    name.replace(' ', '_').replace(':', '_');
    const QStringList found =
        QDir(CupsPdfFolder()).entryList({name + "-job_*.pdf"}, QDir::Files, QDir::Time);
    return found.isEmpty() ? QString() : QDir(CupsPdfFolder()).filePath(found.first());
}

void RemoveCupsPdfFiles(const QString &pattern) {
    const QDir folder(CupsPdfFolder());
    for (const QString &file : folder.entryList({pattern}, QDir::Files))
        QFile::remove(folder.filePath(file));
}

int LastJobId(const QString &queue) {
    const std::vector<TCupsJob> jobs = CompletedJobs(queue);
    return jobs.empty() ? 0 : jobs.back().Id;
}

std::vector<TCupsJob> JobsSince(const QString &queue, int lastId) {
    std::vector<TCupsJob> jobs;
    for (const TCupsJob &job : CompletedJobs(queue))
        if (job.Id > lastId)
            jobs.push_back(job);
    return jobs;
}

QString Title(int year, int month) {
    return "Kalender: " + QString::number(year) + "-" + QString("%1").arg(month, 2, 10, QChar('0'));
}

struct TComparison {
    int Printed = -1; // the printed page against the exported one
    int Moved = -1;   // the exported page against itself moved by a pixel
    int Other = -1;   // the printed page against another exported month
    bool Matches() const { return Printed >= 0 && 2 * Printed < Moved && 2 * Printed < Other; }
    QString Describe() const {
        return "printed " + QString::number(Printed) + ", moved " + QString::number(Moved) +
               ", other month " + QString::number(Other);
    }
};

constexpr int CompareDpi = 50;
constexpr int GreyThreshold = 77; // 30 % of white

TComparison Compare(const QImage &printed, const QImage &exported, const QImage &other) {
    TComparison c;
    const QImage p = Smoothed(printed, 1);
    c.Printed = DifferingPixels(p, Smoothed(exported, 1), GreyThreshold);
    c.Moved =
        DifferingPixels(Smoothed(exported, 1), Smoothed(Shifted(exported, 1, 1), 1), GreyThreshold);
    c.Other = DifferingPixels(p, Smoothed(other, 1), GreyThreshold);
    return c;
}

} // namespace

class CupsPrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void yearMatchesTheExporter();
    void copiesAndLandscape();
    void inkInsideTheBorders_data();
    void inkInsideTheBorders();
    void unreachablePrinter();
    void exporterUsesThePrintJob();
};

void CupsPrintTest::initTestCase() {
    if (qgetenv("LORVANE_CUPS") != "1")
        QSKIP("needs the CUPS test queues: run through tests/e2e/run-with-cups.sh (make test)");
    const QStringList queues = QPrinterInfo::availablePrinterNames();
    QVERIFY2(queues.contains(PdfQueue) && queues.contains(BordersQueue),
             qPrintable("queues: " + queues.join(", ")));
    QVERIFY(!CupsPdfFolder().isEmpty());
}

void CupsPrintTest::yearMatchesTheExporter() {
    RemoveCupsPdfFiles("Kalender__2024-*.pdf");
    const int lastJob = LastJobId(PdfQueue);
    TCupsWindow f;
    SetUpPrinter(f, PdfQueue, false);
    QCOMPARE(f.Port.PrinterName(), PdfQueue.toStdString());
    PrintWith(f, TPrintAnswer{true, "2024", "1", "12", "1", 0, true});
    QVERIFY2(f.Ui.Boxes.empty(), f.Ui.Boxes.empty() ? "" : f.Ui.Boxes[0].Text.c_str());
    QCOMPARE(f.Status(), QString("12 Kalenderblätter an den Drucker „LorvanePDF“ übergeben."));

    QVERIFY2(WaitForQueue(PdfQueue, [] { return !CupsPdfFile(Title(2024, 12)).isEmpty(); }),
             "the jobs did not come out");
    // Twelve documents, one a month, in order, each one copy.
    const std::vector<TCupsJob> jobs = JobsSince(PdfQueue, lastJob);
    QStringList names;
    for (const TCupsJob &job : jobs) {
        names << job.Name;
        QCOMPARE(job.Copies, 1);
    }
    QStringList expected;
    for (int month = 1; month <= 12; ++month)
        expected << Title(2024, month);
    QCOMPARE(names, expected);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString exported = folder.filePath("year.pdf");
    const QString failure =
        RunExporter({"--year", "2024", "--months", "1-12", "--output", exported});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    std::vector<QImage> pages;
    for (int month = 1; month <= 12; ++month)
        pages.push_back(RenderPage(exported, month, CompareDpi));
    for (int month = 1; month <= 12; ++month) {
        const QString file = CupsPdfFile(Title(2024, month));
        QVERIFY2(!file.isEmpty(), qPrintable("no file for " + Title(2024, month)));
        const QMap<QString, QString> info = PdfInfo(file);
        QCOMPARE(info.value("Pages"), QString("1"));
        QCOMPARE(PdfPageSize(info), QString("595 x 842"));
        const QImage printed = RenderPage(file, 1, CompareDpi);
        const TComparison c = Compare(printed, pages[month - 1], pages[month % 12]);
        qInfo().noquote() << Title(2024, month) << c.Describe();
        QVERIFY2(c.Matches(), qPrintable(Title(2024, month) + ": " + c.Describe()));
    }
    RemoveCupsPdfFiles("Kalender__2024-*.pdf");
}

void CupsPrintTest::copiesAndLandscape() {
    RemoveCupsPdfFiles("Kalender__2025-*.pdf");
    const int lastJob = LastJobId(PdfQueue);
    TCupsWindow f;
    SetUpPrinter(f, PdfQueue, true);
    QVERIFY(!f.Model.Design.IsPortrait());
    // Reverse order as the dialog fills it.
    PrintWith(f, TPrintAnswer{true, "2025", "6", "7", "2", -1, true});
    QVERIFY2(f.Ui.Boxes.empty(), f.Ui.Boxes.empty() ? "" : f.Ui.Boxes[0].Text.c_str());
    QVERIFY2(WaitForQueue(PdfQueue, [] { return !CupsPdfFile(Title(2025, 6)).isEmpty(); }),
             "the jobs did not come out");

    const std::vector<TCupsJob> jobs = JobsSince(PdfQueue, lastJob);
    QCOMPARE(jobs.size(), std::size_t(2));
    QCOMPARE(jobs[0].Name, Title(2025, 7));
    QCOMPARE(jobs[1].Name, Title(2025, 6));
    QCOMPARE(jobs[0].Copies, 2);
    QCOMPARE(jobs[1].Copies, 2);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString exported = folder.filePath("summer.pdf");
    const QString failure =
        RunExporter({"--year", "2025", "--months", "6-7", "--landscape", "--output", exported});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(PdfPageSize(PdfInfo(exported)), QString("842 x 595"));

    // cups-pdf lays the landscape sheet onto portrait paper, turned a quarter
    // counter-clockwise: the sheet's top edge runs up the paper's left edge.
    QTransform quarter;
    quarter.rotate(-90);
    for (int month = 6; month <= 7; ++month) {
        const QString file = CupsPdfFile(Title(2025, month));
        const QMap<QString, QString> info = PdfInfo(file);
        QCOMPARE(info.value("Pages"), QString("2")); // the copies
        QCOMPARE(PdfPageSize(info), QString("595 x 842"));
        const QImage sheet = RenderPage(exported, month - 5, CompareDpi).transformed(quarter);
        const QImage other = RenderPage(exported, 8 - month, CompareDpi).transformed(quarter);
        for (int page = 1; page <= 2; ++page) {
            const TComparison c = Compare(RenderPage(file, page, CompareDpi), sheet, other);
            qInfo().noquote() << Title(2025, month) << "page" << page << c.Describe();
            QVERIFY2(c.Matches(), qPrintable(Title(2025, month) + ": " + c.Describe()));
        }
    }
    RemoveCupsPdfFiles("Kalender__2025-*.pdf");
}

void CupsPrintTest::inkInsideTheBorders_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QList<int>>("margins"); // dmm, left top right bottom: the borders
    QTest::newRow("portrait") << false << QList<int>{50, 150, 100, 100};
    // Turned a quarter: the paper's bottom edge is on the left.
    QTest::newRow("landscape") << true << QList<int>{100, 50, 150, 100};
}

void CupsPrintTest::inkInsideTheBorders() {
    QFETCH(bool, landscape);
    QFETCH(QList<int>, margins);
    const QString output =
        qEnvironmentVariable("LORVANE_CUPS_BORDERS_FILE", "/tmp/lorvane-borders.ps");
    QFile::remove(output);
    QVERIFY2(!QFile::exists(output), qPrintable(output + " cannot be removed"));

    TCupsWindow f;
    SetUpPrinter(f, BordersQueue, landscape);
    // No margins at all: the layout raises them to the printer's borders, and
    // the sheet's frame then runs along the edges of the printable area.
    TSheetSettings &s = f.Model.Design.Settings;
    s.MarginLeft = s.MarginTop = s.MarginRight = s.MarginBottom = 0;
    f.Window.PrinterChanged();
    QCOMPARE((QList<int>{s.MarginLeft, s.MarginTop, s.MarginRight, s.MarginBottom}), margins);

    f.ShowDate(2024, 9, 1);
    PrintWith(f, CurrentSheetAnswer());
    QVERIFY2(f.Ui.Boxes.empty(), f.Ui.Boxes.empty() ? "" : f.Ui.Boxes[0].Text.c_str());
    QVERIFY2(WaitForQueue(BordersQueue, [&] { return QFileInfo(output).size() > 0; }),
             "the job did not arrive");

    const QRectF ink = InkBox(output);
    const QString where = QString("ink %1 %2 %3 %4")
                              .arg(ink.left())
                              .arg(ink.top())
                              .arg(ink.right())
                              .arg(ink.bottom());
    QVERIFY2(!ink.isEmpty(), "nothing printed");
    const double tolerance = 0.3;  // points
    const double nearEnough = 5.7; // 2 mm: the sheet fills the printable area
    QVERIFY2(ink.left() >= BordersImageable.left() - tolerance, qPrintable(where));
    QVERIFY2(ink.top() >= BordersImageable.top() - tolerance, qPrintable(where));
    QVERIFY2(ink.right() <= BordersImageable.right() + tolerance, qPrintable(where));
    QVERIFY2(ink.bottom() <= BordersImageable.bottom() + tolerance, qPrintable(where));
    QVERIFY2(ink.left() <= BordersImageable.left() + nearEnough, qPrintable(where));
    QVERIFY2(ink.top() <= BordersImageable.top() + nearEnough, qPrintable(where));
    QVERIFY2(ink.right() >= BordersImageable.right() - nearEnough, qPrintable(where));
    QVERIFY2(ink.bottom() >= BordersImageable.bottom() - nearEnough, qPrintable(where));
}

void CupsPrintTest::unreachablePrinter() {
    const QString ppd = QFINDTESTDATA("../e2e/LorvaneBorders.ppd");
    QVERIFY(!ppd.isEmpty());
    QVERIFY(
        ToolSucceeds("lpadmin", {"-p", "LorvaneGone", "-E", "-v", "file:///dev/null", "-P", ppd}));
    TCupsWindow f;
    f.ShowDate(2023, 8, 31);
    SetUpPrinter(f, "LorvaneGone", false);
    const bool selected = f.Port.PrinterName() == "LorvaneGone";
    ToolSucceeds("lpadmin", {"-x", "LorvaneGone"});
    QVERIFY(selected);

    PrintWith(f, TPrintAnswer{true, "2024", "1", "3", "", 0, true});
    QCOMPARE(f.Status(), QString("Kein Kalenderblatt gedruckt."));
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(f.Ui.Boxes[0].Text),
             QString("Keines der 3 Kalenderblätter konnte gedruckt werden:\r\n\r\n"
                     "Januar 2024, Februar 2024, März 2024:\r\n"
                     "Der Drucker „LorvaneGone“ ist nicht erreichbar: Das Drucksystem (CUPS) "
                     "kennt ihn nicht mehr oder läuft nicht."));
    QCOMPARE(ChildNamed<TDateTimePicker>(f.Window, "DateTimePicker")->date(), QDate(2023, 8, 31));
    QCOMPARE(f.Ui.BusyDepth, 0);
}

void CupsPrintTest::exporterUsesThePrintJob() {
    RemoveCupsPdfFiles("Kalender__2026-*.pdf");
    const int lastJob = LastJobId(PdfQueue);
    const QString failure = RunExporter(
        {"--printer", PdfQueue, "--year", "2026", "--months", "6-7", "--copies", "2", "--reverse"});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(WaitForQueue(PdfQueue, [] { return !CupsPdfFile(Title(2026, 6)).isEmpty(); }),
             "the jobs did not come out");
    const std::vector<TCupsJob> jobs = JobsSince(PdfQueue, lastJob);
    QCOMPARE(jobs.size(), std::size_t(2));
    QCOMPARE(jobs[0].Name, Title(2026, 7));
    QCOMPARE(jobs[1].Name, Title(2026, 6));
    QCOMPARE(jobs[0].Copies, 2);
    QCOMPARE(jobs[1].Copies, 2);
    RemoveCupsPdfFiles("Kalender__2026-*.pdf");
}

QTEST_MAIN(CupsPrintTest)
#include "CupsPrintTest.moc"
