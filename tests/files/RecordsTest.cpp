// The nine settings records: texts written, texts read back, and what the
// field splitter makes of short, long and broken texts.
#include "CalendarSchemeFile.h"
#include "SettingsCompare.h"
#include "SettingsRecords.h"
#include "TextFields.h"

#include <QTest>

Q_DECLARE_METATYPE(TSheetSettings)

namespace {
// Decodes every record and sets the case as the case check boxes do.
TSheetSettings DecodedOnto(TSheetSettings start, const TCalendarSchemeText &texts) {
    const TSchemeCaseFlags flags = DecodeSchemeRecords(texts, start);
    start.MonthCase = CaseFromFlags(flags.Month);
    start.WeekCase = CaseFromFlags(flags.Week);
    return start;
}

void DecodeRecord(const QString &record, const std::string &text, TSheetSettings &s,
                  TCaseFlags &flags) {
    if (record == "Margins")
        DecodeMarginsRecord(text, s);
    else if (record == "Date")
        DecodeDateRecord(text, s);
    else if (record == "Month")
        DecodeMonthRecord(text, s, flags);
    else if (record == "Week")
        DecodeWeekRecord(text, s, flags);
    else if (record == "Moon")
        DecodeMoonRecord(text, s);
    else if (record == "Weeknumbers")
        DecodeWeeknumbersRecord(text, s);
    else if (record == "Zodiac")
        DecodeZodiacRecord(text, s);
    else if (record == "Extra")
        DecodeExtraRecord(text, s);
    else if (record == "View")
        DecodeViewRecord(text, s);
    else
        QFAIL("unknown record");
}

QString NotAnInteger(const char *text) {
    return QString::fromUtf8("'%1' ist kein gültiger ganzzahliger Wert.")
        .arg(QString::fromUtf8(text));
}
} // namespace

class RecordsTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void writtenTexts_data();
    void writtenTexts();
    void decoding_data();
    void decoding();
    void caseFromFlags_data();
    void caseFromFlags();
};

void RecordsTest::roundTrip_data() {
    QTest::addColumn<TSheetSettings>("written");
    QTest::addColumn<TSheetSettings>("readOnto");
    QTest::newRow("defaults") << TSheetSettings() << NonDefaultSettings();
    QTest::newRow("non-defaults") << NonDefaultSettings() << TSheetSettings();
}

void RecordsTest::roundTrip() {
    QFETCH(TSheetSettings, written);
    QFETCH(TSheetSettings, readOnto);
    TCalendarSchemeText texts;
    EncodeSchemeRecords(written, texts);
    QCOMPARE(SettingsDifferences(DecodedOnto(readOnto, texts), written).join(QLatin1Char(' ')),
             QString());
}

void RecordsTest::writtenTexts_data() {
    QTest::addColumn<TSheetSettings>("settings");
    QTest::addColumn<QStringList>("texts"); // the nine records in file order
    // clang-format off
    QTest::newRow("defaults") << TSheetSettings() << QStringList{
        "0|0|35|35|79|160",
        "1|-16777208|0|80|1|1|1|255|12632256|0|1|Tahoma|0|0|0|0|0|1",
        "1|0|-16777208|0|150|100|0|1|1|2|1|Tahoma|0|1|0|0|0",
        "1|1|-16777208|0|60|36|0|1|0|2|1|Tahoma|0|0|0|0|0",
        "1|16777215|12632256|60",
        "1|0|%s. Woche",
        "1|0",
        "25|2|1|Tahoma|0|0|0|0|0",
        "0|1|1"};
    // Every field away from its default pins the field order of each record.
    QTest::newRow("non-defaults") << NonDefaultSettings() << QStringList{
        "1|1|101|103|102|104",
        "0|1193046|11259375|-7|0|0|0|-16777201|66051|1|0|Bodoni Moda|2|0|1|0|1|0",
        "0|1|16711680|32768|222|111|1|0|0|0|2|Gill Sans|1|0|0|1|0",
        QString::fromUtf8("0|0|128|8421504|44|33|0|0|1|0|238|Frütiger|0|1|1|1|1"),
        "0|65535|4194368|2147483647",
        QString::fromUtf8("0|1122867|KW %s – 100%"),
        "0|-16777211",
        "-2147483648|0|161| Courier New |2|1|0|0|0",
        "1|0|0"};
    // clang-format on
}

