// The small texts of a date field fitted into the lines it has room for.
#include "FieldTexts.h"
#include "RecordingCanvas.h"

#include <QTest>

namespace {
constexpr TColor EntryColor = 0x00000202;
constexpr TColor MoreColor = 0x00000404;

QStringList Numbered(const QString &stem, int count) {
    QStringList texts;
    for (int n = 1; n <= count; ++n)
        texts << QString("%1 %2").arg(stem).arg(n);
    return texts;
}
} // namespace

class FieldTextsTest : public QObject {
    Q_OBJECT

private slots:
    void arrange_data();
    void arrange();
    void moreLineHasItsOwnColour();
};

void FieldTextsTest::arrange_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("pinned"); // the week number, or empty
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("expected"); // top-down
    QTest::addColumn<QStringList>("squeezed");

    // Every character is 10 px wide: "Hochzeitstag (2027 ausgesetzt)" is 300 px,
    // "Hochzeitstag" 120 and "(2027 ausgesetzt)" 170.
    const QString wedding = "Hochzeitstag (2027 ausgesetzt)";
    QTest::newRow("all fit") << QStringList{"Ostern", "Ferien"} << "" << 3 << 100
                             << QStringList{"Ostern", "Ferien"} << QStringList{};
    QTest::newRow("exactly as many as lines")
        << Numbered("T", 3) << "" << 3 << 100 << Numbered("T", 3) << QStringList{};
    QTest::newRow("one too many") << Numbered("T", 4) << "" << 3 << 100
                                  << QStringList{"T 1", "T 2", "+2 weitere"} << QStringList{};
    QTest::newRow("ten entries above the week number")
        << Numbered("Termin", 10) << "14. Woche" << 5 << 100
        << QStringList{"Termin 1", "Termin 2", "Termin 3", "+7 weitere", "14. Woche"}
        << QStringList{};
    QTest::newRow("room for the week number only")
        << QStringList{"Ostern"} << "14. Woche" << 1 << 100 << QStringList{"14. Woche"}
        << QStringList{};
    QTest::newRow("no room at all")
        << QStringList{"Ostern"} << "14. Woche" << 0 << 100 << QStringList{} << QStringList{};
    // 300 px into 170 is a factor of 0.57: broken where the wider line is narrowest.
    QTest::newRow("hard to read: broken at a space")
        << QStringList{wedding} << "" << 2 << 170
        << QStringList{"Hochzeitstag", "(2027 ausgesetzt)"} << QStringList{};
    QTest::newRow("no line to spare: squeezed")
        << QStringList{wedding, "Ostern"} << "" << 2 << 170 << QStringList{wedding, "Ostern"}
        << QStringList{wedding};
    QTest::newRow("a factor of 0.67 stays on one line")
        << QStringList{wedding} << "" << 3 << 200 << QStringList{wedding} << QStringList{wedding};
    QTest::newRow("no space to break at")
        << QStringList{"Donaudampfschifffahrt"} << "" << 3 << 100
        << QStringList{"Donaudampfschifffahrt"} << QStringList{"Donaudampfschifffahrt"};
    QTest::newRow("the spare line goes to the first")
        << QStringList{wedding, wedding} << "" << 3 << 170
        << QStringList{"Hochzeitstag", "(2027 ausgesetzt)", wedding} << QStringList{wedding};
    QTest::newRow("a broken line still too wide")
        << QStringList{wedding} << "" << 2 << 110
        << QStringList{"Hochzeitstag", "(2027 ausgesetzt)"} << QStringList{wedding};
    QTest::newRow("week number too wide")
        << QStringList{} << "53. Kalenderwoche" << 1 << 100 << QStringList{"53. Kalenderwoche"}
        << QStringList{"53. Kalenderwoche"};
    QTest::newRow("no width limit")
        << QStringList{wedding} << "" << 3 << 0 << QStringList{wedding} << QStringList{};
}

void FieldTextsTest::arrange() {
    QFETCH(QStringList, entries);
    QFETCH(QString, pinned);
    QFETCH(int, lines);
    QFETCH(int, width);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, squeezed);

    TRecordingCanvas canvas;
    std::vector<TFieldText> texts;
    for (const QString &entry : entries)
        texts.push_back({entry.toStdString(), EntryColor});
    TFieldSpace space;
    space.Lines = lines;
    space.Width = width;
    space.MoreColor = MoreColor;
    const TFieldLines arranged = ArrangeFieldTexts(canvas, texts, {pinned.toStdString()}, space);

    QStringList found;
    for (const TFieldText &line : arranged.Lines)
        found << QString::fromStdString(line.Text);
    QCOMPARE(found, expected);
    QStringList foundSqueezed;
    for (const std::string &text : arranged.Squeezed)
        foundSqueezed << QString::fromStdString(text);
    QCOMPARE(foundSqueezed, squeezed);
    QVERIFY(canvas.Calls.empty()); // measured, not drawn
}

void FieldTextsTest::moreLineHasItsOwnColour() {
    TRecordingCanvas canvas;
    TFieldSpace space;
    space.Lines = 2;
    space.Width = 100;
    space.MoreColor = MoreColor;
    const TFieldLines arranged =
        ArrangeFieldTexts(canvas, {{"A", EntryColor}, {"B", EntryColor}, {"C", EntryColor}},
                          {"1. Woche", 0x00000101}, space);
    QCOMPARE(int(arranged.Lines.size()), 2);
    QCOMPARE(arranged.Lines[0].Text, std::string("+3 weitere"));
    QCOMPARE(arranged.Lines[0].Color, MoreColor);
    QCOMPARE(arranged.Lines[1].Color, TColor(0x00000101));
}

QTEST_APPLESS_MAIN(FieldTextsTest)
#include "FieldTextsTest.moc"
