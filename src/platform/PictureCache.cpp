#include "PictureCache.h"

namespace {
// The entry's own share besides the pixels: key, message, bookkeeping.
qint64 BytesOf(const TPictureKey &key, const TDecodedPicture &picture) {
    constexpr qint64 Bookkeeping = 256;
    const qint64 jpeg = picture.Jpeg ? static_cast<qint64>(picture.Jpeg->size()) : 0;
    return picture.Image.sizeInBytes() + jpeg + (key.Path.size() + picture.Error.size()) * 2 +
           Bookkeeping;
}
} // namespace

TPictureCache::TPictureCache(qint64 byteLimit) : Limit(byteLimit) {}

std::optional<TDecodedPicture> TPictureCache::Find(const TPictureKey &key) {
    const std::lock_guard<std::mutex> guard(Lock);
    const auto found = Index.constFind(key);
    if (found == Index.constEnd())
        return std::nullopt;
    Entries.splice(Entries.begin(), Entries, *found);
    return Entries.front().Picture;
}

void TPictureCache::Insert(const TPictureKey &key, const TDecodedPicture &picture) {
    const std::lock_guard<std::mutex> guard(Lock);
    RemoveOlderVersions(key);
    const qint64 bytes = BytesOf(key, picture);
    if (bytes > Limit)
        return;
    Entries.push_front({key, picture, bytes});
    Index.insert(key, Entries.begin());
    Used += Entries.front().Bytes;
    KeepWithinLimit();
}

std::optional<TDecodedPicture> TPictureCache::FindOtherSize(const TPictureKey &key) const {
    const std::lock_guard<std::mutex> guard(Lock);
    for (const TEntry &entry : Entries)
        if (entry.Key.SameFile(key) && entry.Picture.Ok())
            return entry.Picture;
    return std::nullopt;
}

qint64 TPictureCache::Bytes() const {
    const std::lock_guard<std::mutex> guard(Lock);
    return Used;
}

int TPictureCache::Count() const {
    const std::lock_guard<std::mutex> guard(Lock);
    return static_cast<int>(Entries.size());
}

void TPictureCache::Clear() {
    const std::lock_guard<std::mutex> guard(Lock);
    Entries.clear();
    Index.clear();
    Used = 0;
}

void TPictureCache::Remove(TEntries::iterator entry) {
    Used -= entry->Bytes;
    Index.remove(entry->Key);
    Entries.erase(entry);
}

void TPictureCache::RemoveOlderVersions(const TPictureKey &key) {
    for (auto entry = Entries.begin(); entry != Entries.end();) {
        const auto next = std::next(entry);
        if (entry->Key.SamePlace(key))
            Remove(entry);
        entry = next;
    }
}

void TPictureCache::KeepWithinLimit() {
    while (Used > Limit && !Entries.empty())
        Remove(std::prev(Entries.end()));
}
