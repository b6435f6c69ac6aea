// The print job over the model with a fake printer: which documents a run
// makes and in which order, what each hands to the printer and draws, the busy
// cursor, the displayed month afterwards, and the failures it collects.
#include "PrintJob.h"
#include "DateSerial.h"
#include "FakePrinterPort.h"
#include "FixedClock.h"
#include "LocaleNames.h"
#include "LorvaneModel.h"
#include "RecordingUi.h"

#include <QTest>

#include <algorithm>

namespace {
// Members are built in declaration order, so the printer, clock and UI exist before the model is
// handed references to them. The clock stands half a day past the start of 3 May 2024.
struct TJobFixture {
    TTwoPrinterPort Printer;
    TFixedClock Clock{EncodeDate(2024, 5, 3) + 0.5};
    TRecordingUi Ui;
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames(), &Ui};

    TJobFixture() {
        // Create comes before anything else uses the model. SetOrientation(true) is the setting
        // under which documents report orientation 0; runs switches to 1 with false.
        Model.Create();
        Model.SetOrientation(true);
    }

    void ShowDate(int year, int month, int day) {
        // The 0.25 puts a time of day into the picker date. displayedMonthRestored checks that
        // this time comes back unchanged.
        Model.SetPickerDate(EncodeDate(year, month, day) + 0.25);
        // Makes the calendar follow the picker, so CurrentYear and CurrentMonth give the month
        // shown.
        Model.DateChanged();
    }

    // The run from the month the window shows.
    bool Print(TPrintJob &job, const TPrintJobParams &params) {
        // The calendar's current month is handed to PrintSheets as the month shown, which the job
        // reports again at the end of the run.
        return job.PrintSheets(params, Model.Calendar.CurrentYear(), Model.Calendar.CurrentMonth());
    }
};

// A run over a range of months, with CurrentSheet off so that year, range, order and copies count.
TPrintJobParams Run(int year, int start, int end, bool reverse = false, int copies = 1) {
    TPrintJobParams params;
    params.CurrentSheet = false;
    params.Year = year;
    params.MonthStart = start;
    params.MonthEnd = end;
    params.Reverse = reverse;
    params.Copies = copies;
    return params;
}

QStringList ToList(const std::vector<std::string> &texts) {
    QStringList list;
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

// Exact match on a whole text; a longer text that only contains it does not count.
bool Contains(const std::vector<std::string> &texts, const std::string &text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
} // namespace

// Lets a whole parameter set sit in a QTest data column.
Q_DECLARE_METATYPE(TPrintJobParams)

class PrintJobTest : public QObject {
    Q_OBJECT
private slots:
    void documentTitle_data();
    void documentTitle();
    void runs_data();
    void runs();
    void eachDocumentDrawsItsMonth();
    void displayedMonthRestored();
    void displayedMonthRestoredWhenTheRunBreaks();
    void failingPagesDoNotStopTheRun_data();
    void failingPagesDoNotStopTheRun();
    void runThatCannotStart_data();
    void runThatCannotStart();
    void failureMessage_data();
    void failureMessage();
    void titleSheetBeginsTheYear_data();
    void titleSheetBeginsTheYear();
    void yearOverviewEndsTheYear_data();
    void yearOverviewEndsTheYear();
    void pictureBoxAheadIsTheBoxDrawn_data();
    void pictureBoxAheadIsTheBoxDrawn();
    void stopWhileDrawing_data();
    void stopWhileDrawing();
};

void PrintJobTest::documentTitle_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("title");
    QTest::newRow("March") << 2024 << 3 << "Kalender: 2024-03";
    QTest::newRow("December") << 2024 << 12 << "Kalender: 2024-12";
    // The year is not padded, but the month always has two digits: year 1, January gives "1-01".
    QTest::newRow("year 1") << 1 << 1 << "Kalender: 1-01";
    QTest::newRow("year 9999") << 9999 << 10 << "Kalender: 9999-10";
    // The overview month gives "Jahr" in place of a month number.
    QTest::newRow("year overview") << 2027 << YearOverviewMonth << "Kalender: 2027-Jahr";
}

