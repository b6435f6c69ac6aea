// "Ansicht → Titelblatt" in the window: enabled only with a title sheet,
// the preview showing the title sheet where the layout puts it (whole page
// and zoomed), the month back once a month is chosen or the title sheet is
// taken back, and printing the current sheet still printing the month.
#include "TitleSheetPreview.h"
#include "DateTimePicker.h"
#include "DesignStep.h"
#include "DialogQueryPrint.h"
#include "ImageTools.h"
#include "PaintBoxPreview.h"
#include "PanelFixture.h"
#include "PreviewZoom.h"
#include "PrintCommands.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <algorithm>

namespace {
// The tests drive the title-sheet preview command in a shown window and judge the preview only by
// counting pixels of two colours: blue for the title picture, green for every month picture.
// TTitleFixture extends TPanelFixture, writes both pictures into a temporary folder and adds
// helpers to give the design a title sheet, press Ctrl+T in the date picker and grab the preview.
// Each test builds its own fixture and calls ShowActive before it changes the design or triggers
// any command.
const QRgb TitleColour = qRgb(0x20, 0x50, 0xC0);
// Must differ from TitleColour, since ShowsTitleSheet and ShowsMonth each demand zero pixels of
// the other colour.
const QRgb MonthColour = qRgb(0x20, 0xA0, 0x20);

// Writes a 1200x900 image of one colour into dir and hands back its path as std::string, the form
// the design's picture paths take.
std::string Picture(const QTemporaryDir &dir, const char *name, QRgb colour) {
    return OneColourPicture(dir, name, QSize(1200, 900), QColor(colour)).toStdString();
}

// Every month with a green picture; the title sheet's picture is blue.
struct TTitleFixture : TPanelFixture {
    // Declared before TitlePicture on purpose: members are initialised in declaration order, and
    // TitlePicture's initialiser writes its file into Dir.
    QTemporaryDir Dir;
    std::string TitlePicture = Picture(Dir, "titel.png", TitleColour);

    TTitleFixture() {
        const std::string month = Picture(Dir, "monat.png", MonthColour);
        // All months point at the same green file, so any month the preview shows counts as
        // MonthColour.
        for (TPicture &picture : Model.Design.Pictures.Months)
            picture.Path = month;
    }
    QAction *Command() { return Window->TitleSheetPreview().Action(); }
    QLabel *StatusLabel() { return ChildNamed<QLabel>(*Window, "StatusTitleSheet"); }
    TDateTimePicker *Picker() { return ChildNamed<TDateTimePicker>(*Window, "DateTimePicker"); }
    // Grabs the paint box as it is drawn at this moment; callers wrap checks in QTRY_VERIFY so the
    // grab repeats until a pending repaint has landed.
    QImage PreviewShot() {
        return ChildNamed<TPaintBoxPreview>(*Window, "PaintBoxPreview")->grab().toImage();
    }
    // A title picture and texts, one step of the user's as the picture editor makes it.
    void GiveTitleSheet() {
        {
            // The braces end the step before RepaintPreview runs; the undo row of monthComesBack
            // shows one undo takes back all three fields together.
            const TDesignStep step(Model, "Bilder");
            Model.Design.Pictures.Title.Path = TitlePicture;
            Model.Design.Pictures.TitleText = "Familie Berger";
            Model.Design.Pictures.SubtitleText = "2024";
        }
        Model.RepaintPreview();
    }
    // Ctrl+T as the user types it, the focus in the date picker.
    void ToggleByKey() {
        // Focus goes to the picker first so the shortcut is tested where the user's typing would
        // be.
        Picker()->setFocus();
        QTest::keyClick(Picker(), Qt::Key_T, Qt::ControlModifier);
    }
    bool ShowsTitleSheet() {
        const QImage shot = PreviewShot();
        // Needs more than 1000 blue pixels and not one green, so a preview showing both colours
        // fails this check and ShowsMonth alike.
        return PixelsOf(shot, TitleColour) > 1000 && PixelsOf(shot, MonthColour) == 0;
    }
    bool ShowsMonth() {
        const QImage shot = PreviewShot();
        return PixelsOf(shot, MonthColour) > 1000 && PixelsOf(shot, TitleColour) == 0;
    }
};
} // namespace

