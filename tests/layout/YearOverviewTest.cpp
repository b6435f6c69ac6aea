#include "YearOverview.h"
#include "YearOverviewLayout.h"

#include "LocaleNames.h"
#include "RecordingCanvas.h"

#include <QMap>
#include <QTest>

#include <stdexcept>

// The printer page used throughout unless a case says otherwise: A4 at 600
// pixels per inch with 50 px unprintable on every side (the canvas's origin is
// the printable area's corner), the design's default margins.
namespace {
constexpr TColor WeekNumberColor = 0x00000101;
constexpr TColor DateBorderColor = 0x00010203;
constexpr TColor WeekBorderColor = 0x00040506;
constexpr TColor MonthBorderColor = 0x00070809;
constexpr TColor MonthFontColor = 0x000A0B0C;
constexpr TColor HighColor = 0x00000099;

QString Q(const std::string &text) {
    return QString::fromStdString(text);
}

TPrinterMetricsRec A4(int dpi, bool landscape, int border = 50) {
    // 595 x 842 points.
    const int shortSide = 595 * dpi / 72, longSide = 842 * dpi / 72;
    return landscape ? PaperMetrics(dpi, longSide, shortSide, border, border, border, border)
                     : PaperMetrics(dpi, shortSide, longSide, border, border, border, border);
}

class TYearFixture {
public:
    TSheetSettings Settings;
    TPage Page{A4(600, false)};
    TSheetSurface Surface;
    TLocaleNames Names = GermanLocaleNames();
    std::vector<THolidayRec> Holidays;
    std::vector<TDateRange> Ranges;
    TRecordingCanvas Canvas;

    TYearFixture() {
        Surface.ForPrinter = true;
        // Names and colours that tell the parts apart in the recording.
        Settings.MonthFont.Name = "MonthFont";
        Settings.WeekFont.Name = "WeekFont";
        Settings.DateFont.Name = "DateFont";
        Settings.ExtraFont.Name = "ExtraFont";
        Settings.MonthFont.Color = MonthFontColor;
        Settings.WeekNumberColor = WeekNumberColor;
        Settings.DateBorderColor = DateBorderColor;
        Settings.WeekBorderColor = WeekBorderColor;
        Settings.MonthBorderColor = MonthBorderColor;
        Settings.DayHighColor = HighColor;
    }

    void UsePreview(int divisor) {
        Surface.ForPrinter = false;
        Surface.Divisor = divisor;
        Surface.CanvasWidth = Page.Metrics().PaperWidth / divisor;
        Surface.CanvasHeight = Page.Metrics().PaperHeight / divisor;
    }

    TYearOverviewLayout Layout() const { return YearOverviewLayout(Settings, Page, Surface); }

