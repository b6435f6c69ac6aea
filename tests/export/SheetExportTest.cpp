// Sheets exported to files: a target that cannot be written is refused before
// any month is drawn, and no temporary file outlives the run.
#include "SheetExport.h"
#include "FakePrinterPort.h"
#include "FileTestTools.h"
#include "FixedClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct TDesignFixture {
    TFakePrinterPort Printer;
    TFixedClock Clock{EncodeDate(2027, 3, 1) + 0.5};
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames()};

    TDesignFixture() { Model.Create(); }
};

// Every entry of the folder, hidden ones too.
QStringList Entries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

TSheetExportParams YearOf(TSheetFileFormat format, const QString &path) {
    TSheetExportParams params;
    params.Run.CurrentSheet = false;
    params.Run.Year = 2027;
    params.Format = format;
    params.Dpi = 72;
    params.Path = Std(path);
    return params;
}
} // namespace

Q_DECLARE_METATYPE(TSheetFileFormat)

class SheetExportTest : public QObject {
    Q_OBJECT
private slots:
    void unwritableTargetBeforeDrawing_data();
    void unwritableTargetBeforeDrawing();
    void noTemporaryFileLeft();
    void stopWhileDrawingOrEncoding_data();
    void stopWhileDrawingOrEncoding();
};

void SheetExportTest::unwritableTargetBeforeDrawing_data() {
    QTest::addColumn<TSheetFileFormat>("format");
    QTest::addColumn<QString>("target"); // in the test's folder
    QTest::addColumn<QString>("named");  // the file the message names
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("PNGs, folder missing") << TSheetFileFormat::Png << "fehlt/k.png" << "fehlt/k-2027-01.png" << "nicht vorhanden";
    QTest::newRow("PDF onto a folder")    << TSheetFileFormat::Pdf << "Ordner.pdf" << "Ordner.pdf" << "bezeichnet einen Ordner";
    QTest::newRow("SVGs below a file")    << TSheetFileFormat::Svg << "Datei/k.svg" << "Datei/k-2027-01.svg" << "kein Ordner";
    // clang-format on
}

void SheetExportTest::unwritableTargetBeforeDrawing() {
    QFETCH(TSheetFileFormat, format);
    QFETCH(QString, target);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("Ordner.pdf"));
    QVERIFY(PutBytes(dir.filePath("Datei"), "alt"));
    const QStringList before = Entries(dir.path());
    TDesignFixture f;
    int drawn = 0;
    TSheetExportProgress progress;
    progress.MonthStarting = [&drawn](int, int) { ++drawn; };
    const TSheetExportResult result = RunSheetExport(
        f.Model.Design, SheetSourceOf(f.Model), YearOf(format, dir.filePath(target)), progress);
    QVERIFY(!result.Written);
    QCOMPARE(drawn, 0);
    const QString message = QString::fromStdString(result.Error);
    QVERIFY2(message.contains(dir.filePath(named)) && message.contains(reason),
             qPrintable(message));
    QCOMPARE(Entries(dir.path()), before);
}

// The temporary files made at the start go with a stopped run and become the
// files of a finished one.
void SheetExportTest::noTemporaryFileLeft() {
    QTemporaryDir dir;
    TDesignFixture f;
    TSheetExportProgress progress;
    progress.StopRequested = [] { return true; };
    TSheetExportResult result =
        RunSheetExport(f.Model.Design, SheetSourceOf(f.Model),
                       YearOf(TSheetFileFormat::Png, dir.filePath("k.png")), progress);
    QVERIFY(result.Stopped);
    QCOMPARE(Entries(dir.path()), QStringList());

    TSheetExportParams params = YearOf(TSheetFileFormat::Png, dir.filePath("k.png"));
    params.Run.MonthStart = params.Run.MonthEnd = 5;
    result = RunSheetExport(f.Model.Design, SheetSourceOf(f.Model), params);
    QVERIFY(result.Written);
    QCOMPARE(Entries(dir.path()), QStringList{"k-2027-05.png"});
}

void SheetExportTest::stopWhileDrawingOrEncoding_data() {
    QTest::addColumn<bool>("inEncoding");
    QTest::newRow("while drawing") << false;
    QTest::newRow("while encoding the PNG") << true;
}

// A single month asks whether to stop while it is drawn and, for a PNG, while
// its picture is encoded; a stop in either writes nothing.
void SheetExportTest::stopWhileDrawingOrEncoding() {
    QFETCH(bool, inEncoding);
    QTemporaryDir dir;
    TDesignFixture f;
    TSheetExportParams params = YearOf(TSheetFileFormat::Png, dir.filePath("k.png"));
    params.Run.MonthStart = params.Run.MonthEnd = 5;
    params.Dpi = 300;

    // The questions of the drawing alone (an SVG is not encoded), and the
    // encoder's after them.
    int asked = 0;
    TSheetExportProgress progress;
    progress.StopWhileDrawing = [&asked] {
        ++asked;
        return false;
    };
    TSheetExportParams svg = params;
    svg.Format = TSheetFileFormat::Svg;
    svg.Path = Std(dir.filePath("k.svg"));
    QVERIFY(RunSheetExport(f.Model.Design, SheetSourceOf(f.Model), svg, progress).Written);
    const int drawing = asked;
    QVERIFY(drawing > 20);
    asked = 0;
    QVERIFY(RunSheetExport(f.Model.Design, SheetSourceOf(f.Model), params, progress).Written);
    QVERIFY(asked > drawing);
    for (const QString &name : Entries(dir.path()))
        QVERIFY(QFile::remove(dir.filePath(name)));

    asked = 0;
    const int stopAt = inEncoding ? drawing + 1 : 10;
    progress.StopWhileDrawing = [&asked, stopAt] { return ++asked >= stopAt; };
    const TSheetExportResult result =
        RunSheetExport(f.Model.Design, SheetSourceOf(f.Model), params, progress);
    QVERIFY(result.Stopped);
    QVERIFY(result.Error.empty());
    QCOMPARE(asked, stopAt);
    QCOMPARE(Entries(dir.path()), QStringList());
}

QTEST_MAIN(SheetExportTest)
#include "SheetExportTest.moc"
