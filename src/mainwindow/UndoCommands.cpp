#include "UndoCommands.h"

#include "CommandGuard.h"
#include "Hints.h"
#include "LorvaneModel.h"
#include "QtText.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace {
QAction *NewStepCommand(QWidget *owner, const char *name, const QString &hint,
                        const QList<QKeySequence> &shortcuts) {
    auto *command = new QAction(owner);
    command->setObjectName(QString::fromLatin1(name));
    SetHint(command, hint);
    command->setShortcuts(shortcuts);
    owner->addAction(command);
    return command;
}

// "&Rückgängig: Rand links"; a "&" in the step's name is no accelerator.
QString CaptionOf(const char *command, const std::string &label) {
    QString caption = QString::fromUtf8(command);
    if (!label.empty())
        caption +=
            QStringLiteral(": ") + ToQString(label).replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}
bool IsHistoryKey(const QKeyEvent &key) {
    const QKeySequence typed(key.keyCombination());
    return typed == QKeySequence(Qt::CTRL | Qt::Key_Z) ||
           typed == QKeySequence(Qt::CTRL | Qt::Key_Y) ||
           typed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}
} // namespace

TUndoCommands::TUndoCommands(QWidget *owner, TLorvaneModel &model, TUiServices &ui,
                             TShowDesign showDesign)
    : QObject(owner), FOwner(owner), FModel(model), FUi(ui), FShowDesign(std::move(showDesign)) {
    FUndo =
        NewStepCommand(owner, "ActEditUndo",
                       QStringLiteral("Rückgängig|Die letzte Änderung am Kalender zurücknehmen"),
                       {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    FRedo = NewStepCommand(
        owner, "ActEditRedo",
        QStringLiteral("Wiederholen|Die zuletzt zurückgenommene Änderung wieder ausführen"),
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    ConnectGuarded(FUndo, &QAction::triggered, this, FUi, [this] { Run(&TLorvaneModel::Undo); });
    ConnectGuarded(FRedo, &QAction::triggered, this, FUi, [this] { Run(&TLorvaneModel::Redo); });
    FModel.OnHistoryChanged = [this] { Follow(); };
    Follow();
    QApplication::instance()->installEventFilter(this);
}

TUndoCommands::~TUndoCommands() {
    // The model may outlive the window (tests).
    FModel.OnHistoryChanged = nullptr;
}

// A focused edit would claim the keys for its own undo (a shortcut
// override) and, with the commands disabled, run it: neither reaches a
// control of this window.
bool TUndoCommands::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control || (control != FOwner && !FOwner->isAncestorOf(control)) ||
        !IsHistoryKey(*static_cast<QKeyEvent *>(event)))
        return false;
    event->ignore();
    return true;
}

void TUndoCommands::Run(bool (TLorvaneModel::*step)()) {
    const TDesign left = FModel.Design;
    if ((FModel.*step)() && FShowDesign)
        FShowDesign(left);
}

void TUndoCommands::Follow() {
    FUndo->setText(CaptionOf("&Rückgängig", FModel.History.UndoLabel()));
    FRedo->setText(CaptionOf("&Wiederholen", FModel.History.RedoLabel()));
    FUndo->setEnabled(FModel.History.CanUndo());
    FRedo->setEnabled(FModel.History.CanRedo());
}
