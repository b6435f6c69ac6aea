// The picture editor on a model over the fake printer (A4, 600 dpi): pictures
// chosen, replaced, removed and dropped, fit, frame and focus point, the marks
// of coarse, missing and unreadable pictures, the months filled from a folder,
// and the command that takes the pictures back only after OK.
#include "CalendarCommands.h"
#include "DialogPictures.h"
#include "EditorTestTools.h"
#include "PictureEntryList.h"
#include "PictureFixtures.h"
#include "PictureFocusView.h"
#include "PicturePlaces.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>

namespace {
// Dialog is declared last, so it is built after M, Files and Folder and destroyed before them.
// Folder is a temporary directory whose files go away with the fixture.
struct TPicturesFixture {
    TModelFixture M;
    TScriptedFileDialogs Files;
    QTemporaryDir Folder;
    TDialogPictures Dialog{nullptr, &M.Ui, &Files};

    // Reads the printer's metrics first, so M.Model.Page() and the ppi checks describe the printed
    // page.
    TPicturesFixture() { M.Model.ReadPrinterMetrics(); }

    // A picture file of that size in the folder: JPEG, PNG, or by its name's
    // extension; exif is put into a JPEG.
    QString Picture(const QString &name, QSize size = QSize(640, 480),
                    const QByteArray &exif = {}) {
        const QString path = Folder.filePath(name);
        const QImage image = QuadrantPattern(size.width(), size.height());
        // The extension test ignores case, so "Garten.PNG" is saved as PNG. Anything else,
        // including "Beet.JPG" and ".txt"-less names, goes through WriteJpeg, which also embeds
        // the exif block.
        const bool saved = name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)
                               ? image.save(path, "PNG")
                               : WriteJpeg(path, image, exif);
        // A failed save returns an empty path. choosing() turns that into a cancelled file dialog.
        return saved ? path : QString();
    }
    // A file that is no picture, under a picture's name.
    QString NoPicture(const QString &name) {
        const QString path = Folder.filePath(name);
        QFile file(path);
        // Returns an empty path if the file cannot be opened or written.
        if (!file.open(QIODevice::WriteOnly) || file.write("kein Bild\r\n") < 0)
            return {};
        return path;
    }

    // Opens the dialog on the model's pictures, shown and active.
    bool Open() {
        // Passes the design's pictures together with the design and page, which the dialog needs
        // to judge ppi.
        Dialog.SetPictures(M.Model.Design.Pictures, M.Model.Design, M.Model.Page());
        return ShowActive(Dialog);
    }
    // Entry 0 is the title sheet and entries 1 to 12 are the months, as marks() maps them onto
    // Title and Months[entry - 1].
    std::string Path(int entry) { return Dialog.Entry(entry).Path; }
    QString ToolTip(int entry) { return Dialog.ListPictures->item(entry)->toolTip(); }
    // The picture's ppi where the model's page prints that entry.
    long Ppi(int entry, QSize size, TPictureFit fit) {
        // Rounded to the nearest whole number, the same way the tooltip is expected to show it in
        // marks().
        return std::lround(PlacedPicturePpi(M.Model.Design, M.Model.Page(), entry,
                                            {size.width(), size.height()}, fit));
    }

    // Drops the files onto the entry's thumbnail, as a file manager does; true
    // when the list took the drop.
    bool Drop(int entry, const QStringList &paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        TPictureEntryList *list = Dialog.ListPictures;
        // Aims at the centre of the entry's row, so the drop targets that entry and no other.
        const QPoint at = list->visualItemRect(list->item(entry)).center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Item views take drag events on their viewport, so both events go there, enter first so
        // the drop is allowed to follow.
        QApplication::sendEvent(list->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &drop);
        return drop.isAccepted();
    }
};

// Entry index 3 is March, because entry 0 is the title.
constexpr int March = 3;
} // namespace

// Lets TPictureFit travel through QTest data columns.
Q_DECLARE_METATYPE(TPictureFit)

