// One user's way through the program: the main window as the program starts
// it, a design changed through the controls and the editors, saved, the
// program closed and started again, the design opened and a year printed
// through the CUPS queue LorvanePDF of tests/e2e/run-with-cups.sh. Dialogs are
// answered through the exec hooks, message boxes and file and colour dialogs by
// doubles; everything else is the real program.
//
// cups-pdf output cannot be read as text (Type 3 fonts), so the texts are read
// from lorvane-export's PDF of the saved scheme, and each printed page must
// look like the exported page of its month.
#include "CalendarCommands.h"
#include "CalendarSchemeFile.h"
#include "ColorSwatch.h"
#include "Cp1252.h"
#include "DateTimePicker.h"
#include "DialogAboutLorvane.h"
#include "DialogEdit.h"
#include "DialogHolidays.h"
#include "DialogMonths.h"
#include "DialogQueryPrint.h"
#include "DialogQueryTextFormat.h"
#include "DialogWeekdays.h"
#include "FormLorvaneMain.h"
#include "LorvaneModel.h"
#include "NumericEdit.h"
#include "PrintCommands.h"
#include "PrintOutput.h"
#include "QtLocale.h"
#include "QtPrinterPort.h"
#include "RecordingUi.h"
#include "ScriptedChooser.h"
#include "ScriptedFileDialogs.h"
#include "SettingsPanel.h"
#include "SettingsRecords.h"
#include "SystemClock.h"
#include "WindowTools.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {
const QString PdfQueue = "LorvanePDF";

QString Lines(const TRecordingUi &ui) {
    QStringList texts;
    for (const auto &box : ui.Boxes)
        texts << QString::fromStdString(box.Kind + ": " + box.Text);
    return texts.join(" | ");
}

// One start of the program, built as main() builds it, with doubles for the
// message boxes and the file and colour dialogs; every dialog runs through
// Script instead of a modal loop.
struct TProgram {
    TQtPrinterPort Printer;
    TSystemClock Clock;
    TRecordingUi Ui;
    TScriptedFileDialogs Files;
    TScriptedChooser Chooser;
    std::unique_ptr<TLorvaneModel> Model;
    std::unique_ptr<TFormLorvaneMain> Window;
    std::unique_ptr<TDialogWeekdays> Weekdays;
    std::unique_ptr<TDialogAboutLorvane> About;
    std::unique_ptr<TDialogQueryPrint> QueryPrint;
    std::unique_ptr<TDialogHolidays> Holidays;
    std::unique_ptr<TDialogMonths> Months;
    std::unique_ptr<TDialogQueryTextFormat> QueryTextFormat;
    std::unique_ptr<TCalendarCommands> Commands;
    std::function<void(QDialog &)> Script;
    int Shown = 0;

    TProgram() {
        // The queue is the printer the design is made for, as it would be
        // the machine's default.
        Printer.SelectPrinter(PdfQueue.toStdString());
        Model = std::make_unique<TLorvaneModel>(Printer, Clock, SystemLocaleNames(), &Ui);
        Window = std::make_unique<TFormLorvaneMain>(*Model, Ui, QStringList());
        TFormLorvaneMain *w = Window.get();
        Window->SetFileDialogs(Files);
        Window->SettingsPanel().SetChooser(&Chooser);
        Weekdays = std::make_unique<TDialogWeekdays>(w, &Ui, &Files);
        About = std::make_unique<TDialogAboutLorvane>(w, &Ui);
        QueryPrint = std::make_unique<TDialogQueryPrint>(w, &Ui);
        Window->SetDialogQueryPrint(QueryPrint.get());
        Holidays = std::make_unique<TDialogHolidays>(w, &Ui, &Files);
        Months = std::make_unique<TDialogMonths>(w, &Ui, &Files);
        QueryTextFormat = std::make_unique<TDialogQueryTextFormat>(w, &Ui);
        Commands = std::make_unique<TCalendarCommands>(
            *Model, Ui,
            TCalendarDialogs{Holidays.get(), Weekdays.get(), Months.get(), QueryTextFormat.get(),
                             About.get()});
        Commands->Connect({w->ActCalendarHolidays, w->ActCalendarWeekdays,
                           w->ActCalendarWeekNumText, w->ActCalendarMonths, w->ActCalendarZodiac,
                           w->ActHelpAbout});
        const TExecDialog exec = [this](QDialog &dialog) {
            ++Shown;
            return RunScripted(dialog, Script);
        };
        Commands->ExecDialog = exec;
        Window->PrintCommands().ExecDialog = exec;
        // The about box may report its missing notes while it is built.
        Ui.Boxes.clear();
    }

