#include "WindowDocuments.h"

#include "CommandGuard.h"
#include "DroppedFiles.h"
#include "FileCommands.h"
#include "FormLorvaneMain.h"
#include "HelpWindow.h"
#include "Hints.h"
#include "QtText.h"
#include "RecentSchemes.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>

const QStringList &ControlFontSwitches() {
    static const QStringList switches = {QStringLiteral("SSerif"), QStringLiteral("Serif"),
                                         QStringLiteral("Tahoma")};
    return switches;
}

QString SchemeOfArguments(const QStringList &arguments) {
    QString scheme;
    for (const QString &parameter : arguments) {
        if (parameter.isEmpty() || ControlFontSwitches().contains(parameter) ||
            parameter.startsWith(QLatin1Char('-')))
            continue;
        const QFileInfo file(parameter);
        if (parameter.endsWith(QLatin1String(".csc"), Qt::CaseInsensitive) || file.isFile())
            scheme = file.absoluteFilePath();
    }
    return scheme;
}

TWindowDocuments::TWindowDocuments(TFormLorvaneMain &window, TUiServices &ui,
                                   const QStringList &arguments)
    : QObject(&window), FWindow(window), FUi(ui), FArgumentScheme(SchemeOfArguments(arguments)) {
    CreateRecentMenu();
    CreateHelpCommand();
    FWindow.ActFileExit->setShortcuts(
        {FWindow.ActFileExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    FDropped = new TDroppedFiles(&window, window.Model(), ui,
                                 [this](const QString &path) { OpenScheme(path); });
    // The window's file commands go before its children: the hook never runs
    // on a list that is gone.
    FWindow.FileCommands().Hooks.SchemeFileUsed = [this](const std::string &path) {
        FRecent->Add(ToQString(path));
    };
    window.installEventFilter(this);
}

// After "Speichern unter...", before printing.
void TWindowDocuments::CreateRecentMenu() {
    QMenu *file = FWindow.findChild<QMenu *>(QStringLiteral("MenuFile"));
    auto *recent = new QMenu(QStringLiteral("&Zuletzt geöffnet"), file);
    recent->setObjectName(QStringLiteral("MenuFileRecent"));
    SetHint(recent->menuAction(), QStringLiteral("Ein zuletzt geöffnetes oder gespeichertes "
                                                 "Kalenderschema öffnen"));
    const QList<QAction *> entries = file->actions();
    const qsizetype after = entries.indexOf(FWindow.ActFileSaveAs);
    file->insertMenu(after + 1 < entries.size() ? entries[after + 1] : nullptr, recent);
    FRecent = new TRecentSchemes(recent, [this](const QString &path) {
        RunGuarded(FUi, [this, &path] { OpenScheme(path); });
    });
}

void TWindowDocuments::CreateHelpCommand() {
    ActHelpContents = new QAction(QStringLiteral("Lorvane-&Handbuch"), &FWindow);
    ActHelpContents->setObjectName(QStringLiteral("ActHelpContents"));
    SetHint(ActHelpContents, QStringLiteral("Handbuch|Die Bedienung von Lorvane zeigen"));
    ActHelpContents->setShortcut(QKeySequence::HelpContents);
    FWindow.addAction(ActHelpContents);
    QMenu *help = FWindow.findChild<QMenu *>(QStringLiteral("MenuHelp"));
    help->insertAction(help->actions().value(0), ActHelpContents);
    ConnectGuarded(ActHelpContents, &QAction::triggered, this, FUi, [this] { ShowHelp(); });
}

void TWindowDocuments::ShowHelp() {
    if (!FHelp)
        FHelp = new THelpWindow(&FWindow);
    FHelp->show();
    FHelp->raise();
    FHelp->activateWindow();
}

void TWindowDocuments::OpenScheme(const QString &path) {
    FWindow.FileCommands().OpenSchemeFile(FromQString(path));
}

void TWindowDocuments::KeepInUserSettings() {
    FRecent->KeepInUserSettings();
}

// The scheme of the command line opens once the window is on the screen, so
// that its messages have a window to stand over.
bool TWindowDocuments::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &FWindow && event->type() == QEvent::Show && !FArgumentScheme.isEmpty()) {
        const QString path = FArgumentScheme;
        FArgumentScheme.clear();
        QMetaObject::invokeMethod(
            this, [this, path] { RunGuarded(FUi, [this, &path] { OpenScheme(path); }); },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
