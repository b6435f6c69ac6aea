#pragma once
// "&Rückgängig" and "&Wiederholen" of the "&Bearbeiten" menu: they take the
// design a step back or forward through the model's history and name the
// step they would take ("Rückgängig: Rand links"). The window shows the
// design they bring back. Their keys are theirs anywhere in the window: the
// edits' own undo would take back keystrokes, not the design's steps.
#include <QObject>

#include <functional>

class QAction;
class QWidget;
class TLorvaneModel;
class TUiServices;
struct TDesign;

class TUndoCommands : public QObject {
public:
    // owner: the window whose shortcuts they are; showDesign shows the design
    // brought back, given the one left.
    using TShowDesign = std::function<void(const TDesign &left)>;
    TUndoCommands(QWidget *owner, TLorvaneModel &model, TUiServices &ui, TShowDesign showDesign);
    ~TUndoCommands() override;

    QAction *Undo() const { return FUndo; }
    QAction *Redo() const { return FRedo; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Run(bool (TLorvaneModel::*step)());
    // Names and enables both commands after the history changed.
    void Follow();

    QWidget *FOwner;
    TLorvaneModel &FModel;
    TUiServices &FUi;
    TShowDesign FShowDesign;
    QAction *FUndo = nullptr;
    QAction *FRedo = nullptr;
};
