// German case, the field splitter, the integer reader and the integer conversion.
#include "GermanCase.h"
#include "IntegerText.h"
#include "TextFields.h"

#include <QTest>

class TextTest : public QObject {
    Q_OBJECT
private slots:
    void germanCase_data();
    void germanCase();
    void splitFirstField();
    void integerFromText_data();
    void integerFromText();
    void digitsAt();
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

void TextTest::integerFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sign");       // TSignRule
    QTest::addColumn<QString>("blanks"); // allowed before and after
    QTest::addColumn<int>("maxDigits");
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");
    const int none = int(TSignRule::None);
    const int minus = int(TSignRule::Minus);
    const int both = int(TSignRule::PlusOrMinus);
    const qint64 top = SaturatedInteger;
    // clang-format off
    QTest::newRow("digits")               << "0042" << none << "" << 0 << 10 << true << qint64(42);
    QTest::newRow("minus not allowed")    << "-1" << none << "" << 0 << 10 << false << qint64(0);
    QTest::newRow("minus allowed")        << "-1" << minus << "" << 0 << 10 << true << qint64(-1);
    QTest::newRow("plus not allowed")     << "+1" << minus << "" << 0 << 10 << false << qint64(0);
    QTest::newRow("plus allowed")         << "+1" << both << "" << 0 << 10 << true << qint64(1);
    QTest::newRow("two signs")            << "--1" << both << "" << 0 << 10 << false << qint64(0);
    QTest::newRow("sign only")            << "+" << both << "" << 0 << 10 << false << qint64(0);
    QTest::newRow("blank not allowed")    << " 1" << none << "" << 0 << 10 << false << qint64(0);
    QTest::newRow("blanks around")        << "\t 1 \n" << none << " \t\n" << 0 << 10 << true << qint64(1);
    QTest::newRow("blank inside")         << "1 2" << none << " " << 0 << 10 << false << qint64(0);
    QTest::newRow("blank after sign")     << "- 1" << minus << " " << 0 << 10 << false << qint64(0);
    QTest::newRow("blanks only")          << "  " << none << " " << 0 << 10 << false << qint64(0);
    QTest::newRow("empty")                << "" << none << "" << 0 << 10 << false << qint64(0);
    QTest::newRow("other digits")         << "\u0661\uFF15" << none << "" << 0 << 10 << false << qint64(0);
    QTest::newRow("at most digits")       << "000000001" << none << "" << 9 << 10 << true << qint64(1);
    QTest::newRow("too many digits")      << "0000000001" << none << "" << 9 << 10 << false << qint64(0);
    QTest::newRow("saturated")            << "1000000000001" << none << "" << 0 << 10 << true << top;
    QTest::newRow("beyond 64 bits")       << "-99999999999999999999999" << minus << "" << 0 << 10 << true << -top;
    QTest::newRow("hex")                  << "aF" << none << "" << 2 << 16 << true << qint64(0xAF);
    QTest::newRow("hex prefix")           << "0x1" << none << "" << 0 << 16 << false << qint64(0);
    QTest::newRow("hex digit in decimal") << "1a" << none << "" << 0 << 10 << false << qint64(0);
    // clang-format on
}

void TextTest::integerFromText() {
    QFETCH(QString, text);
    QFETCH(int, sign);
    QFETCH(QString, blanks);
    QFETCH(int, maxDigits);
    QFETCH(int, base);
    QFETCH(bool, valid);
    QFETCH(qint64, value);
    const std::string blankText = blanks.toStdString();
    const TIntegerRules rules{TSignRule(sign), blankText, blankText, std::size_t(maxDigits), base};
    const std::optional<std::int64_t> read = IntegerFromText(text.toStdString(), rules);
    QCOMPARE(read.has_value(), valid);
    if (valid)
        QCOMPARE(qint64(*read), value);
}

// Fixed-width fields of a date: nothing but digits, and the text long enough.
void TextTest::digitsAt() {
    int value = -1;
    QVERIFY(DigitsAt("2024-07-14", 5, 2, value));
    QCOMPARE(value, 7);
    QVERIFY(!DigitsAt("2024-07-14", 4, 2, value));
    QVERIFY(!DigitsAt("2024-07-14", 9, 2, value));
    QVERIFY(!DigitsAt("2024- 7-14", 5, 2, value));
    QVERIFY(!DigitsAt("2024-+7-14", 5, 2, value));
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
    QTest::newRow("min") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("underflow") << "-2147483649" << false << 0;
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << false << 0;
    QTest::newRow("tab before") << "\t+05" << true << 5;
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
