#include "SheetRenderer.h"
#include "DrawPrimitives.h"
#include "LocaleNames.h"
#include "RecordingCanvas.h"
#include "RecordingUi.h"
#include "TitleSheet.h"
#include "Zodiac.h"

#include <QRegularExpression>
#include <QTest>

// The printer page used throughout: A4 at 600 pixels per inch, 50 px unprintable
// on every side, default margins (35, 79, 35, 160 dmm). On it (D = 1):
//   SheetLeft = GridLeft = 33, SheetTop = 137, WeekBandTop = 491, GridTop = 633,
//   SheetRight = 4824, SheetBottom = 6588; the grid is 4791 x 5955 px.
//   Font sizes: month 39, weekday 14, date 32, small texts 10.
// The preview divides the paper by 17: a 291 x 412 canvas.
namespace {
// nearest(4791 * i / 7) and nearest(5955 * t / 6), halves to even (992.5 -> 992).
const int ColEdge[8] = {0, 684, 1369, 2053, 2738, 3422, 4107, 4791};
const int RowEdge[7] = {0, 992, 1985, 2978, 3970, 4962, 5955};
constexpr int GridLeft = 33;
constexpr int GridTop = 633;

constexpr TColor WeekNumberColor = 0x00000101;
constexpr TColor HolidayTextColor = 0x00000202;
constexpr TColor ZodiacColor = 0x00000303;
constexpr TColor MoonFullColor = 0x00AAAAAA;
constexpr TColor MoonNewColor = 0x00555555;
constexpr TColor DateBorderColor = 0x00010203;
constexpr TColor WeekBorderColor = 0x00040506;
constexpr TColor MonthBorderColor = 0x00070809;

std::string S(const QString &text) {
    return text.toStdString();
}
QString Q(const std::string &text) {
    return QString::fromStdString(text);
}

class TSheetFixture {
public:
    TDesign Design;
    TSheetSettings &Settings = Design.Settings;
    int Year, Month;
    TPage Page{PaperMetrics(600, 4958, 7017, 50, 50, 50, 50)};
    int PreviewDivisor = 17;
    TLocaleNames Names = GermanLocaleNames();
    std::vector<std::string> ZodiacNames = DefaultZodiacNames();
    TRecordingUi Ui;
    std::vector<std::string> TooWide;
    bool ForPrinter = true;
    bool Minimised = false;
    std::vector<TMoonPhaseDay> MoonPhases;

    TSheetFixture(int year, int month, bool forPrinter = true)
        : Year(year), Month(month), ForPrinter(forPrinter) {
        Design.Holidays = DefaultHolidays();
        const TSheetMonth shown(year, month);
        const int first = shown.MonthFirst();
        MoonPhases = MoonPhaseDays(first, first + shown.DaysThisMonth() - 1, TFixedOffsetZone(0));

        // Names and colours that tell the elements apart in the recording.
        Settings.MonthFont.Name = "MonthFont";
        Settings.WeekFont.Name = "WeekFont";
        Settings.DateFont.Name = "DateFont";
        Settings.ExtraFont.Name = "ExtraFont";
        Settings.WeekNumberColor = WeekNumberColor;
        Settings.HolidayTextColor = HolidayTextColor;
        Settings.ZodiacColor = ZodiacColor;
        Settings.MoonFullColor = MoonFullColor;
        Settings.MoonNewColor = MoonNewColor;
        Settings.DateBorderColor = DateBorderColor;
        Settings.WeekBorderColor = WeekBorderColor;
        Settings.MonthBorderColor = MonthBorderColor;
    }

    void AddHoliday(const std::string &name, int day, int month, bool highLighted) {
        THolidayRec h;
        h.Name = name;
        h.Day = day;
        h.Month = month;
        h.HighLighted = highLighted;
        Design.Holidays.push_back(h);
    }

    TSheetSurface Surface() const {
        const TPrinterMetricsRec &m = Page.Metrics();
        TSheetSurface surface;
        surface.ForPrinter = ForPrinter;
        surface.Divisor = PreviewDivisor;
        surface.CanvasWidth = ForPrinter ? m.PrintableWidth : m.PaperWidth / PreviewDivisor;
        surface.CanvasHeight = ForPrinter ? m.PrintableHeight : m.PaperHeight / PreviewDivisor;
        return surface;
    }
    TSheetGeometry Geometry() const { return SheetGeometry(Settings, Page, Surface()); }

    void Draw(TRecordingCanvas &canvas) {
        Design.MonthNames = Names.LongMonthNames;
        Design.WeekdayNames = Names.LongWeekdayNames;
        Design.ZodiacNames = ZodiacNames;
        const TSheetView view{Design,
                              TSheetMonth(Year, Month),
                              Page,
                              Geometry(),
                              Names.ShortWeekdayNames,
                              MoonPhases,
                              ForPrinter,
                              Minimised,
                              &TooWide};
        DrawSheet(canvas, view);
        ShowTextWarnings(&Ui, TooWide);
    }
};

std::vector<TCanvasCall> TextsInFont(const TRecordingCanvas &canvas, const std::string &font) {
    std::vector<TCanvasCall> found;
    for (const TCanvasCall &call : canvas.CallsOf("TextOut"))
        if (call.Font.Name == font)
            found.push_back(call);
    return found;
}

// Day numbers in drawing order, rows separated by "|": "~" neighbour colour,
// "*" high colour, "?" any colour but the date font's, "b" bold.
QString DayNumbers(const TRecordingCanvas &canvas) {
    QStringList out;
    int lastY = -1;
    for (const TCanvasCall &call : TextsInFont(canvas, "DateFont")) {
        if (lastY >= 0 && call.Args[1] != lastY)
            out << "|";
        lastY = call.Args[1];
        QString entry = Q(call.Text);
        if (call.Font.Color == clSilver)
            entry += "~";
        else if (call.Font.Color == clRed)
            entry += "*";
        else if (call.Font.Color != clWindowText)
            entry += "?";
        if (call.Font.Style & fsBold)
            entry += "b";
        out << entry;
    }
    return out.join(' ');
}

// Small texts of the field (i, t) on the printer page as "text@y#kind".
QStringList FieldSmallTexts(const TRecordingCanvas &canvas, int i, int t) {
    QStringList out;
    for (const TCanvasCall &call : TextsInFont(canvas, "ExtraFont")) {
        const int x = call.Args[0], y = call.Args[1];
        if (x < GridLeft + ColEdge[i - 1] || x >= GridLeft + ColEdge[i] ||
            y <= GridTop + RowEdge[t - 1] || y > GridTop + RowEdge[t])
            continue;
        const char *kind = call.Font.Color == WeekNumberColor    ? "W"
                           : call.Font.Color == HolidayTextColor ? "H"
                           : call.Font.Color == ZodiacColor      ? "Z"
                                                                 : "?";
        out << QString("%1@%2#%3").arg(Q(call.Text)).arg(y).arg(kind);
    }
    return out;
}

// Small texts of March 2024's row 2 with small texts 100 px high (ExtraSize
// 254 dmm is 600 px, 100 pt), every other holiday removed and the given names
// on the day.
TSheetFixture RowTwoOfMarch(int day, const QStringList &names) {
    TSheetFixture f(2024, 3);
    f.Settings.ExtraSize = 254;
    f.Design.Holidays.clear();
    for (const QString &name : names)
        f.AddHoliday(S(name), day, 3, false);
    return f;
}

// The tinted fields as "i,t=colour" in drawing order, colours in hex.
QStringList TintedFields(const TRecordingCanvas &canvas) {
    QStringList out;
    for (const TCanvasCall &call : canvas.CallsOf("Rectangle")) {
        if (call.BrushStyle != TBrushStyle::Solid || call.PenStyle != TPenStyle::Clear)
            continue;
        for (int i = 1; i <= 7; ++i)
            for (int t = 1; t <= 6; ++t)
                if (call.Args[0] == GridLeft + ColEdge[i - 1] + 1 &&
                    call.Args[1] == GridTop + RowEdge[t - 1] + 1 &&
                    call.Args[2] == GridLeft + ColEdge[i] && call.Args[3] == GridTop + RowEdge[t])
                    out << QString("%1,%2=%3")
                               .arg(i)
                               .arg(t)
                               .arg(call.BrushColor, 6, 16, QChar('0'));
    }
    return out;
}

QString Args(const TCanvasCall &call) {
    QStringList args;
    for (int a : call.Args)
        args << QString::number(a);
    return args.join(',');
}

std::vector<TCanvasCall> LinesIn(const TRecordingCanvas &canvas, TColor color,
                                 TPenStyle style = TPenStyle::Solid) {
    std::vector<TCanvasCall> found;
    for (const TCanvasCall &call : canvas.CallsOf("Line"))
        if (call.PenColor == color && call.PenStyle == style)
            found.push_back(call);
    return found;
}
} // namespace