class PictureEditorTest : public QObject {
    Q_OBJECT
private slots:
    void choosing_data();
    void choosing();
    void replacingAndRemoving();
    void dropping_data();
    void dropping();
    void fitAndFrame();
    void focusPoint_data();
    void focusPoint();
    void marks_data();
    void marks();
    void titleTexts();
    void borderless();
    void folderFillsTheMonths();
    void folderWithoutPictures();
    void commandTakesPicturesOnlyAfterOk_data();
    void commandTakesPicturesOnlyAfterOk();
    void keyboard();
};

// "Notiz.jpg" is written as text under a picture's name, so choosing it must fail.
void PictureEditorTest::choosing_data() {
    QTest::addColumn<QString>("file"); // "" cancels the file dialog
    QTest::addColumn<bool>("picture");
    QTest::newRow("jpeg") << "Frühling.jpg" << true;
    QTest::newRow("png") << "Garten.PNG" << true;
    QTest::newRow("no picture") << "Notiz.jpg" << false;
    QTest::newRow("cancelled") << "" << false;
}

void PictureEditorTest::choosing() {
    QFETCH(QString, file);
    QFETCH(bool, picture);
    TPicturesFixture f;
    QVERIFY(f.Open());
    QString path;
    if (!file.isEmpty())
        path = file.startsWith(QStringLiteral("Notiz")) ? f.NoPicture(file) : f.Picture(file);
    // An empty path becomes nullopt, which the scripted file dialog treats as cancelled.
    f.Files.OpenAnswers = {path.isEmpty() ? std::nullopt : std::optional(S(path))};
    f.Dialog.SelectEntry(March);
    // On an empty entry the button offers to choose and Remove is disabled.
    QCOMPARE(f.Dialog.ButtonChoose->text(), QStringLiteral("Bild &wählen..."));
    QVERIFY(!f.Dialog.ButtonRemove->isEnabled());
    f.Dialog.ButtonChoose->click();

    QCOMPARE(f.Files.OpenRequests.size(), std::size_t(1));
    QCOMPARE(f.Files.OpenRequests[0].Filter, std::string(TDialogPictures::PictureFilter));
    // A failed or cancelled choice leaves the entry empty. A readable picture is stored by its
    // full path.
    QCOMPARE(Q(f.Path(March)), picture ? path : QString());
    QCOMPARE(f.Dialog.ButtonRemove->isEnabled(), picture);
    QCOMPARE(f.Dialog.ListPictures->currentRow(), March);
    if (picture) {
        QVERIFY(f.ToolTip(March).contains(path));
        QVERIFY(f.Dialog.LabelPicture->text().endsWith(file));
        QVERIFY(f.M.Ui.Boxes.empty());
    } else if (!file.isEmpty()) {
        // A file that is no picture raises exactly one error box, whose text names the path.
        QCOMPARE(f.M.Ui.Boxes.size(), std::size_t(1));
        QCOMPARE(Q(f.M.Ui.Boxes[0].Kind + ":" + f.M.Ui.Boxes[0].Caption),
                 QStringLiteral("error:Fehler"));
        QVERIFY(Q(f.M.Ui.Boxes[0].Text).contains(path));
    }
    // Choosing for March must leave every other entry empty.
    for (int entry = 0; entry < TDialogPictures::EntryCount; ++entry)
        if (entry != March)
            QVERIFY(f.Dialog.Entry(entry).Empty());
}

// Months[0] is entry 1, January. Its picture is set with Contain fit, focus point 0.2/0.8 and a
// frame before the dialog opens.
void PictureEditorTest::replacingAndRemoving() {
    TPicturesFixture f;
    const QString first = f.Picture(QStringLiteral("a.jpg"));
    const QString second = f.Picture(QStringLiteral("b.png"));
    f.M.Model.Design.Pictures.Months[0] = {S(first), TPictureFit::Contain, 0.2, 0.8, true};
    QVERIFY(f.Open());
    f.Dialog.SelectEntry(1);
    // Once an entry holds a picture, the button offers to replace it.
    QCOMPARE(f.Dialog.ButtonChoose->text(), QStringLiteral("Bild er&setzen..."));
    // The dialog starts where the present picture is.
    f.Files.OpenAnswers = {S(second)};
    f.Dialog.ButtonChoose->click();
    // The file dialog opens on the present picture's path.
    QCOMPARE(f.Files.OpenRequests[0].InitialFileName, S(first));
    // A new picture keeps the entry's fit and frame; its focus point starts in the middle.
    QCOMPARE(f.Dialog.Entry(1), (TPicture{S(second), TPictureFit::Contain, 0.5, 0.5, true}));

    // Remove resets the entry to a default TPicture, disables itself, restores the choose text and
    // clears the preview's mark.
    f.Dialog.ButtonRemove->click();
    QCOMPARE(f.Dialog.Entry(1), TPicture{});
    QVERIFY(!f.Dialog.ButtonRemove->isEnabled());
    QCOMPARE(f.Dialog.ButtonChoose->text(), QStringLiteral("Bild &wählen..."));
    QVERIFY(!f.Dialog.Preview(1).Marked());
}