class TitleSheetPreviewTest : public QObject {
    Q_OBJECT
private slots:
    void commandFollowsTheDesign_data();
    void commandFollowsTheDesign();
    void previewShowsTheTitleSheetAsLaidOut_data();
    void previewShowsTheTitleSheetAsLaidOut();
    void monthComesBack_data();
    void monthComesBack();
    void printingKeepsTheMonth_data();
    void printingKeepsTheMonth();
};

// Only the row without picture, title and subtitle expects the command disabled; any one of the
// three alone enables it.
void TitleSheetPreviewTest::commandFollowsTheDesign_data() {
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("month pictures only") << false << ""
                                         << "" << false;
    QTest::newRow("title picture") << true << ""
                                   << "" << true;
    QTest::newRow("title text") << false << "Familie Berger"
                                << "" << true;
    QTest::newRow("subtitle only") << false << ""
                                   << "2024" << true;
}

void TitleSheetPreviewTest::commandFollowsTheDesign() {
    QFETCH(bool, picture);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(bool, enabled);
    TTitleFixture f;
    QVERIFY(f.ShowActive());
    TPictures &pictures = f.Model.Design.Pictures;
    // An empty path stands for no title picture.
    pictures.Title.Path = picture ? f.TitlePicture : std::string();
    pictures.TitleText = title.toStdString();
    pictures.SubtitleText = subtitle.toStdString();
    // The fields are set directly, with no design step, so the command's state is read only after
    // the preview is repainted.
    f.Model.RepaintPreview();
    QCOMPARE(f.Command()->isEnabled(), enabled);
    // The key does nothing while there is nothing to show.
    f.ToggleByKey();
    // When enabled the key turns the preview on, so checked, shown and the status label all equal
    // enabled; when disabled all three stay false.
    QCOMPARE(f.Command()->isChecked(), enabled);
    QCOMPARE(f.Window->TitleSheetPreview().Shown(), enabled);
    QCOMPARE(f.StatusLabel()->isVisible(), enabled);
}

void TitleSheetPreviewTest::previewShowsTheTitleSheetAsLaidOut_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("whole page") << 0;
    QTest::newRow("200 %") << 200;
}

void TitleSheetPreviewTest::previewShowsTheTitleSheetAsLaidOut() {
    QFETCH(int, zoom);
    TTitleFixture f;
    QVERIFY(f.ShowActive());
    f.GiveTitleSheet();
    f.Window->PreviewZoom().SetPercent(zoom);
    // The month must show first, so the later check proves the key changed the preview rather than
    // the fixture starting on the title sheet.
    QTRY_VERIFY(f.ShowsMonth());
    f.ToggleByKey();
    QVERIFY(f.Command()->isChecked());
    QTRY_VERIFY(f.ShowsTitleSheet());
    QCOMPARE(f.StatusLabel()->text(), QStringLiteral("Titelblatt 2024"));
    QVERIFY(f.StatusLabel()->isVisible());

    // The picture fills the area the print job's layout gives it on this
    // surface, the title's band below it stays paper.
    const TTitleSheetBoxes boxes = TitleSheetBoxes(f.Model.PreviewTitleSheet());
    // The boxes come from the same layout function applied to the preview's title sheet, so the
    // check compares pixels against where that layout puts the picture.
    const TPixelBox &box = boxes.Picture;
    const QImage shot = f.PreviewShot();
    for (const QPoint &inside :
         {QPoint(box.Left + 1, box.Top + 1), QPoint(box.Right - 2, box.Bottom - 2)})
        QCOMPARE(shot.pixel(inside) & 0xFFFFFF, TitleColour & 0xFFFFFF);
    // A point in the picture's left column but one pixel inside the title band must be white.
    QCOMPARE(shot.pixel(box.Left + 1, boxes.Title.Top + 1) & 0xFFFFFF, 0xFFFFFFu);
}

void TitleSheetPreviewTest::monthComesBack_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("enabledAfter");
    QTest::newRow("date picked") << "picker" << true;
    QTest::newRow("next month button") << "button" << true;
    QTest::newRow("Page Down") << "page" << true;
    QTest::newRow("command again") << "command" << true;
    // Undo removes the title sheet itself, so the command is then disabled as well as unchecked;
    // the other four ways leave it enabled.
    QTest::newRow("title sheet undone") << "undo" << false;
}

