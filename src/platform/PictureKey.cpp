#include "PictureKey.h"

#include <QDateTime>
#include <QFileInfo>

size_t qHash(const TPictureKey &key, size_t seed) {
    return qHashMulti(seed, key.Path, key.Wanted.width(), key.Wanted.height(), key.Modified,
                      key.Length);
}

TPictureKey PictureKeyFor(const QString &path, QSize wanted) {
    const QFileInfo file(path);
    if (!file.exists())
        return {path, wanted};
    return {path, wanted, file.lastModified().toMSecsSinceEpoch(), file.size()};
}