class SheetRendererTest : public QObject {
    Q_OBJECT

private slots:
    void damagedContentDrawsWhatItCan();
    void dayNumbers_data();
    void dayNumbers();
    void dayNumberPosition_data();
    void dayNumberPosition();
    void smallTexts_data();
    void smallTexts();
    void fullFieldKeepsItsTexts_data();
    void fullFieldKeepsItsTexts();
    void longNameOnANarrowField_data();
    void longNameOnANarrowField();
    void weekNumbers_data();
    void weekNumbers();
    void lineWidth_data();
    void lineWidth();
    void dateRanges_data();
    void dateRanges();
    void framesLieOverTints_data();
    void framesLieOverTints();
    void moonSymbols_data();
    void moonSymbols();
    void monthBand_data();
    void monthBand();
    void monthBorder();
    void weekdayBand_data();
    void weekdayBand();
    void frames_data();
    void frames();
    void previewPaperAndGuides_data();
    void previewPaperAndGuides();
    void printerPage();
    void warnings_data();
    void warnings();
    void canvasStateRestored();
    void minimisedDrawsNothing();
    void pictureTakesItsArea_data();
    void pictureTakesItsArea();
    void monthWithoutPictureKeepsTheWholeSheet();
    void borderlessPictureReachesThePrintableEdge_data();
    void borderlessPictureReachesThePrintableEdge();
    void titleSheet_data();
    void titleSheet();
};

void SheetRendererTest::dayNumbers_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("neighbours");
    QTest::addColumn<bool>("highColor");
    QTest::addColumn<bool>("sundayBold");
    QTest::addColumn<bool>("testHoliday"); // highlighted, relative to 5 March, falling on 12 March
    QTest::addColumn<QString>("expected");

    // March 2024: Good Friday 29 March, Easter Monday 1 April (a neighbour day).
    QTest::newRow("March 2024") << 2024 << 3 << true << true << true << false
                                << "26~ 27~ 28~ 29~ 1 2 3*b | 4 5 6 7 8 9 10*b | "
                                   "11 12 13 14 15 16 17*b | 18 19 20 21 22 23 24*b | "
                                   "25 26 27 28 29*b 30 31*b | 1~b 2~ 3~ 4~ 5~ 6~ 7~b";
    QTest::newRow("March 2024 without neighbours")
        << 2024 << 3 << false << true << true << false
        << "1 2 3*b | 4 5 6 7 8 9 10*b | 11 12 13 14 15 16 17*b | 18 19 20 21 22 23 24*b | "
           "25 26 27 28 29*b 30 31*b";
    QTest::newRow("March 2024 plain") << 2024 << 3 << true << false << false << false
                                      << "26~ 27~ 28~ 29~ 1 2 3 | 4 5 6 7 8 9 10 | "
                                         "11 12 13 14 15 16 17 | 18 19 20 21 22 23 24 | "
                                         "25 26 27 28 29 30 31 | 1~ 2~ 3~ 4~ 5~ 6~ 7~";
    QTest::newRow("relative holiday marks its date, not its reference day")
        << 2024 << 3 << false << true << true << true
        << "1 2 3*b | 4 5 6 7 8 9 10*b | 11 12*b 13 14 15 16 17*b | 18 19 20 21 22 23 24*b | "
           "25 26 27 28 29*b 30 31*b";
    QTest::newRow("February 2021, rows 5 and 6 all March")
        << 2021 << 2 << true << true << true << false
        << "1 2 3 4 5 6 7*b | 8 9 10 11 12 13 14*b | 15 16 17 18 19 20 21*b | "
           "22 23 24 25 26 27 28*b | 1~ 2~ 3~ 4~ 5~ 6~ 7~b | 8~ 9~ 10~ 11~ 12~ 13~ 14~b";
    // No day exists after 31 December 9999: those fields stay empty.
    QTest::newRow("December 9999") << 9999 << 12 << true << true << true << false
                                   << "29~ 30~ 1 2 3 4 5*b | 6 7 8 9 10 11 12*b | "
                                      "13 14 15 16 17 18 19*b | 20 21 22 23 24 25*b 26*b | "
                                      "27 28 29 30 31";
}

void SheetRendererTest::dayNumbers() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(bool, neighbours);
    QFETCH(bool, highColor);
    QFETCH(bool, sundayBold);
    QFETCH(bool, testHoliday);
    QFETCH(QString, expected);

    TSheetFixture f(year, month);
    f.Settings.ShowNeighbourDays = neighbours;
    f.Settings.UseDayHighColor = highColor;
    f.Settings.SundayBold = sundayBold;
    if (testHoliday)
        f.AddHoliday("Testtag", 12, 3, true);
    TRecordingCanvas canvas;
    f.Draw(canvas);
    QCOMPARE(DayNumbers(canvas), expected);
}

void SheetRendererTest::dayNumberPosition_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("expected"); // x,y of the day number, then the moon's box

    // March 2024: the 10th (Sunday, column 7, row 2) has the new moon; its number
    // is 20 px wide and 32 px high. Column 7 spans 4107..4791 (middle 4449), row
    // 2 starts at 992. The moon is 142 px, a quarter of it 35 px, half 71 px
    // (MoonSize 60 dmm: 15 and 30 dmm converted after the whole-dmm division).
    QTest::newRow("left") << 10 << 0 << "4141,1626 4175,1658,4317,1800";
    QTest::newRow("right") << 10 << 1 << "4803,1626 4647,1658,4789,1800";
    QTest::newRow("centre") << 10 << 2 << "4472,1626 4411,1658,4553,1800";
    // Row 4 starts at 2977.5, rounded to the even 2978.
    QTest::newRow("row 4, 18th") << 18 << 0 << "34,3612";
}