void PrintJobTest::documentTitle() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(PrintDocumentTitle(year, month)), title);
}

void PrintJobTest::runs_data() {
    QTest::addColumn<TPrintJobParams>("params");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("copies");

    TPrintJobParams current;
    current.CurrentSheet = true;
    // A current-sheet run prints the month shown (August 2023 in runs), whatever these fields say.
    // Only the 2 copies carry through.
    current.Year = 1999; // the fields do not matter for the current sheet
    current.MonthStart = 1;
    current.MonthEnd = 12;
    current.Reverse = true;
    current.Copies = 2;
    // clang-format off
    QTest::newRow("months in order") << Run(2024, 3, 5) << 0
        << QStringList{"Kalender: 2024-03", "Kalender: 2024-04", "Kalender: 2024-05"} << 1;
    QTest::newRow("reverse order") << Run(2024, 3, 5, true) << 0
        << QStringList{"Kalender: 2024-05", "Kalender: 2024-04", "Kalender: 2024-03"} << 1;
    QTest::newRow("one month, reverse") << Run(2024, 5, 5, true) << 0
        << QStringList{"Kalender: 2024-05"} << 1;
    QTest::newRow("three copies each") << Run(2024, 1, 2, false, 3) << 0
        << QStringList{"Kalender: 2024-01", "Kalender: 2024-02"} << 3;
    QTest::newRow("landscape") << Run(2025, 12, 12) << 1
        << QStringList{"Kalender: 2025-12"} << 1;
    QTest::newRow("first month of the calendar") << Run(1, 1, 2) << 0
        << QStringList{"Kalender: 1-01", "Kalender: 1-02"} << 1;
    QTest::newRow("last month of the calendar") << Run(9999, 12, 12) << 0
        << QStringList{"Kalender: 9999-12"} << 1;
    QTest::newRow("current sheet") << current << 0 << QStringList{"Kalender: 2023-08"} << 2;
    // clang-format on
}

void PrintJobTest::runs() {
    QFETCH(TPrintJobParams, params);
    QFETCH(int, orientation);
    QFETCH(QStringList, titles);
    QFETCH(int, copies);

    TJobFixture f;
    f.ShowDate(2023, 8, 31);
    if (orientation == 1)
        f.Model.SetOrientation(false);
    // Starts above any real depth, so after min() it holds the lowest busy depth seen at the start
    // of a document.
    int busyAtBegin = 1000; // the least busy depth any document began under
    TPrintJob job(f.Model);
    // A run tells the month it is at before the document begins; the current
    // sheet needs no telling.
    std::string told = PrintDocumentTitle(2023, 8);
    job.OnMonthShown = [&](int year, int month) { told = PrintDocumentTitle(year, month); };
    QStringList mismatches;
    // At the start of each document its title must equal the month last reported. This shows that
    // the job reports a month before beginning its document.
    f.Printer.OnBeginDoc = [&](const TFakePrinterPort::TDocument &document) {
        busyAtBegin = std::min(busyAtBegin, f.Ui.BusyDepth);
        if (told != document.Title)
            mismatches << QString::fromStdString(document.Title);
    };
    // Reset after setup, so only busy cursors raised by the run are counted.
    f.Ui.BusyBegun = 0;

    // Each month is told before its progress is announced.
    QStringList announced;
    // Records the month last reported when each page starts. announced only equals titles if every
    // page is reported before it starts.
    job.OnPageStarting = [&](int, int) { announced << QString::fromStdString(told); };
    QVERIFY(f.Print(job, params));

    QCOMPARE(ToList(f.Printer.Titles()), titles);
    QCOMPARE(announced, titles);
    QCOMPARE(int(f.Printer.Documents.size()), titles.size());
    for (const TFakePrinterPort::TDocument &document : f.Printer.Documents) {
        QCOMPARE(document.Copies, copies);
        QCOMPARE(document.Orientation, orientation);
        QVERIFY(!document.Aborted);
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(", ")));
    // The run tells at its end the month shown, and moves nothing of the window.
    QCOMPARE(told, PrintDocumentTitle(2023, 8));
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 8);
    // A busy cursor for every page, and all of them taken back.
    QVERIFY(busyAtBegin > 0 && busyAtBegin < 1000);
    // At least one busy cursor per page, and BusyDepth 0 means every one was taken back.
    QVERIFY(f.Ui.BusyBegun >= titles.size());
    QCOMPARE(f.Ui.BusyDepth, 0);
    QCOMPARE(job.PagesPlanned(), titles.size());
    QCOMPARE(job.PagesPrinted(), titles.size());
    QCOMPARE(job.PagesFailed(), 0);
    QVERIFY(f.Ui.Boxes.empty());
}

