#pragma once
// "Datei → Zuletzt geöffnet": the last schemes opened or saved, newest first,
// each once. Kept in the user's settings once KeepInUserSettings was called
// (the program does; a window in a test keeps its list to itself).
#include <QObject>
#include <QStringList>

#include <functional>

class QMenu;

class TRecentSchemes : public QObject {
public:
    static constexpr int Count = 5;

    // menu shows the list; open runs for the entry chosen.
    TRecentSchemes(QMenu *menu, std::function<void(const QString &path)> open);

    // path comes first; the oldest beyond Count goes.
    void Add(const QString &path);
    const QStringList &Paths() const { return FPaths; }
    // Reads the list from the user's settings and writes every change there.
    void KeepInUserSettings();

    QMenu *Menu() const { return FMenu; }

private:
    void Fill();
    void Store() const;

    QMenu *FMenu;
    std::function<void(const QString &)> FOpen;
    QStringList FPaths;
    bool FKept = false;
};

// list with path in front, each file once, at most count entries.
QStringList WithRecent(QStringList list, const QString &path, int count);
