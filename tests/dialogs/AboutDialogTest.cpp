// The about box offscreen: where the version notes are found (working
// directory, then the data folder beside the program), the error naming the
// working-directory path when neither has them, the labels, the notes button
// and the keys.
#include "Arrangement.h"
#include "DialogAboutLorvane.h"
#include "DialogTestTools.h"
#include "Version.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {
// Windows-1252 with CR LF, as the notes are shipped.
const QByteArray NotesHere = "Lorvane " LORVANE_VERSION "\r\nHier im Arbeitsordner: M\xe4rz\r\n";
const QByteArray NotesInstalled = "Lorvane " LORVANE_VERSION "\r\nIm Datenordner\r\n";

struct TAboutFixture {
    QTemporaryDir Working;
    QTemporaryDir Installed;
    TRecordingUi Ui;

    TAboutFixture(bool here, bool installed) {
        if (here)
            PutBytes(Working.filePath("Version.txt"), NotesHere);
        if (installed)
            PutBytes(Installed.filePath("Version.txt"), NotesInstalled);
    }
    TVersionNotesPlaces Places() const { return {Working.path(), Installed.path()}; }
};
} // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT
private slots:
    void versionNotes_data();
    void versionNotes();
    void shippedNotesFoundBesideTheProgram();
    void labels();
    void versionButtonTogglesTheNotes();
    void escapeClosesFromEveryControl_data();
    void escapeClosesFromEveryControl();
    void enterInTheNotesMovesOnToOk();
};

void AboutDialogTest::versionNotes_data() {
    QTest::addColumn<bool>("here");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("shown"); // empty: none found
    QTest::newRow("in the working directory") << true << false << "Hier im Arbeitsordner: März";
    QTest::newRow("beside the program only") << false << true << "Im Datenordner";
    QTest::newRow("both: the working directory first")
        << true << true << "Hier im Arbeitsordner: März";
    QTest::newRow("nowhere") << false << false << "";
}

void AboutDialogTest::versionNotes() {
    QFETCH(bool, here);
    QFETCH(bool, installed);
    QFETCH(QString, shown);

    TAboutFixture f(here, installed);
    TDialogAboutLorvane dialog(nullptr, &f.Ui, f.Places());
    if (shown.isEmpty()) {
        // Named by its full path in the working directory, where it is looked for first.
        const QString path = QDir::toNativeSeparators(f.Working.filePath("Version.txt"));
        QCOMPARE(BoxTexts(f.Ui), QStringList{"error:Fehler:Die Versionsinfodatei\r\n" + path +
                                             "\r\nwurde nicht gefunden."});
        QVERIFY(!dialog.ButtonVersion->isEnabled());
        QVERIFY(dialog.MemoVersion->toPlainText().isEmpty());
        return;
    }
    QVERIFY(f.Ui.Boxes.empty());
    QVERIFY(dialog.ButtonVersion->isEnabled());
    QCOMPARE(dialog.MemoVersion->toPlainText(), "Lorvane " LORVANE_VERSION "\n" + shown);
    // Found once, at creation: a file removed later changes nothing.
    QFile::remove(f.Working.filePath("Version.txt"));
    QFile::remove(f.Installed.filePath("Version.txt"));
    QVERIFY(ShowActive(dialog));
    QCOMPARE(dialog.MemoVersion->toPlainText(), "Lorvane " LORVANE_VERSION "\n" + shown);
}

// The build puts the shipped notes where the installed program finds them.
void AboutDialogTest::shippedNotesFoundBesideTheProgram() {
    TAboutFixture f(false, false);
    TVersionNotesPlaces places = TVersionNotesPlaces::Standard();
    places.WorkingDir = f.Working.path();
    TDialogAboutLorvane dialog(nullptr, &f.Ui, places);
    QVERIFY2(f.Ui.Boxes.empty(), qPrintable(BoxTexts(f.Ui).join('\n')));
    const QString notes = dialog.MemoVersion->toPlainText();
    QVERIFY(notes.startsWith("Lorvane " LORVANE_VERSION "\n")); // the notes of this version
    QVERIFY(notes.contains("Monatsblätter"));                   // decoded from Windows-1252
}

