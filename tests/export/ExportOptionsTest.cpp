// The exporter's command line.
#include "ExportOptions.h"
#include "SchemeValueLimits.h"

#include <QTest>

#include <algorithm>

class ExportOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void valid_data();
    void valid();
    void answeredWithoutExport();
    void printShop_data();
    void printShop();
    void invalid_data();
    void invalid();
    void paperNames_data();
    void paperNames();
    void largestPaperIsQtsLargest();
};

namespace {
// Target and format in one word, for the tables.
QString What(const TExportOptions &o) {
    if (o.Target == TExportTarget::Printer)
        return "printer";
    if (o.Target == TExportTarget::Ics)
        return "ics";
    if (o.Target == TExportTarget::PrintShop)
        return "print-shop";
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
    QTest::newRow("months, blanks") << QStringList{"--months", " 02 - 4\t", "--output", "x.pdf"} << "pdf" << 0 << 2 << 4 << "A4";
    QTest::newRow("printer")        << QStringList{"--printer", "Lorvane PDF", "--copies", "2", "--reverse"} << "printer" << 0 << 1 << 12 << "A4";
    QTest::newRow("paper any case") << QStringList{"--paper", "a3", "--output", "y.pdf"} << "pdf" << 0 << 1 << 12 << "A3";
    QTest::newRow("letter")         << QStringList{"--year", "9999", "--landscape", "--paper", "LETTER", "--dpi", "300", "--output", "y.pdf"} << "pdf" << 9999 << 1 << 12 << "Letter";
    QTest::newRow("large paper")    << QStringList{"--paper", "a0", "--output", "y.pdf"} << "pdf" << 0 << 1 << 12 << "A0";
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
    QCOMPARE(QPageSize::key(options.Paper), paper);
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
    // The code as the region list writes it.
    QCOMPARE(ParseExportOptions({"--region", "de-sn", "--ics", "j.ics"}).Region,
             std::string("DE-SN"));
}

void ExportOptionsTest::printShop_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("overview");
    QTest::addColumn<double>("bleed");
    QTest::addColumn<bool>("marks");
    QTest::addColumn<double>("binding");
    // clang-format off
    QTest::newRow("defaults")         << QStringList{"--print-shop", "k.pdf"} << "print-shop" << false << 3.0 << true << 0.0;
    QTest::newRow("all switches")     << QStringList{"--print-shop", "k.PDF", "--bleed", "0", "--no-trim-marks", "--binding-margin", "12", "--year-overview"} << "print-shop" << true << 0.0 << false << 12.0;
    QTest::newRow("largest")          << QStringList{"--print-shop", "k.pdf", "--bleed", "5", "--binding-margin", "50"} << "print-shop" << false << 5.0 << true << 50.0;
    QTest::newRow("overview in a PDF") << QStringList{"--output", "k.pdf", "--year-overview"} << "pdf" << true << 3.0 << true << 0.0;
    QTest::newRow("overview printed") << QStringList{"--printer", "P", "--year-overview"} << "printer" << true << 3.0 << true << 0.0;
    // clang-format on
}

void ExportOptionsTest::printShop() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, what);
    QFETCH(bool, overview);
    QFETCH(double, bleed);
    QFETCH(bool, marks);
    QFETCH(double, binding);
    const TExportOptions options = ParseExportOptions(arguments);
    QCOMPARE(What(options), what);
    QCOMPARE(options.YearOverview, overview);
    QCOMPARE(options.PrintShop.BleedMm, bleed);
    QCOMPARE(options.PrintShop.TrimMarks, marks);
    QCOMPARE(options.PrintShop.BindingMm, binding);
}