// A "-" prefix writes a file that is no picture. Names ending in .jpg or .png become pictures, and
// every other name becomes a text file.
void PictureEditorTest::dropping_data() {
    QTest::addColumn<QStringList>("files"); // "-" a file that is no picture
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("picture"); // the entry's picture afterwards
    QTest::newRow("a picture") << QStringList{"Meer.jpg"} << true << "Meer.jpg";
    // Of several dropped files, the first picture in drop order wins. Here that is b.png ahead of
    // a.jpg, with Brief.txt skipped.
    QTest::newRow("the first picture of several")
        << QStringList{"Brief.txt", "b.png", "a.jpg"} << true << "b.png";
    QTest::newRow("no picture names") << QStringList{"Brief.txt", "Liste.pdf"} << false << "";
    // A picture's name is enough for the drop to be taken. The entry stays empty, and one box
    // gives the reason.
    QTest::newRow("a picture's name on no picture") << QStringList{"-Kaputt.jpg"} << true << "";
}

void PictureEditorTest::dropping() {
    QFETCH(QStringList, files);
    QFETCH(bool, taken);
    QFETCH(QString, picture);
    TPicturesFixture f;
    QStringList paths;
    for (const QString &file : files)
        paths << (file.startsWith(QLatin1Char('-')) ? f.NoPicture(file.mid(1))
                  : file.endsWith(QStringLiteral(".jpg")) || file.endsWith(QStringLiteral(".png"))
                      ? f.Picture(file)
                      : f.NoPicture(file));
    QVERIFY(f.Open());
    // Entry 7 is July.
    const int entry = 7;
    QCOMPARE(f.Drop(entry, paths), taken);
    QCOMPARE(Q(f.Path(entry)), picture.isEmpty() ? QString() : f.Folder.filePath(picture));
    // A dropped file that is no picture is refused with the reason.
    QCOMPARE(f.M.Ui.Boxes.size(), std::size_t(taken && picture.isEmpty() ? 1 : 0));
    // A taken drop also selects the entry it landed on.
    if (taken)
        QCOMPARE(f.Dialog.SelectedEntry(), entry);
}

// Months[4] is entry 5, May. Entry 4, April, has no picture, so fit, frame and focus point are all
// disabled there.
void PictureEditorTest::fitAndFrame() {
    TPicturesFixture f;
    f.M.Model.Design.Pictures.Months[4].Path = S(f.Picture(QStringLiteral("Mai.jpg")));
    QVERIFY(f.Open());
    // Without a picture there is nothing to fit or frame.
    f.Dialog.SelectEntry(4);
    QVERIFY(!f.Dialog.GroupFit->isEnabled());
    QVERIFY(!f.Dialog.CheckBoxFrame->isEnabled());
    QVERIFY(!f.Dialog.ViewFocus->isEnabled());

    f.Dialog.SelectEntry(5);
    // A new picture starts with Fill, which stores TPictureFit::Cover. RadioButtonFit stores
    // Contain.
    QVERIFY(f.Dialog.RadioButtonFill->isChecked());
    QVERIFY(f.Dialog.ViewFocus->isEnabled());
    f.Dialog.RadioButtonFit->click();
    QCOMPARE(f.Dialog.Entry(5).Fit, TPictureFit::Contain);
    // The focus point counts only where the picture is cut.
    QVERIFY(!f.Dialog.ViewFocus->isEnabled());
    f.Dialog.CheckBoxFrame->click();
    QVERIFY(f.Dialog.Entry(5).Frame);
    // Leaving for entry 1 and coming back shows each entry's own fit and frame.
    f.Dialog.SelectEntry(1);
    QVERIFY(!f.Dialog.CheckBoxFrame->isChecked());
    f.Dialog.SelectEntry(5);
    QVERIFY(f.Dialog.RadioButtonFit->isChecked());
    QVERIFY(f.Dialog.CheckBoxFrame->isChecked());
    f.Dialog.RadioButtonFill->click();
    // Back on Cover, the focus point is still 0.5/0.5 and the frame stays set.
    QCOMPARE(f.Dialog.Entry(5), (TPicture{f.Path(5), TPictureFit::Cover, 0.5, 0.5, true}));
}