    TRecordingCanvas &Draw(int year) {
        const TYearOverviewView view{
            Settings, Page,   Surface, Names.LongMonthNames, Names.ShortWeekdayNames,
            Holidays, Ranges, year};
        DrawYearOverview(Canvas, view);
        return Canvas;
    }
};

std::vector<TCanvasCall> TextsInFont(const TRecordingCanvas &canvas, const std::string &font) {
    std::vector<TCanvasCall> found;
    for (const TCanvasCall &call : canvas.CallsOf("TextOut"))
        if (call.Font.Name == font)
            found.push_back(call);
    return found;
}

bool Contains(const TPixelBox &box, int x, int y) {
    return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
}

// "month/row/column" of the cell the point lies in (column 0 the week
// numbers, row 0 the weekday names), or an empty text outside every cell.
QString CellAt(const TYearOverviewLayout &layout, int x, int y) {
    for (int m = 1; m <= 12; ++m)
        for (int row = 0; row <= 6; ++row)
            for (int column = 0; column <= 7; ++column)
                if (Contains(layout.Months[static_cast<std::size_t>(m - 1)].Cell(column, row), x,
                             y))
                    return QString("%1/%2/%3").arg(m).arg(row).arg(column);
    return {};
}

// The day and week numbers as drawn, by their cells.
QMap<QString, QString> DrawnGrid(const TRecordingCanvas &canvas,
                                 const TYearOverviewLayout &layout) {
    QMap<QString, QString> grid;
    for (const char *font : {"DateFont", "ExtraFont"})
        for (const TCanvasCall &call : TextsInFont(canvas, font)) {
            QString cell = CellAt(layout, call.Args[0], call.Args[1]);
            // Texts outside every cell or on top of another show in the comparison.
            if (cell.isEmpty())
                cell = "outside";
            while (grid.contains(cell))
                cell += "+";
            grid.insert(cell, Q(call.Text));
        }
    return grid;
}

// The same from the calendar core: every day in its weekday's column and its
// week's row, each row numbered with the ISO week of its days, but January
// rows whose week belongs to the year before left without.
QMap<QString, QString> ExpectedGrid(int year) {
    QMap<QString, QString> grid;
    for (int m = 1; m <= 12; ++m) {
        const int first = DaySerialFromCivil(year, m, 1);
        const int lead = IsoWeekday(first) - 1;
        for (int d = 1; d <= DaysInMonth(year, m); ++d) {
            const int day = first + d - 1;
            const int row = (lead + d - 1) / 7 + 1;
            grid.insert(QString("%1/%2/%3").arg(m).arg(row).arg(IsoWeekday(day)),
                        QString::number(d));
            const int week = IsoWeekNumber(day);
            if (m > 1 || week < 50)
                grid.insert(QString("%1/%2/0").arg(m).arg(row), QString::number(week));
        }
    }
    return grid;
}

// The day number's call in the month's grid.
TCanvasCall DayCall(const TRecordingCanvas &canvas, const TYearOverviewLayout &layout, int year,
                    int month, int day) {
    const int first = DaySerialFromCivil(year, month, 1);
    const int row = (IsoWeekday(first) - 1 + day - 1) / 7 + 1;
    const QString cell = QString("%1/%2/%3")
                             .arg(month)
                             .arg(row)
                             .arg(IsoWeekday(DaySerialFromCivil(year, month, day)));
    for (const TCanvasCall &call : TextsInFont(canvas, "DateFont"))
        if (CellAt(layout, call.Args[0], call.Args[1]) == cell)
            return call;
    return {};
}

// "*" in the high colour, "b" bold, "?" in another colour than the date font's.
QString Marks(const TCanvasCall &call) {
    QString marks;
    if (call.Font.Color == HighColor)
        marks += "*";
    else if (call.Font.Color != clWindowText)
        marks += "?";
    if (call.Font.Style & fsBold)
        marks += "b";
    return marks;
}

std::vector<TCanvasCall> LinesIn(const TRecordingCanvas &canvas, TColor color) {
    std::vector<TCanvasCall> found;
    for (const TCanvasCall &call : canvas.CallsOf("Line"))
        if (call.PenColor == color)
            found.push_back(call);
    return found;
}

// The tinted cells as "month/row/column=colour" in drawing order; "!" marks a
// tint that is not exactly inside its cell's frame lines, as the month sheet's.
QStringList TintedCells(const TRecordingCanvas &canvas, const TYearOverviewLayout &layout) {
    QStringList out;
    for (const TCanvasCall &call : canvas.CallsOf("Rectangle")) {
        if (call.BrushStyle != TBrushStyle::Solid || call.PenStyle != TPenStyle::Clear)
            continue;
        const QString cell = CellAt(layout, call.Args[0], call.Args[1]);
        const QStringList parts = cell.split('/');
        const TPixelBox box =
            parts.size() == 3
                ? layout.Months[parts[0].toUInt() - 1].Cell(parts[2].toInt(), parts[1].toInt())
                : TPixelBox{};
        const bool exact =
            call.Args == std::vector<int>{box.Left + 1, box.Top + 1, box.Right, box.Bottom};
        out << QString("%1=%2%3")
                   .arg(cell)
                   .arg(call.BrushColor, 6, 16, QChar('0'))
                   .arg(exact ? "" : "!");
    }
    return out;
}

// The pixels a call may ink: x1, y1, x2, y2 inclusive.
std::vector<int> InkedPixels(TRecordingCanvas &canvas, const TCanvasCall &call) {
    const std::vector<int> &a = call.Args;
    if (call.Kind == "TextOut") {
        canvas.SetFont(call.Font);
        const int width = a.size() > 2 ? a[2] : canvas.TextWidth(call.Text);
        return {a[0], a[1], a[0] + width - 1, a[1] + canvas.TextHeight(call.Text) - 1};
    }
    if (call.Kind == "Line") {
        // A wide pen spreads to both sides of the line; the end point stays out.
        const int half = call.PenWidth / 2;
        const int x2 = a[2] - (a[2] > a[0]), y2 = a[3] - (a[3] > a[1]);
        return {std::min(a[0], x2) - half, std::min(a[1], y2) - half, std::max(a[0], x2) + half,
                std::max(a[1], y2) + half};
    }
    return {a[0], a[1], a[2] - 1, a[3] - 1};
}
} // namespace

