#include "RegionSchemeFolders.h"

#include <QCoreApplication>
#include <QDir>

std::vector<std::string> RegionSchemeFolders() {
    return {QDir(QDir::currentPath()).filePath(QStringLiteral("regions")).toStdString(),
            QDir::cleanPath(QCoreApplication::applicationDirPath() +
                            QStringLiteral("/../share/lorvane/regions"))
                .toStdString()};
}