// A click outside the picture is clamped to the nearest edge. Here (-0.5, 1.5) gives a focus of
// (0, 1).
void PictureEditorTest::focusPoint_data() {
    QTest::addColumn<QPointF>("click"); // as a share of the picture in the view
    QTest::addColumn<QPointF>("focus");
    QTest::newRow("upper left quarter") << QPointF(0.25, 0.25) << QPointF(0.25, 0.25);
    QTest::newRow("lower right") << QPointF(0.9, 0.7) << QPointF(0.9, 0.7);
    QTest::newRow("beside the picture") << QPointF(-0.5, 1.5) << QPointF(0, 1);
}

void PictureEditorTest::focusPoint() {
    QFETCH(QPointF, click);
    QFETCH(QPointF, focus);
    TPicturesFixture f;
    // Tall, so that the view has room beside it.
    f.M.Model.Design.Pictures.Title.Path =
        S(f.Picture(QStringLiteral("Hoch.jpg"), QSize(300, 600)));
    QVERIFY(f.Open());
    TPictureFocusView *view = f.Dialog.ViewFocus;
    // PictureRect is where the picture is drawn in the view. The 300 × 600 picture is less than
    // half the view's width, so points beside it still fall inside the widget.
    const QRectF picture = view->PictureRect();
    QVERIFY(picture.width() < view->width() / 2.0);
    // The target point is the picture's left plus click.x times its width. For a rect 100 wide
    // starting at 40, a click.x of 0.25 gives 65. The point is then clamped into the widget so the
    // click reaches the view.
    const QPointF at(picture.left() + click.x() * picture.width(),
                     picture.top() + click.y() * picture.height());
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier,
                      QPoint(qBound(0, qRound(at.x()), view->width() - 1),
                             qBound(0, qRound(at.y()), view->height() - 1)));
    const TPicture &title = f.Dialog.Entry(0);
    // Within a pixel of the view.
    QVERIFY2(std::abs(title.FocusX - focus.x()) <= 1 / picture.width() &&
                 std::abs(title.FocusY - focus.y()) <= 1 / picture.height(),
             qPrintable(QStringLiteral("%1, %2").arg(title.FocusX).arg(title.FocusY)));
    // The keys move it in small steps, never off the picture.
    const TPicture before = title;
    // Left lowers FocusX and Down raises FocusY, each by KeyStep, clamped to 0 and 1.
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(title.FocusX, std::max(0.0, before.FocusX - TPictureFocusView::KeyStep));
    QCOMPARE(title.FocusY, std::min(1.0, before.FocusY + TPictureFocusView::KeyStep));
    // The view's own focus value stays equal to the entry's.
    QCOMPARE(view->FocusX(), title.FocusX);
}

// low states whether a resolution mark is expected. An empty file means an absent file, and "-"
// means a file that is no picture.
void PictureEditorTest::marks_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("file"); // "" a missing file, "-" one that is no picture
    QTest::addColumn<QSize>("size");
    QTest::addColumn<TPictureFit>("fit");
    QTest::addColumn<bool>("low");
    // A month's area is the sheet's width by 120 mm, the title's the whole sheet.
    QTest::newRow("month, small picture")
        << 2 << "klein.jpg" << QSize(300, 200) << TPictureFit::Cover << true;
    QTest::newRow("month, sharp picture")
        << 2 << "gross.png" << QSize(1800, 1200) << TPictureFit::Cover << false;
    QTest::newRow("month, 4:3 photo")
        << 9 << "foto.jpg" << QSize(1400, 1050) << TPictureFit::Cover << false;
    // Cutting the photo to fill the whole sheet enlarges it more than showing it whole does. Only
    // the cut title falls under the mark, while the same photo in a month's shorter area does not.
    QTest::newRow("title, same photo cut")
        << 0 << "foto.jpg" << QSize(1400, 1050) << TPictureFit::Cover << true;
    QTest::newRow("title, same photo whole")
        << 0 << "foto.jpg" << QSize(1400, 1050) << TPictureFit::Contain << false;
    QTest::newRow("missing file") << 12 << "" << QSize() << TPictureFit::Cover << false;
    QTest::newRow("no picture") << 1 << "-" << QSize() << TPictureFit::Cover << false;
}

