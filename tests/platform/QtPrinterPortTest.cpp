// The printer port without a print server: the printer list, the built-in PDF
// printer's metrics in both orientations, its files, copies and abort.
#include "QtPrinterPort.h"
#include "PaperSizes.h"
#include "PdfTools.h"
#include "PrinterMetrics.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int DpiOf600 = 600;

TOrientation Turned(int orientation) {
    return orientation == 1 ? TOrientation::Landscape : TOrientation::Portrait;
}

// Draws `text` with its top-left at (x, y) in the current document.
void Write(TPrinterPort &port, int x, int y, const std::string &text, int size = 12) {
    TCanvas *canvas = port.Canvas();
    QVERIFY(canvas);
    TCanvasFont font;
    font.Name = "Tahoma";
    font.Size = size;
    canvas->SetFont(font);
    canvas->TextOut(x, y, text);
}

QByteArray FileContents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class QtPrinterPortTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void pdfPrinterIsAlwaysLast();
    void currentPrinterIsTheDefault();
    void pdfPrinterMetrics_data();
    void pdfPrinterMetrics();
    void pdfDocument_data();
    void pdfDocument();
    void fileNames_data();
    void fileNames();
    void neverOverwrites();
    void copiesRepeatThePages_data();
    void copiesRepeatThePages();
    void abortDeletesTheFile();
    void documentState();
    void unusableFolder();
    void canvasAtPrinterResolution();

private:
    std::unique_ptr<QTemporaryDir> FFolder;
    std::unique_ptr<TQtPrinterPort> FPort;

    QString Folder() const { return FFolder->path(); }
};

void QtPrinterPortTest::init() {
    FFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(FFolder->isValid());
    FPort = std::make_unique<TQtPrinterPort>();
    QVERIFY(FPort->SelectPrinter(TQtPrinterPort::PdfPrinterName));
    FPort->SetOutputFolder(Folder().toStdString());
}

void QtPrinterPortTest::pdfPrinterIsAlwaysLast() {
    const std::vector<std::string> names = FPort->PrinterNames();
    QVERIFY(!names.empty());
    QCOMPARE(names.back(), std::string("Lorvane PDF"));
    QCOMPARE(names.size(), std::size_t(QPrinterInfo::availablePrinterNames().size() + 1));
    QVERIFY(FPort->PrinterAvailable());
    QCOMPARE(FPort->PrinterName(), std::string("Lorvane PDF"));
    QVERIFY(FPort->WritesFiles());

    QVERIFY(!FPort->SelectPrinter("NoSuchPrinter"));
    QCOMPARE(FPort->PrinterName(), std::string("Lorvane PDF"));
}

void QtPrinterPortTest::currentPrinterIsTheDefault() {
    const TQtPrinterPort fresh;
    const QStringList cups = QPrinterInfo::availablePrinterNames();
    if (cups.isEmpty()) {
        QCOMPARE(fresh.PrinterName(), std::string("Lorvane PDF"));
    } else {
        const QString expected = cups.contains(QPrinterInfo::defaultPrinterName())
                                     ? QPrinterInfo::defaultPrinterName()
                                     : cups.first();
        QCOMPARE(QString::fromStdString(fresh.PrinterName()), expected);
        QVERIFY(!fresh.WritesFiles());
    }
}

void QtPrinterPortTest::pdfPrinterMetrics_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("dpi"); // 0: the port's choice
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("logPixels");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("widthMm");
    QTest::addColumn<int>("heightMm");
    // Qt's A4 is 595 × 842 points.
    QTest::newRow("A4 portrait") << 0 << 0 << int(QPageSize::A4) << DpiOf600 << 4958 << 7017 << 210
                                 << 297;
    QTest::newRow("A4 landscape") << 1 << 0 << int(QPageSize::A4) << DpiOf600 << 7017 << 4958 << 297
                                  << 210;
    QTest::newRow("A4 portrait 300 dpi")
        << 0 << 300 << int(QPageSize::A4) << 300 << 2479 << 3508 << 210 << 297;
    QTest::newRow("Letter landscape")
        << 1 << 600 << int(QPageSize::Letter) << DpiOf600 << 6600 << 5100 << 279 << 216;
}

