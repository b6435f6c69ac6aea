#pragma once
// What the window keeps for the user between runs (the recently used schemes,
// its size and place), in one file of the user's configuration folder:
// $XDG_CONFIG_HOME/lorvane.conf, that is ~/.config/lorvane.conf. Designs are
// never kept there: they live only in the files the user saves.
#include <QSettings>
#include <QString>

#include <memory>

QString UserSettingsFile();
std::unique_ptr<QSettings> OpenUserSettings();
