// The editors' list boxes: rows as high as their letters reach in every
// control font, whole rows, and a new font taken at once.
#include "ListBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

class ListBoxTest : public QObject {
    Q_OBJECT

private slots:
    void rowsHoldTheirLetters_data();
    void rowsHoldTheirLetters();
    void rowsFollowTheFont();
};

void ListBoxTest::rowsHoldTheirLetters_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    for (const char *family : {"MS Sans Serif", "MS Serif", "Tahoma", "Times New Roman"})
        for (const int points : {8, 9, 12})
            QTest::addRow("%s %d", family, points) << QString::fromLatin1(family) << points;
}

// Capitals with umlauts and descenders stay inside their row, empty box or not.
void ListBoxTest::rowsHoldTheirLetters() {
    QFETCH(QString, family);
    QFETCH(int, points);

    TListBox list(4, 100);
    list.setFont(QFont(family, points));
    const int emptyRow = list.RowHeight();
    const QStringList entries = {QStringLiteral("Ökumenischer Gründonnerstag"),
                                 QStringLiteral("Jägertag"), QStringLiteral("Pfingsten")};
    list.addItems(entries);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.RowHeight(), emptyRow);

    const QFontMetrics metrics(list.font());
    for (int row = 0; row < list.count(); ++row) {
        const QRect rowBox = list.visualItemRect(list.item(row));
        QCOMPARE(rowBox.height(), list.RowHeight());
        // The text is centred on its line in the row.
        const int baseline =
            rowBox.top() + (rowBox.height() - metrics.height()) / 2 + metrics.ascent();
        const QRect ink = metrics.tightBoundingRect(entries.at(row)).translated(0, baseline);
        QVERIFY2(ink.top() >= rowBox.top() && ink.bottom() <= rowBox.bottom(),
                 qPrintable(QStringLiteral("%1: ink %2..%3, row %4..%5")
                                .arg(entries.at(row))
                                .arg(ink.top())
                                .arg(ink.bottom())
                                .arg(rowBox.top())
                                .arg(rowBox.bottom())));
    }
    // The box is as high as its rows.
    QCOMPARE(list.sizeHint().height(), 2 * list.frameWidth() + 4 * list.RowHeight());
}

void ListBoxTest::rowsFollowTheFont() {
    TListBox list(3, 100);
    list.addItems({QStringLiteral("Äpfel"), QStringLiteral("Birnen")});
    list.setFont(QFont(QStringLiteral("Tahoma"), 8));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const int small = list.visualItemRect(list.item(1)).height();
    list.setFont(QFont(QStringLiteral("Tahoma"), 16));
    QCoreApplication::processEvents();
    const int large = list.visualItemRect(list.item(1)).height();
    QVERIFY(large > small);
    QCOMPARE(large, list.RowHeight());
    QCOMPARE(list.sizeHint().height(), 2 * list.frameWidth() + 3 * large);
}

QTEST_MAIN(ListBoxTest)
#include "ListBoxTest.moc"