void PictureEditorTest::marks() {
    QFETCH(int, entry);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(TPictureFit, fit);
    QFETCH(bool, low);
    TPicturesFixture f;
    // This file lies in a subfolder that is never created, so the entry points at an absent file
    // unless a file is written below.
    QString path = f.Folder.filePath(QStringLiteral("Weg/verschwunden.jpg"));
    if (file == QLatin1String("-"))
        path = f.NoPicture(QStringLiteral("kaputt.jpg"));
    else if (!file.isEmpty())
        path = f.Picture(file, size);
    TPicture &picture = entry == 0 ? f.M.Model.Design.Pictures.Title
                                   : f.M.Model.Design.Pictures.Months[std::size_t(entry - 1)];
    // Only the path and fit are given. The focus point and frame keep the TPicture defaults.
    picture = {S(path), fit};
    QVERIFY(f.Open());

    // An absent file or an unreadable one is always marked, whatever the resolution.
    const bool problem = file.isEmpty() || file == QLatin1String("-");
    QCOMPARE(f.Dialog.Preview(entry).Marked(), low || problem);
    const QString tip = f.ToolTip(entry);
    QVERIFY2(tip.contains(path), qPrintable(tip));
    if (file.isEmpty())
        QVERIFY2(tip.startsWith(QStringLiteral("Datei fehlt: ") + path), qPrintable(tip));
    if (file == QLatin1String("-"))
        QVERIFY2(tip.contains(QStringLiteral("kein Bild")), qPrintable(tip));
    // For readable pictures the tooltip shows the computed ppi, and it begins with the
    // low-resolution warning exactly when low is set.
    if (!problem) {
        const QString ppi = QString::number(f.Ppi(entry, size, fit)) + QStringLiteral(" ppi");
        QVERIFY2(tip.contains(ppi), qPrintable(tip));
        QCOMPARE(tip.startsWith(QStringLiteral("Auflösung zu gering: ") + ppi), low);
    }
    // Another fit is judged anew.
    if (!problem && entry == 0) {
        f.Dialog.SelectEntry(0);
        (fit == TPictureFit::Cover ? f.Dialog.RadioButtonFit : f.Dialog.RadioButtonFill)->click();
        QCOMPARE(f.Dialog.Preview(0).Marked(), !low);
    }
    QVERIFY(f.M.Ui.Boxes.empty());
}

void PictureEditorTest::titleTexts() {
    TPicturesFixture f;
    f.M.Model.Design.Pictures.TitleText = "Familie Berger";
    QVERIFY(f.Open());
    QVERIFY(f.Dialog.GroupTitle->isEnabled());
    QCOMPARE(f.Dialog.EditTitle->text(), QStringLiteral("Familie Berger"));
    TypeText(f.Dialog.EditSubtitle, QStringLiteral("2027 – Ausflüge"));
    // The subtitle reaches the dialog's Pictures as it is typed, en dash and umlaut included.
    QCOMPARE(f.Dialog.Pictures.SubtitleText, std::string("2027 – Ausflüge"));
    // Only the title sheet has them.
    f.Dialog.SelectEntry(1);
    QVERIFY(!f.Dialog.GroupTitle->isEnabled());
}