    ~TProgram() {
        // The dialogs are the window's children: they go first, as in main().
        Commands.reset();
        QueryTextFormat.reset();
        Months.reset();
        Holidays.reset();
        QueryPrint.reset();
        About.reset();
        Weekdays.reset();
        Window.reset();
    }

    bool Show() {
        Window->resize(1280, 800);
        Window->show();
        Window->activateWindow();
        return QTest::qWaitForWindowActive(Window.get());
    }

    void Run(QAction *action, std::function<void(QDialog &)> script) {
        Script = std::move(script);
        action->trigger();
        Script = nullptr;
    }

    template <typename Control> Control *Find(const char *name) {
        return Window->findChild<Control *>(QString::fromLatin1(name));
    }

    void ShowPageOf(QWidget *control) {
        ::ShowPageOf(ChildNamed<QTabWidget>(*Window, "PageControlSettings"), control);
    }
};

// Replaces an edit's text by keyboard and leaves the edit with Tab.
void TypeInto(QLineEdit *edit, const QString &text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the program writes for these lines: Windows-1252, CR LF after each.
QByteArray Expected(const std::vector<std::string> &lines) {
    std::string bytes;
    for (const std::string &line : lines)
        bytes += Utf8ToCp1252(line) + "\r\n";
    return QByteArray::fromStdString(bytes);
}

QString Title(int year, int month) {
    return QString("Kalender: %1-%2").arg(year).arg(month, 2, 10, QChar('0'));
}

// The file cups-pdf wrote for that job: the title with spaces and colons as "_".
QString CupsPdfFile(const TCupsJob &job) {
    QString name = job.Name;
    name.replace(' ', '_').replace(':', '_');
    return QDir(qEnvironmentVariable("LORVANE_CUPS_PDF_DIR"))
        .filePath(name + "-job_" + QString::number(job.Id) + ".pdf");
}

// Printed and exported page alike: rendered at half a millimetre a pixel and
// smoothed, the pixels still differing by more than 30 % grey are fewer than
// half of what the exported page gives against itself moved by one pixel and
// against another month.
constexpr int CompareDpi = 50;
constexpr int GreyThreshold = 77;

QString PageMismatch(const QImage &printed, const QImage &exported, const QImage &other) {
    const QImage p = Smoothed(printed, 1);
    const QImage e = Smoothed(exported, 1);
    const int differing = DifferingPixels(p, e, GreyThreshold);
    const int moved = DifferingPixels(e, Smoothed(Shifted(exported, 1, 1), 1), GreyThreshold);
    const int otherMonth = DifferingPixels(p, Smoothed(other, 1), GreyThreshold);
    if (differing >= 0 && 2 * differing < moved && 2 * differing < otherMonth)
        return {};
    return QString("printed %1, moved %2, other month %3")
        .arg(differing)
        .arg(moved)
        .arg(otherMonth);
}
} // namespace

class UserPathTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void designSaveReopenAndPrintAYear();
};

void UserPathTest::initTestCase() {
    if (qgetenv("LORVANE_CUPS") != "1")
        QSKIP("needs the CUPS test queues: run through tests/e2e/run-with-cups.sh");
    QVERIFY2(QPrinterInfo::availablePrinterNames().contains(PdfQueue),
             qPrintable("queues: " + QPrinterInfo::availablePrinterNames().join(", ")));
    QVERIFY(!qEnvironmentVariable("LORVANE_CUPS_PDF_DIR").isEmpty());
}

