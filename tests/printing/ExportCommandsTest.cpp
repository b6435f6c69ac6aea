// Exporting from the window, offscreen: the export dialog, the names proposed,
// the question before a file is replaced, the files written (read back with
// poppler and Qt), the progress and its stop, failures, the iCalendar export,
// and the pages against lorvane-export's for the same design.
#include "DialogExport.h"
#include "DialogPrintShop.h"
#include "ExporterRun.h"
#include "FileTestTools.h"
#include "NumericEdit.h"
#include "PdfTools.h"
#include "QtPrinterPort.h"
#include "RunProgress.h"
#include "ScriptedFileDialogs.h"
#include "SettingsPanel.h"
#include "WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// The built-in PDF printer, chosen before the window reads it.
class TPdfPort : public TQtPrinterPort {
public:
    TPdfPort() { SelectPrinter(PdfPrinterName); }
};

template <typename Printer> struct TExportFixture : TWindowFixture<Printer> {
    TScriptedFileDialogs Files;
    QTemporaryDir Folder;

    // The base class is a dependent type, so its Window member needs this->. Handing Files to the
    // window makes each save dialog it opens take its answer from Files.SaveAnswers and be
    // recorded in Files.SaveRequests.
    TExportFixture() { this->Window.SetFileDialogs(Files); }

    // Only joins the name onto the temporary folder, so it also serves for files that an export
    // has not written yet.
    QString Path(const QString &name) const { return Folder.filePath(name); }
    // QDir sorts by name by default, and QDir::Files leaves out folders. That is why the tests can
    // compare this with lists in month order such as Plan-2027-11 before Plan-2027-12.
    QStringList FolderFiles() const { return QDir(Folder.path()).entryList(QDir::Files); }
};

// The choices Answer makes in the export dialog. The defaults ask for the whole of 2027 as a PDF,
// with neither month box ticked.
struct TExportAnswer {
    bool WholeYear = true;
    QString Year = "2027";
    QString Start, End; // a month given ticks its box
    TSheetFileFormat Format = TSheetFileFormat::Pdf;
    int Dpi = 0; // 0: as the dialog holds it
};

// The reference dynamic_cast throws std::bad_cast if the dialog shown is not the export dialog.
// Each field is set in turn, and OK is clicked last so that it accepts a dialog already filled in.
void Answer(QDialog &shown, const TExportAnswer &a) {
    auto &d = dynamic_cast<TDialogExport &>(shown);
    (a.WholeYear ? d.RadioButtonPrintYear : d.RadioButtonPrintActual)->click();
    Type(d.EditYear, a.Year);
    // Start and end are handled alike. An empty month unticks its box and leaves the edit with the
    // text the dialog already holds.
    for (const auto &[box, edit, month] :
         {std::tuple{d.CheckBoxMonthStart, d.EditMonthStart, a.Start},
          std::tuple{d.CheckBoxMonthEnd, d.EditMonthEnd, a.End}}) {
        box->setChecked(!month.isEmpty());
        if (!month.isEmpty())
            Type(edit, month);
    }
    (a.Format == TSheetFileFormat::Png   ? d.RadioButtonPng
     : a.Format == TSheetFileFormat::Svg ? d.RadioButtonSvg
                                         : d.RadioButtonPdf)
        ->click();
    // findData gives -1 when no item carries that dpi, and setCurrentIndex(-1) then leaves the
    // combo with no selection.
    if (a.Dpi > 0)
        d.ComboBoxDpi->setCurrentIndex(d.ComboBoxDpi->findData(a.Dpi));
    d.ButtonOK->click();
}

// Exports with the answer, the file dialog answered with path (none: cancelled).
template <typename F>
void ExportWith(F &f, const TExportAnswer &answer, const std::optional<QString> &path) {
    // The answer is queued before the trigger, because the file dialog is answered from the queue
    // while the command is still running.
    if (path)
        f.Files.SaveAnswers.push_back(path->toStdString());
    // The lambda captures answer by reference. This is valid only because the trigger runs
    // synchronously and Script is cleared right after it.
    f.Script = [&](QDialog &dialog) { Answer(dialog, answer); };
    f.Window.ActFileExport->trigger();
    // Cleared so that a later command in the same test is not answered with this export's choices.
    f.Script = nullptr;
}

// Where the first proposed file name is placed, before any export has written a file.
QString Documents() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Messages show paths with native separators, so a search inside message text needs the same form.
std::string Native(const QString &path) {
    return QDir::toNativeSeparators(path).toStdString();
}
} // namespace