// "randlos" holds for all pictures, from any entry.
void PictureEditorTest::borderless() {
    // Borderless is a single flag on Pictures. Unlike the title texts, its checkbox stays enabled
    // on a month entry, and clicking it there clears the flag for all pictures.
    TPicturesFixture f;
    f.M.Model.Design.Pictures.Borderless = true;
    QVERIFY(f.Open());
    QVERIFY(f.Dialog.CheckBoxBorderless->isChecked());
    f.Dialog.SelectEntry(5);
    f.Dialog.CheckBoxBorderless->click();
    QVERIFY(!f.Dialog.Pictures.Borderless);
    QVERIFY(f.Dialog.CheckBoxBorderless->isEnabled());
}

// Dated pictures go to their month: Beet.JPG to March and Sommer.jpg to June. The undated Bild 9,
// Bild 10 and Dezember.jpg fill the free months 1, 2 and 4 in that order, with 9 before 10. May is
// left empty, and the text files are skipped.
void PictureEditorTest::folderFillsTheMonths() {
    TPicturesFixture f;
    QVERIFY(f.Folder.path().size() > 0);
    // Taken in June and in March; the rest without a date.
    f.Picture(QStringLiteral("Sommer.jpg"), QSize(64, 48), ExifBlock(1, "2026:06:14 10:00:00"));
    f.Picture(QStringLiteral("Beet.JPG"), QSize(64, 48), ExifBlock(1, "2026:03:02 09:30:00"));
    f.Picture(QStringLiteral("Bild 10.jpg"), QSize(64, 48));
    f.Picture(QStringLiteral("Bild 9.png"), QSize(64, 48));
    f.NoPicture(QStringLiteral("Kaputt.jpg"));
    f.NoPicture(QStringLiteral("Liste.txt"));
    const QString december = f.Picture(QStringLiteral("Dezember.jpg"));
    // December's picture is set in the model before the folder is read, and the same file sits in
    // the folder, where it counts as undated.
    f.M.Model.Design.Pictures.Months[11] = {S(december), TPictureFit::Contain};
    f.M.Model.Design.Pictures.Months[0] = {S(december), TPictureFit::Contain, 0.1, 0.1, true};
    QVERIFY(f.Open());
    f.Files.FolderAnswers = {S(f.Folder.path())};
    f.Dialog.ButtonFolder->click();

    QCOMPARE(f.Files.FolderRequests.size(), std::size_t(1));
    // Compares only file names, since every picture lies in the same folder.
    const auto name = [&](int month) { return QFileInfo(Q(f.Path(month))).fileName(); };
    QCOMPARE(name(1), QStringLiteral("Bild 9.png"));
    QCOMPARE(name(2), QStringLiteral("Bild 10.jpg"));
    QCOMPARE(name(3), QStringLiteral("Beet.JPG"));
    QCOMPARE(name(4), QStringLiteral("Dezember.jpg"));
    QCOMPARE(name(6), QStringLiteral("Sommer.jpg"));
    QCOMPARE(f.Path(5), std::string());
    // A month the folder gives nothing keeps its picture; one it fills keeps fit and frame.
    QCOMPARE(f.Dialog.Entry(12), (TPicture{S(december), TPictureFit::Contain}));
    // January's Contain fit and frame survive refilling, and its focus point returns from 0.1 to
    // 0.5.
    QCOMPARE(f.Dialog.Entry(1), (TPicture{f.Path(1), TPictureFit::Contain, 0.5, 0.5, true}));
    QVERIFY(f.Dialog.Entry(0).Empty());
    QVERIFY(f.M.Ui.Boxes.empty());
    // Any busy indication raised during the fill is ended again.
    QCOMPARE(f.M.Ui.BusyDepth, 0);
}

// A folder with no picture leaves every entry empty and raises one information box naming the
// folder.
void PictureEditorTest::folderWithoutPictures() {
    TPicturesFixture f;
    f.NoPicture(QStringLiteral("Liste.txt"));
    QVERIFY(f.Open());
    f.Files.FolderAnswers = {S(f.Folder.path())};
    f.Dialog.ButtonFolder->click();
    QCOMPARE(f.M.Ui.Boxes.size(), std::size_t(1));
    QCOMPARE(f.M.Ui.Boxes[0].Kind, std::string("information"));
    QVERIFY(Q(f.M.Ui.Boxes[0].Text).contains(f.Folder.path()));
    for (int entry = 0; entry < TDialogPictures::EntryCount; ++entry)
        QVERIFY(f.Dialog.Entry(entry).Empty());
}