void PrintJobTest::titleSheetBeginsTheYear_data() {
    QTest::addColumn<TPrintJobParams>("params");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("titles");
    TPrintJobParams current = Run(2027, 1, 12);
    current.CurrentSheet = true;
    // clang-format off
    QTest::newRow("title and January") << Run(2027, 1, 2) << "" << "Familie Berger"
        << QStringList{"Kalender: 2027-00", "Kalender: 2027-01", "Kalender: 2027-02"};
    // A picture alone is enough for a title sheet, which gets month 0 ("-00") and comes before
    // January.
    QTest::newRow("picture only") << Run(2027, 1, 1) << "/bilder/titel.jpg" << ""
        << QStringList{"Kalender: 2027-00", "Kalender: 2027-01"};
    QTest::newRow("reverse: title last") << Run(2027, 1, 2, true) << "" << "Familie Berger"
        << QStringList{"Kalender: 2027-02", "Kalender: 2027-01", "Kalender: 2027-00"};
    // Without January in the run there is no title sheet.
    QTest::newRow("run without January") << Run(2027, 2, 3) << "" << "Familie Berger"
        << QStringList{"Kalender: 2027-02", "Kalender: 2027-03"};
    // A current-sheet run never adds a title sheet.
    QTest::newRow("current sheet") << current << "" << "Familie Berger"
        << QStringList{"Kalender: 2023-08"};
    // With neither picture nor title text there is no title sheet.
    QTest::newRow("no title sheet") << Run(2027, 1, 1) << "" << ""
        << QStringList{"Kalender: 2027-01"};
    // clang-format on
}

void PrintJobTest::titleSheetBeginsTheYear() {
    QFETCH(TPrintJobParams, params);
    QFETCH(QString, picture);
    QFETCH(QString, title);
    QFETCH(QStringList, titles);

    TJobFixture f;
    f.ShowDate(2023, 8, 31);
    f.Model.Design.Pictures.Title.Path = picture.toStdString();
    f.Model.Design.Pictures.TitleText = title.toStdString();
    // The subtitle is only set when there is a title text, so the text checks below see both.
    f.Model.Design.Pictures.SubtitleText = title.isEmpty() ? "" : "2027";
    TPrintJob job(f.Model);
    QStringList shown;
    job.OnMonthShown = [&](int year, int month) { shown << QString("%1-%2").arg(year).arg(month); };
    QVERIFY(f.Print(job, params));
    QCOMPARE(ToList(f.Printer.Titles()), titles);
    // The window is never asked to show a month 0.
    QVERIFY2(!shown.contains("2027-0"), qPrintable(shown.join(",")));
    const int index = int(titles.indexOf("Kalender: 2027-00"));
    // The title sheet's texts are checked only when it has a title text. They hold title and
    // subtitle, but not the January header.
    if (index >= 0 && !title.isEmpty()) {
        const std::vector<std::string> &texts = f.Printer.Documents[index].Texts;
        QVERIFY(Contains(texts, "Familie Berger"));
        QVERIFY(Contains(texts, "2027"));
        QVERIFY(!Contains(texts, "JANUAR 2027"));
    }
}

