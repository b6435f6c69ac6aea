#pragma once
// What a decoded picture stands for: the file as it was when it was decoded
// (path, modification time, length) and the size it was decoded for. A
// picture changed on disk gets a new key, and so is decoded anew.
#include <QHashFunctions>
#include <QRect>
#include <QSize>
#include <QString>

struct TPictureKey {
    QString Path;
    QSize Wanted;
    qint64 Modified = -1; // milliseconds since 1970; -1 while the file is missing
    qint64 Length = -1;
    QRect Kept = QRect(); // the part of the decoded picture kept; null: all of it

    bool operator==(const TPictureKey &other) const {
        return SamePlace(other) && Modified == other.Modified && Length == other.Length;
    }
    // The same picture at the same size, whatever its version on disk.
    bool SamePlace(const TPictureKey &other) const {
        return Path == other.Path && Wanted == other.Wanted && Kept == other.Kept;
    }
    // The same version of the file, whatever the size.
    bool SameFile(const TPictureKey &other) const {
        return Path == other.Path && Modified == other.Modified && Length == other.Length;
    }
};

size_t qHash(const TPictureKey &key, size_t seed = 0);

// Asks the file system for the file's time and length now.
TPictureKey PictureKeyFor(const QString &path, QSize wanted, QRect kept = QRect());