void UserPathTest::designSaveReopenAndPrintAYear() {
    const int year = QDate::currentDate().year() + 1;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string schemePath = folder.filePath("Verein.csc").toStdString();
    const std::string configPath = folder.filePath("Verein.cfg").toStdString();
    const std::string holidayPath = folder.filePath("Verein.hsc").toStdString();
    const std::string monthPath = folder.filePath("Verein.ysc").toStdString();

    TSheetSettings expected;
    std::string weekScheme, zodiacScheme;
    std::int32_t controlFont = 0;
    {
        TProgram first;
        QVERIFY(first.Show());
        QVERIFY2(first.Ui.Boxes.empty(), qPrintable(Lines(first.Ui)));
        // The start-up design, to which the changes below are made.
        expected = first.Model->Design.Settings;
        weekScheme = first.Model->Design.Files.WeekScheme;
        zodiacScheme = first.Model->Design.Files.ZodiacScheme;
        controlFont = first.Model->Design.ControlFontIndex;

        // March of next year, picked as the user does: the picker's own change.
        ChildNamed<TDateTimePicker>(*first.Window, "DateTimePicker")
            ->setDateTime(QDateTime(QDate(year, 3, 15), QTime(12, 0), Qt::UTC));
        QCOMPARE(first.Model->Calendar.CurrentYear(), year);
        QCOMPARE(first.Model->Calendar.CurrentMonth(), 3);

        auto *marginLeft = first.Find<QLineEdit>("EditMarginLeft");
        QVERIFY(marginLeft);
        first.ShowPageOf(marginLeft);
        const std::int32_t margin = expected.MarginLeft + 55;
        TypeInto(marginLeft, QString::number(margin));
        QCOMPARE(first.Model->Design.Settings.MarginLeft, margin);
        expected.MarginLeft = margin;

        auto *dateSize = first.Find<QLineEdit>("EditDateSize");
        QVERIFY(dateSize);
        first.ShowPageOf(dateSize);
        const std::int32_t size = expected.DateSize == 80 ? 95 : 80;
        TypeInto(dateSize, QString::number(size));
        QCOMPARE(first.Model->Design.Settings.DateSize, size);
        expected.DateSize = size;

        auto *monthLower = first.Find<QCheckBox>("CheckBoxMonthLower");
        QVERIFY(monthLower && !monthLower->isChecked());
        first.ShowPageOf(monthLower);
        monthLower->click();
        expected.MonthCase = CaseLower;
        QCOMPARE(first.Model->Design.Settings.MonthCase, CaseLower);

        TColorSwatch *weekNumberSwatch =
            ChildNamed<TColorSwatch>(*first.Window, "PaintBoxWeekNumbers");
        first.ShowPageOf(weekNumberSwatch);
        const TColor colour = 0x00205080;
        first.Chooser.ColorAnswers.push_back(colour);
        QTest::mouseClick(weekNumberSwatch, Qt::LeftButton);
        QCOMPARE(first.Chooser.ColorsOpened.size(), std::size_t(1));
        expected.WeekNumberColor = colour;

        // Off and on again: the week numbers are shown.
        QVERIFY(first.Window->ActCalendarWeekNumbers->isChecked());
        first.Window->ActCalendarWeekNumbers->trigger();
        QVERIFY(!first.Model->Design.Settings.ShowWeekNumbers);
        first.Window->ActCalendarWeekNumbers->trigger();
        QVERIFY(first.Model->Design.Settings.ShowWeekNumbers);

        // A new holiday; saving the calendar scheme keeps it.
        first.Run(first.Window->ActCalendarHolidays, [](QDialog &shown) {
            auto &d = dynamic_cast<TDialogHolidays &>(shown);
            d.ButtonNew->click();
            QVERIFY(d.RadioButtonDateFix->isChecked());
            TypeInto(d.EditName, "Vereinsfest");
            TypeInto(d.EditDay, "14");
            TypeInto(d.EditMonth, "6");
            d.ButtonOK->click();
        });
        QVERIFY2(first.Ui.Boxes.empty(), qPrintable(Lines(first.Ui)));

        // June gets its old name.
        first.Run(first.Window->ActCalendarMonths, [](QDialog &shown) {
            auto &d = dynamic_cast<TDialogMonths &>(shown);
            const QList<QListWidgetItem *> june = d.ListBox->findItems("Juni", Qt::MatchExactly);
            QCOMPARE(june.size(), 1);
            d.ListBox->setCurrentItem(june.first());
            TypeInto(d.EditName, "Brachet");
            d.ButtonOK->click();
        });
        QVERIFY2(first.Ui.Boxes.empty(), qPrintable(Lines(first.Ui)));
        QCOMPARE(first.Model->Design.MonthNames.at(5), std::string("Brachet"));
        QCOMPARE(first.Shown, 2);

        first.Files.Answers.push_back(schemePath);
        first.Window->ActFileSave->trigger();
        QVERIFY2(first.Ui.Boxes.empty(), qPrintable(Lines(first.Ui)));
        QVERIFY(first.Files.Answers.empty());
        // The edited table and month names went beside the scheme.
        QCOMPARE(first.Model->Design.Files.HolidayScheme, holidayPath);
        QCOMPARE(first.Model->Design.Files.MonthScheme, monthPath);

        // Quitting after the save; any question is answered "No".
        first.Ui.YesNoCancelAnswer = TYesNoCancel::No;
        QVERIFY(first.Window->close());
        QVERIFY(!first.Window->isVisible());
        QVERIFY2(first.Ui.Boxes.empty(), qPrintable(Lines(first.Ui)));
    }

    // The files hold exactly the design made above.
    TCalendarSchemeText scheme;
    scheme.MonthSchemeFile = monthPath;
    scheme.WeekSchemeFile = weekScheme;
    scheme.HolidaySchemeFile = holidayPath;
    scheme.ZodiacSchemeFile = zodiacScheme;
    EncodeSchemeRecords(expected, scheme);
    const std::vector<std::string> schemeLines = CalendarSchemeLines(scheme);
    QCOMPARE(schemeLines.size(), CalendarSchemeLineCount);
    QCOMPARE(schemeLines[0], std::string("Lorvane 1.2.1 Kalenderschema"));
    QCOMPARE(schemeLines[1], "Months=" + monthPath);
    QCOMPARE(schemeLines[3], "Holidays=" + holidayPath);
    QCOMPARE(FileBytes(QString::fromStdString(schemePath)), Expected(schemeLines));
    QCOMPARE(FileBytes(QString::fromStdString(configPath)),
             Expected({"Lorvane 1.2.1 Konfigurationen", "File=" + schemePath,
                       "Font=" + std::to_string(controlFont), "Orientation=0"}));

    QDir cupsFolder(qEnvironmentVariable("LORVANE_CUPS_PDF_DIR"));
    const QString ownFiles = QString("Kalender__%1-*.pdf").arg(year);
    for (const QString &name : cupsFolder.entryList({ownFiles}, QDir::Files))
        QFile::remove(cupsFolder.filePath(name));
    const std::vector<TCupsJob> before = CompletedJobs(PdfQueue);
    const int lastJob = before.empty() ? 0 : before.back().Id;

    {
        TProgram second;
        QVERIFY(second.Show());
        QVERIFY2(second.Ui.Boxes.empty(), qPrintable(Lines(second.Ui)));
        second.Files.Answers.push_back(schemePath);
        second.Window->ActFileOpen->trigger();
        QVERIFY2(second.Ui.Boxes.empty(), qPrintable(Lines(second.Ui)));
        QCOMPARE(second.Window->windowTitle(), QString("Lorvane: Verein"));
        QCOMPARE(second.Model->Design.Settings.MarginLeft, expected.MarginLeft);
        QCOMPARE(second.Model->Design.MonthNames.at(5), std::string("Brachet"));
        QCOMPARE(second.Printer.PrinterName(), PdfQueue.toStdString());

        second.Run(second.Window->ActFilePrint, [year](QDialog &shown) {
            auto &d = dynamic_cast<TDialogQueryPrint &>(shown);
            d.RadioButtonPrintYear->click();
            TypeInto(d.EditYear, QString::number(year));
            // The whole year: neither "ab Monat" nor "bis Monat" ticked.
            TypeInto(d.EditNumCopies, "2");
            d.CheckBoxInvertOrder->setChecked(true);
            d.ButtonOK->click();
        });
        QCOMPARE(second.Shown, 1);
        QVERIFY2(second.Ui.Boxes.empty(), qPrintable(Lines(second.Ui)));
        QCOMPARE(ChildNamed<QLabel>(*second.Window, "StatusPanel")->text(),
                 QString("12 Kalenderblätter an den Drucker „LorvanePDF“ übergeben."));
        second.Ui.YesNoCancelAnswer = TYesNoCancel::No;
        QVERIFY(second.Window->close());
    }

    const QString ownTitles = QString("Kalender: %1-").arg(year);
    std::vector<TCupsJob> jobs;
    QVERIFY2(WaitForQueue(PdfQueue,
                          [&] {
                              jobs.clear();
                              // Other tests may print to the queue meanwhile.
                              for (const TCupsJob &job : CompletedJobs(PdfQueue))
                                  if (job.Id > lastJob && job.Name.startsWith(ownTitles))
                                      jobs.push_back(job);
                              return jobs.size() >= 12 && QFile::exists(CupsPdfFile(jobs.back()));
                          }),
             "the twelve jobs did not come out");
    // One document a month, December first, each in two copies.
    QStringList titles, expectedTitles;
    for (const TCupsJob &job : jobs) {
        titles << job.Name;
        QCOMPARE(job.Copies, 2);
    }
    for (int month = 12; month >= 1; --month)
        expectedTitles << Title(year, month);
    QCOMPARE(titles, expectedTitles);

    // The texts, from the exporter's pages of the saved scheme.
    const QString exported = folder.filePath("year.pdf");
    QProcess exporter;
    exporter.start(LORVANE_EXPORT, {"--scheme", QString::fromStdString(schemePath), "--year",
                                    QString::number(year), "--output", exported});
    QVERIFY(exporter.waitForFinished(120000));
    QVERIFY2(exporter.exitStatus() == QProcess::NormalExit && exporter.exitCode() == 0,
             exporter.readAllStandardError().constData());
    QCOMPARE(PdfInfo(exported).value("Pages"), QString("12"));
    const QString june = PdfText(exported, 6, 6);
    QVERIFY2(june.contains("Vereinsfest"), qPrintable(june));
    QVERIFY2(june.contains("brachet"), qPrintable(june));
    QVERIFY2(!june.contains("Brachet") && !june.contains("Juni"), qPrintable(june));
    QVERIFY2(!PdfText(exported, 5, 5).contains("Vereinsfest"), "the holiday in May");
    QVERIFY2(june.contains("Woche"), qPrintable(june));

    // Each printed copy looks like the exporter's page of its month.
    std::vector<QImage> pages;
    for (int month = 1; month <= 12; ++month)
        pages.push_back(RenderPage(exported, month, CompareDpi));
    for (const TCupsJob &job : jobs) {
        const int month = job.Name.right(2).toInt();
        const QString file = CupsPdfFile(job);
        const QMap<QString, QString> info = PdfInfo(file);
        QCOMPARE(info.value("Pages"), QString("2"));
        QCOMPARE(PdfPageSize(info), QString("595 x 842"));
        for (int page = 1; page <= 2; ++page) {
            const QString mismatch = PageMismatch(RenderPage(file, page, CompareDpi),
                                                  pages[month - 1], pages[month % 12]);
            QVERIFY2(mismatch.isEmpty(),
                     qPrintable(job.Name + " page " + QString::number(page) + ": " + mismatch));
        }
    }
    for (const QString &name : cupsFolder.entryList({ownFiles}, QDir::Files))
        QFile::remove(cupsFolder.filePath(name));
}

QTEST_MAIN(UserPathTest)
#include "UserPathTest.moc"