// Takes the parameters by value and returns the changed copy, so the rows can be built inline.
TPrintJobParams WithOverview(TPrintJobParams params) {
    params.YearOverview = true;
    return params;
}

void PrintJobTest::yearOverviewEndsTheYear_data() {
    QTest::addColumn<TPrintJobParams>("params");
    QTest::addColumn<bool>("titleSheet");
    QTest::addColumn<QStringList>("titles");
    TPrintJobParams current = WithOverview(Run(2026, 1, 12));
    current.CurrentSheet = true;
    // clang-format off
    QTest::newRow("after December") << WithOverview(Run(2026, 11, 12)) << false
        << QStringList{"Kalender: 2026-11", "Kalender: 2026-12", "Kalender: 2026-Jahr"};
    // The overview is asked for, but the run stops at January, so no overview sheet is printed.
    QTest::newRow("title, months, overview") << WithOverview(Run(2026, 1, 1)) << true
        << QStringList{"Kalender: 2026-00", "Kalender: 2026-01"};
    // The title sheet, the months 01 to 12 padded by arg(m, 2, 10, '0'), then the overview: 14
    // documents.
    QTest::newRow("the whole year with title") << WithOverview(Run(2026, 1, 12)) << true
        << (QStringList{"Kalender: 2026-00"} << [] {
               QStringList months;
               for (int m = 1; m <= 12; ++m)
                   months << QString("Kalender: 2026-%1").arg(m, 2, 10, QChar('0'));
               return months;
           }() << "Kalender: 2026-Jahr");
    // Reverse order puts the overview first, before December.
    QTest::newRow("reverse: overview first") << WithOverview(Run(2026, 12, 12, true)) << false
        << QStringList{"Kalender: 2026-Jahr", "Kalender: 2026-12"};
    QTest::newRow("not asked for") << Run(2026, 12, 12) << false
        << QStringList{"Kalender: 2026-12"};
    QTest::newRow("current sheet") << current << false << QStringList{"Kalender: 2023-08"};
    // clang-format on
}

// The overview is the last sheet of a run that reaches December, drawn for
// the run's year; the window is never asked to show it.
void PrintJobTest::yearOverviewEndsTheYear() {
    QFETCH(TPrintJobParams, params);
    QFETCH(bool, titleSheet);
    QFETCH(QStringList, titles);

    TJobFixture f;
    f.ShowDate(2023, 8, 31);
    if (titleSheet)
        f.Model.Design.Pictures.TitleText = "Familie Berger";
    TPrintJob job(f.Model);
    QStringList shown;
    job.OnMonthShown = [&](int year, int month) { shown << QString("%1-%2").arg(year).arg(month); };
    QVERIFY(f.Print(job, params));
    QCOMPARE(ToList(f.Printer.Titles()), titles);
    // The overview must never be reported as a 13th month.
    QVERIFY2(!shown.contains("2026-13"), qPrintable(shown.join(",")));
    const int index = int(titles.indexOf("Kalender: 2026-Jahr"));
    if (index < 0)
        return;
    // 2026 has an ISO week 53 (28 December to 3 January) and 365 days.
    const std::vector<std::string> &texts = f.Printer.Documents[index].Texts;
    QVERIFY(Contains(texts, "2026"));
    QVERIFY(Contains(texts, "53"));
    QVERIFY(Contains(texts, "31"));
    // The overview sheet draws the year, not December's sheet.
    QVERIFY(!Contains(texts, "DEZEMBER 2026"));
}

