#include "PictureKey.h"

#include <QDateTime>
#include <QFileInfo>

size_t qHash(const TPictureKey &key, size_t seed) {
    return qHashMulti(seed, key.Path, key.Wanted.width(), key.Wanted.height(), key.Modified,
                      key.Length, key.Kept.x(), key.Kept.y(), key.Kept.width(), key.Kept.height());
}

TPictureKey PictureKeyFor(const QString &path, QSize wanted, QRect kept) {
    const QFileInfo file(path);
    if (!file.exists())
        return {path, wanted, -1, -1, kept};
    return {path, wanted, file.lastModified().toMSecsSinceEpoch(), file.size(), kept};
}