void AboutDialogTest::labels() {
    TAboutFixture f(true, false);
    TDialogAboutLorvane dialog(nullptr, &f.Ui, f.Places());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Info"));
    QVERIFY(dialog.width() >= 289 && dialog.height() >= 194);
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize()); // fixed border
    QCOMPARE(dialog.LabelProductName->text(), QStringLiteral("Lorvane"));
    QVERIFY(dialog.LabelProductName->font().underline());
    QCOMPARE(dialog.LabelVersion->text(), QStringLiteral("Version " LORVANE_VERSION));
    QVERIFY(dialog.LabelCopyright->text().contains("2005-11-27"));
    QVERIFY(!dialog.LabelCopyright->text().contains("%s"));
    QCOMPARE(dialog.LabelComments3->text(),
             QStringLiteral("WARNING: This program only works before Y10K!"));
    QVERIFY(ShowActive(dialog));
    // The two centred lines beside the icon, the text below them in the frame,
    // "Version" left of OK under it.
    // clang-format off
    const QStringList misplaced = ArrangementProblems(&dialog, {
        {"LabelProductName", {16, 16, 1, 13}}, {"LabelVersion", {16, 29, 1, 13}},
        {"ImageKalenderIcon", {244, 14, 32, 32}}, {"LabelComments1", {16, 48, 247, 17}},
        {"LabelComments2", {16, 62, 247, 13}}, {"LabelComments3", {16, 82, 247, 13}},
        {"LabelCopyright", {16, 102, 247, 13}}, {"LabelAdress", {28, 116, 247, 26}},
        {"ButtonVersion", {74, 166, 65, 21}}, {"ButtonOK", {150, 166, 65, 21}}});
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
    // clang-format on
    QVERIFY(dialog.BevelMain->isAncestorOf(dialog.LabelAdress));
    QVERIFY(!dialog.ImageKalenderIcon->pixmap().isNull());
}

void AboutDialogTest::versionButtonTogglesTheNotes() {
    TAboutFixture f(true, false);
    TDialogAboutLorvane dialog(nullptr, &f.Ui, f.Places());
    QVERIFY(ShowActive(dialog));
    QCOMPARE(dialog.ButtonVersion->text(), QStringLiteral("Version"));
    QVERIFY(!dialog.MemoVersion->isVisible());

    dialog.ButtonVersion->click();
    QVERIFY(dialog.MemoVersion->isVisible());
    QVERIFY(dialog.MemoVersion->hasFocus());
    // In the frame, in the text's place.
    QVERIFY(dialog.BevelMain->isAncestorOf(dialog.MemoVersion));
    QVERIFY(!dialog.PanelAboutText->isVisible());
    QVERIFY(dialog.MemoVersion->width() >= 271 && dialog.MemoVersion->height() >= 146);
    QCOMPARE(dialog.ButtonVersion->text(), QStringLiteral("&Info"));
    QCOMPARE(dialog.MemoVersion->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(dialog.MemoVersion->isReadOnly());

    // Closed with the notes shown, it opens again with them shown.
    dialog.ButtonOK->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(ShowActive(dialog));
    QVERIFY(dialog.MemoVersion->isVisible());
    QCOMPARE(dialog.ButtonVersion->text(), QStringLiteral("&Info"));

    dialog.ButtonVersion->click();
    QVERIFY(!dialog.MemoVersion->isVisible());
    QCOMPARE(dialog.ButtonVersion->text(), QStringLiteral("Vers&ion"));
    QVERIFY(f.Ui.Boxes.empty());
}

void AboutDialogTest::escapeClosesFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("notes") << "MemoVersion";
    QTest::newRow("OK") << "ButtonOK";
    QTest::newRow("Version") << "ButtonVersion";
}

void AboutDialogTest::escapeClosesFromEveryControl() {
    QFETCH(QString, control);
    TAboutFixture f(true, false);
    TDialogAboutLorvane dialog(nullptr, &f.Ui, f.Places());
    QVERIFY(ShowActive(dialog));
    dialog.ButtonVersion->click(); // the notes shown
    QWidget *focused = dialog.findChild<QWidget *>(control);
    focused->setFocus();
    QVERIFY(focused->hasFocus());
    QTest::keyClick(focused, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void AboutDialogTest::enterInTheNotesMovesOnToOk() {
    TAboutFixture f(true, false);
    TDialogAboutLorvane dialog(nullptr, &f.Ui, f.Places());
    QVERIFY(ShowActive(dialog));
    dialog.ButtonVersion->click();
    QVERIFY(dialog.MemoVersion->hasFocus());
    QTest::keyClick(dialog.MemoVersion, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.ButtonOK->hasFocus());
    // From OK, Enter closes the box.
    QTest::keyClick(dialog.ButtonOK, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(AboutDialogTest)
#include "AboutDialogTest.moc"