void PrintJobTest::eachDocumentDrawsItsMonth() {
    TJobFixture f;
    f.ShowDate(2024, 5, 3);
    TPrintJob job(f.Model);
    // May 2024 is shown, but February to April 2025 is printed in reverse, so the first document
    // is April.
    QVERIFY(f.Print(job, Run(2025, 2, 4, true)));
    const char *const headers[] = {"APRIL 2025", "MÄRZ 2025", "FEBRUAR 2025"};
    QCOMPARE(f.Printer.Documents.size(), std::size_t(3));
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::string> &texts = f.Printer.Documents[i].Texts;
        QVERIFY2(Contains(texts, headers[i]),
                 qPrintable(headers[i] + QStringLiteral(" missing in ") + ToList(texts).join("|")));
    }
    // Good Friday 2025 is on 18 April (in 2024, the displayed year, it was in
    // March): the holidays are those of the printed year.
    QVERIFY(Contains(f.Printer.Documents[0].Texts, "Karfreitag"));
    QVERIFY(!Contains(f.Printer.Documents[1].Texts, "Karfreitag"));
}

void PrintJobTest::displayedMonthRestored() {
    TJobFixture f;
    f.ShowDate(2023, 8, 31);
    // Includes the time of day set by ShowDate, so the final check is on the exact value.
    const TDateTime shown = f.Model.PickerDate();
    QStringList told;
    TPrintJob job(f.Model);
    job.OnMonthShown = [&](int year, int month) {
        told << QString::fromStdString(PrintDocumentTitle(year, month));
    };
    QVERIFY(f.Print(job, Run(2024, 2, 3)));
    // Each page and the way back; the window's month itself is never moved.
    QCOMPARE(told, (QStringList{"Kalender: 2024-02", "Kalender: 2024-03", "Kalender: 2023-08"}));
    QCOMPARE(f.Model.Calendar.CurrentYear(), 2023);
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 8);
    QCOMPARE(f.Model.PickerDate(), shown);
}

void PrintJobTest::displayedMonthRestoredWhenTheRunBreaks() {
    TJobFixture f;
    f.ShowDate(2023, 8, 15);
    TPrintJob job(f.Model);
    int shown = 0;
    int lastMonth = 0;
    // The second report, for February, throws. That exception goes out through PrintSheets.
    job.OnMonthShown = [&](int, int month) {
        lastMonth = month;
        if (++shown == 2)
            throw std::runtime_error("Fenster weg");
    };
    bool thrown = false;
    try {
        f.Print(job, Run(2024, 1, 6));
    } catch (const std::runtime_error &) {
        thrown = true;
    }
    QVERIFY(thrown);
    // Told the month shown on the way out.
    QCOMPARE(lastMonth, 8);
    QCOMPARE(f.Model.Calendar.CurrentYear(), 2023);
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 8);
    QCOMPARE(f.Ui.BusyDepth, 0);
    // No document is left open with the printer after the exception.
    QVERIFY(!f.Printer.Printing());
}

void PrintJobTest::failingPagesDoNotStopTheRun_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<QString>("reason");
    // The failure kind is stored as an int for the data column and compared as an int.
    QTest::newRow("printer refuses") << "refuse" << int(TPrintFailureKind::NotStarted) << false
                                     << "Der Drucker „Fake“ war nicht erreichbar oder hat den "
                                        "Druckauftrag abgelehnt.";
    // Only a drawing that throws leaves its document aborted.
    QTest::newRow("drawing throws") << "throw" << int(TPrintFailureKind::DrawFailed) << true
                                    << "Beim Zeichnen des Kalenderblatts trat ein Fehler auf: "
                                       "Zeichenfläche verloren";
    QTest::newRow("ending fails") << "end" << int(TPrintFailureKind::NotFinished) << false
                                  << "Der Drucker „Fake“ hat beim Abschließen des Druckauftrags "
                                     "einen Fehler gemeldet.";
}

