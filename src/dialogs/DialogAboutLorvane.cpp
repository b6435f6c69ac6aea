#include "DialogAboutLorvane.h"

#include "CommandGuard.h"
#include "DialogTools.h"
#include "FileMessages.h"
#include "QtText.h"
#include "TextLines.h"
#include "UiServices.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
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
    : TFixedDialog(parent, "DialogAboutLorvane", QStringLiteral("Info"),
                   QSize(ClientWidth, ClientHeight)),
      FServices(this, ui) {
    CreateControls();
    LoadVersionNotes(places);
}

TDialogAboutLorvane::~TDialogAboutLorvane() = default;

// In a frame: product and version centred with the icon on the right, then
// the lines of text; the version notes take the frame's place when shown.
// "Version" and OK centred below.
void TDialogAboutLorvane::CreateControls() {
    BevelMain = Named(new QFrame(this), "BevelMain");
    BevelMain->setFrameStyle(QFrame::Box | QFrame::Sunken);
    PanelAboutText = Named(new QWidget(BevelMain), "PanelAboutText");
    QWidget *const text = PanelAboutText;
    const auto label = [text](const QString &caption, const char *name, int height) {
        return Designed(new QLabel(caption, text), name, 247, height);
    };

    // The two centred lines leave room for the icon on either side.
    LabelProductName = Named(new QLabel(QStringLiteral("Lorvane"), text), "LabelProductName");
    LabelProductName->setAlignment(Qt::AlignCenter);
    // Only the underline is its own; face and size follow the dialog.
    QFont underlined;
    underlined.setUnderline(true);
    LabelProductName->setFont(underlined);
    LabelVersion =
        Named(new QLabel(ToQString(FillMessage("Version %s", VersionText)), text), "LabelVersion");
    LabelVersion->setAlignment(Qt::AlignCenter);
    LabelComments1 = label(QStringLiteral("Lorvane ist Freeware: Sie dürfen es frei nutzen"),
                           "LabelComments1", 17);
    LabelComments2 =
        label(QStringLiteral("und weitergeben, kostenlos und ohne Haftung."), "LabelComments2", 13);
    LabelComments3 = label(QStringLiteral("WARNING: This program only works before Y10K!"),
                           "LabelComments3", 13);
    LabelCopyright =
        label(ToQString(FillMessage("Copyright © Lorvane-Team, Stand %s", VersionDate)),
              "LabelCopyright", 13);
    LabelAdress = label(QStringLiteral("Kontakt: das Lorvane-Projekt. Fehlerberichte und "
                                       "Anregungen sind jederzeit willkommen."),
                        "LabelAdress", 26);
    LabelAdress->setWordWrap(true);
    LabelAdress->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelAdress->setIndent(12);

    ImageKalenderIcon = Designed(new QLabel(text), "ImageKalenderIcon", 32, 32);
    ImageKalenderIcon->setAttribute(Qt::WA_TranslucentBackground);
    ImageKalenderIcon->setPixmap(CalendarIcon());

    // The icon's width stands empty on the left too, so that the centred lines
    // stay in the middle of the frame.
    auto *lines = new QGridLayout(text);
    lines->setContentsMargins(7, 7, 7, 7);
    lines->setColumnMinimumWidth(0, 32);
    lines->addWidget(LabelProductName, 0, 1);
    lines->addWidget(LabelVersion, 1, 1);
    lines->addWidget(ImageKalenderIcon, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignTop);
    lines->setRowMinimumHeight(2, 6);
    lines->addWidget(LabelComments1, 3, 0, 1, 3);
    lines->addWidget(LabelComments2, 4, 0, 1, 3);
    lines->setRowMinimumHeight(5, 6);
    lines->addWidget(LabelComments3, 6, 0, 1, 3);
    lines->setRowMinimumHeight(7, 6);
    lines->addWidget(LabelCopyright, 8, 0, 1, 3);
    lines->addWidget(LabelAdress, 9, 0, 1, 3);
    lines->setRowStretch(10, 1);
    lines->setColumnStretch(1, 1);

    MemoVersion = Designed(new QPlainTextEdit(BevelMain), "MemoVersion", 271, 146);
    MemoVersion->setReadOnly(true);
    MemoVersion->setFrameShape(QFrame::NoFrame);
    MemoVersion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The notes take the room the text has, however long they are.
    MemoVersion->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QPalette memoColours = MemoVersion->palette();
    memoColours.setColor(QPalette::Base, memoColours.color(QPalette::Window));
    MemoVersion->setPalette(memoColours);

    FTextOrNotes = new QStackedLayout(BevelMain);
    FTextOrNotes->setContentsMargins(1, 1, 1, 1);
    FTextOrNotes->addWidget(PanelAboutText);
    FTextOrNotes->addWidget(MemoVersion);
    FTextOrNotes->setCurrentWidget(PanelAboutText);

    ButtonOK = Designed(new QPushButton(QStringLiteral("OK"), this), "ButtonOK", 65, 21);
    ButtonVersion =
        Designed(new QPushButton(QStringLiteral("Version"), this), "ButtonVersion", 65, 21);
    // Enter in the notes must move on to OK, not close the box: no default button.
    for (QPushButton *button : {ButtonOK, ButtonVersion})
        button->setAutoDefault(false);
    setTabOrder(ButtonVersion, ButtonOK);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonVersion);
    buttons->addWidget(ButtonOK);
    buttons->addStretch();
    auto *content = new QVBoxLayout;
    content->addWidget(BevelMain, 1);
    content->addLayout(buttons);
    SetContent(content);

    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    ConnectGuarded(ButtonVersion, &QPushButton::clicked, this, FServices,
                   [this] { ButtonVersionClick(); });

    installEventFilter(this);
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
}

void TDialogAboutLorvane::LoadVersionNotes(const TVersionNotesPlaces &places) {
    const QString path = FindVersionNotes(places);
    if (path.isEmpty()) {
        const QString expected = QDir::toNativeSeparators(
            QDir(places.WorkingDir).absoluteFilePath(QString::fromLatin1(VersionNotesName)));
        FServices.ShowError(FillMessage("Die Versionsinfodatei\r\n%s\r\nwurde nicht gefunden.",
                                        FromQString(expected)),
                            "Fehler");
        ButtonVersion->setEnabled(false);
        return;
    }
    // A file that is there but cannot be read is reported; the box works on
    // without the notes.
    const bool read = RunGuarded(FServices, [this, &path] {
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
        FTextOrNotes->setCurrentWidget(PanelAboutText);
        ButtonVersion->setText(QStringLiteral("Vers&ion"));
    } else {
        FTextOrNotes->setCurrentWidget(MemoVersion);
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
