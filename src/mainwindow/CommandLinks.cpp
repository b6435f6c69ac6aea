#include "CommandLinks.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>

namespace {
void ShowCommand(const QAction *command, QAbstractButton *control) {
    control->setText(command->text());
    control->setToolTip(command->toolTip());
    control->setStatusTip(command->statusTip());
    control->setEnabled(command->isEnabled());
}
} // namespace

void LinkCheckBox(QAction *command, QCheckBox *checkBox) {
    ShowCommand(command, checkBox);
    checkBox->setChecked(command->isChecked());
    QObject::connect(command, &QAction::toggled, checkBox, &QCheckBox::setChecked);
    QObject::connect(command, &QAction::enabledChanged, checkBox, &QCheckBox::setEnabled);
    QObject::connect(checkBox, &QCheckBox::clicked, command, [command] { command->trigger(); });
}

void LinkButton(QAction *command, QAbstractButton *button) {
    ShowCommand(command, button);
    QObject::connect(command, &QAction::changed, button,
                     [command, button] { ShowCommand(command, button); });
    QObject::connect(button, &QAbstractButton::clicked, command, [command] { command->trigger(); });
}
