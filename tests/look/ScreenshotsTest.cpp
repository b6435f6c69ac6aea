// Screenshots as an X screen shows them: the main window with each settings
// page at 1280 x 800 and 1920 x 1080, every dialog as its command opens it,
// the help, the title sheet in the preview, the file menu with its recently
// used schemes, the edit menu naming the step it takes back, a number field
// refusing a number, and a run of months printing with its progress, in the
// three control fonts. They go to $LORVANE_SCREENSHOT_DIR as
// <font>-main-<size>-<page>.png and <font>-<dialog>.png; docs/ takes its
// set from there (make screenshots). The fit checks run on the real screen too.
#include "DateTimePicker.h"
#include "DialogAboutLorvane.h"
#include "DialogPictures.h"
#include "FitChecks.h"
#include "HelpWindow.h"
#include "LookFixture.h"
#include "PreviewZoom.h"
#include "RecentSchemes.h"
#include "TitleSheetPreview.h"
#include "WindowDocuments.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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
// A landscape to stand for a photo: sky, sun and two hills in the season's colours.
QImage Landscape(QSize size, QColor sky, QColor hills) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient air(0, 0, 0, size.height());
    air.setColorAt(0, sky.darker(130));
    air.setColorAt(1, sky.lighter(150));
    painter.fillRect(image.rect(), air);
    const double w = size.width(), h = size.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 150));
    painter.drawEllipse(QPointF(w * 0.72, h * 0.28), h * 0.1, h * 0.1);
    for (const auto &[top, colour] : {std::pair{0.55, hills.lighter(120)}, {0.7, hills}}) {
        QPainterPath hill(QPointF(0, h));
        hill.lineTo(0, h * top);
        hill.cubicTo(w * 0.3, h * (top - 0.2), w * 0.6, h * (top + 0.15), w, h * (top - 0.05));
        hill.lineTo(w, h);
        painter.setBrush(colour);
        painter.drawPath(hill);
    }
    return image;
}

// A few pictures for the picture editor: the title, three months, one too
// small for print and one whose file is gone.
TPictures SamplePictures(const QDir &folder) {
    const auto save = [&](const char *name, QSize size, QColor sky, QColor hills) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        Landscape(size, sky, hills).save(path, "JPEG", 90);
        return path.toStdString();
    };
    TPictures pictures;
    pictures.Title.Path =
        save("Titel.jpg", QSize(2400, 3200), QColor(70, 130, 200), QColor(60, 140, 70));
    pictures.TitleText = "Familie Berger";
    pictures.SubtitleText = "2027";
    pictures.Months[0].Path =
        save("Winter.jpg", QSize(2400, 1600), QColor(150, 170, 200), QColor(235, 240, 250));
    pictures.Months[1].Path =
        save("Klein.jpg", QSize(480, 320), QColor(120, 150, 190), QColor(200, 210, 220));
    pictures.Months[2].Path =
        save("Frühling.jpg", QSize(2400, 1600), QColor(90, 160, 230), QColor(110, 180, 60));
    pictures.Months[2].Fit = TPictureFit::Contain;
    pictures.Months[5].Path =
        save("Sommer.jpg", QSize(3000, 2000), QColor(40, 120, 220), QColor(200, 170, 60));
    pictures.Months[7].Path = folder.filePath(QStringLiteral("Verschoben.jpg")).toStdString();
    return pictures;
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
    // The preview at 200 %, scrolled to the middle of the grid, and the date
    // picker's calendar dropped down.
    void ShootZoomAndCalendar(TLookFixture &f, const QString &font);
    // "Ansicht → Titelblatt" in January 2027, its picture decoded.
    void ShootTitleSheet(TLookFixture &f, const QString &font);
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

void ScreenshotsTest::ShootTitleSheet(TLookFixture &f, const QString &font) {
    TFormLorvaneMain &window = f.Window();
    window.SetPickerDate(EncodeDate(2027, 1, 4) + 0.5);
    window.DateChanged();
    f.Model.RepaintPreview();
    window.TitleSheetPreview().Action()->trigger();
    QVERIFY(window.TitleSheetPreview().Shown());
    const TPixelBox box = TitleSheetBoxes(f.Model.PreviewTitleSheet()).Picture;
    auto *preview = ChildNamed<QWidget>(window, "PaintBoxPreview");
    const QPoint middle = QPoint((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2) *
                          preview->devicePixelRatio();
    // Grey until the worker has decoded the picture.
    QTRY_VERIFY(preview->grab().toImage().pixel(middle) != qRgb(0xF0, 0xF0, 0xF0));
    Save(&window, font + QStringLiteral("-main-title-sheet"));
    window.TitleSheetPreview().Action()->trigger();
    window.SetPickerDate(f.Clock.Now());
    window.DateChanged();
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
    ShootZoomAndCalendar(f, font);

    QString name;
    f.OnDialog = [&](QDialog &dialog) {
        Save(&dialog, font + QLatin1Char('-') + name);
        if (auto *about = qobject_cast<TDialogAboutLorvane *>(&dialog)) {
            about->ButtonVersion->click();
            Save(about, font + QStringLiteral("-about-notes"));
            about->ButtonVersion->click();
        }
        // A month's picture too, cut to its area around the focus point.
        if (auto *pictures = qobject_cast<TDialogPictures *>(&dialog)) {
            pictures->SelectEntry(6);
            Save(pictures, font + QStringLiteral("-pictures-month"));
        }
    };
    QTemporaryDir photos;
    f.Model.Design.Pictures = SamplePictures(QDir(photos.path()));
    for (const TLookFixture::TOpening &opening : f.DialogCommands()) {
        name = QString::fromLatin1(opening.Name);
        opening.Command->trigger();
    }
    ShootTitleSheet(f, font);
    f.Model.Design.Pictures = TPictures{};

    // The help beside the window; the file menu with the recently used schemes.
    TWindowDocuments &documents = window.Documents();
    documents.ShowHelp();
    Save(documents.Help(), font + QStringLiteral("-help"));
    documents.Help()->close();
    for (const char *name : {"Schulplan 2026.csc", "Familie.csc"})
        documents.Recent().Add(QStringLiteral("/home/anna/Kalender/") + QString::fromUtf8(name));
    auto *file = window.findChild<QMenu *>(QStringLiteral("MenuFile"));
    window.menuBar()->setActiveAction(file->menuAction());
    QTRY_VERIFY(file->isVisible());
    Save(file, font + QStringLiteral("-file-menu"));
    QMenu *recent = documents.Recent().Menu();
    recent->popup(file->mapToGlobal(file->actionGeometry(recent->menuAction()).topRight()));
    QTRY_VERIFY(recent->isVisible());
    Save(recent, font + QStringLiteral("-recent-menu"));
    recent->close();
    file->close();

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
    QCOMPARE(FFolder.entryList({font + QStringLiteral("-*.png")}).size(), 6 + 19 + 2 + 3);
    QVERIFY2(FProblems.isEmpty(), qPrintable(FProblems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(ScreenshotsTest)
#include "ScreenshotsTest.moc"