void PrintJobTest::failingPagesDoNotStopTheRun() {
    QFETCH(QString, how);
    QFETCH(int, kind);
    QFETCH(bool, aborted);
    QFETCH(QString, reason);

    TJobFixture f;
    f.ShowDate(2023, 8, 15);
    // A reference to one of the fake printer's three failure sets, chosen by the row, so the
    // assignment below fills that set.
    std::set<std::string> &failing = how == "refuse"  ? f.Printer.RefuseTitles
                                     : how == "throw" ? f.Printer.ThrowTitles
                                                      : f.Printer.FailEndTitles;
    // February and April fail; January, March and May go through.
    failing = {"Kalender: 2024-02", "Kalender: 2024-04"};
    std::vector<std::pair<int, bool>> done;
    TPrintJob job(f.Model);
    job.OnPageDone = [&](int, int month, bool printed) { done.push_back({month, printed}); };
    // Failed pages do not make the run fail: Print still returns true.
    QVERIFY(f.Print(job, Run(2024, 1, 5)));

    QCOMPARE(ToList(f.Printer.Titles()),
             (QStringList{"Kalender: 2024-01", "Kalender: 2024-03", "Kalender: 2024-05"}));
    QCOMPARE(job.PagesPrinted(), 3);
    QCOMPARE(job.PagesFailed(), 2);
    QCOMPARE(job.Failures().size(), std::size_t(2));
    const int failedMonths[] = {2, 4};
    for (int i = 0; i < 2; ++i) {
        const TPrintFailure &failure = job.Failures()[i];
        QCOMPARE(failure.Year, 2024);
        QCOMPARE(failure.Month, failedMonths[i]);
        QCOMPARE(int(failure.Kind), kind);
        QCOMPARE(QString::fromStdString(failure.Reason), reason);
    }
    // For every document that did not end, aborted must match the row. The "end" row is skipped,
    // since its failing documents are expected to have begun and drawn.
    for (const TFakePrinterPort::TDocument &document : f.Printer.Documents)
        if (!document.Ended && how != "end")
            QCOMPARE(document.Aborted, aborted);
    // OnPageDone is called once per month, failed or not. done[1] is February (failed) and done[2]
    // is March (printed).
    QCOMPARE(done.size(), std::size_t(5));
    QCOMPARE(done[1], std::make_pair(2, false));
    QCOMPARE(done[2], std::make_pair(3, true));
    // Nothing is left open, the cursor is back, the window shows its month, and
    // telling the user is the caller's business (once, after the run).
    QVERIFY(!f.Printer.Printing());
    QCOMPARE(f.Ui.BusyDepth, 0);
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 8);
    QVERIFY(f.Ui.Boxes.empty());
}

void PrintJobTest::runThatCannotStart_data() {
    QTest::addColumn<QString>("why");
    QTest::addColumn<bool>("currentSheet");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QList<int>>("months");
    QTest::newRow("no printer") << "none" << false << int(TPrintFailureKind::NoPrinter)
                                << "Es ist kein Drucker eingerichtet." << QList<int>{3, 2, 1};
    QTest::newRow("printer busy") << "busy" << false << int(TPrintFailureKind::PrinterBusy)
                                  << "Der Drucker „Fake“ druckt gerade einen anderen Auftrag."
                                  << QList<int>{3, 2, 1};
    QTest::newRow("current sheet, no printer")
        << "none" << true << int(TPrintFailureKind::NoPrinter)
        << "Es ist kein Drucker eingerichtet." << QList<int>{8};
    // Year 0 lies outside the calendar's range of 1 to 9999, and no page is tried.
    QTest::newRow("year 0") << "year" << false << int(TPrintFailureKind::NoSuchYear)
                            << "Das Jahr 0 gibt es im Kalender nicht; er reicht von 1 bis 9999."
                            << QList<int>{3, 2, 1};
}