// Needed so that the enum can sit in a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(TSheetFileFormat)

class ExportCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void exportDialog();
    void proposedNames_data();
    void proposedNames();
    void samePagesAsTheExporter();
    void filesPerMonth_data();
    void filesPerMonth();
    void nameDecidesTheFormat();
    void replacedOnlyAfterTheQuestion_data();
    void replacedOnlyAfterTheQuestion();
    void stoppedOrFailedExportKeepsTheOldFile();
    void yearAsICalendar();
    void printShopPdf();
};

// Ctrl+E opens it filled for the month shown, PDF first, the resolution for a
// PNG only; the paper is the printer's; the choices stay for the next time.
void ExportCommandsTest::exportDialog() {
    TExportFixture<TTwoPrinterPort> f;
    // Showing July 2027 is what fills the dialog's year with 2027 and its start month with 7.
    f.ShowDate(2027, 7, 14);
    QString paper;
    f.Script = [&](QDialog &shown) {
        auto &d = dynamic_cast<TDialogExport &>(shown);
        QCOMPARE(d.objectName(), QString("DialogExport"));
        QCOMPARE(d.windowTitle(), QString("Kalender exportieren"));
        QCOMPARE(d.EditYear->text(), QString("2027"));
        QCOMPARE(d.EditMonthStart->text(), QString("7"));
        QVERIFY(d.RadioButtonPrintActual->isChecked());
        QVERIFY(d.RadioButtonPdf->isChecked());
        QCOMPARE(d.ComboBoxDpi->currentText(), QString("300 dpi"));
        // The resolution only matters for PNG, so while PDF is selected the combo is disabled.
        QVERIFY(!d.ComboBoxDpi->isEnabled());
        d.RadioButtonPng->click();
        QVERIFY(d.ComboBoxDpi->isEnabled());
        // Whole year and PNG are chosen and then cancelled. The second opening below checks that
        // these choices survived the cancel.
        d.RadioButtonPrintYear->click();
        paper = d.LabelPaper->text();
        d.ButtonCancel->click();
    };
    QTest::keyClick(&f.Window, Qt::Key_E, Qt::ControlModifier);
    // The fixture counts every dialog it shows. This is the first, opened through the shortcut.
    QCOMPARE(f.Shown, 1);
    QCOMPARE(paper, QString("Papier wie beim Drucker „Fake“:\nA4 (210 × 297 mm), Hochformat"));
    // Cancelling the export dialog never reaches the file dialog.
    QVERIFY(f.Files.Requests.empty());

    // Switching the window to landscape must reach the paper label the next time the dialog opens.
    ChildNamed<QRadioButton>(f.Window, "RadioButtonLandscape")->click();
    f.Script = [&](QDialog &shown) {
        auto &d = dynamic_cast<TDialogExport &>(shown);
        QVERIFY(d.RadioButtonPng->isChecked() && d.ComboBoxDpi->isEnabled());
        QVERIFY(d.RadioButtonPrintYear->isChecked());
        QVERIFY(d.LabelPaper->text().endsWith("Querformat"));
        d.ButtonCancel->click();
    };
    f.Window.ActFileExport->trigger();
    QCOMPARE(f.Shown, 2);
    QVERIFY(f.Ui.Boxes.empty());
}

void ExportCommandsTest::proposedNames_data() {
    QTest::addColumn<bool>("wholeYear");
    QTest::addColumn<TSheetFileFormat>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("filter");
    // The sheet shown is of 2027; the run asks for 2026.
    // clang-format off
    QTest::newRow("PDF, sheet shown") << false << TSheetFileFormat::Pdf << "Kalender 2027.pdf" << "pdf" << "PDF-Dokument (*.pdf)|*.pdf";
    // The run asks for 2026 while 2027 is shown. Only a whole-year export takes the run's year
    // into the name; a single sheet is named after the year shown.
    QTest::newRow("PDF, a year") << true << TSheetFileFormat::Pdf << "Kalender 2026.pdf" << "pdf" << "PDF-Dokument (*.pdf)|*.pdf";
    // Per-month files get the year and month appended (Plan.png becomes Plan-2027-11.png in
    // filesPerMonth), so the name proposed carries no year.
    QTest::newRow("PNG: the month is in each name") << true << TSheetFileFormat::Png << "Kalender.png" << "png" << "PNG-Bilder (*.png)|*.png";
    QTest::newRow("SVG") << false << TSheetFileFormat::Svg << "Kalender.svg" << "svg" << "SVG-Grafiken (*.svg)|*.svg";
    // clang-format on
}