void SheetRendererTest::dayNumberPosition() {
    QFETCH(int, day);
    QFETCH(int, align);
    QFETCH(QString, expected);

    TSheetFixture f(2024, 3);
    f.Settings.DateAlign = static_cast<std::uint8_t>(align);
    TRecordingCanvas canvas;
    f.Draw(canvas);

    QStringList found;
    int dayY = 0;
    for (const TCanvasCall &call : TextsInFont(canvas, "DateFont"))
        if (call.Text == std::to_string(day) && call.Font.Color != clSilver) {
            found << Args(call);
            dayY = call.Args[1];
        }
    QCOMPARE(found.size(), 1);
    // A moon symbol in the same field.
    for (const TCanvasCall &call : canvas.CallsOf("Ellipse"))
        if (call.Args[1] > dayY && call.Args[1] < dayY + 900)
            found.first() += " " + Args(call);
    QCOMPARE(found.first(), expected);
}

void SheetRendererTest::smallTexts_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("extraHoliday"); // "name day.month", fixed, or empty
    QTest::addColumn<bool>("holidayText");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");

    // Small texts are 10 px high and read top-down; the last stands with its
    // bottom on the line one pixel above the field's bottom edge, the week
    // number lowest. Row 1 ends at 992 (y 1624), row 4 at 3970 (4602), row 5 at
    // 4962 (5594), row 6 at 5955 (6587).
    QTest::newRow("holiday, then week number")
        << 2024 << 4 << "" << true << 1 << 1
        << QStringList{"Ostermontag@1604#H", "14. Woche@1614#W"};
    QTest::newRow("holiday names switched off")
        << 2024 << 4 << "" << false << 1 << 1 << QStringList{"14. Woche@1614#W"};
    QTest::newRow("two holidays in table order")
        << 2024 << 12 << "Testfest 25.12" << true << 3 << 5
        << QStringList{"1. Weihnachtstag@5574#H", "Testfest@5584#H"};
    QTest::newRow("zodiac on top")
        << 2025 << 12 << "Testtag 22.12" << true << 1 << 4
        << QStringList{"Steinbock@4572#Z", "Testtag@4582#H", "52. Woche@4592#W"};
    QTest::newRow("Krebs on 22 June")
        << 2024 << 6 << "" << true << 6 << 4 << QStringList{"Krebs@4592#Z"};
    QTest::newRow("holiday on a shown neighbour day")
        << 2024 << 3 << "" << true << 1 << 6
        << QStringList{"Ostermontag@6567#H", "14. Woche@6577#W"};
}

void SheetRendererTest::smallTexts() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, extraHoliday);
    QFETCH(bool, holidayText);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QStringList, expected);

    TSheetFixture f(year, month);
    f.Settings.ShowHolidayText = holidayText;
    if (!extraHoliday.isEmpty()) {
        const QStringList parts = extraHoliday.split(' ');
        const QStringList date = parts[1].split('.');
        f.AddHoliday(S(parts[0]), date[0].toInt(), date[1].toInt(), false);
    }
    TRecordingCanvas canvas;
    f.Draw(canvas);
    QCOMPARE(FieldSmallTexts(canvas, column, row), expected);
}

void SheetRendererTest::fullFieldKeepsItsTexts_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("firstTop");

    // Row 2 (4 to 10 March) runs from 992 to 1985, y 1625 to 2618 on the page;
    // the day number ends at 1658, the new moon of the 10th at 1800. Nine lines
    // of 100 px fit between number and bottom, eight under the moon.
    QStringList ten;
    for (int n = 1; n <= 10; ++n)
        ten << QString("Termin Nummer %1").arg(n);
    QTest::newRow("ten on a Tuesday")
        << 5 << 10 << ten.mid(0, 8) + QStringList{"+2 weitere"} << 1717;
    QTest::newRow("nine fit") << 5 << 9 << ten.mid(0, 9) << 1717;
    QTest::newRow("over the week number")
        << 4 << 10 << ten.mid(0, 7) + QStringList{"+3 weitere", "10. Woche"} << 1717;
    QTest::newRow("under the moon")
        << 10 << 10 << ten.mid(0, 7) + QStringList{"+3 weitere"} << 1817;
}

// More texts than a field holds stay in it, below its number and moon, in
// the order listed; the last line counts the rest.
void SheetRendererTest::fullFieldKeepsItsTexts() {
    QFETCH(int, day);
    QFETCH(int, count);
    QFETCH(QStringList, expected);
    QFETCH(int, firstTop);

    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QString("Termin Nummer %1").arg(n);
    TSheetFixture f = RowTwoOfMarch(day, names);
    TRecordingCanvas canvas;
    f.Draw(canvas);

    QStringList found;
    int y = firstTop;
    for (const QString &text : FieldSmallTexts(canvas, day - 3, 2)) {
        found << text.section('@', 0, 0);
        QCOMPARE(text.section('@', 1).section('#', 0, 0).toInt(), y);
        y += 100;
    }
    QCOMPARE(found, expected);
    QCOMPARE(y, GridTop + RowEdge[2] - 1); // the last one stands on the bottom
    // None of them anywhere else on the sheet.
    int holidayLines = 0;
    for (const TCanvasCall &call : TextsInFont(canvas, "ExtraFont"))
        holidayLines += call.Font.Color == HolidayTextColor;
    QCOMPARE(holidayLines, int(expected.filter(QRegularExpression("^(Termin|\\+)")).size()));
}

void SheetRendererTest::longNameOnANarrowField_data() {
    QTest::addColumn<int>("charWidth");
    QTest::addColumn<int>("before");           // other names listed first
    QTest::addColumn<QStringList>("expected"); // "x,y text", " in w" when scaled

    // 5 March: column 2 from 684, 683 px for texts centred on 1059; bottom 2617.
    // 30 letters of 40 px are 1200 px, a factor of 0.57: two lines of 480 and
    // 680 px. At 30 px the factor is 0.76: one line, narrowed.
    const QString wedding = "Hochzeitstag (2027 ausgesetzt)";
    QTest::newRow("broken at a space")
        << 40 << 0 << QStringList{"819,2417 Hochzeitstag", "719,2517 (2027 ausgesetzt)"};
    QTest::newRow("narrowed on one line")
        << 30 << 0 << QStringList{"718,2517 " + wedding + " in 683"};
    QTest::newRow("no line to spare") << 40 << 8 << QStringList{"718,2517 " + wedding + " in 683"};
}

void SheetRendererTest::longNameOnANarrowField() {
    QFETCH(int, charWidth);
    QFETCH(int, before);
    QFETCH(QStringList, expected);

    QStringList names;
    for (int n = 1; n <= before; ++n)
        names << QString("T%1").arg(n);
    TSheetFixture f = RowTwoOfMarch(5, names << "Hochzeitstag (2027 ausgesetzt)");
    TRecordingCanvas canvas;
    canvas.CharWidth = charWidth;
    f.Draw(canvas);
    QStringList shown;
    for (const TCanvasCall &call : TextsInFont(canvas, "ExtraFont"))
        if (call.Font.Color == HolidayTextColor && call.Text[0] != 'T')
            shown << QString("%1,%2 %3%4")
                         .arg(call.Args[0])
                         .arg(call.Args[1])
                         .arg(Q(call.Text),
                              call.Args.size() > 2 ? QString(" in %1").arg(call.Args[2]) : "");
    QCOMPARE(shown, expected);
}

