#include "RecentSchemes.h"

#include "UserSettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {
const QString SettingsKey = QStringLiteral("RecentSchemes");
}

QStringList WithRecent(QStringList list, const QString &path, int count) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    list.removeAll(absolute);
    list.prepend(absolute);
    while (list.size() > count)
        list.removeLast();
    return list;
}

TRecentSchemes::TRecentSchemes(QMenu *menu, std::function<void(const QString &)> open)
    : QObject(menu), FMenu(menu), FOpen(std::move(open)) {
    Fill();
}

void TRecentSchemes::Add(const QString &path) {
    FPaths = WithRecent(FPaths, path, Count);
    Fill();
    Store();
}

void TRecentSchemes::KeepInUserSettings() {
    FKept = true;
    QStringList kept;
    for (const QString &path : OpenUserSettings()->value(SettingsKey).toStringList())
        if (!path.isEmpty())
            kept << path;
    FPaths = kept.mid(0, Count);
    Fill();
}

void TRecentSchemes::Store() const {
    if (FKept)
        OpenUserSettings()->setValue(SettingsKey, FPaths);
}

// "&1 Familie.csc", the whole path in the status bar.
void TRecentSchemes::Fill() {
    FMenu->clear();
    for (int i = 0; i < FPaths.size(); ++i) {
        const QString path = FPaths[i];
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *entry = FMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        entry->setToolTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, [this, path] { FOpen(path); });
    }
    FMenu->setEnabled(!FPaths.isEmpty());
}