// In the documents folder first; once a file was written, in its folder.
void ExportCommandsTest::proposedNames() {
    QFETCH(bool, wholeYear);
    QFETCH(TSheetFileFormat, format);
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, filter);
    TExportFixture<TTwoPrinterPort> f;
    f.ShowDate(2027, 7, 14);
    // A known status text makes it visible whether a cancelled export touched the status bar.
    ChildNamed<QLabel>(f.Window, "StatusPanel")->setText("bereit");
    TExportAnswer answer;
    answer.WholeYear = wholeYear;
    answer.Year = "2026";
    // Start and end are both July, so a run that is not the whole year covers exactly one month.
    answer.Start = answer.End = "7";
    answer.Format = format;
    // No save answer is queued, so the file dialog is cancelled and nothing is written.
    ExportWith(f, answer, std::nullopt);
    QCOMPARE(f.Files.SaveRequests.size(), std::size_t(1));
    const TFileDialogRequest &request = f.Files.SaveRequests.back();
    QCOMPARE(QString::fromStdString(request.InitialFileName), QDir(Documents()).filePath(name));
    QCOMPARE(QString::fromStdString(request.DefaultExtension), extension);
    QCOMPARE(QString::fromStdString(request.Filter), filter);
    QVERIFY(!request.ConfirmOverwrite); // asked by the command, for every file it writes
    QVERIFY(f.FolderFiles().isEmpty());
    QCOMPARE(f.Status(), QString("bereit"));

    // This export really writes into the temporary folder. The cancelled export after it shows
    // where the next proposal starts.
    ExportWith(f, answer, f.Path("Eigen." + extension));
    ExportWith(f, answer, std::nullopt);
    // The folder is the one last written to, but the name is the default again, not the "Eigen"
    // name typed there.
    QCOMPARE(QString::fromStdString(f.Files.SaveRequests.back().InitialFileName), f.Path(name));
    QVERIFY(f.Ui.Boxes.empty());
}

// The window and lorvane-export draw the same design onto the same pages.
void ExportCommandsTest::samePagesAsTheExporter() {
    TExportFixture<TPdfPort> f;
    // The design is changed in the window and saved as a scheme, so the exporter run below draws
    // exactly the same design.
    ChildNamed<QRadioButton>(f.Window, "RadioButtonLandscape")->click();
    ChildNamed<QLineEdit>(f.Window, "EditDateSize")->setText("95");
    const QString scheme = f.Path("Verein.csc");
    f.Files.SaveAnswers.push_back(scheme.toStdString());
    f.Window.ActFileSave->trigger();

    const QString window = f.Path("Fenster.pdf");
    TExportAnswer answer;
    ExportWith(f, answer, window);
    // On failure, the message is the first box's text, which usually names the cause.
    QVERIFY2(f.Ui.Boxes.empty(), f.Ui.Boxes.empty() ? "" : f.Ui.Boxes[0].Text.c_str());
    QCOMPARE(f.Status(), "Exportiert: " + QDir::toNativeSeparators(window) + " (12 Seiten)");

    const QString exporter = f.Path("Exporter.pdf");
    // RunExporter returns the error text, which is empty on success.
    const QString error = RunExporter({"--scheme", scheme, "--year", "2027", "--output", exporter});
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QMap<QString, QString> ours = PdfInfo(window);
    const QMap<QString, QString> theirs = PdfInfo(exporter);
    QCOMPARE(ours.value("Pages"), QString("12"));
    QCOMPARE(theirs.value("Pages"), ours.value("Pages"));
    // 842 by 595 points is A4 lying on its side, as the landscape click asked for.
    QCOMPARE(PdfPageSize(ours), QString("842 x 595"));
    QCOMPARE(PdfPageSize(theirs), PdfPageSize(ours));
    QCOMPARE(ours.value("Title"), QString("Kalender 2027"));
    for (int page = 1; page <= 12; ++page) {
        const QString text = PdfText(window, page, page);
        // Guards against both files matching only because both pages are blank.
        QVERIFY(!text.trimmed().isEmpty());
        QCOMPARE(text, PdfText(exporter, page, page));
    }
}