void SheetRendererTest::weekNumbers_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("neighbours");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");

    const QString w = "%s. Woche";
    // clang-format off
    QTest::newRow("December 2025") << 2025 << 12 << true << w
        << QStringList{"49. Woche", "50. Woche", "51. Woche", "52. Woche", "1. Woche", "2. Woche"};
    QTest::newRow("December 2025 without neighbours") << 2025 << 12 << false << w
        << QStringList{"49. Woche", "50. Woche", "51. Woche", "52. Woche", "1. Woche", "2. Woche"};
    QTest::newRow("December 2024, 30th opens week 1") << 2024 << 12 << true << w
        << QStringList{"48. Woche", "49. Woche", "50. Woche", "51. Woche", "52. Woche", "1. Woche"};
    // 28 December 2020 is a Monday of week 53; 4 January 2021 opens week 1.
    QTest::newRow("December 2020, week 53") << 2020 << 12 << true << w
        << QStringList{"49. Woche", "50. Woche", "51. Woche", "52. Woche", "53. Woche", "1. Woche"};
    QTest::newRow("December 9999") << 9999 << 12 << true << w
        << QStringList{"48. Woche", "49. Woche", "50. Woche", "51. Woche", "52. Woche", "1. Woche"};
    // 1 January 2021 is a Friday: row 1 is week 53 of 2020 and shows nothing.
    QTest::newRow("January 2021") << 2021 << 1 << true << w
        << QStringList{"1. Woche", "2. Woche", "3. Woche", "4. Woche", "5. Woche"};
    QTest::newRow("February 2021, rows without month days") << 2021 << 2 << false << w
        << QStringList{"5. Woche", "6. Woche", "7. Woche", "8. Woche", "9. Woche", "10. Woche"};
    // Typed text: only %s is replaced, any other % stays as it is.
    QTest::newRow("template taken literally") << 2025 << 12 << true << "KW %s %d%% %s"
        << QStringList{"KW 49 %d%% 49", "KW 50 %d%% 50", "KW 51 %d%% 51",
                       "KW 52 %d%% 52", "KW 1 %d%% 1", "KW 2 %d%% 2"};
    // clang-format on
}

void SheetRendererTest::weekNumbers() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(bool, neighbours);
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);

    TSheetFixture f(year, month);
    f.Settings.ShowNeighbourDays = neighbours;
    f.Settings.WeekNumberTemplate = S(pattern);
    TRecordingCanvas canvas;
    f.Draw(canvas);
    QStringList found;
    for (const TCanvasCall &call : TextsInFont(canvas, "ExtraFont"))
        if (call.Font.Color == WeekNumberColor)
            found << Q(call.Text);
    QCOMPARE(found, expected);

    f.Settings.ShowWeekNumbers = false;
    TRecordingCanvas without;
    f.Draw(without);
    for (const TCanvasCall &call : TextsInFont(without, "ExtraFont"))
        QVERIFY(call.Font.Color != WeekNumberColor);
}

void SheetRendererTest::lineWidth_data() {
    QTest::addColumn<bool>("forPrinter");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("width");
    // At least 0.1 mm on paper: dpi / 254 pixels, rounded up.
    QTest::newRow("300 dpi: 0.17 mm") << true << 300 << 2;
    QTest::newRow("600 dpi: 0.13 mm") << true << 600 << 3;
    QTest::newRow("1200 dpi: 0.11 mm") << true << 1200 << 5;
    QTest::newRow("254 dpi: 0.1 mm") << true << 254 << 1;
    QTest::newRow("preview: one pixel") << false << 600 << 1;
}

// Frames, grid and moon outlines are seen on paper; the preview, the page
// divided down, keeps its one-pixel lines.
void SheetRendererTest::lineWidth() {
    QFETCH(bool, forPrinter);
    QFETCH(int, dpi);
    QFETCH(int, width);
    TSheetFixture f(2024, 3, forPrinter);
    f.Page = TPage(PaperMetrics(dpi, 4958 * dpi / 600, 7017 * dpi / 600, 50, 50, 50, 50));
    f.Settings.MonthBorder = true;
    TRecordingCanvas canvas;
    f.Draw(canvas);
    int frames = 0, outlines = 0;
    for (const TCanvasCall &call : canvas.Calls) {
        const bool frame = call.Kind == "Line" && call.PenStyle == TPenStyle::Solid;
        const bool outline = call.Kind == "Ellipse" || call.Kind == "Pie";
        if (frame || outline)
            QCOMPARE(call.PenWidth, width);
        frames += frame;
        outlines += outline;
    }
    QVERIFY(frames > 40 && outlines >= 4);
    QCOMPARE(canvas.PenWidth(), 1); // the caller's pen afterwards
}

void SheetRendererTest::dateRanges_data() {
    QTest::addColumn<bool>("neighbours");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("tints");
    QTest::addColumn<QStringList>("names"); // "i,t:name" in drawing order
    // March 2024: row 1 opens on Monday 26 February, row 2 on 4 March, row 6
    // holds 1 to 7 April. Winterferien 20.2.-5.3., Projektwoche 4.-8.3. over
    // them, Osterferien 25.3.-6.4.
    const QStringList winter{"1,1=ddeeff", "2,1=ddeeff", "3,1=ddeeff", "4,1=ddeeff"};
    const QStringList inMarch{"5,1=bbddff", "6,1=bbddff", "7,1=bbddff", "1,2=010203", "2,2=010203",
                              "3,2=010203", "4,2=010203", "5,2=010203", "1,5=445566", "2,5=445566",
                              "3,5=445566", "4,5=445566", "5,5=445566", "6,5=445566", "7,5=445566"};
    const QStringList april{"1,6=a1aab2", "2,6=a1aab2", "3,6=a1aab2",
                            "4,6=a1aab2", "5,6=a1aab2", "6,6=a1aab2"};
    QTest::newRow("with neighbour days")
        << true << true << winter + inMarch + april
        << QStringList{"1,1:Winterferien", "1,2:Winterferien", "1,2:Projektwoche",
                       "1,5:Osterferien", "1,6:Osterferien"};
    QTest::newRow("month only") << false << true << inMarch
                                << QStringList{"5,1:Winterferien", "1,2:Winterferien",
                                               "1,2:Projektwoche", "1,5:Osterferien"};
    QTest::newRow("switched off") << true << false << QStringList() << QStringList();
}

