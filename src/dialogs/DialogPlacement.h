#pragma once
// Small helpers the editor dialogs share: controls at fixed positions in the
// client area, fonts by pixel height, centring on the screen, modal runs.
#include <QFont>
#include <QString>

#include <functional>

class QDialog;
class QLineEdit;
class QListWidget;
class QWidget;

// Names the control (its object name is how tests find it) and places it.
void Place(QWidget *control, const char *name, int left, int top, int width, int height);

QFont PixelFont(const char *family, int pixels);

void CentreOnScreen(QWidget *window);

// An enabled edit has the window colour, a disabled one the button face.
void UseButtonFaceWhenDisabled(QLineEdit *edit);

// The height of one row of the list with its present font.
int ListRowHeight(QListWidget *list);
// The list's frame plus as many whole rows as fit into height (at least one).
int WholeRowsHeight(QListWidget *list, int height);

// Whether one of the list's first entries, other than the selected one, reads
// text exactly (case counts).
bool OtherEntryReads(const QListWidget *list, int entries, const QString &text);

// Runs a dialog modally and gives its result; tests put in one that does not
// wait.
using TExecDialog = std::function<int(QDialog &dialog)>;
int ExecModal(QDialog &dialog);