void ExportCommandsTest::filesPerMonth_data() {
    QTest::addColumn<TSheetFileFormat>("format");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("status");
    QTest::newRow("PNG at 150 dpi")
        << TSheetFileFormat::Png << 150
        << "Exportiert: 2 PNG-Dateien in %1 (Plan-2027-11.png bis Plan-2027-12.png)";
    // A dpi of 0 leaves the combo alone, because SVG has no resolution.
    QTest::newRow("SVG") << TSheetFileFormat::Svg << 0
                         << "Exportiert: 2 SVG-Dateien in %1 (Plan-2027-11.svg bis "
                            "Plan-2027-12.svg)";
}

// A file per month beside the name chosen; "bis Monat" not ticked ends in December.
void ExportCommandsTest::filesPerMonth() {
    QFETCH(TSheetFileFormat, format);
    QFETCH(int, dpi);
    QFETCH(QString, status);
    TExportFixture<TPdfPort> f;
    TExportAnswer answer;
    // Only "von Monat" is set to 11. With the end box unticked the run goes to December, which
    // gives two files.
    answer.Start = "11";
    answer.Format = format;
    answer.Dpi = dpi;
    const QString extension = format == TSheetFileFormat::Png ? "png" : "svg";
    ExportWith(f, answer, f.Path("Plan." + extension));
    QVERIFY(f.Ui.Boxes.empty());
    // Each month's file is named from the chosen "Plan" name plus year and month; the chosen name
    // itself is not written.
    QCOMPARE(f.FolderFiles(),
             (QStringList{"Plan-2027-11." + extension, "Plan-2027-12." + extension}));
    QCOMPARE(f.Status(), status.arg(QDir::toNativeSeparators(f.Folder.path())));
    if (format == TSheetFileFormat::Png) {
        const QImage page(f.Path("Plan-2027-11.png"));
        // 210 mm / 25.4 × 150 = 1240.2 rounds to 1240, and 297 mm / 25.4 × 150 = 1753.9 rounds to
        // 1754.
        QCOMPARE(page.size(), QSize(1240, 1754)); // A4 at 150 dpi
        // 150 dpi is stored as about 5906 dots per metre. Multiplied by 0.0254 that gives 150.01,
        // and qRound brings it back to 150.
        QCOMPARE(qRound(page.dotsPerMeterX() * 0.0254), 150);
    } else {
        QFile page(f.Path("Plan-2027-12.svg"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray svg = page.readAll();
        QVERIFY(svg.contains("<svg"));
        // The SVG carries the sheet's document title, in the same "Kalender: year-month" form that
        // PrintDocumentTitle gives.
        QVERIFY(svg.contains("Kalender: 2027-12"));
    }
}

// PNG chosen, but the name typed ends in ".pdf": the file is what its name says.
void ExportCommandsTest::nameDecidesTheFormat() {
    TExportFixture<TPdfPort> f;
    TExportAnswer answer;
    answer.Start = "11";
    answer.Format = TSheetFileFormat::Png;
    ExportWith(f, answer, f.Path("Plan.pdf"));
    QVERIFY(f.Ui.Boxes.empty());
    // A PNG export would have written Plan-2027-11.png and Plan-2027-12.png. Instead there is one
    // PDF.
    QCOMPARE(f.FolderFiles(), QStringList{"Plan.pdf"});
    // November and December, one page each.
    QCOMPARE(PdfInfo(f.Path("Plan.pdf")).value("Pages"), QString("2"));
}

void ExportCommandsTest::replacedOnlyAfterTheQuestion_data() {
    QTest::addColumn<TSheetFileFormat>("format");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question"); // %1, %2: the files there
    // %1 and %2 are filled in the order of the existing list, and lines are separated by CRLF.
    const QString one = "Die Datei\r\n%1\r\ngibt es schon. Soll sie ersetzt werden?";
    const QString two = "Diese 2 Dateien gibt es schon:\r\n%1\r\n%2\r\nSollen sie ersetzt werden?";
    // clang-format off
    QTest::newRow("PDF kept") << TSheetFileFormat::Pdf << QStringList{"Plan.pdf"} << false << one;
    QTest::newRow("PDF replaced") << TSheetFileFormat::Pdf << QStringList{"Plan.pdf"} << true << one;
    // Months 1 to 3 as PNG, where January and March exist and February does not. One question
    // names both existing files.
    QTest::newRow("PNG: two of three kept") << TSheetFileFormat::Png
        << QStringList{"Plan-2027-01.png", "Plan-2027-03.png"} << false << two;
    // Plan.png exists, but a PNG run writes only the per-month names, so no question is asked and
    // Plan.png stays.
    QTest::newRow("PNG: the name chosen is not written") << TSheetFileFormat::Png
        << QStringList{"Plan.png"} << false << QString();
    // clang-format on
}

// Every file the export would replace is named in one question first; "Nein"
// leads back to the file dialog and leaves the files as they were.
void ExportCommandsTest::replacedOnlyAfterTheQuestion() {
    QFETCH(TSheetFileFormat, format);
    QFETCH(QStringList, existing);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    TExportFixture<TTwoPrinterPort> f;
    for (const QString &name : existing)
        QVERIFY(PutBytes(f.Path(name), "alt"));
    // Decides how the recording UI answers a yes/no box.
    f.Ui.YesAnswer = yes;
    TExportAnswer answer;
    answer.Start = "1";
    answer.End = "3";
    answer.Format = format;
    const QString chosen = f.Path(format == TSheetFileFormat::Pdf ? "Plan.pdf" : "Plan.png");
    ExportWith(f, answer, chosen);

    // With no question expected, Plan.png keeps its bytes and the three month PNGs are written
    // beside it: 1 + 3 = 4 files.
    if (question.isEmpty()) {
        QVERIFY(f.Ui.Boxes.empty());
        QCOMPARE(FileBytes(chosen), QByteArray("alt"));
        QCOMPARE(f.FolderFiles().size(), 4);
        return;
    }
    QString text = question;
    // QString::arg fills the lowest-numbered placeholder left, so the first existing name goes
    // into %1 and the second into %2.
    for (const QString &name : existing)
        text = text.arg(QDir::toNativeSeparators(f.Path(name)));
    // The recording UI logs each box as kind:caption:text.
    QCOMPARE(f.Ui.BoxTexts(), std::vector<std::string>{"yesno:Bestätigung:" + text.toStdString()});
    if (!yes) {
        // Asked again where the user was; cancelled there.
        QCOMPARE(f.Files.SaveRequests.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(f.Files.SaveRequests[1].InitialFileName), chosen);
        // No new file has appeared, and each old one still holds "alt".
        QCOMPARE(f.FolderFiles().size(), existing.size());
        for (const QString &name : existing)
            QCOMPARE(FileBytes(f.Path(name)), QByteArray("alt"));
        return;
    }
    // Answered yes, the old PDF is overwritten with a real one covering January to March.
    QVERIFY(FileBytes(chosen).startsWith("%PDF"));
    QCOMPARE(PdfInfo(chosen).value("Pages"), QString("3"));
}

// Stopped within the month in hand or failed: no half file, the old one intact,
// nothing left behind; the status bar or one error box says so.
void ExportCommandsTest::stoppedOrFailedExportKeepsTheOldFile() {
    TExportFixture<TPdfPort> f;
    const QString path = f.Path("Plan.pdf");
    QVERIFY(PutBytes(path, "alt"));
    QStringList labels;
    // Called for each progress update. The third update, "Monat 3 von 12", clicks cancel, which
    // stops the export in the middle of the year.
    f.Window.ExportCommands().OnProgress = [&](TDialogProgress &d) {
        QCOMPARE(d.windowTitle(), QString("Kalender exportieren"));
        labels << d.LabelProgress->text();
        if (labels.size() == 3)
            d.ButtonCancel->click();
    };
    // The default answer is the whole of 2027 as a PDF onto an existing file, which is why one
    // confirmation box is counted below.
    ExportWith(f, TExportAnswer(), path);
    QCOMPARE(labels, (QStringList{"Exportiere Monat 1 von 12 …", "Exportiere Monat 2 von 12 …",
                                  "Exportiere Monat 3 von 12 …"}));
    QCOMPARE(f.Status(), QString("Export abgebrochen; keine Datei geschrieben."));
    QCOMPARE(FileBytes(path), QByteArray("alt"));
    // Only the old file is there; no temporary or partly written file is left in the folder.
    QCOMPARE(f.FolderFiles(), QStringList{"Plan.pdf"});
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1)); // the question
    // The progress dialog is closed and destroyed when the run stops.
    QVERIFY(!f.Window.findChild<TDialogProgress *>());

    // A folder where a file is: nothing can be written there.
    f.Ui.Boxes.clear();
    // Plan.pdf is a file, so no file can be created under it as if it were a folder.
    const QString blocked = f.Path("Plan.pdf/Kalender 2027.pdf");
    TExportAnswer one;
    // A single month (May), so the failure cannot come from the length of the run.
    one.Start = one.End = "5";
    ExportWith(f, one, blocked);
    QCOMPARE(f.Status(), QString("Nichts exportiert."));
    QCOMPARE(f.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(f.Ui.Boxes[0].Kind, std::string("error"));
    QCOMPARE(f.Ui.Boxes[0].Caption, std::string("Fehler"));
    // The error text must name the blocked path in native form, which is what Native produces.
    QVERIFY2(f.Ui.Boxes[0].Text.find(Native(blocked)) != std::string::npos,
             f.Ui.Boxes[0].Text.c_str());
    QCOMPARE(FileBytes(path), QByteArray("alt"));
    QCOMPARE(f.FolderFiles(), QStringList{"Plan.pdf"});
}

// The year shown, with its holidays; the name proposed says which.
void ExportCommandsTest::yearAsICalendar() {
    TExportFixture<TTwoPrinterPort> f;
    // March 2027 is shown, so both the proposed name and the holidays are those of 2027.
    f.ShowDate(2027, 3, 1);
    const QString path = f.Path("Feiertage.ics");
    f.Files.SaveAnswers.push_back(path.toStdString());
    // The iCalendar command opens no export dialog; it goes straight to the file dialog.
    f.Window.ActFileExportIcs->trigger();
    const TFileDialogRequest &request = f.Files.SaveRequests.back();
    QCOMPARE(QString::fromStdString(request.InitialFileName),
             QDir(Documents()).filePath("Kalender 2027.ics"));
    QCOMPARE(request.DefaultExtension, std::string("ics"));
    QCOMPARE(request.Filter, std::string("iCalendar-Datei (*.ics)|*.ics"));
    QVERIFY(f.Ui.Boxes.empty());
    const QByteArray ics = FileBytes(path);
    QVERIFY(ics.startsWith("BEGIN:VCALENDAR"));
    QVERIFY(ics.contains("20271225")); // 1. Weihnachtstag of the year shown
    QVERIFY(!ics.contains("20261225"));
    QCOMPARE(f.Status(), "Exportiert: " + QDir::toNativeSeparators(path) +
                             " (Feiertage, Zeiträume und Mondphasen 2027)");
}

// "Druckerei-PDF...": the dialog holds the year shown and the defaults; the
// file is the whole year with the overview, without bleed its BleedBox is
// the TrimBox.
void ExportCommandsTest::printShopPdf() {
    TExportFixture<TTwoPrinterPort> f;
    f.ShowDate(2027, 7, 14);
    const QString path = f.Path("druckerei.pdf");
    f.Files.SaveAnswers.push_back(path.toStdString());
    f.Script = [&](QDialog &shown) {
        auto &d = dynamic_cast<TDialogPrintShop &>(shown);
        QCOMPARE(d.windowTitle(), QString("Druckerei-PDF"));
        // The year comes from the month shown. The other values are the dialog's defaults.
        QCOMPARE(d.SpinYear->value(), 2027);
        QCOMPARE(d.SpinBleed->value(), 3);
        QVERIFY(d.CheckBoxTrimMarks->isChecked());
        QCOMPARE(d.SpinBinding->value(), 0);
        QVERIFY(!d.CheckBoxYearOverview->isChecked());
        QVERIFY(d.LabelPaper->text().startsWith("Endformat: das Papier des Druckers"));
        // No bleed and the overview on: the case in which the two boxes must match and a 13th page
        // appears.
        d.SpinBleed->setValue(0);
        d.CheckBoxYearOverview->setChecked(true);
        d.ButtonOK->click();
    };
    f.Window.ActFilePrintShop->trigger();
    f.Script = nullptr;
    // Twelve month pages plus the year overview.
    QCOMPARE(PdfInfo(path).value("Pages").toInt(), 13);
    // pdfinfo -box prints each page's boxes, which the two patterns pick out.
    const QString boxes = ToolOutput("pdfinfo", {"-box", path});
    const QRegularExpression trim("TrimBox: +([-0-9. ]+)"), bleed("BleedBox: +([-0-9. ]+)");
    QVERIFY2(trim.match(boxes).hasMatch(), qPrintable(boxes));
    // With the bleed at 0, the BleedBox numbers must equal the TrimBox numbers.
    QCOMPARE(bleed.match(boxes).captured(1), trim.match(boxes).captured(1));
    // The last page is the overview, drawn for 2027.
    QVERIFY(PdfText(path, 13, 13).contains("2027"));
}

QTEST_MAIN(ExportCommandsTest)
#include "ExportCommandsTest.moc"