void ExportOptionsTest::invalid_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("no target")       << QStringList{} << "Es fehlt das Ziel";
    QTest::newRow("two targets")     << QStringList{"--output", "x.pdf", "--printer", "P"} << "Nur ein Ziel";
    QTest::newRow("two picture sources") << QStringList{"--pictures", "F", "--picture-scheme", "b.psc", "--output", "x.pdf"} << "--pictures oder --picture-scheme";
    QTest::newRow("wrong ending")    << QStringList{"--output", "x.txt"} << ".pdf, .png oder .svg";
    QTest::newRow("year 0")          << QStringList{"--year", "0", "--output", "x.pdf"} << "von 1 bis 9999";
    QTest::newRow("year text")       << QStringList{"--year", "20x4", "--output", "x.pdf"} << "'20x4'";
    QTest::newRow("month 13")        << QStringList{"--months", "1-13", "--output", "x.pdf"} << "nicht '1-13'";
    // The whole value is named, not the empty half.
    QTest::newRow("open range")      << QStringList{"--months", "3-", "--output", "x.pdf"} << "nicht '3-'";
    QTest::newRow("empty month")     << QStringList{"--months", "-3", "--output", "x.pdf"} << "nicht '-3'";
    QTest::newRow("month with sign") << QStringList{"--months", "1- +3", "--output", "x.pdf"} << "nicht '1- +3'";
    QTest::newRow("year, ten digits") << QStringList{"--year", "0000002024", "--output", "x.pdf"} << "'0000002024'";
    QTest::newRow("dpi with blank")  << QStringList{"--dpi", " 300", "--output", "x.pdf"} << "nicht ' 300'";
    QTest::newRow("paper")           << QStringList{"--paper", "B11", "--output", "x.pdf"} << "Papierformat 'B11'";
    QTest::newRow("unknown region")  << QStringList{"--region", "DE-XX", "--output", "x.pdf"} << "Die Region 'DE-XX' gibt es nicht";
    QTest::newRow("empty region")    << QStringList{"--region", "", "--output", "x.pdf"} << "--region braucht einen Wert";
    QTest::newRow("copies to a PDF") << QStringList{"--copies", "2", "--output", "x.pdf"} << "nur mit --printer";
    QTest::newRow("value missing")   << QStringList{"--output"} << "--output braucht einen Wert";
    QTest::newRow("unknown")         << QStringList{"--colour", "red", "--output", "x.pdf"} << "Unbekannte Angabe '--colour'";
    QTest::newRow("twice")           << QStringList{"--output", "x.pdf", "--output", "y.pdf"} << "mehrfach";
    QTest::newRow("print shop, PNG")  << QStringList{"--print-shop", "k.png"} << "--print-shop braucht eine Datei mit der Endung .pdf";
    QTest::newRow("print shop and PDF") << QStringList{"--print-shop", "k.pdf", "--output", "x.pdf"} << "Nur ein Ziel";
    QTest::newRow("bleed 6 mm")       << QStringList{"--print-shop", "k.pdf", "--bleed", "6"} << "--bleed erwartet eine Zahl von 0 bis 5";
    QTest::newRow("binding 51 mm")    << QStringList{"--print-shop", "k.pdf", "--binding-margin", "51"} << "von 0 bis 50";
    QTest::newRow("bleed to a PDF")   << QStringList{"--bleed", "2", "--output", "x.pdf"} << "nur mit --print-shop";
    QTest::newRow("marks to a printer") << QStringList{"--no-trim-marks", "--printer", "P"} << "nur mit --print-shop";
    QTest::newRow("print shop months") << QStringList{"--print-shop", "k.pdf", "--months", "3"} << "das ganze Jahr";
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

void ExportOptionsTest::paperNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key"); // empty: no paper
    // clang-format off
    QTest::newRow("A2")               << "A2" << "A2";
    QTest::newRow("any case, blanks") << " a 3 " << "A3";
    QTest::newRow("ISO B5 by name")   << "b5" << "ISOB5";
    QTest::newRow("JIS B5 by name")   << "JIS B5" << "B5";
    QTest::newRow("short name")       << "letter" << "Letter";
    QTest::newRow("second name")      << "ANSI A" << "Letter";
    QTest::newRow("by key")           << "Tabloid" << "Tabloid";
    QTest::newRow("envelope by key")  << "EnvDL" << "EnvDL";
    QTest::newRow("key before a part") << "Executive" << "Executive";
    QTest::newRow("name with size")   << "Executive (7.5 x 10 in)" << "Executive.7.5x10in";
    QTest::newRow("unknown")          << "A11" << "";
    QTest::newRow("empty")            << "" << "";
    QTest::newRow("custom")           << "Custom" << "";
    // clang-format on
}

void ExportOptionsTest::paperNames() {
    QFETCH(QString, name);
    QFETCH(QString, key);
    const std::optional<QPageSize::PageSizeId> paper = PaperOfName(name);
    QCOMPARE(paper ? QPageSize::key(*paper) : QString(), key);
}

// The check of lengths on opening lets through what the largest paper holds.
void ExportOptionsTest::largestPaperIsQtsLargest() {
    double longest = 0;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const QSizeF mm =
            QPageSize::size(static_cast<QPageSize::PageSizeId>(id), QPageSize::Millimeter);
        longest = std::max({longest, mm.width(), mm.height()});
    }
    QCOMPARE(LargestPaperDmm, qRound(longest * 10));
}

QTEST_APPLESS_MAIN(ExportOptionsTest)
#include "ExportOptionsTest.moc"