void RecordsTest::writtenTexts() {
    QFETCH(TSheetSettings, settings);
    QFETCH(QStringList, texts);
    const QStringList written{
        QString::fromStdString(EncodeMarginsRecord(settings)),
        QString::fromStdString(EncodeDateRecord(settings)),
        QString::fromStdString(EncodeMonthRecord(settings)),
        QString::fromStdString(EncodeWeekRecord(settings)),
        QString::fromStdString(EncodeMoonRecord(settings)),
        QString::fromStdString(EncodeWeeknumbersRecord(settings)),
        QString::fromStdString(EncodeZodiacRecord(settings)),
        QString::fromStdString(EncodeExtraRecord(settings)),
        QString::fromStdString(EncodeViewRecord(settings)),
    };
    QCOMPARE(written, texts);
}

void RecordsTest::decoding_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<TSheetSettings>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TSheetSettings>("after");
    QTest::addColumn<QString>("error"); // the conversion message, empty for none
    QTest::addColumn<bool>("lower");    // flags handed back by Month and Week
    QTest::addColumn<bool>("upper");

    const TSheetSettings defaults;
    const TSheetSettings other = NonDefaultSettings();
    TSheetSettings s;

    s = defaults;
    s.ShowMoon = false;
    s.MoonFullColor = 1;
    s.MoonNewColor = 2;
    s.MoonSize = 3;
    QTest::newRow("flag 2 reads off")
        << "Moon" << defaults << "2|1|2|3" << s << "" << false << false;
    s = other;
    s.ShowWarnings = false;
    s.ShowMargins = false;
    s.ShowPrintableArea = true;
    QTest::newRow("flag -1 reads off") << "View" << other << "-1|-1|1" << s << "" << false << false;
    s = defaults;
    s.ExtraFont.Style = fsItalic;
    QTest::newRow("style flag 2 leaves bold out")
        << "Extra" << defaults << "25|2|1|Tahoma|0|2|1|0|0" << s << "" << false << false;

    TSheetSettings unsaved = defaults;
    unsaved.ExtraFont.Color = 0x00000123;
    unsaved.ExtraFont.Height = -20;
    unsaved.ExtraFont.Size = 14;
    s = unsaved;
    s.ExtraSize = 30;
    s.ExtraAlign = AlignRight;
    s.ExtraFont.Charset = 0;
    s.ExtraFont.Name = "Arial";
    s.ExtraFont.Pitch = 1;
    s.ExtraFont.Style = fsBold;
    QTest::newRow("Extra sets bold only, keeps colour and sizes")
        << "Extra" << unsaved << "30|1|0|Arial|1|1|0|0|0" << s << "" << false << false;

    for (const char *record : {"Moon", "Weeknumbers", "Zodiac", "Extra", "View"})
        QTest::addRow("empty %s changes nothing", record)
            << record << other << "" << other << "" << false << false;
    for (const char *record : {"Margins", "Date", "Month", "Week"})
        QTest::addRow("empty %s fails at field 1", record)
            << record << other << "" << other << NotAnInteger("") << false << false;

    s = defaults;
    s.DateFont.Style = fsStrikeOut;
    s.UniFont = true;
    TSheetSettings noUniFont = defaults;
    noUniFont.UniFont = false;
    QTest::newRow("17-field Date takes UniFont from field 17")
        << "Date" << noUniFont << "1|-16777208|0|80|1|1|1|255|12632256|0|1|Tahoma|0|0|0|0|1" << s
        << "" << false << false;

    s = other;
    s.ShowWeekNumbers = true;
    s.WeekNumberColor = 255;
    s.WeekNumberTemplate = "";
    QTest::newRow("Weeknumbers ending in | after the colour")
        << "Weeknumbers" << other << "1|255|" << s << "" << false << false;
    s.WeekNumberTemplate = "KW";
    QTest::newRow("template cut at its first |")
        << "Weeknumbers" << other << "1|255|KW|%s" << s << "" << false << false;

    s = other;
    s.MaxWidth = false;
    s.MaxHeight = false;
    QTest::newRow("trailing blank in an integer")
        << "Margins" << other << "0|0|35 |40|50|60" << s << NotAnInteger("35 ") << false << false;
    s.MarginLeft = s.MarginRight = s.MarginTop = s.MarginBottom = 35;
    QTest::newRow("missing fields repeat the last one")
        << "Margins" << other << "0|0|35|35" << s << "" << false << false;

    s = defaults;
    s.ZodiacColor = 255;
    QTest::newRow("fields beyond the count ignored")
        << "Zodiac" << defaults << "1|255|7|x" << s << "" << false << false;
    s.ZodiacColor = 0xFFFFFFFF;
    QTest::newRow("colour keeps all 32 bits")
        << "Zodiac" << defaults << "1|-1" << s << "" << false << false;
    s = other;
    s.ShowZodiac = true;
    QTest::newRow("colour beyond 32 bits")
        << "Zodiac" << other << "1|4278190088" << s << NotAnInteger("4278190088") << false << false;

    s = defaults;
    s.ExtraAlign = AlignCenter;
    s.ExtraFont.Charset = 1;
    s.ExtraFont.Pitch = 2;
    QTest::newRow("codes keep their low 8 bits")
        << "Extra" << defaults << "25|258|257|Tahoma|514|0|0|0|0" << s << "" << false << false;
    s = defaults;
    s.ExtraFont.Name = "A";
    QTest::newRow("a | in the font name shifts the fields")
        << "Extra" << defaults << "25|2|1|A|B|0|1|0|0|0" << s << NotAnInteger("B") << false
        << false;

    s = defaults;
    s.ShowMoon = false;
    s.MoonFullColor = 255;
    QTest::newRow("fields before a failure stay stored")
        << "Moon" << defaults << "0|255|x|70" << s << NotAnInteger("x") << false << false;

    // The case is the caller's: the decoders hand the flags back.
    s = other;
    s.MonthVisible = true;
    s.MonthBorder = false;
    s.MonthFont.Color = clWindowText;
    s.MonthBorderColor = 0;
    s.MonthHeight = 150;
    s.MonthSize = 100;
    s.YearVisible = true;
    s.MonthAlign = AlignCenter;
    s.MonthFont.Charset = 1;
    s.MonthFont.Name = "Tahoma";
    s.MonthFont.Pitch = 0;
    s.MonthFont.Style = fsBold;
    QTest::newRow("Month hands both flags back")
        << "Month" << other << "1|0|-16777208|0|150|100|1|1|1|2|1|Tahoma|0|1|0|0|0" << s << ""
        << true << true;
    s = other;
    s.WeekVisible = true;
    s.WeekBorder = true;
    s.WeekFont.Color = 5;
    s.WeekBorderColor = 6;
    s.WeekHeight = 60;
    s.WeekSize = 36;
    s.WeekShortNames = false;
    s.WeekAlign = AlignLeft;
    s.WeekFont.Charset = 0;
    s.WeekFont.Name = "Arial";
    s.WeekFont.Pitch = 1;
    s.WeekFont.Style = 0;
    QTest::newRow("Week hands the lower flag back")
        << "Week" << other << "1|1|5|6|60|36|1|0|0|0|0|Arial|1|0|0|0|0" << s << "" << true << false;
}