class YearOverviewTest : public QObject {
    Q_OBJECT

private slots:
    void grids_data();
    void grids();
    void dayColours_data();
    void dayColours();
    void rangeTints_data();
    void rangeTints();
    void titleAndNames_data();
    void titleAndNames();
    void frames_data();
    void frames();
    void arrangementAndReadability_data();
    void arrangementAndReadability();
    void insideMargins_data();
    void insideMargins();
    void previewIsThePageScaledDown();
    void nothingWithoutPaperAndRefusedYears();
};

void YearOverviewTest::grids_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("firstWeek"); // of January's first row
    QTest::addColumn<QString>("lastWeek");  // of December's last row
    QTest::addColumn<int>("decemberRows");

    // ISO 8601 week dates: a year has 53 weeks when it starts on a Thursday,
    // or on a Wednesday in a leap year.
    // clang-format off
    QTest::newRow("2015: starts Thursday, 53 weeks")   << 2015 << "1" << "53" << 5;
    QTest::newRow("2020: leap, starts Wednesday, 53")  << 2020 << "1" << "53" << 5;
    QTest::newRow("2021: 1-3 January in week 53")      << 2021 << ""  << "52" << 5;
    QTest::newRow("2023: starts Sunday")               << 2023 << ""  << "52" << 5;
    QTest::newRow("2024: leap, ends in week 1")        << 2024 << "1" << "1"  << 6;
    QTest::newRow("2000: leap century")                << 2000 << ""  << "52" << 5;
    QTest::newRow("2026: 53 weeks")                    << 2026 << "1" << "53" << 5;
    QTest::newRow("2027: 1-3 January in week 53")      << 2027 << ""  << "52" << 5;
    QTest::newRow("year 1: starts Monday")             << 1    << "1" << "1"  << 6;
    QTest::newRow("year 9999: ends Friday")            << 9999 << ""  << "52" << 5;
    // clang-format on
}

// Only the month's own days, each under its weekday, and the week of every row.
void YearOverviewTest::grids() {
    QFETCH(int, year);
    QFETCH(QString, firstWeek);
    QFETCH(QString, lastWeek);
    QFETCH(int, decemberRows);
    TYearFixture f;
    const QMap<QString, QString> drawn = DrawnGrid(f.Draw(year), f.Layout());
    QCOMPARE(drawn, ExpectedGrid(year));
    QCOMPARE(drawn.value("1/1/0"), firstWeek);
    QCOMPARE(drawn.value(QString("12/%1/0").arg(decemberRows)), lastWeek);
    QVERIFY(!drawn.contains(QString("12/%1/0").arg(decemberRows + 1)));
    QCOMPARE(TextsInFont(f.Canvas, "DateFont").size(), std::size_t(IsLeapYear(year) ? 366 : 365));
    for (const TCanvasCall &call : TextsInFont(f.Canvas, "ExtraFont"))
        QCOMPARE(call.Font.Color, WeekNumberColor);
}

void YearOverviewTest::dayColours_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("highColour");
    QTest::addColumn<bool>("sundayBold");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("Karfreitag 2027")           << 2027 << 3  << 26 << true  << true  << "*b";
    QTest::newRow("the Thursday before")       << 2027 << 3  << 25 << true  << true  << "";
    QTest::newRow("Karfreitag 2026")           << 2026 << 4  << 3  << true  << true  << "*b";
    QTest::newRow("a Sunday")                  << 2027 << 3  << 21 << true  << true  << "*b";
    QTest::newRow("not highlighted: Nikolaus") << 2027 << 12 << 6  << true  << true  << "";
    QTest::newRow("Neujahr in year 1")         << 1    << 1  << 1  << true  << true  << "*b";
    QTest::newRow("Silvester 9999")            << 9999 << 12 << 31 << true  << true  << "";
    QTest::newRow("1. Weihnachtstag 9999")     << 9999 << 12 << 25 << true  << true  << "*b";
    QTest::newRow("without the high colour")   << 2027 << 3  << 26 << false << true  << "b";
    QTest::newRow("without bold")              << 2027 << 3  << 26 << true  << false << "*";
    QTest::newRow("bounded: before its years") << 2024 << 6  << 4  << true  << true  << "";
    QTest::newRow("bounded: its first year")   << 2025 << 6  << 3  << true  << true  << "*b";
    QTest::newRow("bounded: its last year")    << 2026 << 6  << 2  << true  << true  << "*b";
    QTest::newRow("bounded: after its years")  << 2027 << 6  << 8  << true  << true  << "";
    // clang-format on
}