void TitleSheetPreviewTest::monthComesBack() {
    QFETCH(QString, how);
    QFETCH(bool, enabledAfter);
    TTitleFixture f;
    QVERIFY(f.ShowActive());
    f.GiveTitleSheet();
    f.Command()->trigger();
    QTRY_VERIFY(f.ShowsTitleSheet());

    // Each branch leaves the title sheet a different way: picking 12 September 2024, the
    // next-month button, Page Down in the picker, Ctrl+T again, or the edit menu's undo.
    if (how == "picker")
        f.Picker()->setDateTime(QDateTime(QDate(2024, 9, 12), QTime(12, 0), Qt::UTC));
    else if (how == "button")
        ChildNamed<QToolButton>(*f.Window, "ButtonNextMonth")->click();
    else if (how == "page")
        QTest::keyClick(f.Picker(), Qt::Key_PageDown);
    else if (how == "command")
        f.ToggleByKey();
    else
        f.Window->ActEditUndo->trigger();

    // In every row the command ends unchecked and the status label hidden, whether or not it stays
    // enabled.
    QVERIFY(!f.Command()->isChecked());
    QCOMPARE(f.Command()->isEnabled(), enabledAfter);
    QVERIFY(!f.StatusLabel()->isVisible());
    QTRY_VERIFY(f.ShowsMonth());
}

void TitleSheetPreviewTest::printingKeepsTheMonth_data() {
    QTest::addColumn<bool>("year");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("stillShown");
    // The sheet shown is the month: printing it never prints the title sheet.
    QTest::newRow("current sheet") << false << QStringList{"2024-05"} << true;
    // A run shows its months as it goes (last first), and the month shown before at its end.
    QTest::newRow("the year") << true
                              << QStringList{"2024-12", "2024-11", "2024-10", "2024-09", "2024-08",
                                             "2024-07", "2024-06", "2024-05", "2024-04", "2024-03",
                                             "2024-02", "2024-01", "2024-00"}
                              << false;
}

void TitleSheetPreviewTest::printingKeepsTheMonth() {
    QFETCH(bool, year);
    QFETCH(QStringList, titles);
    QFETCH(bool, stillShown);
    TTitleFixture f;
    QVERIFY(f.ShowActive());
    f.GiveTitleSheet();
    f.Command()->trigger();
    // Replaced before printing so the print dialog is answered by script: the year or the
    // current-sheet radio button, then OK.
    f.Window->PrintCommands().ExecDialog = [year](QDialog &dialog) {
        return RunScripted(dialog, [year](QDialog &shown) {
            auto &print = dynamic_cast<TDialogQueryPrint &>(shown);
            (year ? print.RadioButtonPrintYear : print.RadioButtonPrintActual)->click();
            print.ButtonOK->click();
        });
    };
    f.Window->ActFilePrint->trigger();

    QStringList printed;
    for (const TFakePrinterPort::TDocument &document : f.Printer.Documents) {
        // The "Kalender: " prefix is stripped so titles compare as the short forms listed in the
        // data rows.
        printed << QString::fromStdString(document.Title).remove(QStringLiteral("Kalender: "));
        const bool title = std::count(document.Texts.begin(), document.Texts.end(),
                                      std::string("Familie Berger")) > 0;
        // A document carries the text "Familie Berger" exactly when its title is "2024-00"; no
        // month document does.
        QCOMPARE(title, printed.last() == QStringLiteral("2024-00"));
    }
    QCOMPARE(printed, titles);
    // Month 5 is current again afterwards in both rows, even after a year run has shown every
    // month.
    QCOMPARE(f.Model.Calendar.CurrentMonth(), 5);
    QCOMPARE(f.Command()->isChecked(), stillShown);
    // After printing the current sheet the title sheet is still up; after the year run the month
    // is back with the command unchecked.
    QTRY_VERIFY(stillShown ? f.ShowsTitleSheet() : f.ShowsMonth());
}

QTEST_MAIN(TitleSheetPreviewTest)
#include "TitleSheetPreviewTest.moc"
