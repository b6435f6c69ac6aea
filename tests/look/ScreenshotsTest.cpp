// Screenshots as an X screen shows them: the main window with each settings
// page at 1280 x 800 and 1920 x 1080, every dialog as its command opens it,
// the edit menu naming the step it takes back, a number field refusing a
// number, and a run of months printing with its progress, in the three control fonts. They go to
// $LORVANE_SCREENSHOT_DIR as <font>-main-<size>-<page>.png and <font>-<dialog>.png; docs/ takes its
// set from there (make screenshots). The fit checks run on the real screen too.
#include "DialogAboutLorvane.h"
#include "FitChecks.h"
#include "LookFixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>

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
    // The screen over the window, with the menus and tips open on it.
    void SaveScreenOver(QWidget *window, const QString &name);
    void EditMenu(TFormLorvaneMain &window, const QString &font);
    void RefusedNumber(TFormLorvaneMain &window, const QString &font);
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

void ScreenshotsTest::SaveScreenOver(QWidget *window, const QString &name) {
    QCoreApplication::processEvents();
    QTest::qWait(200);
    // The tip or menu may reach past the window's edge.
    QRect area = window->frameGeometry();
    for (const QWidget *open : QApplication::topLevelWidgets())
        if (open->isVisible() &&
            (open->windowType() == Qt::ToolTip || open->windowType() == Qt::Popup))
            area |= open->geometry();
    const QImage shot =
        window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    QVERIFY2(ColourCount(shot) > 8, qPrintable(name + QStringLiteral(" is blank")));
    QVERIFY(shot.save(FFolder.filePath(name + QStringLiteral(".png")), "PNG", 0));
}

// A margin typed, then "&Bearbeiten" open: "Rückgängig: Rand links". Undone
// afterwards, so the dialogs show the design as it was.
void ScreenshotsTest::EditMenu(TFormLorvaneMain &window, const QString &font) {
    auto *left = ChildNamed<QLineEdit>(window, "EditMarginLeft");
    const QString was = left->text();
    left->setFocus();
    left->selectAll();
    QTest::keyClicks(left, QStringLiteral("150"));
    QTest::keyClick(left, Qt::Key_Tab);
    QMenu *edit = ChildNamed<QMenu>(window, "MenuEdit");
    window.menuBar()->setActiveAction(edit->menuAction());
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    SaveScreenOver(&window, font + QStringLiteral("-main-edit-menu"));
    edit->hide();
    window.ActEditUndo->trigger();
    QCOMPARE(left->text(), was);
}

// 9999 typed into "links": the field keeps the text, framed in red, and its
// tip says why; the margin stays.
void ScreenshotsTest::RefusedNumber(TFormLorvaneMain &window, const QString &font) {
    auto *left = ChildNamed<QLineEdit>(window, "EditMarginLeft");
    const QString was = left->text();
    left->setFocus();
    left->selectAll();
    QTest::keyClicks(left, QStringLiteral("9999"));
    // The mouse resting on the field brings up its tip.
    QTest::mouseMove(left);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
    QCOMPARE(QToolTip::text(), left->toolTip());
    SaveScreenOver(&window, font + QStringLiteral("-main-refused-number"));
    QToolTip::hideText();
    left->selectAll();
    QTest::keyClicks(left, was);
    QTest::keyClick(left, Qt::Key_Tab);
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
    QVERIFY(f.ShowWindow(QSize(1280, 800)));
    EditMenu(window, font);
    RefusedNumber(window, font);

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