void SheetRendererTest::dateRanges() {
    QFETCH(bool, neighbours);
    QFETCH(bool, shown);
    QFETCH(QStringList, tints);
    QFETCH(QStringList, names);
    TSheetFixture f(2024, 3);
    f.Settings.ShowNeighbourDays = neighbours;
    f.Settings.ShowRanges = shown;
    f.Design.Holidays.clear();
    f.Settings.ShowWeekNumbers = f.Settings.ShowZodiac = false;
    const auto day = [](int m, int d) { return DaySerialFromCivil(2024, m, d); };
    f.Design.Ranges = {{"Winterferien", day(2, 20), day(3, 5), 0x00BBDDFF},
                       {"Projektwoche", day(3, 4), day(3, 8), 0x00010203},
                       {"Osterferien", day(3, 25), day(4, 6), 0x00445566}};
    TRecordingCanvas canvas;
    f.Draw(canvas);
    QCOMPARE(TintedFields(canvas), tints);
    QStringList found;
    for (int t = 1; t <= 6; ++t)
        for (int i = 1; i <= 7; ++i)
            for (const QString &text : FieldSmallTexts(canvas, i, t))
                found << QString("%1,%2:%3").arg(i).arg(t).arg(text.section('@', 0, 0));
    QCOMPARE(found, names);
}

void SheetRendererTest::framesLieOverTints_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("lineWidth");
    QTest::newRow("600 dpi") << 600 << 3;
    QTest::newRow("1200 dpi") << 1200 << 5;
}

// A frame line is as wide on a tinted field as elsewhere: no tint is drawn
// after a line whose pixels it touches.
void SheetRendererTest::framesLieOverTints() {
    QFETCH(int, dpi);
    QFETCH(int, lineWidth);
    TSheetFixture f(2024, 3);
    f.Page = TPage(PaperMetrics(dpi, 4958 * dpi / 600, 7017 * dpi / 600, 50, 50, 50, 50));
    // Tinted fields below the weekday band, beside and below each other, and
    // neighbour days.
    f.Design.Ranges = {
        {"Ferien", DaySerialFromCivil(2024, 2, 26), DaySerialFromCivil(2024, 3, 12), 0x00BBDDFF}};
    TRecordingCanvas canvas;
    f.Draw(canvas);

    int overlaps = 0;
    for (std::size_t l = 0; l < canvas.Calls.size(); ++l) {
        const TCanvasCall &line = canvas.Calls[l];
        if (line.Kind != "Line")
            continue;
        QCOMPARE(line.PenWidth, lineWidth);
        // The pixels of a line n wide: up to, not including, its end point,
        // n / 2 on either side of it and beyond its ends.
        const int half = line.PenWidth / 2;
        const QRect along =
            QRect(QPoint(line.Args[0], line.Args[1]), QPoint(line.Args[2], line.Args[3]))
                .normalized();
        const QRect pixels =
            along.adjusted(0, 0, along.width() > 1 ? -1 : 0, along.height() > 1 ? -1 : 0)
                .adjusted(-half, -half, half, half);
        for (std::size_t r = 0; r < canvas.Calls.size(); ++r) {
            const TCanvasCall &tint = canvas.Calls[r];
            if (tint.Kind != "Rectangle" || tint.BrushStyle != TBrushStyle::Solid)
                continue;
            const QRect box(QPoint(tint.Args[0], tint.Args[1]),
                            QPoint(tint.Args[2] - 1, tint.Args[3] - 1));
            if (!box.intersects(pixels))
                continue;
            ++overlaps;
            QVERIFY2(r < l,
                     qPrintable(QString("tint %1 drawn over line %2").arg(Args(tint), Args(line))));
        }
    }
    QVERIFY(overlaps > 20);
}

void SheetRendererTest::moonSymbols_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("showMoon");
    QTest::addColumn<QList<int>>("phases");

    QTest::newRow("December 2024, five quarters")
        << 2024 << 12 << true << QList<int>{0, 1, 2, 3, 0};
    // The last quarter of 1 April falls on a shown neighbour day: not drawn.
    QTest::newRow("March 2024") << 2024 << 3 << true << QList<int>{3, 0, 1, 2};
    QTest::newRow("switched off") << 2024 << 12 << false << QList<int>{};
}

void SheetRendererTest::moonSymbols() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(bool, showMoon);
    QFETCH(QList<int>, phases);

    TSheetFixture f(year, month);
    f.Settings.ShowMoon = showMoon;
    // Every drawing starts from the month's first quarter, a repaint too.
    for (int pass = 0; pass < 2; ++pass) {
        TRecordingCanvas canvas;
        f.Draw(canvas);
        QList<int> found;
        for (const TCanvasCall &call : canvas.Calls) {
            if (call.Kind == "Ellipse")
                found << (call.BrushColor == MoonFullColor ? 2 : 0);
            else if (call.Kind == "Pie") // the half drawn over the disc makes a quarter
                found.last() = call.BrushColor == MoonNewColor ? 1 : 3;
        }
        QCOMPARE(found, phases);
        // The symbols fill; the texts after them still have no background.
        for (const TCanvasCall &call : canvas.CallsOf("TextOut"))
            QCOMPARE(call.BrushStyle, TBrushStyle::Clear);
    }
}

void SheetRendererTest::monthBand_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("monthName");
    QTest::addColumn<int>("monthCase");
    QTest::addColumn<bool>("yearVisible");
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("expected"); // "x,y text" or empty

    // Printer: box from x 34, width 4789; band text height 354 - 2 around y 138;
    // the month font is 39 px high.
    QTest::newRow("upper, year, centred")
        << false << "März" << 1 << true << 2 << "2383,295 MÄRZ 2024";
    QTest::newRow("lower, left") << false << "März" << 2 << false << 0 << "34,295 märz";
    QTest::newRow("as written, right") << false << "März" << 0 << true << 1 << "4733,295 März 2024";
    QTest::newRow("empty name without year") << false << "" << 1 << false << 2 << "";
    // Preview: the band height is 150 div 17 = 8 dmm converted (19 px), not
    // 354 div 17; the font is 13 px high; the box starts at y 11.
    QTest::newRow("preview band height") << true << "März" << 1 << true << 0 << "4,13 MÄRZ 2024";
}

void SheetRendererTest::monthBand() {
    QFETCH(bool, preview);
    QFETCH(QString, monthName);
    QFETCH(int, monthCase);
    QFETCH(bool, yearVisible);
    QFETCH(int, align);
    QFETCH(QString, expected);

    TSheetFixture f(2024, 3, !preview);
    f.Names.LongMonthNames[2] = S(monthName);
    f.Settings.MonthCase = static_cast<std::uint8_t>(monthCase);
    f.Settings.YearVisible = yearVisible;
    f.Settings.MonthAlign = static_cast<std::uint8_t>(align);
    TRecordingCanvas canvas;
    f.Draw(canvas);
    QStringList found;
    for (const TCanvasCall &call : TextsInFont(canvas, "MonthFont"))
        found << QString("%1,%2 %3").arg(call.Args[0]).arg(call.Args[1]).arg(Q(call.Text));
    QCOMPARE(found.join(" / "), expected);

    f.Settings.MonthVisible = false;
    TRecordingCanvas hidden;
    f.Draw(hidden);
    QVERIFY(TextsInFont(hidden, "MonthFont").empty());
}

