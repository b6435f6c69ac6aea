#include "DrawPrimitives.h"
#include "RecordingCanvas.h"
#include "RecordingUi.h"

#include <QTest>

namespace {
std::string S(const QString &text) {
    return text.toStdString();
}

// "x,y,text" for every TextOut, in drawing order; "x,y,text in w" for a text
// scaled to w pixels.
QStringList TextOuts(const TRecordingCanvas &canvas) {
    QStringList out;
    for (const TCanvasCall &call : canvas.CallsOf("TextOut")) {
        QString entry = QString("%1,%2,%3")
                            .arg(call.Args[0])
                            .arg(call.Args[1])
                            .arg(QString::fromStdString(call.Text));
        if (call.Args.size() > 2)
            entry += QString(" in %1").arg(call.Args[2]);
        out << entry;
    }
    return out;
}

// "Kind(args)" plus F or N for a fill in the full or new moon colour.
constexpr TColor FullColor = 0x00ABCDEF;
constexpr TColor NewColor = 0x00123456;
QStringList Shapes(const TRecordingCanvas &canvas) {
    QStringList out;
    for (const TCanvasCall &call : canvas.Calls) {
        QStringList args;
        for (int a : call.Args)
            args << QString::number(a);
        const QString fill = call.BrushColor == FullColor  ? "F"
                             : call.BrushColor == NewColor ? "N"
                                                           : "?";
        out << QString("%1(%2)%3").arg(QString::fromStdString(call.Kind), args.join(','), fill);
    }
    return out;
}
} // namespace

class DrawPrimitivesTest : public QObject {
    Q_OBJECT

private slots:
    void textInBox_data();
    void textInBox();
    void squeezeWarning_data();
    void squeezeWarning();
    void nullCanvas();
    void fontWeight();
    void moonSymbol_data();
    void moonSymbol();
    void moonSymbolUnknownPhase_data();
    void moonSymbolUnknownPhase();
};

void DrawPrimitivesTest::textInBox_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widths"); // "point=width;..." overriding 10 px
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("hAlign");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("vAlign");
    QTest::addColumn<QStringList>("expected");

    // Box at (100, 50); font 12 px high; "Abc" is 30 px wide.
    // clang-format off
    QTest::newRow("left")                 << "Abc" << "" << 50 << 0 << 0 << 0 << QStringList{"100,50,Abc"};
    QTest::newRow("right")                << "Abc" << "" << 50 << 1 << 0 << 0 << QStringList{"120,50,Abc"};
    QTest::newRow("centre truncates")     << "Abc" << "" << 45 << 2 << 0 << 0 << QStringList{"107,50,Abc"};
    QTest::newRow("unknown hAlign = left") << "Abc" << "" << 50 << 7 << 0 << 0 << QStringList{"100,50,Abc"};
    QTest::newRow("width 0 right end at x") << "Abc" << "" << 0 << 1 << 0 << 0 << QStringList{"70,50,Abc"};
    QTest::newRow("width 0 middle at x")  << "Abc" << "" << 0 << 2 << 0 << 0 << QStringList{"85,50,Abc"};
    QTest::newRow("negative width no limit") << "Abcdef" << "" << -5 << 0 << 0 << 0 << QStringList{"100,50,Abcdef"};
    QTest::newRow("vAlign 1 centres")     << "Abc" << "" << 50 << 0 << 25 << 1 << QStringList{"100,56,Abc"};
    QTest::newRow("vAlign 2 height 0 bottom on y") << "Abc" << "" << 50 << 0 << 0 << 2 << QStringList{"100,38,Abc"};
    QTest::newRow("vAlign 2 bottom of box") << "Abc" << "" << 50 << 0 << 40 << 2 << QStringList{"100,78,Abc"};
    QTest::newRow("unknown vAlign = top") << "Abc" << "" << 50 << 0 << 40 << 5 << QStringList{"100,50,Abc"};
    QTest::newRow("exact fit not squeezed") << "Abc" << "" << 30 << 1 << 0 << 0 << QStringList{"100,50,Abc"};
    QTest::newRow("empty text")           << "" << "" << 50 << 0 << 0 << 0 << QStringList{};
    // A text too wide is one run scaled into the box from x: its letters narrow
    // instead of overlapping, its words keep their spaces.
    QTest::newRow("squeeze ignores hAlign, fills the box")
        << "Abcd" << "" << 30 << 1 << 0 << 2 << QStringList{"100,38,Abcd in 30"};
    QTest::newRow("squeeze keeps words and spaces")
        << "Hochzeitstag (2027 ausgesetzt)" << "" << 120 << 2 << 0 << 0
        << QStringList{"100,50,Hochzeitstag (2027 ausgesetzt) in 120"};
    QTest::newRow("squeeze keeps multi-byte characters")
        << "Äöü€" << "" << 20 << 2 << 0 << 0 << QStringList{"100,50,Äöü€ in 20"};
    QTest::newRow("text without width fits")
        << "\u200B\u200B" << "\u200B=0" << 10 << 1 << 0 << 0 << QStringList{"110,50,\u200B\u200B"};
    // clang-format on
}

