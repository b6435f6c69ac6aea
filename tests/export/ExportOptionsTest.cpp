// The exporter's command line.
#include "ExportOptions.h"

#include <QTest>

class ExportOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void valid_data();
    void valid();
    void answeredWithoutExport();
    void invalid_data();
    void invalid();
};

namespace {
// Target and format in one word, for the tables.
QString What(const TExportOptions &o) {
    if (o.Target == TExportTarget::Printer)
        return "printer";
    if (o.Target == TExportTarget::Ics)
        return "ics";
    return o.Format == TSheetFileFormat::Pdf   ? "pdf"
           : o.Format == TSheetFileFormat::Png ? "png"
                                               : "svg";
}
} // namespace

void ExportOptionsTest::valid_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("monthStart");
    QTest::addColumn<int>("monthEnd");
    QTest::addColumn<QString>("paper");
    // clang-format off
    QTest::newRow("defaults")       << QStringList{"--output", "x.pdf"} << "pdf" << 0 << 1 << 12 << "A4";
    QTest::newRow("png, one month") << QStringList{"--months", "3", "--output", "a.PNG", "--year", "2024"} << "png" << 2024 << 3 << 3 << "A4";
    QTest::newRow("svg")            << QStringList{"--output", "a.svg"} << "svg" << 0 << 1 << 12 << "A4";
    QTest::newRow("range turned")   << QStringList{"--months", "11-3", "--output", "x.pdf"} << "pdf" << 0 << 3 << 11 << "A4";
    QTest::newRow("printer")        << QStringList{"--printer", "Lorvane PDF", "--copies", "2", "--reverse"} << "printer" << 0 << 1 << 12 << "A4";
    QTest::newRow("paper any case") << QStringList{"--paper", "a3", "--output", "y.pdf"} << "pdf" << 0 << 1 << 12 << "A3";
    QTest::newRow("letter")         << QStringList{"--year", "9999", "--landscape", "--paper", "LETTER", "--dpi", "300", "--output", "y.pdf"} << "pdf" << 9999 << 1 << 12 << "Letter";
    QTest::newRow("calendar file")  << QStringList{"--ics", "jahr.ics", "--year", "2027", "--region", "de-sn"} << "ics" << 2027 << 1 << 12 << "A4";
    // clang-format on
}

void ExportOptionsTest::valid() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, what);
    QFETCH(int, year);
    QFETCH(int, monthStart);
    QFETCH(int, monthEnd);
    QFETCH(QString, paper);
    const TExportOptions options = ParseExportOptions(arguments);
    QCOMPARE(What(options), what);
    QCOMPARE(options.Year, year);
    QCOMPARE(options.MonthStart, monthStart);
    QCOMPARE(options.MonthEnd, monthEnd);
    QCOMPARE(QString::fromStdString(options.Paper), paper);
}

// --help, --version and --list-regions need nothing else, and the rest may be
// anything: the answer comes first.
void ExportOptionsTest::answeredWithoutExport() {
    QVERIFY(ParseExportOptions({"--help"}).Help);
    QVERIFY(ParseExportOptions({"-h", "--year", "0"}).Help);
    QVERIFY(ParseExportOptions({"--version"}).Version);
    QVERIFY(ParseExportOptions({"-v"}).Version);
    QVERIFY(ParseExportOptions({"--list-regions"}).ListRegions);
    const TExportOptions imports =
        ParseExportOptions({"--import", "a.ics", "--import", "b.vcf", "--output", "x.pdf",
                            "--keep-going", "--scheme", "F.csc"});
    QCOMPARE(imports.Imports, (std::vector<std::string>{"a.ics", "b.vcf"}));
    QVERIFY(imports.KeepGoing);
    QCOMPARE(imports.SchemeFile, std::string("F.csc"));
}

void ExportOptionsTest::invalid_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("no target")       << QStringList{} << "Es fehlt das Ziel";
    QTest::newRow("two targets")     << QStringList{"--output", "x.pdf", "--printer", "P"} << "Nur ein Ziel";
    QTest::newRow("wrong ending")    << QStringList{"--output", "x.txt"} << ".pdf, .png oder .svg";
    QTest::newRow("year 0")          << QStringList{"--year", "0", "--output", "x.pdf"} << "von 1 bis 9999";
    QTest::newRow("year text")       << QStringList{"--year", "20x4", "--output", "x.pdf"} << "'20x4'";
    QTest::newRow("month 13")        << QStringList{"--months", "1-13", "--output", "x.pdf"} << "nicht '1-13'";
    // The whole value is named, not the empty half.
    QTest::newRow("open range")      << QStringList{"--months", "3-", "--output", "x.pdf"} << "nicht '3-'";
    QTest::newRow("empty month")     << QStringList{"--months", "-3", "--output", "x.pdf"} << "nicht '-3'";
    QTest::newRow("paper")           << QStringList{"--paper", "B5", "--output", "x.pdf"} << "Papierformat 'B5'";
    QTest::newRow("copies to a PDF") << QStringList{"--copies", "2", "--output", "x.pdf"} << "nur mit --printer";
    QTest::newRow("value missing")   << QStringList{"--output"} << "--output braucht einen Wert";
    QTest::newRow("unknown")         << QStringList{"--colour", "red", "--output", "x.pdf"} << "Unbekannte Angabe '--colour'";
    QTest::newRow("twice")           << QStringList{"--output", "x.pdf", "--output", "y.pdf"} << "mehrfach";
    QTest::newRow("loose word")      << QStringList{"--output", "x.pdf", "Kalender"} << "Unerwartete Angabe 'Kalender'";
    // clang-format on
}

void ExportOptionsTest::invalid() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    try {
        ParseExportOptions(arguments);
        QFAIL("accepted");
    } catch (const EUsageError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
    }
}

QTEST_APPLESS_MAIN(ExportOptionsTest)
#include "ExportOptionsTest.moc"