void RecordsTest::decoding() {
    QFETCH(QString, record);
    QFETCH(TSheetSettings, before);
    QFETCH(QString, text);
    QFETCH(TSheetSettings, after);
    QFETCH(QString, error);
    QFETCH(bool, lower);
    QFETCH(bool, upper);
    TSheetSettings s = before;
    TCaseFlags flags;
    QString raised;
    try {
        DecodeRecord(record, text.toStdString(), s, flags);
    } catch (const EConvertError &e) {
        raised = QString::fromUtf8(e.what());
    }
    QCOMPARE(raised, error);
    QCOMPARE(SettingsDifferences(s, after).join(QLatin1Char(' ')), QString());
    QCOMPARE(flags.Lower, lower);
    QCOMPARE(flags.Upper, upper);
}

void RecordsTest::caseFromFlags_data() {
    QTest::addColumn<bool>("lower");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<int>("code");
    QTest::newRow("neither") << false << false << int(CaseAsWritten);
    QTest::newRow("lower") << true << false << int(CaseLower);
    QTest::newRow("upper") << false << true << int(CaseUpper);
    QTest::newRow("both: upper wins") << true << true << int(CaseUpper);
}

void RecordsTest::caseFromFlags() {
    QFETCH(bool, lower);
    QFETCH(bool, upper);
    QFETCH(int, code);
    QCOMPARE(int(CaseFromFlags({lower, upper})), code);
}

QTEST_GUILESS_MAIN(RecordsTest)
#include "RecordsTest.moc"
