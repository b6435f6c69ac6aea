// German case, the field splitter and the integer conversion.
#include "GermanCase.h"
#include "TextFields.h"

#include <QTest>

class TextTest : public QObject {
    Q_OBJECT
private slots:
    void germanCase_data();
    void germanCase();
    void splitFirstField();
    void strToInt_data();
    void strToInt();
};

void TextTest::germanCase_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    // clang-format off
    QTest::newRow("sharp s")  << "Straße" << "STRASSE" << "straße";
    QTest::newRow("umlauts")  << "Grüße aus Großstadt" << "GRÜSSE AUS GROSSSTADT" << "grüße aus großstadt";
    QTest::newRow("März")     << "MÄRZ" << "MÄRZ" << "märz";
    QTest::newRow("all six")  << "äöüÄÖÜ" << "ÄÖÜÄÖÜ" << "äöüäöü";
    QTest::newRow("accents stay") << "Café é È" << "CAFé é È" << "café é È";
    QTest::newRow("empty")    << "" << "" << "";
    // clang-format on
}

void TextTest::germanCase() {
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QCOMPARE(QString::fromStdString(GermanUpperCase(text.toStdString())), upper);
    QCOMPARE(QString::fromStdString(GermanLowerCase(text.toStdString())), lower);
    QCOMPARE(QString::fromStdString(ApplyCaseCode(text.toStdString(), 0)), text);
}

void TextTest::splitFirstField() {
    std::string rest = "a||b";
    QCOMPARE(SplitFirstField(rest), std::string("a"));
    QCOMPARE(SplitFirstField(rest), std::string(""));
    QCOMPARE(SplitFirstField(rest), std::string("b"));
    QCOMPARE(rest, std::string("b")); // past the last field: the last field again
    QCOMPARE(SplitFirstField(rest), std::string("b"));
    std::string empty;
    QCOMPARE(SplitFirstField(empty), std::string());
}

void TextTest::strToInt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "42" << true << 42;
    QTest::newRow("negative") << "-29" << true << -29;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("max") << "2147483647" << true << 2147483647;
    QTest::newRow("overflow") << "2147483648" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("letters") << "12a" << false << 0;
    QTest::newRow("leading blanks") << "  -1" << true << -1;
    QTest::newRow("trailing blank") << "1 " << false << 0;
    QTest::newRow("blanks only") << "  " << false << 0;
    QTest::newRow("blank after sign") << "- 1" << false << 0;
}

void TextTest::strToInt() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    if (valid) {
        QCOMPARE(StrToInt(text.toStdString()), value);
        return;
    }
    try {
        StrToInt(text.toStdString());
        QFAIL("no error");
    } catch (const EConvertError &e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QString("'%1' ist kein gültiger ganzzahliger Wert.").arg(text));
    }
}

QTEST_APPLESS_MAIN(TextTest)
#include "TextTest.moc"
