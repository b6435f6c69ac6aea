#include "DialogAboutLorvane.h"

#include "CommandGuard.h"
#include "DialogPlacement.h"
#include "FileMessages.h"
#include "QtText.h"
#include "TextLines.h"
#include "UiServices.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {
QFont PointFont(const char *family, int points) {
    QFont font(QString::fromLatin1(family));
    font.setPointSize(points);
    return font;
}

// A wall-calendar sheet: red band with two rings above a grid of days.
QPixmap CalendarIcon() {
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(Qt::white);
    painter.drawRect(3, 5, 25, 24);
    painter.setBrush(QColor(192, 32, 32));
    painter.drawRect(3, 5, 25, 7);
    painter.setBrush(QColor(160, 160, 160));
    painter.drawRect(9, 2, 2, 6);
    painter.drawRect(21, 2, 2, 6);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) {
            painter.setBrush(column == 4 ? QColor(192, 32, 32) : QColor(96, 96, 96));
            painter.drawRect(6 + 4 * column + column / 2, 15 + 3 * row + row / 2, 2, 2);
        }
    return icon;
}
} // namespace

TVersionNotesPlaces TVersionNotesPlaces::Standard() {
    return {QDir::currentPath(), QDir::cleanPath(QApplication::applicationDirPath() +
                                                 QStringLiteral("/../share/lorvane"))};
}

QString FindVersionNotes(const TVersionNotesPlaces &places) {
    for (const QString &folder : {places.WorkingDir, places.InstalledDir}) {
        if (folder.isEmpty())
            continue;
        const QFileInfo notes(QDir(folder),
                              QString::fromLatin1(TDialogAboutLorvane::VersionNotesName));
        if (notes.isFile())
            return notes.absoluteFilePath();
    }
    return {};
}

TDialogAboutLorvane::TDialogAboutLorvane(QWidget *parent, TUiServices *ui,
                                         const TVersionNotesPlaces &places)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      FServices(this, ui) {
    setObjectName(QStringLiteral("DialogAboutLorvane"));
    setWindowTitle(QStringLiteral("Info"));
    setModal(true);
    CreateControls();
    setFixedSize(ClientWidth, ClientHeight);
    LoadVersionNotes(places);
}

TDialogAboutLorvane::~TDialogAboutLorvane() = default;

void TDialogAboutLorvane::CreateControls() {
    setFont(PointFont("Tahoma", 8));
    const auto label = [this](const QString &text, const char *name, int left, int top, int width,
                              int height) {
        auto *control = new QLabel(text, this);
        Place(control, name, left, top, width, height);
        return control;
    };

    BevelMain = new QFrame(this);
    Place(BevelMain, "BevelMain", 8, 8, 275, 149);
    BevelMain->setFrameStyle(QFrame::Box | QFrame::Sunken);

    LabelProductName = label(QStringLiteral("Lorvane"), "LabelProductName", 16, 16, 247, 13);
    LabelProductName->setAlignment(Qt::AlignCenter);
    QFont underlined = font();
    underlined.setUnderline(true);
    LabelProductName->setFont(underlined);
    LabelVersion =
        label(ToQString(FillMessage("Version %s", VersionText)), "LabelVersion", 16, 29, 247, 13);
    LabelVersion->setAlignment(Qt::AlignCenter);
    LabelComments1 = label(QStringLiteral("Lorvane ist Freeware: Sie dürfen es frei nutzen"),
                           "LabelComments1", 16, 48, 247, 17);
    LabelComments2 = label(QStringLiteral("und weitergeben, kostenlos und ohne Haftung."),
                           "LabelComments2", 16, 62, 247, 13);
    LabelComments3 = label(QStringLiteral("WARNING: This program only works before Y10K!"),
                           "LabelComments3", 16, 82, 247, 13);
    LabelCopyright =
        label(ToQString(FillMessage("Copyright © Lorvane-Team, Stand %s", VersionDate)),
              "LabelCopyright", 16, 102, 247, 13);
    LabelAdress = label(QStringLiteral("Kontakt: das Lorvane-Projekt. Fehlerberichte und "
                                       "Anregungen sind jederzeit willkommen."),
                        "LabelAdress", 28, 116, 247, 26);
    LabelAdress->setWordWrap(true);
    LabelAdress->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ImageKalenderIcon = label(QString(), "ImageKalenderIcon", 244, 14, 32, 32);
    ImageKalenderIcon->setAttribute(Qt::WA_TranslucentBackground);
    ImageKalenderIcon->setPixmap(CalendarIcon());

    MemoVersion = new QPlainTextEdit(this);
    Place(MemoVersion, "MemoVersion", 10, 9, 271, 146);
    MemoVersion->setReadOnly(true);
    MemoVersion->setFrameShape(QFrame::NoFrame);
    MemoVersion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoVersion->setFont(PointFont("Times New Roman", 8));
    QPalette memoColours = MemoVersion->palette();
    memoColours.setColor(QPalette::Base, memoColours.color(QPalette::Window));
    MemoVersion->setPalette(memoColours);
    MemoVersion->setVisible(false);

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    Place(ButtonOK, "ButtonOK", 150, 166, 65, 21);
    ButtonVersion = new QPushButton(QStringLiteral("Version"), this);
    Place(ButtonVersion, "ButtonVersion", 74, 166, 65, 21);
    // Enter in the notes must move on to OK, not close the box: no default button.
    for (QPushButton *button : {ButtonOK, ButtonVersion})
        button->setAutoDefault(false);
    setTabOrder(ButtonVersion, ButtonOK);

    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonVersion, &QPushButton::clicked, this,
            [this] { RunGuarded(FServices.Ui(), [this] { ButtonVersionClick(); }); });

    installEventFilter(this);
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
}

void TDialogAboutLorvane::LoadVersionNotes(const TVersionNotesPlaces &places) {
    const QString path = FindVersionNotes(places);
    if (path.isEmpty()) {
        const QString expected = QDir::toNativeSeparators(
            QDir(places.WorkingDir).absoluteFilePath(QString::fromLatin1(VersionNotesName)));
        FServices.Ui().ShowError(FillMessage("Die Versionsinfodatei\r\n%s\r\nwurde nicht gefunden.",
                                             FromQString(expected)),
                                 "Fehler");
        ButtonVersion->setEnabled(false);
        return;
    }
    // A file that is there but cannot be read is reported; the box works on
    // without the notes.
    const bool read = RunGuarded(FServices.Ui(), [this, &path] {
        QStringList lines;
        for (const std::string &line : ReadTextLines(FromQString(path)))
            lines << ToQString(line);
        MemoVersion->setPlainText(lines.join(QLatin1Char('\n')));
    });
    if (read)
        VersionNotesPath = path;
    else
        ButtonVersion->setEnabled(false);
}

void TDialogAboutLorvane::ButtonVersionClick() {
    // The memo's own state, also while the box itself is hidden.
    if (!MemoVersion->isHidden()) {
        MemoVersion->setVisible(false);
        ButtonVersion->setText(QStringLiteral("Vers&ion"));
    } else {
        MemoVersion->setVisible(true);
        MemoVersion->setFocus();
        ButtonVersion->setText(QStringLiteral("&Info"));
    }
}

bool TDialogAboutLorvane::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
        // Enter presses the button that has the focus (there is no default one).
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && button && button->window() == this) {
            button->click();
            return true;
        }
    }
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && MemoVersion->hasFocus())
            ButtonOK->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void TDialogAboutLorvane::showEvent(QShowEvent *event) {
    if (!event->spontaneous())
        CentreOnScreen(this);
    QDialog::showEvent(event);
}