void SheetRendererTest::monthBorder() {
    TSheetFixture f(2024, 3);
    f.Settings.MonthBorder = true;
    TRecordingCanvas canvas;
    f.Draw(canvas);
    QStringList lines;
    for (const TCanvasCall &call : LinesIn(canvas, MonthBorderColor))
        lines << Args(call);
    // The band is 354 px high: its bottom line at 137 + 354.
    QCOMPARE(lines, (QStringList{"33,137,33,491", "33,137,4824,137", "33,491,4824,491",
                                 "4824,137,4824,491"}));
}

void SheetRendererTest::weekdayBand_data() {
    QTest::addColumn<bool>("shortNames");
    QTest::addColumn<int>("weekCase");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("long, upper") << false << 1
                                 << QStringList{"MONTAG",  "DIENSTAG", "MITTWOCH", "DONNERSTAG",
                                                "FREITAG", "SAMSTAG",  "SONNTAG"};
    QTest::newRow("short, as written")
        << true << 0 << QStringList{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    QTest::newRow("long, lower") << false << 2
                                 << QStringList{"montag",  "dienstag", "mittwoch", "donnerstag",
                                                "freitag", "samstag",  "sonntag"};
}

void SheetRendererTest::weekdayBand() {
    QFETCH(bool, shortNames);
    QFETCH(int, weekCase);
    QFETCH(QStringList, expected);

    TSheetFixture f(2024, 3);
    f.Settings.WeekShortNames = shortNames;
    f.Settings.WeekCase = static_cast<std::uint8_t>(weekCase);
    TRecordingCanvas canvas;
    f.Draw(canvas);
    const std::vector<TCanvasCall> names = TextsInFont(canvas, "WeekFont");
    QStringList found;
    for (const TCanvasCall &call : names)
        found << Q(call.Text);
    QCOMPARE(found, expected);
    // Centred in column 1 (x 34, width 682) and in the band (y 492, height
    // 140) in a 14 px font.
    const int tw = 10 * int(TRecordingCanvas::CodePoints(names[0].Text).size());
    QCOMPARE(names[0].Args[0], 34 + 341 - tw / 2);
    QCOMPARE(names[0].Args[1], 492 + 70 - 7);
    // Column 7 starts at 4107.
    QCOMPARE(names[6].Args[0],
             GridLeft + 4107 + 1 + 341 -
                 10 * int(TRecordingCanvas::CodePoints(names[6].Text).size()) / 2);
}

void SheetRendererTest::frames_data() {
    QTest::addColumn<bool>("weekVisible");
    QTest::addColumn<bool>("weekBorder");
    QTest::addColumn<bool>("dateBorder");
    QTest::addColumn<int>("weekLines");
    QTest::addColumn<int>("gridTopLines");
    QTest::addColumn<int>("dateLines");

    // Date frame: per field its left and bottom line, per row the right line
    // (90), plus the grid's own top line where no weekday frame closes it.
    QTest::newRow("weekday frame closes the grid") << true << true << true << 22 << 0 << 90;
    QTest::newRow("weekday band without frame") << true << false << true << 0 << 7 << 97;
    QTest::newRow("weekday band hidden") << false << true << true << 0 << 7 << 97;
    QTest::newRow("no date frame") << true << true << false << 22 << 0 << 0;
}

void SheetRendererTest::frames() {
    QFETCH(bool, weekVisible);
    QFETCH(bool, weekBorder);
    QFETCH(bool, dateBorder);
    QFETCH(int, weekLines);
    QFETCH(int, gridTopLines);
    QFETCH(int, dateLines);

    TSheetFixture f(2024, 12); // with moon symbols between the frame lines
    f.Settings.WeekVisible = weekVisible;
    f.Settings.WeekBorder = weekBorder;
    f.Settings.DateBorder = dateBorder;
    TRecordingCanvas canvas;
    f.Draw(canvas);

    QCOMPARE(int(LinesIn(canvas, WeekBorderColor).size()), weekLines);
    const std::vector<TCanvasCall> date = LinesIn(canvas, DateBorderColor);
    QCOMPARE(int(date.size()), dateLines);
    int top = 0;
    for (const TCanvasCall &call : date)
        if (call.Args[1] == GridTop && call.Args[3] == GridTop)
            ++top;
    QCOMPARE(top, gridTopLines);
    if (dateBorder) {
        // The closing right line of row 6 and the bottom line of its last field.
        QCOMPARE(Args(date.back()), QString("4824,5595,4824,6588"));
        QCOMPARE(Args(date[date.size() - 2]), QString("4140,6588,4824,6588"));
    }
}

void SheetRendererTest::previewPaperAndGuides_data() {
    QTest::addColumn<bool>("margins");
    QTest::addColumn<bool>("printable");
    QTest::addColumn<bool>("titleSheet");
    QTest::newRow("both") << true << true << false;
    QTest::newRow("margins only") << true << false << false;
    QTest::newRow("printable area only") << false << true << false;
    QTest::newRow("none") << false << false << false;
    // The title sheet lies on the same paper.
    QTest::newRow("title sheet, both") << true << true << true;
    QTest::newRow("title sheet, none") << false << false << true;
}

void SheetRendererTest::previewPaperAndGuides() {
    QFETCH(bool, margins);
    QFETCH(bool, printable);
    QFETCH(bool, titleSheet);

    TSheetFixture f(2024, 3, false);
    f.Settings.ShowMargins = margins;
    f.Settings.ShowPrintableArea = printable;
    f.Design.Pictures.TitleText = "Familie Berger";
    TRecordingCanvas canvas;
    canvas.SetBrushStyle(TBrushStyle::Clear); // the paper is white whatever the caller left
    if (titleSheet)
        DrawTitleSheet(canvas, TitleSheetOf(f.Design, f.Page, f.Surface()));
    else
        f.Draw(canvas);
    QVERIFY(!TextsInFont(canvas, "MonthFont").empty());
    const TSheetGeometry g = f.Geometry();
    QCOMPARE(g.CanvasWidth, 291);
    QCOMPARE(g.CanvasHeight, 412);

    // White paper first, the navy and black frame last.
    const std::vector<TCanvasCall> rects = canvas.CallsOf("Rectangle");
    QCOMPARE(int(rects.size()), 3);
    QCOMPARE(canvas.Calls.front().Kind, std::string("Rectangle"));
    QCOMPARE(Args(rects[0]), QString("0,0,290,411"));
    QCOMPARE(rects[0].BrushColor, clWhite);
    QCOMPARE(rects[0].BrushStyle, TBrushStyle::Solid);
    QCOMPARE(rects[0].PenColor, clBlack);
    QCOMPARE(Args(rects[1]), QString("0,0,291,412"));
    QCOMPARE(rects[1].PenColor, TColor(0x00800000));
    QCOMPARE(Args(rects[2]), QString("0,0,290,411"));
    QCOMPARE(rects[2].PenColor, clBlack);
    QCOMPARE(rects[2].BrushStyle, TBrushStyle::Clear);
    QCOMPARE(canvas.Calls.back().Kind, std::string("Rectangle"));

    // The margin lines lie on the sheet's edges: 3, 10, 286, 389.
    QStringList blue;
    for (const TCanvasCall &call : LinesIn(canvas, 0x00FF0000, TPenStyle::Dot))
        blue << Args(call);
    const QStringList expectedBlue{
        QString("%1,0,%1,411").arg(g.SheetLeft), QString("0,%1,290,%1").arg(g.SheetTop),
        QString("%1,0,%1,411").arg(g.SheetRight), QString("0,%1,290,%1").arg(g.SheetBottom)};
    QCOMPARE(blue, margins ? expectedBlue : QStringList());
    QCOMPARE(expectedBlue,
             (QStringList{"3,0,3,411", "0,10,290,10", "286,0,286,411", "0,389,290,389"}));

    // 50 px of unprintable border are 2 preview pixels.
    QStringList silver;
    for (const TCanvasCall &call : LinesIn(canvas, clSilver, TPenStyle::Dot))
        silver << Args(call);
    const QStringList expectedSilver{"1,0,1,411", "0,1,290,1", "288,0,288,411", "0,409,290,409"};
    QCOMPARE(silver, printable ? expectedSilver : QStringList());
    // Everything after the guides is drawn with a solid pen.
    int dotted = 0;
    for (const TCanvasCall &call : canvas.CallsOf("Line"))
        dotted += call.PenStyle == TPenStyle::Dot;
    QCOMPARE(dotted, (margins ? 4 : 0) + (printable ? 4 : 0));
}

void SheetRendererTest::printerPage() {
    TSheetFixture f(2024, 3);
    TRecordingCanvas canvas;
    f.Draw(canvas);
    // No paper, no guides, no frame around the paper.
    QVERIFY(canvas.CallsOf("Rectangle").empty());
    for (const TCanvasCall &call : canvas.CallsOf("Line"))
        QCOMPARE(call.PenStyle, TPenStyle::Solid);
    // Everything lies on the printable area, whose origin is the page's.
    for (const TCanvasCall &call : canvas.Calls) {
        QVERIFY2(call.Args[0] >= 0 && call.Args[0] <= f.Page.Metrics().PrintableWidth,
                 call.Kind.c_str());
        QVERIFY2(call.Args[1] >= 0 && call.Args[1] <= f.Page.Metrics().PrintableHeight,
                 call.Kind.c_str());
    }
    // March 1 (Friday, column 5 from 2738) at the top left of its field.
    for (const TCanvasCall &call : TextsInFont(canvas, "DateFont"))
        if (call.Text == "1" && call.Font.Color == clWindowText)
            QCOMPARE(Args(call), QString("2772,634"));
}

void SheetRendererTest::warnings_data() {
    QTest::addColumn<bool>("showWarnings");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("charWidth");
    QTest::addColumn<int>("boxes");
    // Fields are 682 px wide for texts.
    const QString x80(80, 'x'); // 800 px
    const QString wedding = "Hochzeitstag (2027 ausgesetzt)";
    QTest::newRow("on") << true << x80 << 10 << 1;
    QTest::newRow("off") << false << x80 << 10 << 0;
    // 1200 px: broken into lines of 480 and 680 px, nothing squeezed.
    QTest::newRow("broken, fits") << true << wedding << 40 << 0;
    // 1500 px: broken into 600 and 850 px, the second still squeezed.
    QTest::newRow("broken, still squeezed") << true << wedding << 50 << 1;
}

void SheetRendererTest::damagedContentDrawsWhatItCan() {
    // A scheme may bring name lists of any length.
    TSheetFixture f(2024, 3);
    f.AddHoliday("Frühlingsfest", 12, 3, false);
    f.Names.LongMonthNames.resize(2);
    f.Names.LongWeekdayNames.resize(3);
    f.ZodiacNames.clear();
    TRecordingCanvas canvas;
    f.Draw(canvas);
    QStringList smallTexts;
    for (const TCanvasCall &call : TextsInFont(canvas, "ExtraFont"))
        smallTexts << Q(call.Text);
    QVERIFY(smallTexts.contains("Frühlingsfest"));
    QVERIFY(smallTexts.contains("Karfreitag"));
    QVERIFY(!smallTexts.contains("Kaputt"));
    QCOMPARE(Q(TextsInFont(canvas, "MonthFont").front().Text).trimmed(), QString("2024"));
    QVERIFY(f.Ui.Boxes.empty());
}

void SheetRendererTest::warnings() {
    QFETCH(bool, showWarnings);
    QFETCH(QString, name);
    QFETCH(int, charWidth);
    QFETCH(int, boxes);

    TSheetFixture f(2024, 3);
    f.Settings.ShowWarnings = showWarnings;
    f.Settings.MonthVisible = f.Settings.WeekVisible = false; // only the name is wide
    f.Design.Holidays.clear();
    f.AddHoliday(S(name), 12, 3, false);
    TRecordingCanvas canvas;
    canvas.CharWidth = charWidth;
    f.Draw(canvas);
    QCOMPARE(int(f.Ui.Boxes.size()), boxes);
    if (boxes) // the whole name, also when it stands on two lines
        QCOMPARE(f.Ui.Boxes[0].Text, "Text wird eventuell unterschnitten: \r\n\"" + S(name) + "\"");
}

void SheetRendererTest::canvasStateRestored() {
    for (bool forPrinter : {false, true}) {
        TSheetFixture f(2024, 12, forPrinter);
        TRecordingCanvas canvas;
        TCanvasFont font;
        font.Name = "Caller";
        font.Size = 7;
        font.Style = fsItalic;
        font.Color = 0x00123456;
        canvas.SetFont(font);
        canvas.SetPenColor(clRed);
        canvas.SetPenStyle(TPenStyle::Dot);
        canvas.SetBrushColor(0x0000FFFF);
        canvas.SetBrushStyle(TBrushStyle::Solid);
        f.Draw(canvas);
        QVERIFY(!canvas.Calls.empty());
        QCOMPARE(canvas.Font().Name, std::string("Caller"));
        QCOMPARE(canvas.Font().Size, 7);
        QCOMPARE(canvas.Font().Style, fsItalic);
        QCOMPARE(canvas.Font().Color, TColor(0x00123456));
        QCOMPARE(canvas.PenColor(), clRed);
        QCOMPARE(canvas.PenStyle(), TPenStyle::Dot);
        QCOMPARE(canvas.BrushColor(), TColor(0x0000FFFF));
        QCOMPARE(canvas.BrushStyle(), TBrushStyle::Solid);
    }
}

void SheetRendererTest::minimisedDrawsNothing() {
    TSheetFixture f(2024, 3, false);
    f.Minimised = true;
    TRecordingCanvas canvas;
    f.Draw(canvas);
    QVERIFY(canvas.Calls.empty());
    QCOMPARE(canvas.StateChanges, 0);
}

void SheetRendererTest::pictureTakesItsArea_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("gridTop");
    QTest::addColumn<int>("sheetBottom");
    // The margin grows by 1200 dmm: 79 + 1200 dmm give the sheet's top at
    // 3021 - 50 px, 160 + 1200 dmm its bottom at 7017 - 50 - 3213 - 1 px.
    QTest::newRow("above the month")
        << int(TPicturePlace::AboveMonth) << false << "33,137,4825,2971" << 3467 << 6588;
    QTest::newRow("below the grid, framed")
        << int(TPicturePlace::BelowGrid) << true << "33,3754,4825,6589" << 633 << 3753;
}