void DrawPrimitivesTest::textInBox() {
    QFETCH(QString, text);
    QFETCH(QString, widths);
    QFETCH(int, width);
    QFETCH(int, hAlign);
    QFETCH(int, height);
    QFETCH(int, vAlign);
    QFETCH(QStringList, expected);

    TRecordingCanvas canvas;
    TCanvasFont font;
    font.Size = 12;
    canvas.SetFont(font);
    for (const QString &entry : widths.split(';', Qt::SkipEmptyParts)) {
        const QStringList pair = entry.split('=');
        canvas.Widths[S(pair[0])] = pair[1].toInt();
    }
    DrawTextInBox(&canvas, 100, 50, S(text), false, width, hAlign, height, vAlign);
    QCOMPARE(TextOuts(canvas), expected);
}

void DrawPrimitivesTest::squeezeWarning_data() {
    QTest::addColumn<bool>("warn");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("withUi"); // a collector for the squeezed texts
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("scaled");

    // "Grüße" is 50 px wide.
    QTest::newRow("too wide, warn") << true << 40 << true << 1 << true;
    QTest::newRow("too wide, no warn") << false << 40 << true << 0 << true;
    QTest::newRow("fits, warn") << true << 50 << true << 0 << false;
    QTest::newRow("too wide, warn, no ui") << true << 40 << false << 0 << true;
}

void DrawPrimitivesTest::squeezeWarning() {
    QFETCH(bool, warn);
    QFETCH(int, width);
    QFETCH(bool, withUi);
    QFETCH(int, boxes);
    QFETCH(bool, scaled);

    TRecordingCanvas canvas;
    std::vector<std::string> tooWide;
    DrawTextInBox(&canvas, 0, 0, "Grüße", warn, width, 0, 0, 0, withUi ? &tooWide : nullptr);
    // The boxes come only after the drawing, from what was collected.
    TRecordingUi ui;
    ShowTextWarnings(&ui, tooWide);
    QCOMPARE(int(ui.Boxes.size()), boxes);
    QCOMPARE(int(canvas.CallsOf("TextOut").size()), 1);
    QCOMPARE(canvas.CallsOf("TextOut")[0].Args.size() > 2, scaled);
    if (boxes > 0) {
        QCOMPARE(ui.Boxes[0].Kind, std::string("information"));
        QCOMPARE(ui.Boxes[0].Caption, std::string("Information"));
        QCOMPARE(ui.Boxes[0].Text,
                 std::string("Text wird eventuell unterschnitten: \r\n\"Grüße\""));
    }
}

