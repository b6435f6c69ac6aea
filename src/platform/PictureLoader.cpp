#include "PictureLoader.h"
#include "PictureMessages.h"

#include <memory>
#include <utility>

TPictureLoader::TPictureLoader(TPictureCache &cache, int workers, TDecode decode)
    : Cache(cache), DecodeFunction(std::move(decode)) {
    Workers.setMaxThreadCount(qMax(1, workers));
}

TPictureLoader::~TPictureLoader() {
    Workers.waitForDone();
}

TDecodedPicture TPictureLoader::Picture(const QString &path, QSize wanted) {
    const TPictureKey key = PictureKeyFor(path, wanted);
    std::unique_lock<std::mutex> guard(Lock);
    if (std::optional<TDecodedPicture> cached = Cache.Find(key))
        return *cached;
    const auto running = UnderWay.constFind(key);
    if (running != UnderWay.constEnd()) {
        const TFuture theirs = *running;
        guard.unlock();
        return theirs.get();
    }
    std::promise<TDecodedPicture> mine;
    UnderWay.insert(key, mine.get_future().share());
    guard.unlock();
    const TDecodedPicture picture = Decode(path, wanted);
    Finish(key, picture);
    mine.set_value(picture);
    return picture;
}

std::optional<TDecodedPicture> TPictureLoader::ReadyPicture(const QString &path, QSize wanted) {
    const TPictureKey key = PictureKeyFor(path, wanted);
    const std::lock_guard<std::mutex> guard(Lock);
    return Cache.Find(key);
}

void TPictureLoader::Prefetch(const QString &path, QSize wanted) {
    const TPictureKey key = PictureKeyFor(path, wanted);
    auto promise = std::make_shared<std::promise<TDecodedPicture>>();
    {
        const std::lock_guard<std::mutex> guard(Lock);
        if (UnderWay.contains(key) || Cache.Find(key))
            return;
        UnderWay.insert(key, promise->get_future().share());
    }
    Workers.start([this, key, promise] {
        const TDecodedPicture picture = Decode(key.Path, key.Wanted);
        Finish(key, picture);
        promise->set_value(picture);
        if (ReadyNotice)
            ReadyNotice();
    });
}

void TPictureLoader::SetReadyNotice(std::function<void()> notice) {
    ReadyNotice = std::move(notice);
}

void TPictureLoader::WaitForPrefetches() {
    Workers.waitForDone();
}

TDecodedPicture TPictureLoader::Decode(const QString &path, QSize wanted) const {
    try {
        return DecodeFunction(path, wanted);
    } catch (...) {
        // Nothing may escape a worker; the picture is then shown as unreadable.
        return {{}, {}, DamagedPictureMessage(path)};
    }
}

void TPictureLoader::Finish(const TPictureKey &key, const TDecodedPicture &picture) {
    const std::lock_guard<std::mutex> guard(Lock);
    Cache.Insert(key, picture);
    UnderWay.remove(key);
}