void SheetRendererTest::pictureTakesItsArea() {
    QFETCH(int, place);
    QFETCH(bool, frame);
    QFETCH(QString, box);
    QFETCH(int, gridTop);
    QFETCH(int, sheetBottom);

    TSheetFixture f(2024, 3);
    f.Design.Pictures.Place = static_cast<TPicturePlace>(place);
    f.Design.Pictures.Months[2].Path = "/bilder/maerz.jpg";
    f.Design.Pictures.Months[2].Frame = frame;
    f.Design.Pictures.Months[3].Path = "/bilder/april.jpg";
    const TSheetView view = SheetOf(f.Design, f.Page, PrinterSurface(f.Page),
                                    f.Names.ShortWeekdayNames, TFixedOffsetZone(0), 2024, 3);
    QCOMPARE(view.Geometry.GridTop, gridTop);
    QCOMPARE(view.Geometry.SheetBottom, sheetBottom);

    TRecordingCanvas canvas;
    DrawSheet(canvas, view);
    const std::vector<TCanvasCall> pictures = canvas.CallsOf("Picture");
    QCOMPARE(int(pictures.size()), 1);
    QCOMPARE(pictures[0].Text, std::string("/bilder/maerz.jpg"));
    QCOMPARE(Args(pictures[0]), box);
    // Beneath everything else; the frame in the grid's colour.
    QCOMPARE(canvas.Calls.front().Kind, std::string("Picture"));
    const std::vector<TCanvasCall> rects = canvas.CallsOf("Rectangle");
    QCOMPARE(int(rects.size()), frame ? 1 : 0);
    if (frame) {
        QCOMPARE(Args(rects[0]), box);
        QCOMPARE(rects[0].PenColor, DateBorderColor);
    }
}