void QtPrinterPortTest::pdfPrinterMetrics() {
    QFETCH(int, orientation);
    QFETCH(int, dpi);
    QFETCH(int, paper);
    QFETCH(int, logPixels);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, widthMm);
    QFETCH(int, heightMm);
    if (paper != QPageSize::A4)
        QVERIFY(FPort->SelectPaper(PaperKey(QPageSize::PageSizeId(paper))));
    FPort->SetResolution(dpi);

    const TPrinterMetricsRec m = FPort->Metrics(Turned(orientation));
    QCOMPARE(m.DotsPerInchX, logPixels);
    QCOMPARE(m.DotsPerInchY, logPixels);
    QCOMPARE(m.PaperWidth, width);
    QCOMPARE(m.PaperHeight, height);
    // No unprintable border.
    QCOMPARE(m.PrintableLeft, 0);
    QCOMPARE(m.PrintableTop, 0);
    QCOMPARE(m.PrintableWidth, width);
    QCOMPARE(m.PrintableHeight, height);
    QCOMPARE(m.PrintableWidthMm(), widthMm);
    QCOMPARE(m.PrintableHeightMm(), heightMm);
}

void QtPrinterPortTest::pdfDocument_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("portrait") << 0 << "595 x 842";
    QTest::newRow("landscape") << 1 << "842 x 595";
}

void QtPrinterPortTest::pdfDocument() {
    QFETCH(int, orientation);
    QFETCH(QString, pageSize);
    QVERIFY(FPort->BeginDoc({"Kalender: 2024-03", 1, Turned(orientation)}));
    QVERIFY(FPort->Printing());
    // One inch right, two inches down at 600 dpi.
    Write(*FPort, 600, 1200, "März 2024");
    QVERIFY(FPort->EndDoc());
    QVERIFY(!FPort->Printing());

    const QString file = QDir(Folder()).filePath("Kalender 2024-03.pdf");
    QCOMPARE(QString::fromStdString(FPort->LastOutputFile()), file);
    const QMap<QString, QString> info = PdfInfo(file);
    QCOMPARE(info.value("Pages"), QString("1"));
    QCOMPARE(PdfPageSize(info), pageSize);
    QCOMPARE(info.value("Title"), QString("Kalender: 2024-03"));

    // Drawn as text, with the cell's top-left corner where it was put.
    const std::vector<TPdfWord> words = PdfWords(file);
    QCOMPARE(int(words.size()), 2);
    QCOMPARE(words[0].Text, QString("März"));
    QVERIFY2(std::abs(words[0].Box.left() - 72) < 2,
             qPrintable(QString::number(words[0].Box.left())));
    QVERIFY2(std::abs(words[0].Box.top() - 144) < 2,
             qPrintable(QString::number(words[0].Box.top())));
}

void QtPrinterPortTest::fileNames_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("colon") << "Kalender: 2024-03"
                           << "Kalender 2024-03.pdf";
    QTest::newRow("separators and wildcards") << "a/b\\c*?\"<>|d"
                                              << "a b c d.pdf";
    QTest::newRow("umlauts stay") << "Kalender März"
                                  << "Kalender März.pdf";
    QTest::newRow("no hidden file") << "..Kalender"
                                    << "Kalender.pdf";
    QTest::newRow("line break") << "Kalender\r\n2024"
                                << "Kalender 2024.pdf";
    QTest::newRow("nothing left") << " / "
                                  << "Lorvane.pdf";
}

void QtPrinterPortTest::fileNames() {
    QFETCH(QString, title);
    QFETCH(QString, fileName);
    QVERIFY(FPort->BeginDoc({title.toStdString()}));
    QVERIFY(FPort->EndDoc());
    const QString expected = QDir(Folder()).filePath(fileName);
    QCOMPARE(QString::fromStdString(FPort->LastOutputFile()), expected);
    QVERIFY(QFile::exists(expected));
}

void QtPrinterPortTest::neverOverwrites() {
    const QString first = QDir(Folder()).filePath("Kalender 2024-05.pdf");
    {
        QFile earlier(first);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("not from this run");
    }
    QStringList written;
    for (int i = 0; i < 2; ++i) {
        QVERIFY(FPort->BeginDoc({"Kalender: 2024-05"}));
        Write(*FPort, 100, 100, "Mai");
        QVERIFY(FPort->EndDoc());
        written << QString::fromStdString(FPort->LastOutputFile());
    }
    QCOMPARE(written, (QStringList{QDir(Folder()).filePath("Kalender 2024-05 (2).pdf"),
                                   QDir(Folder()).filePath("Kalender 2024-05 (3).pdf")}));
    QCOMPARE(FileContents(first), QByteArray("not from this run"));
    QCOMPARE(PdfInfo(written[1]).value("Pages"), QString("1"));
}

void QtPrinterPortTest::copiesRepeatThePages_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<QStringList>("pages"); // drawn once each
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("three copies") << 3 << QStringList{"Januar"}
                                  << QStringList{"Januar", "Januar", "Januar"};
    QTest::newRow("one copy") << 1 << QStringList{"Januar"} << QStringList{"Januar"};
}

