#pragma once
// Controls that stand for a command: the command owns caption, hint, enabled
// and on/off state, the control shows them, and using the control runs the
// command. A state set by code moves the control without running anything.
class QAbstractButton;
class QAction;
class QCheckBox;

void LinkCheckBox(QAction *command, QCheckBox *checkBox);
void LinkButton(QAction *command, QAbstractButton *button);
