#include "UserSettings.h"

#include <QStandardPaths>

QString UserSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lorvane.conf");
}

std::unique_ptr<QSettings> OpenUserSettings() {
    return std::make_unique<QSettings>(UserSettingsFile(), QSettings::IniFormat);
}