void QtPrinterPortTest::copiesRepeatThePages() {
    QFETCH(int, copies);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, expected);
    QVERIFY(FPort->BeginDoc({"Kopien", copies}));
    for (int i = 0; i < pages.size(); ++i) {
        // The text takes the font the page began with; a copy drawn after
        // the font changed must start from that state again.
        FPort->Canvas()->TextOut(300 + 600 * i, 600, pages[i].toStdString());
        TCanvasFont big;
        big.Size = 30 + 4 * i;
        FPort->Canvas()->SetFont(big);
    }
    QVERIFY(FPort->EndDoc());

    const QString file = QString::fromStdString(FPort->LastOutputFile());
    QCOMPARE(PdfInfo(file).value("Pages"), QString::number(expected.size()));
    const std::vector<TPdfWord> words = PdfWords(file);
    QCOMPARE(int(words.size()), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const TPdfWord &word = words[std::size_t(i)];
        const TPdfWord &original = words[std::size_t(i % pages.size())];
        QCOMPARE(word.Page, i + 1);
        QCOMPARE(word.Text, expected[i]);
        QCOMPARE(word.Box, original.Box);
    }
}

// The file gets its name only when it is complete: while drawing, and after
// an abort, no file of that name exists (hidden temporary files included).
void QtPrinterPortTest::abortDeletesTheFile() {
    const auto entries = [this] {
        return QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    QVERIFY(FPort->BeginDoc({"Verworfen"}));
    Write(*FPort, 100, 100, "Verworfen");
    QVERIFY(FPort->LastOutputFile().empty());
    QVERIFY(!entries().contains("Verworfen.pdf"));
    FPort->Abort();
    QVERIFY(!FPort->Printing());
    QVERIFY(FPort->Canvas() == nullptr);
    QVERIFY(FPort->LastOutputFile().empty());
    QCOMPARE(entries(), QStringList());

    QVERIFY(FPort->BeginDoc({"Fertig"}));
    Write(*FPort, 100, 100, "Fertig");
    QVERIFY(FPort->EndDoc());
    QCOMPARE(entries(), QStringList{"Fertig.pdf"});
    QCOMPARE(QString::fromStdString(FPort->LastOutputFile()),
             QDir(Folder()).filePath("Fertig.pdf"));
}

void QtPrinterPortTest::documentState() {
    QVERIFY(FPort->Canvas() == nullptr);
    QVERIFY(!FPort->EndDoc());
    QVERIFY(FPort->BeginDoc({"Zustand"}));
    QVERIFY(FPort->Canvas() != nullptr);
    QVERIFY(!FPort->BeginDoc({"Zustand"}));
    QVERIFY(!FPort->SelectPrinter(TQtPrinterPort::PdfPrinterName));
    // The metrics of the open document stay readable.
    QCOMPARE(FPort->Metrics(TOrientation::Portrait).DotsPerInchX, DpiOf600);
    QVERIFY(FPort->EndDoc());
    QVERIFY(FPort->Canvas() == nullptr);
    QVERIFY(!FPort->EndDoc());
}

void QtPrinterPortTest::unusableFolder() {
    const QString plainFile = QDir(Folder()).filePath("plain");
    QFile file(plainFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    FPort->SetOutputFolder((plainFile + "/sub").toStdString());
    QVERIFY(!FPort->BeginDoc({"Nirgends"}));
    QVERIFY(QString::fromStdString(FPort->RefusalReason())
                .contains("für die PDF-Dateien kann nicht angelegt werden"));
    QVERIFY(!FPort->Printing());
    QVERIFY(FPort->Canvas() == nullptr);

    // A missing folder is made.
    const QString nested = QDir(Folder()).filePath("a/b");
    FPort->SetOutputFolder(nested.toStdString());
    QVERIFY(FPort->BeginDoc({"Nirgends"}));
    QVERIFY(FPort->EndDoc());
    QVERIFY(QFile::exists(QDir(nested).filePath("Nirgends.pdf")));
}

void QtPrinterPortTest::canvasAtPrinterResolution() {
    QVERIFY(FPort->BeginDoc({"Schrift"}));
    TCanvas *canvas = FPort->Canvas();
    TCanvasFont font;
    font.Name = "Tahoma";
    font.Size = 10;
    font.Style = fsBold;
    canvas->SetFont(font);
    QCOMPARE(canvas->FontWeight(), 700);
    // 10 points at 600 dpi are 83 pixels to the em (on a 96 dpi screen, 13).
    const int height = canvas->TextHeight("Mai");
    QVERIFY2(height >= 70 && height <= 125, qPrintable(QString::number(height)));
    QVERIFY(FPort->EndDoc());
}

QTEST_MAIN(QtPrinterPortTest)
#include "QtPrinterPortTest.moc"
