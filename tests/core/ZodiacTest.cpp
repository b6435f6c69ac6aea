// The zodiac table.
#include "Zodiac.h"

#include <QTest>

class ZodiacTest : public QObject {
    Q_OBJECT
private slots:
    void zodiacTable();
};

void ZodiacTest::zodiacTable() {
    const std::vector<std::string> names = DefaultZodiacNames();
    QCOMPARE(int(names.size()), 12);
    QCOMPARE(ZodiacStartDays[5], 22);
    QCOMPARE(QString::fromStdString(names[5]), QString("Krebs"));
    QCOMPARE(QString::fromStdString(names[6]), QString("Löwe"));
    QCOMPARE(QString::fromStdString(names[10]), QString("Schütze"));
}

QTEST_APPLESS_MAIN(ZodiacTest)
#include "ZodiacTest.moc"
