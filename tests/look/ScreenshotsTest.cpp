// Screenshots as an X screen shows them: the main window with each settings
// page at 1280 x 800 and 1920 x 1080, every dialog as its command opens it,
// and a run of months printing with its progress, in the three control fonts. They go to
// $LORVANE_SCREENSHOT_DIR as <font>-main-<size>-<page>.png and <font>-<dialog>.png; docs/ takes its
// set from there (make screenshots). The fit checks run on the real screen too.
#include "DateTimePicker.h"
#include "DialogAboutLorvane.h"
#include "FitChecks.h"
#include "LookFixture.h"
#include "PreviewZoom.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {
const char *const PageNames[] = {"seite-datum", "monat-woche", "optionen"};

// What the screen shows of the window, once it has drawn itself.
QImage ShotOf(QWidget *window) {
    (void)QTest::qWaitForWindowExposed(window);
    window->repaint();
    QCoreApplication::processEvents();
    // The X server draws what the window sent it a moment later.
    QTest::qWait(100);
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Not a blank picture: enough different colours for text, frames and a sheet.
int ColourCount(const QImage &image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}
} // namespace

class ScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void screenshots_data();
    void screenshots();

private:
    // Saves the shot and checks it shows the window at its size.
    void Save(QWidget *window, const QString &name);
    // The preview at 200 %, scrolled to the middle of the grid, and the date
    // picker's calendar dropped down.
    void ShootZoomAndCalendar(TLookFixture &f, const QString &font);
    QDir FFolder;
    QStringList FProblems;
};

void ScreenshotsTest::initTestCase() {
    const QString folder = qEnvironmentVariable("LORVANE_SCREENSHOT_DIR");
    QVERIFY2(!folder.isEmpty(), "LORVANE_SCREENSHOT_DIR names the folder for the pictures");
    QVERIFY(QDir().mkpath(folder));
    FFolder = QDir(folder);
}

void ScreenshotsTest::Save(QWidget *window, const QString &name) {
    const QImage shot = ShotOf(window);
    QCOMPARE(shot.size(), window->size() * window->devicePixelRatio());
    QVERIFY2(ColourCount(shot) > 8, qPrintable(name + QStringLiteral(" is blank")));
    // Strongest compression: docs/ keeps a set of them.
    QVERIFY(shot.save(FFolder.filePath(name + QStringLiteral(".png")), "PNG", 0));
    FProblems << FitProblems(window);
}

void ScreenshotsTest::ShootZoomAndCalendar(TLookFixture &f, const QString &font) {
    TFormLorvaneMain &window = f.Window();
    QVERIFY(f.ShowWindow(QSize(1280, 800)));
    window.PreviewZoom().ActViewZoom200->trigger();
    auto *area = ChildNamed<QScrollArea>(window, "ScrollBoxPreview");
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);
    Save(&window, font + QStringLiteral("-main-zoom200"));
    window.PreviewZoom().ActViewZoomPage->trigger();

    auto *picker = ChildNamed<TDateTimePicker>(window, "DateTimePicker");
    // A click on the drop-down arrow at the picker's right end.
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier,
                      QPoint(picker->width() - 6, picker->height() / 2));
    QWidget *calendar = QApplication::activePopupWidget();
    QVERIFY(calendar);
    // Qt's own calendar: saved without the checks the program's windows get.
    const QImage shot = ShotOf(calendar);
    QVERIFY(ColourCount(shot) > 8);
    QVERIFY(shot.save(FFolder.filePath(font + QStringLiteral("-picker-calendar.png")), "PNG", 0));
    calendar->close();
}

void ScreenshotsTest::screenshots_data() {
    QTest::addColumn<int>("controlFont");
    QTest::newRow("sserif") << 0;
    QTest::newRow("serif") << 1;
    QTest::newRow("tahoma") << 2;
}

void ScreenshotsTest::screenshots() {
    QFETCH(int, controlFont);
    const QString font = QString::fromLatin1(QTest::currentDataTag());
    TLookFixture f;
    f.SetControlFont(controlFont);
    TFormLorvaneMain &window = f.Window();
    FProblems.clear();

    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        QVERIFY(f.ShowWindow(size));
        QCOMPARE(window.frameGeometry().size(), size);
        QTabWidget *pages = ChildNamed<QTabWidget>(window, "PageControlSettings");
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            Save(&window, font + QStringLiteral("-main-") + SizeText(size) + QLatin1Char('-') +
                              QString::fromLatin1(PageNames[i]));
        }
        pages->setCurrentIndex(0);
    }
    ShootZoomAndCalendar(f, font);

    QString name;
    f.OnDialog = [&](QDialog &dialog) {
        Save(&dialog, font + QLatin1Char('-') + name);
        if (auto *about = qobject_cast<TDialogAboutLorvane *>(&dialog)) {
            about->ButtonVersion->click();
            Save(about, font + QStringLiteral("-about-notes"));
            about->ButtonVersion->click();
        }
    };
    for (const TLookFixture::TOpening &opening : f.DialogCommands()) {
        name = QString::fromLatin1(opening.Name);
        opening.Command->trigger();
    }

    // A run of twelve months caught at its third: the progress over the
    // window, which goes on showing the month being printed. Stopped there.
    QTemporaryDir printed;
    bool caught = false;
    f.PrintYear(printed.path(), [&](TDialogProgress &progress) {
        if (progress.LabelProgress->text() != QStringLiteral("Drucke Monat 3 von 12 …"))
            return;
        Save(&progress, font + QStringLiteral("-progress"));
        Save(&window, font + QStringLiteral("-main-printing"));
        progress.ButtonCancel->click();
        caught = true;
    });
    QVERIFY(caught);
    QCOMPARE(FFolder.entryList({font + QStringLiteral("-*.png")}).size(), 6 + 2 + 13);
    QVERIFY2(FProblems.isEmpty(), qPrintable(FProblems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(ScreenshotsTest)
#include "ScreenshotsTest.moc"
