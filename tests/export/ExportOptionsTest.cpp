// The exporter's command line.
#include "ExportOptions.h"

#include <QTest>

namespace {
TExportOptions Parse(const QStringList &arguments) {
    std::vector<std::string> texts = {"lorvane-export"};
    for (const QString &a : arguments)
        texts.push_back(a.toStdString());
    std::vector<const char *> argv;
    for (const std::string &t : texts)
        argv.push_back(t.c_str());
    return ParseExportOptions(int(argv.size()), argv.data());
}
} // namespace

class ExportOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void valid_data();
    void valid();
    void invalid_data();
    void invalid();
};

void ExportOptionsTest::valid_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("monthStart");
    QTest::addColumn<int>("monthEnd");
    QTest::addColumn<bool>("reverse");
    const int pdf = int(TExportTarget::Pdf), png = int(TExportTarget::Png),
              printer = int(TExportTarget::Printer);
    // clang-format off
    QTest::newRow("defaults")       << QStringList{"--output", "x.pdf"} << pdf << 0 << 1 << 12 << false;
    QTest::newRow("png, one month") << QStringList{"--months", "3", "--output", "a.PNG", "--year", "2024"} << png << 2024 << 3 << 3 << false;
    QTest::newRow("range turned")   << QStringList{"--months", "11-3", "--output", "x.pdf"} << pdf << 0 << 3 << 11 << false;
    QTest::newRow("printer")        << QStringList{"--printer", "LorvanePDF", "--copies", "2", "--reverse"} << printer << 0 << 1 << 12 << true;
    QTest::newRow("every option")   << QStringList{"--year", "9999", "--landscape", "--paper", "Letter", "--dpi", "300", "--output", "y.pdf"} << pdf << 9999 << 1 << 12 << false;
    // clang-format on
}

void ExportOptionsTest::valid() {
    QFETCH(QStringList, arguments);
    QFETCH(int, target);
    QFETCH(int, year);
    QFETCH(int, monthStart);
    QFETCH(int, monthEnd);
    QFETCH(bool, reverse);
    const TExportOptions options = Parse(arguments);
    QCOMPARE(int(options.Target), target);
    QCOMPARE(options.Year, year);
    QCOMPARE(options.MonthStart, monthStart);
    QCOMPARE(options.MonthEnd, monthEnd);
    QCOMPARE(options.Reverse, reverse);
}

void ExportOptionsTest::invalid_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("no target")       << QStringList{} << "Es fehlt das Ziel";
    QTest::newRow("both targets")    << QStringList{"--output", "x.pdf", "--printer", "P"} << "nicht beides";
    QTest::newRow("wrong ending")    << QStringList{"--output", "x.txt"} << ".pdf oder .png";
    QTest::newRow("year 0")          << QStringList{"--year", "0", "--output", "x.pdf"} << "von 1 bis 9999";
    QTest::newRow("year text")       << QStringList{"--year", "20x4", "--output", "x.pdf"} << "'20x4'";
    QTest::newRow("month 13")        << QStringList{"--months", "1-13", "--output", "x.pdf"} << "von 1 bis 12";
    QTest::newRow("empty month")     << QStringList{"--months", "-3", "--output", "x.pdf"} << "--months";
    QTest::newRow("paper")           << QStringList{"--paper", "B5", "--output", "x.pdf"} << "Papierformat 'B5'";
    QTest::newRow("copies to a PDF") << QStringList{"--copies", "2", "--output", "x.pdf"} << "nur mit --printer";
    QTest::newRow("value missing")   << QStringList{"--output"} << "braucht einen Wert";
    QTest::newRow("unknown")         << QStringList{"--colour", "red", "--output", "x.pdf"} << "Unbekannte Angabe '--colour'";
    QTest::newRow("twice")           << QStringList{"--output", "x.pdf", "--output", "y.pdf"} << "mehrfach";
    // clang-format on
}

void ExportOptionsTest::invalid() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    try {
        Parse(arguments);
        QFAIL("accepted");
    } catch (const EUsageError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
    }
}

QTEST_APPLESS_MAIN(ExportOptionsTest)
#include "ExportOptionsTest.moc"
