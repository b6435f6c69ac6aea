#pragma once
// Small helpers the dialogs share: named controls, centring on the screen,
// edit colours, the name check of the list editors and modal runs.
#include <QString>

#include <functional>

class QDialog;
class QFrame;
class QLayout;
class QLineEdit;
class QListWidget;
class QWidget;

// The object name is the control's name, which is how tests find it.
template <typename Control> Control *Named(Control *control, const char *name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Named, and never smaller than in the dialog's design; larger when its text
// needs it.
template <typename Control>
Control *Designed(Control *control, const char *name, int width, int height) {
    control->setMinimumSize(width, height);
    return Named(control, name);
}

void CentreOnScreen(QWidget *window);

// The inside of an editor's frame: the list with its buttons below it on the
// left, the selected entry with the buttons for the whole table below it on
// the right. The list is as high as the entry beside it; both rows of
// buttons stand in one line.
void ArrangeEditorFrame(QFrame *frame, QWidget *list, QLayout *entry, QLayout *listButtons,
                        QLayout *tableButtons);

// An enabled edit has the window colour, a disabled one the button face.
void UseButtonFaceWhenDisabled(QLineEdit *edit);

// Whether one of the list's first entries, other than the selected one, reads
// text exactly (case counts).
bool OtherEntryReads(const QListWidget *list, int entries, const QString &text);

// Runs a dialog modally and gives its result; tests put in one that does not
// wait.
using TExecDialog = std::function<int(QDialog &dialog)>;
int ExecModal(QDialog &dialog);