// Sundays and highlighted holidays in the holiday colour, asked of the rules
// for the year drawn; the day after a holiday and days off the rules stay plain.
void YearOverviewTest::dayColours() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, highColour);
    QFETCH(bool, sundayBold);
    QFETCH(QString, expected);
    TYearFixture f;
    f.Holidays = DefaultHolidays();
    // A market day on the first Tuesday after 1 June, held 2025 to 2026 only.
    THolidayRec market;
    market.Name = "Markttag";
    market.Day = 1;
    market.Month = 6;
    market.Relative = true;
    market.Weekday = 3;
    market.HighLighted = true;
    market.FirstYear = 2025;
    market.LastYear = 2026;
    f.Holidays.push_back(market);
    f.Settings.UseDayHighColor = highColour;
    f.Settings.SundayBold = sundayBold;
    f.Draw(year);
    const TCanvasCall call = DayCall(f.Canvas, f.Layout(), year, month, day);
    QCOMPARE(Q(call.Text), QString::number(day));
    QCOMPARE(Marks(call), expected);
}

void YearOverviewTest::rangeTints_data() {
    QTest::addColumn<bool>("showRanges");
    QTest::addColumn<QStringList>("expected");

    // 30 July to 2 August 2026 in blue, 1 to 3 August in green over it; 31
    // December 2026 to 2 January 2027 only with its first day.
    const QStringList tints{"7/5/4=ff0000", "7/5/5=ff0000", "8/1/6=00ff00",
                            "8/1/7=00ff00", "8/2/1=00ff00", "12/5/4=0000ff"};
    QTest::newRow("shown") << true << tints;
    QTest::newRow("hidden") << false << QStringList();
}

// Each day under the tint of the last range covering it; tints lie under the
// numbers and the frames.
void YearOverviewTest::rangeTints() {
    QFETCH(bool, showRanges);
    QFETCH(QStringList, expected);
    TYearFixture f;
    f.Settings.ShowRanges = showRanges;
    f.Ranges = {
        {"Ferien", DaySerialFromCivil(2026, 7, 30), DaySerialFromCivil(2026, 8, 2), 0x00FF0000},
        {"Kurs", DaySerialFromCivil(2026, 8, 1), DaySerialFromCivil(2026, 8, 3), 0x0000FF00},
        {"Jahreswechsel", DaySerialFromCivil(2026, 12, 31), DaySerialFromCivil(2027, 1, 2),
         0x000000FF}};
    f.Draw(2026);
    QCOMPARE(TintedCells(f.Canvas, f.Layout()), expected);

    // In each month the tints come before its texts and lines.
    const TYearOverviewLayout layout = f.Layout();
    QMap<int, std::size_t> lastTint, firstOther;
    for (std::size_t i = 0; i < f.Canvas.Calls.size(); ++i) {
        const TCanvasCall &call = f.Canvas.Calls[i];
        const int month = CellAt(layout, call.Args[0], call.Args[1]).section('/', 0, 0).toInt();
        if (call.Kind == "Rectangle")
            lastTint[month] = i;
        else if (month > 0 && !firstOther.contains(month))
            firstOther[month] = i;
    }
    for (int month : lastTint.keys())
        QVERIFY(lastTint[month] < firstOther[month]);
}