void DrawPrimitivesTest::nullCanvas() {
    std::vector<std::string> tooWide;
    DrawLine(nullptr, 0, 0, 1, 1);
    DrawEllipse(nullptr, 0, 0, 1, 1);
    DrawPie(nullptr, 0, 0, 1, 1, 0, 0, 1, 1);
    DrawTextInBox(nullptr, 0, 0, "too wide", true, 1, 0, 0, 0, &tooWide);
    DrawMoonSymbol(nullptr, 0, 0, 10, 10, FullColor, NewColor, MoonFull);
    QVERIFY(tooWide.empty());
    QCOMPARE(FontWeightOf(nullptr), -1);
}

void DrawPrimitivesTest::fontWeight() {
    TRecordingCanvas canvas;
    QCOMPARE(FontWeightOf(&canvas), 400);
    TCanvasFont bold;
    bold.Style = fsBold;
    canvas.SetFont(bold);
    QCOMPARE(FontWeightOf(&canvas), 700);
    // The device's own error codes pass through.
    canvas.SetFont(TCanvasFont());
    canvas.Weight = -2;
    QCOMPARE(FontWeightOf(&canvas), -2);
}

void DrawPrimitivesTest::moonSymbol_data() {
    QTest::addColumn<int>("phase");
    QTest::addColumn<QStringList>("expected");

    // Box (10, 20)-(31, 41): the middle line xm = 31 - 21 div 2 - 1 = 20. The pie
    // runs counter-clockwise from the top to the bottom point: the left half.
    QTest::newRow("new") << 0 << QStringList{"Ellipse(10,20,31,41)N"};
    QTest::newRow("first quarter, left dark")
        << 1 << QStringList{"Ellipse(10,20,31,41)F", "Pie(10,20,31,41,20,20,20,41)N"};
    QTest::newRow("full") << 2 << QStringList{"Ellipse(10,20,31,41)F"};
    QTest::newRow("last quarter, left lit")
        << 3 << QStringList{"Ellipse(10,20,31,41)N", "Pie(10,20,31,41,20,20,20,41)F"};
}

void DrawPrimitivesTest::moonSymbol() {
    QFETCH(int, phase);
    QFETCH(QStringList, expected);

    TRecordingCanvas canvas;
    canvas.SetPenColor(clRed);
    canvas.SetPenStyle(TPenStyle::Dot);
    canvas.SetBrushColor(0x0000FFFF);
    canvas.SetBrushStyle(TBrushStyle::Clear);

    DrawMoonSymbol(&canvas, 10, 20, 31, 41, FullColor, NewColor, phase);
    QCOMPARE(Shapes(canvas), expected);
    for (const TCanvasCall &call : canvas.Calls) {
        QCOMPARE(call.PenColor, clBlack);
        QCOMPARE(call.PenStyle, TPenStyle::Dot); // the outline keeps the caller's pen style
        QCOMPARE(call.BrushStyle, TBrushStyle::Solid);
    }
    // A clear brush must stay clear for the texts drawn after the symbol.
    QCOMPARE(canvas.PenColor(), clRed);
    QCOMPARE(canvas.PenStyle(), TPenStyle::Dot);
    QCOMPARE(canvas.BrushColor(), TColor(0x0000FFFF));
    QCOMPARE(canvas.BrushStyle(), TBrushStyle::Clear);
}

void DrawPrimitivesTest::moonSymbolUnknownPhase_data() {
    QTest::addColumn<int>("phase");
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
    QTest::newRow("255") << 255;
}

void DrawPrimitivesTest::moonSymbolUnknownPhase() {
    QFETCH(int, phase);
    TRecordingCanvas canvas;
    DrawMoonSymbol(&canvas, 10, 20, 31, 41, FullColor, NewColor, phase);
    QVERIFY(canvas.Calls.empty());
    QCOMPARE(canvas.StateChanges, 0);
}

QTEST_APPLESS_MAIN(DrawPrimitivesTest)
#include "DrawPrimitivesTest.moc"