void PrintJobTest::runThatCannotStart() {
    QFETCH(QString, why);
    QFETCH(bool, currentSheet);
    QFETCH(int, kind);
    QFETCH(QString, reason);
    QFETCH(QList<int>, months);

    TJobFixture f;
    f.ShowDate(2023, 8, 15);
    // Year 0 only for the row that tests it; the other rows print 2024.
    TPrintJobParams params = Run(why == "year" ? 0 : 2024, 1, 3, true);
    params.CurrentSheet = currentSheet;
    if (why == "none")
        f.Printer.Available = false;
    if (why == "busy")
        f.Printer.SetBusy(true);

    TPrintJob job(f.Model);
    // Print returns false when the run cannot start, and no document reaches the printer.
    QVERIFY(!f.Print(job, params));
    QVERIFY(f.Printer.Documents.empty());
    QCOMPARE(job.PagesPrinted(), 0);
    // Pages are still counted as planned, each with its own failure.
    QCOMPARE(job.PagesPlanned(), months.size());
    QList<int> failed;
    for (const TPrintFailure &failure : job.Failures()) {
        failed << failure.Month;
        QCOMPARE(int(failure.Kind), kind);
        QCOMPARE(QString::fromStdString(failure.Reason), reason);
    }
    QCOMPARE(failed, months);
    QCOMPARE(f.Model.Calendar.CurrentYear(), 2023);
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 8);
}

void PrintJobTest::failureMessage_data() {
    QTest::addColumn<QList<int>>("months");   // failed months of 2024
    QTest::addColumn<QStringList>("reasons"); // one per failed month
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("message");

    const QString gone = "Der Drucker „X“ ist nicht erreichbar.";
    const QString ink = "Beim Zeichnen trat ein Fehler auf.";
    // clang-format off
    QTest::newRow("the only page") << QList<int>{3} << QStringList{gone} << 1
        << "Das Kalenderblatt konnte nicht gedruckt werden:\r\n\r\nMärz 2024:\r\n" + gone;
    QTest::newRow("one of twelve") << QList<int>{3} << QStringList{gone} << 12
        << "1 von 12 Kalenderblättern konnte nicht gedruckt werden:\r\n\r\nMärz 2024:\r\n" + gone;
    // Months with the same reason share a group. February and April come first because February
    // comes before March, and groups are separated by a blank CRLF line.
    QTest::newRow("grouped by reason") << QList<int>{2, 3, 4} << QStringList{gone, ink, gone} << 12
        << "3 von 12 Kalenderblättern konnten nicht gedruckt werden:\r\n\r\n"
           "Februar 2024, April 2024:\r\n" + gone + "\r\n\r\nMärz 2024:\r\n" + ink;
    // When every page failed, the message starts with "Keines der".
    QTest::newRow("none printed") << QList<int>{1, 2} << QStringList{gone, gone} << 2
        << "Keines der 2 Kalenderblätter konnte gedruckt werden:\r\n\r\n"
           "Januar 2024, Februar 2024:\r\n" + gone;
    // Nothing failed, so the message is empty.
    QTest::newRow("nothing failed") << QList<int>{} << QStringList{} << 12 << QString();
    // clang-format on
}

void PrintJobTest::failureMessage() {
    QFETCH(QList<int>, months);
    QFETCH(QStringList, reasons);
    QFETCH(int, pages);
    QFETCH(QString, message);
    std::vector<TPrintFailure> failures;
    // Every failure gets the same kind; only months, reasons and the page count differ from row to
    // row.
    for (int i = 0; i < months.size(); ++i)
        failures.push_back(
            {2024, months[i], TPrintFailureKind::NotStarted, reasons[i].toStdString()});
    const QString text = QString::fromStdString(
        PrintFailureMessage(failures, pages, GermanLocaleNames().LongMonthNames));
    QCOMPARE(text, message);
}

void PrintJobTest::pictureBoxAheadIsTheBoxDrawn_data() {
    QTest::addColumn<bool>("borderless");
    QTest::addColumn<int>("bleed");
    QTest::newRow("within the margins") << false << 0;
    QTest::newRow("borderless on a printer") << true << 0;
    // The bleed is in the units of the pixel box, as the Left == -bleed check below shows.
    QTest::newRow("borderless into a bleed") << true << 71;
}