void YearOverviewTest::titleAndNames_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("monthCase");
    QTest::addColumn<int>("weekCase");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("march");
    QTest::addColumn<QString>("weekdays");

    QTest::newRow("upper case") << 2026 << int(CaseUpper) << int(CaseUpper) << "2026"
                                << "MÄRZ"
                                << "MO DI MI DO FR SA SO";
    QTest::newRow("as written") << 2026 << int(CaseAsWritten) << int(CaseLower) << "2026"
                                << "März"
                                << "mo di mi do fr sa so";
    QTest::newRow("year 1, four digits") << 1 << int(CaseLower) << int(CaseAsWritten) << "0001"
                                         << "märz"
                                         << "Mo Di Mi Do Fr Sa So";
}

// The year in the month font over the sheet; each month's name in its case
// over its block, January first row by row; the weekdays Monday first.
void YearOverviewTest::titleAndNames() {
    QFETCH(int, year);
    QFETCH(int, monthCase);
    QFETCH(int, weekCase);
    QFETCH(QString, title);
    QFETCH(QString, march);
    QFETCH(QString, weekdays);
    TYearFixture f;
    f.Settings.MonthCase = static_cast<std::uint8_t>(monthCase);
    f.Settings.WeekCase = static_cast<std::uint8_t>(weekCase);
    f.Draw(year);
    const TYearOverviewLayout layout = f.Layout();

    const std::vector<TCanvasCall> monthTexts = TextsInFont(f.Canvas, "MonthFont");
    QCOMPARE(monthTexts.size(), std::size_t(13));
    QCOMPARE(Q(monthTexts[0].Text), title);
    QVERIFY(Contains(layout.Title, monthTexts[0].Args[0], monthTexts[0].Args[1]));
    QCOMPARE(monthTexts[0].Font.Size, layout.TitleFontSize);
    for (std::size_t m = 1; m <= 12; ++m) {
        const TCanvasCall &name = monthTexts[m];
        QVERIFY(Contains(layout.Months[m - 1].Name, name.Args[0], name.Args[1]));
        QCOMPARE(name.Font.Color, MonthFontColor);
        QCOMPARE(name.Font.Style, fsBold);
        QCOMPARE(name.Font.Size, layout.NameFontSize);
    }
    QCOMPARE(Q(monthTexts[3].Text), march);
    // Three blocks across: April opens the second row under January.
    QCOMPARE(layout.Months[3].Name.Left, layout.Months[0].Name.Left);
    QVERIFY(layout.Months[3].Name.Top > layout.Months[0].RowEdges[7]);
    QVERIFY(layout.Months[1].Name.Left > layout.Months[0].ColumnEdges[8]);

    QStringList header;
    for (const TCanvasCall &call : TextsInFont(f.Canvas, "WeekFont"))
        if (CellAt(layout, call.Args[0], call.Args[1]).startsWith("2/0/"))
            header << Q(call.Text);
    QCOMPARE(header.join(' '), weekdays);
}

void YearOverviewTest::frames_data() {
    QTest::addColumn<bool>("monthBorder");
    QTest::addColumn<bool>("weekBorder");
    QTest::addColumn<bool>("dateBorder");

    QTest::newRow("default: weekday and date frames") << false << true << true;
    QTest::newRow("all frames") << true << true << true;
    QTest::newRow("none") << false << false << false;
    QTest::newRow("only the month names'") << true << false << false;
}

// Each frame in its colour where the design turns it on, in the printer's
// line width: the day grid 7 lines across and 8 down a month, the weekday row
// 2 and 8, the month's name and the title 4 each.
void YearOverviewTest::frames() {
    QFETCH(bool, monthBorder);
    QFETCH(bool, weekBorder);
    QFETCH(bool, dateBorder);
    TYearFixture f;
    f.Settings.MonthBorder = monthBorder;
    f.Settings.WeekBorder = weekBorder;
    f.Settings.DateBorder = dateBorder;
    f.Draw(2026);
    QCOMPARE(LinesIn(f.Canvas, DateBorderColor).size(), std::size_t(dateBorder ? 12 * 15 : 0));
    QCOMPARE(LinesIn(f.Canvas, WeekBorderColor).size(), std::size_t(weekBorder ? 12 * 10 : 0));
    QCOMPARE(LinesIn(f.Canvas, MonthBorderColor).size(), std::size_t(monthBorder ? 13 * 4 : 0));
    QCOMPARE(f.Canvas.CallsOf("Line").size(), LinesIn(f.Canvas, DateBorderColor).size() +
                                                  LinesIn(f.Canvas, WeekBorderColor).size() +
                                                  LinesIn(f.Canvas, MonthBorderColor).size());
    for (const TCanvasCall &line : f.Canvas.CallsOf("Line"))
        QCOMPARE(line.PenWidth, 3); // 0.1 mm at 600 dpi

    if (!dateBorder)
        return;
    // The grid of March: its outline on the day columns' and rows' edges.
    const TYearOverviewLayout layout = f.Layout();
    const TMonthBlock &block = layout.Months[2];
    const std::vector<TCanvasCall> lines = LinesIn(f.Canvas, DateBorderColor);
    const auto has = [&lines](std::vector<int> args) {
        return std::any_of(lines.begin(), lines.end(),
                           [&args](const TCanvasCall &line) { return line.Args == args; });
    };
    const int left = block.ColumnEdges[1], right = block.ColumnEdges[8];
    const int top = block.RowEdges[1], bottom = block.RowEdges[7];
    QVERIFY(has({left, top, right + 1, top}));
    QVERIFY(has({left, bottom, right + 1, bottom}));
    QVERIFY(has({left, top, left, bottom + 1}));
    QVERIFY(has({right, top, right, bottom + 1}));
}

