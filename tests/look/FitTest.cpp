// Every window of the program in each control font and in the system's font:
// the settings pages, every dialog as its command opens it and the progress of
// a run. Nothing shown overlaps, no text is cut, every dialog is as wide as its
// title bar needs, and the dialogs speak in the main window's font. Registered
// once more with QT_SCALE_FACTOR=2.
#include "DialogAboutLorvane.h"
#include "FitChecks.h"
#include "LookFixture.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

class FitTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowFits_data();
    void everyWindowFits();
};

void FitTest::everyWindowFits_data() {
    QTest::addColumn<int>("controlFont");
    QTest::newRow("system font") << -1;
    QTest::newRow("MS Sans Serif") << 0;
    QTest::newRow("MS Serif") << 1;
    QTest::newRow("Tahoma") << 2;
    QTest::newRow("Times New Roman") << 3;
}

void FitTest::everyWindowFits() {
    QFETCH(int, controlFont);
    TLookFixture f;
    f.SetControlFont(controlFont);
    TFormLorvaneMain &window = f.Window();
    QStringList problems;

    for (const QSize size : {QSize(1280, 800), QSize(640, 480)}) {
        QVERIFY(f.ShowWindow(size));
        QTabWidget *pages = ChildNamed<QTabWidget>(window, "PageControlSettings");
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QCoreApplication::processEvents();
            problems << FitProblems(&window);
        }
    }

    QStringList opened;
    f.OnDialog = [&](QDialog &dialog) {
        opened << dialog.objectName();
        QCoreApplication::processEvents();
        problems << FitProblems(&dialog);
        // A laptop's screen, less a panel, holds every dialog.
        if (dialog.frameGeometry().width() > 1366 || dialog.frameGeometry().height() > 720)
            problems << dialog.objectName() + QStringLiteral(": larger than 1366 x 720");
        if (dialog.font() != window.font())
            problems << dialog.objectName() + QStringLiteral(": not in the window's font");
        // The about box once more with the version notes shown.
        if (auto *about = qobject_cast<TDialogAboutLorvane *>(&dialog)) {
            about->ButtonVersion->click();
            problems << FitProblems(about);
            about->ButtonVersion->click();
        }
    };
    for (const TLookFixture::TOpening &opening : f.DialogCommands())
        opening.Command->trigger();

    QCOMPARE(opened, (QStringList{"DialogHolidays", "DialogRanges", "DialogWeekdays",
                                  "DialogMonths", "DialogMonths", "DialogQueryTextFormat",
                                  "DialogPictures", "DialogAboutLorvane", "DialogQueryPrint",
                                  "DialogPrinterSetup", "DialogExport", "DialogPrintShop"}));

    // The progress of a run of months, as the first month prints; stopped there.
    QTemporaryDir folder;
    int progressShown = 0;
    f.PrintYear(folder.path(), [&](TDialogProgress &progress) {
        ++progressShown;
        problems << FitProblems(&progress);
        if (progress.font() != window.font())
            problems << QStringLiteral("DialogProgress: not in the window's font");
        progress.ButtonCancel->click();
    });
    QCOMPARE(progressShown, 1);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(f.Ui.Boxes.empty());
}

QTEST_MAIN(FitTest)
#include "FitTest.moc"