void PictureEditorTest::commandTakesPicturesOnlyAfterOk_data() {
    QTest::addColumn<QString>("close"); // the button or key that closes the dialog
    QTest::newRow("OK") << "ButtonOK";
    QTest::newRow("Abbrechen") << "ButtonCancel";
    QTest::newRow("Escape") << "Escape";
}

// The February picture and Height = 900 are part of the design. Cancel and Escape must leave them
// unchanged, and OK must keep Height.
void PictureEditorTest::commandTakesPicturesOnlyAfterOk() {
    QFETCH(QString, close);
    TPicturesFixture f;
    f.M.Model.Design.Pictures.Months[1].Path = S(f.Picture(QStringLiteral("Februar.jpg")));
    f.M.Model.Design.Pictures.Height = 900;
    const TDesign before = f.M.Model.Design;
    const QString chosen = f.Picture(QStringLiteral("Neu.png"));
    TCalendarDialogs dialogs;
    dialogs.Pictures = &f.Dialog;
    TCalendarCommands commands(f.M.Model, f.M.Ui, dialogs);
    // Replaces the command's modal run with a script that changes the title text, the title
    // picture and February's entry, then closes as the row says.
    commands.ExecDialog = [&](QDialog &dialog) {
        // Set first so the function returns Rejected unless a button accepts.
        dialog.setResult(QDialog::Rejected);
        if (!ShowActive(dialog))
            return int(QDialog::Rejected);
        f.Files.OpenAnswers = {S(chosen)};
        f.Dialog.SelectEntry(0);
        TypeText(f.Dialog.EditTitle, QStringLiteral("Unser Jahr"));
        f.Dialog.ButtonChoose->click();
        f.Dialog.SelectEntry(2);
        f.Dialog.ButtonRemove->click();
        if (close == QLatin1String("Escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.findChild<QPushButton *>(close)->click();
        return dialog.result();
    };
    // Only OK may repaint, exactly once.
    f.M.Repaints = 0;
    commands.EditPictures();

    TDesign expected = before;
    if (close == QLatin1String("ButtonOK")) {
        expected.Pictures.Title.Path = S(chosen);
        expected.Pictures.Months[1] = TPicture{};
        expected.Pictures.TitleText = "Unser Jahr";
    }
    // On OK the design differs only by the new title picture, the removed February picture and the
    // title text.
    QVERIFY(f.M.Model.Design == expected);
    QCOMPARE(f.M.Repaints, close == QLatin1String("ButtonOK") ? 1 : 0);
}

void PictureEditorTest::keyboard() {
    TPicturesFixture f;
    f.M.Model.Design.Pictures.Title.Path = S(f.Picture(QStringLiteral("Titel.jpg")));
    QVERIFY(f.Open());
    // The entry list holds focus when the dialog opens.
    QCOMPARE(QApplication::focusWidget(), f.Dialog.ListPictures);
    // The arrow keys go from entry to entry.
    QTest::keyClick(f.Dialog.ListPictures, Qt::Key_Right);
    QTest::keyClick(f.Dialog.ListPictures, Qt::Key_Right);
    QCOMPARE(f.Dialog.SelectedEntry(), 2);
    f.Dialog.SelectEntry(0);
    // Eleven Tab presses starting from the list. Only the checked fit button, RadioButtonFill, is
    // in the chain. The title fields are included because entry 0 is selected.
    const QStringList visited = TabVisits(f.Dialog.ListPictures, 11, true);
    QCOMPARE(visited,
             (QStringList{"ListPictures", "ButtonChoose", "ButtonRemove", "RadioButtonFill",
                          "CheckBoxFrame", "ViewFocus", "EditTitle", "EditSubtitle", "ButtonFolder",
                          "CheckBoxBorderless", "ButtonOK"}));
    // The focus point's label leads there by its letter.
    QTest::keyClick(&f.Dialog, Qt::Key_B, Qt::AltModifier);
    // Alt+B moves focus to the focus-point view.
    QCOMPARE(QApplication::focusWidget(), f.Dialog.ViewFocus);
}

// QTEST_MAIN builds the QApplication and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(PictureEditorTest)
#include "PictureEditorTest.moc"