void YearOverviewTest::arrangementAndReadability_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("across");

    QTest::newRow("A4 portrait, 600 dpi") << 600 << false << 3;
    QTest::newRow("A4 landscape, 600 dpi") << 600 << true << 4;
    QTest::newRow("A4 portrait, 300 dpi") << 300 << false << 3;
    QTest::newRow("A4 portrait, 1200 dpi") << 1200 << false << 3;
}

// Three months across on portrait paper, four on landscape; on A4 the day
// numbers are at least 2 mm high (the size asked of the canvas, in points).
void YearOverviewTest::arrangementAndReadability() {
    QFETCH(int, dpi);
    QFETCH(bool, landscape);
    QFETCH(int, across);
    TYearFixture f;
    f.Page = TPage(A4(dpi, landscape));
    if (landscape)
        TurnMargins(f.Settings, true);
    const TYearOverviewLayout layout = f.Layout();
    QCOMPARE(layout.Across, across);
    QCOMPARE(layout.Down, 12 / across);

    f.Draw(2026);
    for (const TCanvasCall &call : TextsInFont(f.Canvas, "DateFont"))
        QVERIFY2(call.Font.Size * 25.4 / 72 >= 2.0, qPrintable(QString::number(call.Font.Size)));
    // Every text is smaller than its row; the names and title larger than the days.
    const int rowHeight = layout.Months[0].RowEdges[2] - layout.Months[0].RowEdges[1];
    QVERIFY(layout.DayFontSize * dpi / 72.0 < rowHeight);
    QVERIFY(layout.WeekdayFontSize <= layout.DayFontSize);
    QVERIFY(layout.WeekNumberFontSize < layout.DayFontSize);
    QVERIFY(layout.NameFontSize > layout.DayFontSize);
    QVERIFY(layout.TitleFontSize > layout.NameFontSize);
}

void YearOverviewTest::insideMargins_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("charWidth");

    QTest::newRow("portrait") << false << 10;
    QTest::newRow("landscape") << true << 10;
    // Letters as wide as a day's cell: every text is squeezed into its box.
    QTest::newRow("portrait, wide letters") << false << 200;
    QTest::newRow("landscape, wide letters") << true << 200;
}