void SheetRendererTest::monthWithoutPictureKeepsTheWholeSheet() {
    TSheetFixture f(2024, 3);
    f.Design.Pictures.Months[3].Path = "/bilder/april.jpg";
    const TSheetView view = SheetOf(f.Design, f.Page, PrinterSurface(f.Page),
                                    f.Names.ShortWeekdayNames, TFixedOffsetZone(0), 2024, 3);
    QCOMPARE(view.Geometry.GridTop, GridTop);
    TRecordingCanvas canvas;
    DrawSheet(canvas, view);
    QVERIFY(canvas.CallsOf("Picture").empty());
}

void SheetRendererTest::borderlessPictureReachesThePrintableEdge_data() {
    QTest::addColumn<bool>("forPrinter");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("box");
    // The printer's page starts at its printable corner; on the preview's
    // paper the printable area runs from 2,2 to 289,410 (its silver guides).
    const int above = int(TPicturePlace::AboveMonth), below = int(TPicturePlace::BelowGrid);
    // clang-format off
    QTest::newRow("printer, above the month") << true  << 3 << above << "0,0,4858,2971";
    QTest::newRow("printer, below the grid")  << true  << 3 << below << "0,3754,4858,6917";
    QTest::newRow("preview, above the month") << false << 3 << above << "2,2,289,176";
    QTest::newRow("preview, title sheet")     << false << 0 << above << "2,2,289,390";
    // clang-format on
}

// A borderless picture runs to the printable edge on every surface, so the
// preview shows it as the printer prints it.
void SheetRendererTest::borderlessPictureReachesThePrintableEdge() {
    QFETCH(bool, forPrinter);
    QFETCH(int, month);
    QFETCH(int, place);
    TSheetFixture f(2024, 3, forPrinter);
    f.Design.Pictures.Borderless = true;
    f.Design.Pictures.Place = static_cast<TPicturePlace>(place);
    f.Design.Pictures.Months[2].Path = "/bilder/maerz.jpg";
    f.Design.Pictures.Title.Path = "/bilder/titel.jpg";
    const TSheetSurface surface = forPrinter ? PrinterSurface(f.Page) : f.Surface();
    TRecordingCanvas canvas;
    if (month == TitleSheetMonth)
        DrawTitleSheet(canvas, TitleSheetOf(f.Design, f.Page, surface));
    else
        DrawSheet(canvas, SheetOf(f.Design, f.Page, surface, f.Names.ShortWeekdayNames,
                                  TFixedOffsetZone(0), 2024, month));
    const std::vector<TCanvasCall> pictures = canvas.CallsOf("Picture");
    QCOMPARE(int(pictures.size()), 1);
    QTEST(Args(pictures[0]), "box");
    // The layout's picture box, which the export decodes ahead for, is the one drawn.
    const TPixelBox box = SheetPictureBox(f.Design, f.Page, surface, month);
    QCOMPARE(
        QStringLiteral("%1,%2,%3,%4").arg(box.Left).arg(box.Top).arg(box.Right).arg(box.Bottom),
        Args(pictures[0]));
}

void SheetRendererTest::titleSheet_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("pictureBox");
    QTest::addColumn<int>("titleTop");
    // The bands are 354 and 142 px high; the sheet runs from 137 to 6588.
    QTest::newRow("picture above the texts") << "/bilder/titel.jpg"
                                             << "2027"
                                             << "33,137,4825,6093" << 6093;
    QTest::newRow("texts in the middle") << ""
                                         << "2027"
                                         << "" << (137 + 6589 - 496) / 2;
    QTest::newRow("no subtitle") << "/bilder/titel.jpg"
                                 << ""
                                 << "33,137,4825,6235" << 6235;
}

void SheetRendererTest::titleSheet() {
    QFETCH(QString, picture);
    QFETCH(QString, subtitle);
    QFETCH(QString, pictureBox);
    QFETCH(int, titleTop);

    TSheetFixture f(2027, 1);
    f.Design.Pictures.Title.Path = picture.toStdString();
    f.Design.Pictures.TitleText = "Familie Berger";
    f.Design.Pictures.SubtitleText = subtitle.toStdString();
    TRecordingCanvas canvas;
    DrawTitleSheet(canvas, TitleSheetOf(f.Design, f.Page, PrinterSurface(f.Page)));

    const std::vector<TCanvasCall> pictures = canvas.CallsOf("Picture");
    QCOMPARE(int(pictures.size()), picture.isEmpty() ? 0 : 1);
    if (!picture.isEmpty())
        QCOMPARE(Args(pictures[0]), pictureBox);
    // The title in the month font in its band, the subtitle in the weekday
    // font below it; no month, no grid.
    const std::vector<TCanvasCall> titles = TextsInFont(canvas, "MonthFont");
    QCOMPARE(int(titles.size()), 1);
    QCOMPARE(titles[0].Text, std::string("Familie Berger"));
    QVERIFY(titles[0].Args[1] >= titleTop && titles[0].Args[1] < titleTop + 354);
    const std::vector<TCanvasCall> subtitles = TextsInFont(canvas, "WeekFont");
    QCOMPARE(int(subtitles.size()), subtitle.isEmpty() ? 0 : 1);
    if (!subtitle.isEmpty())
        QVERIFY(subtitles[0].Args[1] >= titleTop + 354);
    QVERIFY(TextsInFont(canvas, "DateFont").empty());
    QVERIFY(canvas.CallsOf("Line").empty());
}

QTEST_APPLESS_MAIN(SheetRendererTest)
#include "SheetRendererTest.moc"