// The export decodes the next sheets' pictures ahead for the box the job
// asks for; it must be the box drawn, or each picture is decoded twice.
void PrintJobTest::pictureBoxAheadIsTheBoxDrawn() {
    QFETCH(bool, borderless);
    QFETCH(int, bleed);
    TJobFixture f;
    f.Model.Design.Pictures.Borderless = borderless;
    // Pictures for the title sheet and for January make a January run print two documents: the
    // title first, then January.
    f.Model.Design.Pictures.Title.Path = "/bilder/titel.jpg";
    f.Model.Design.Pictures.Months[0].Path = "/bilder/januar.jpg";
    TPrintJob job(f.Model);
    // The same bleed on all four sides.
    job.Bleed = {bleed, bleed, bleed, bleed};
    QVERIFY(f.Print(job, Run(2027, 1, 1)));
    QCOMPARE(f.Printer.Documents.size(), std::size_t(2));
    // The page is built from the printer's metrics in the design's orientation, the same input the
    // job draws with.
    const TPage page(f.Printer.Metrics(f.Model.Design.Orientation));
    for (const int month : {TitleSheetMonth, 1}) {
        // The box the job reports ahead for this sheet must equal the one box the fake printer
        // recorded drawing it into.
        const TPixelBox box = job.PictureBoxOf(page, month);
        const std::vector<std::vector<int>> drawn =
            f.Printer.Documents[month == TitleSheetMonth ? 0 : 1].PictureBoxes;
        QCOMPARE(drawn.size(), std::size_t(1));
        QCOMPARE(drawn[0], (std::vector<int>{box.Left, box.Top, box.Right, box.Bottom}));
    }
    // Borderless, the picture reaches past the printable edge by the bleed.
    if (borderless)
        QCOMPARE(job.PictureBoxOf(page, 1).Left, -bleed);
}

void PrintJobTest::stopWhileDrawing_data() {
    QTest::addColumn<int>("stopMonth");
    QTest::addColumn<bool>("stopAtFirstStep");

    QTest::newRow("first month, in the middle") << 1 << false;
    QTest::newRow("second month, in the middle") << 2 << false;
    // Month 3 is stopped at its first check, before anything is drawn.
    QTest::newRow("third month, before its first step") << 3 << true;
}

// The drawing of a month asks at every step whether to stop, so that a long
// sheet need not be finished first. The month given up is aborted, not
// counted as failed, and nothing after it is printed.
void PrintJobTest::stopWhileDrawing() {
    QFETCH(int, stopMonth);
    QFETCH(bool, stopAtFirstStep);

    TJobFixture f;
    TPrintJob job(f.Model);
    int month = 0;
    int stepsThisMonth = 0;
    int stepsOfFirstMonth = 0;
    // The first argument is taken as the page's place in the run, 1 for the first. The step count
    // restarts with each page.
    job.OnPageStarting = [&](int index, int) {
        month = index;
        stepsThisMonth = 0;
    };
    job.StopWhileDrawing = [&] {
        ++stepsThisMonth;
        if (month == 1)
            stepsOfFirstMonth = stepsThisMonth;
        // Stops at the 25th check of the chosen month, or at its first check in the last row.
        return month == stopMonth && stepsThisMonth >= (stopAtFirstStep ? 1 : 25);
    };
    // A stopped run still returns true.
    QVERIFY(f.Print(job, Run(2024, 1, 4)));

    QVERIFY(job.Stopped());
    // Only the months before the one stopped are printed, and the stopped one is not counted as
    // failed.
    QCOMPARE(job.PagesPrinted(), stopMonth - 1);
    QCOMPARE(job.PagesFailed(), 0);
    // One document per month up to and including the stopped one. The last document is aborted and
    // never ended.
    QCOMPARE(f.Printer.Documents.size(), std::size_t(stopMonth));
    const TFakePrinterPort::TDocument &stopped = f.Printer.Documents.back();
    QVERIFY(stopped.Aborted);
    QVERIFY(!stopped.Ended);
    // Asked between the steps of a month, not once per month.
    QVERIFY(stepsOfFirstMonth >= 25);
    QVERIFY(f.Ui.Boxes.empty());
    QCOMPARE(f.Ui.BusyDepth, 0);
}
QTEST_MAIN(PrintJobTest)
#include "PrintJobTest.moc"