// No pixel outside the design's margins on the printer page, all frames on.
void YearOverviewTest::insideMargins() {
    QFETCH(bool, landscape);
    QFETCH(int, charWidth);
    TYearFixture f;
    f.Page = TPage(A4(600, landscape));
    if (landscape)
        TurnMargins(f.Settings, true);
    f.Settings.MonthBorder = f.Settings.WeekBorder = f.Settings.DateBorder = true;
    f.Ranges = {{"Jahr", DaySerialFromCivil(2026, 1, 1), DaySerialFromCivil(2026, 12, 31),
                 DefaultRangeColor}};
    f.Canvas.CharWidth = charWidth;
    f.Draw(2026);

    // The margins from the paper's edges, moved to the printable area's corner.
    const TPrinterMetricsRec &m = f.Page.Metrics();
    const TSheetSettings &s = f.Settings;
    const int left = f.Page.DmmToDevX(s.MarginLeft) - m.PrintableLeft;
    const int top = f.Page.DmmToDevY(s.MarginTop) - m.PrintableTop;
    const int right = m.PaperWidth - f.Page.DmmToDevX(s.MarginRight) - m.PrintableLeft - 1;
    const int bottom = m.PaperHeight - f.Page.DmmToDevY(s.MarginBottom) - m.PrintableTop - 1;
    int squeezed = 0;
    for (const TCanvasCall &call : f.Canvas.Calls) {
        const std::vector<int> p = InkedPixels(f.Canvas, call);
        QVERIFY2(p[0] >= left && p[1] >= top && p[2] <= right && p[3] <= bottom,
                 qPrintable(QString("%1 %2 at %3,%4-%5,%6")
                                .arg(Q(call.Kind), Q(call.Text))
                                .arg(p[0])
                                .arg(p[1])
                                .arg(p[2])
                                .arg(p[3])));
        squeezed += call.Args.size() == 3;
    }
    // The sheet is used: the grids reach both sides and the bottom.
    const TYearOverviewLayout layout = f.Layout();
    QVERIFY(layout.Months[0].ColumnEdges[0] - left <= 3);
    QVERIFY(right - layout.Months[11].ColumnEdges[8] <= 3);
    QVERIFY(bottom - layout.Months[11].RowEdges[7] <= 3);
    QCOMPARE(squeezed > 0, charWidth > 100);
}

// The preview places everything where the printer page does, divided, on
// white paper; its texts have the preview's sizes.
void YearOverviewTest::previewIsThePageScaledDown() {
    TYearFixture printer;
    const TYearOverviewLayout onPaper = printer.Layout();
    TYearFixture preview;
    preview.UsePreview(17);
    const TYearOverviewLayout scaled = preview.Layout();
    QCOMPARE(scaled.Across, onPaper.Across);
    const int offset = printer.Page.Metrics().PrintableLeft;
    for (std::size_t m = 0; m < 12; ++m)
        for (std::size_t i = 0; i < 9; ++i)
            QVERIFY(std::abs(scaled.Months[m].ColumnEdges[i] * 17 -
                             (onPaper.Months[m].ColumnEdges[i] + offset)) <= 2 * 17);
    QCOMPARE(scaled.LineWidth, 1);
    // Points at the screen's 96 pixels per inch: 600 / 17 / 96 of the printer's.
    QVERIFY(std::abs(scaled.DayFontSize - onPaper.DayFontSize * 600.0 / 17 / 96) <= 1);

    preview.Draw(2026);
    const TCanvasCall paper = preview.Canvas.Calls.front();
    QCOMPARE(paper.Kind, std::string("Rectangle"));
    QCOMPARE(paper.Args, (std::vector<int>{0, 0, preview.Surface.CanvasWidth - 1,
                                           preview.Surface.CanvasHeight - 1}));
    QCOMPARE(paper.BrushColor, clWhite);
    QCOMPARE(paper.BrushStyle, TBrushStyle::Solid);
    QCOMPARE(DrawnGrid(preview.Canvas, scaled), ExpectedGrid(2026));
}

void YearOverviewTest::nothingWithoutPaperAndRefusedYears() {
    TYearFixture f;
    f.Page = TPage();
    f.Draw(2026);
    QVERIFY(f.Canvas.Calls.empty());

    // Pen, brush and font are the caller's again afterwards.
    TYearFixture g;
    g.Canvas.SetPenColor(0x00123456);
    g.Canvas.SetPenWidth(7);
    g.Canvas.SetBrushStyle(TBrushStyle::Solid);
    TCanvasFont font;
    font.Name = "Caller";
    g.Canvas.SetFont(font);
    g.Draw(2026);
    QCOMPARE(g.Canvas.PenColor(), TColor(0x00123456));
    QCOMPARE(g.Canvas.PenWidth(), 7);
    QCOMPARE(g.Canvas.BrushStyle(), TBrushStyle::Solid);
    QCOMPARE(g.Canvas.Font().Name, std::string("Caller"));

    for (int year : {0, 10000}) {
        TYearFixture h;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, h.Draw(year));
        QVERIFY(h.Canvas.Calls.empty());
    }
}

QTEST_APPLESS_MAIN(YearOverviewTest)
#include "YearOverviewTest.moc"
