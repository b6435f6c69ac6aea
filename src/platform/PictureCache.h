#pragma once
// Decoded pictures at preview size, so that redrawing the sheet after a typed
// change draws them without decoding them again. Bounded by bytes: when a new
// picture does not fit, the least recently used ones go. A failed decode is
// kept too (its message), so a missing picture is not looked for on every
// redraw; the key changes when the file appears. Safe to use from any thread.
#include "PictureDecoder.h"
#include "PictureKey.h"

#include <QHash>

#include <list>
#include <mutex>
#include <optional>

// Enough for the twelve pictures of a year at two preview sizes of a large window.
constexpr qint64 PreviewPictureCacheBytes = 160LL * 1024 * 1024;

class TPictureCache {
public:
    explicit TPictureCache(qint64 byteLimit = PreviewPictureCacheBytes);

    // The picture, now counted as the most recently used; nothing when absent.
    std::optional<TDecodedPicture> Find(const TPictureKey &key);
    // The same version of the file decoded at another size, the one used
    // last: something to show while the size asked for is decoded.
    std::optional<TDecodedPicture> FindOtherSize(const TPictureKey &key) const;
    // Replaces an older version of the same file at that size. A picture larger
    // than the whole limit is not kept.
    void Insert(const TPictureKey &key, const TDecodedPicture &picture);

    qint64 Bytes() const;
    qint64 ByteLimit() const { return Limit; }
    int Count() const;
    void Clear();

private:
    struct TEntry {
        TPictureKey Key;
        TDecodedPicture Picture;
        qint64 Bytes = 0;
    };
    using TEntries = std::list<TEntry>; // most recently used first

    void Remove(TEntries::iterator entry);
    void RemoveOlderVersions(const TPictureKey &key);
    void KeepWithinLimit();

    const qint64 Limit;
    mutable std::mutex Lock;
    TEntries Entries;
    QHash<TPictureKey, TEntries::iterator> Index;
    qint64 Used = 0;
};
