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

TDecodedPicture TPictureLoader::Picture(const QString &path, QSize wanted, QRect kept) {
    const TPictureKey key = PictureKeyFor(path, wanted, kept);
    std::unique_lock<std::mutex> guard(Lock);
    if (std::optional<TDecodedPicture> cached = Cache.Find(key))
        return *cached;
    TJobPtr job = UnderWay.value(key);
    if (job && job->Started) {
        const std::shared_future<TDecodedPicture> result = job->Result;
        guard.unlock();
        return result.get();
    }
    if (!job) {
        job = std::make_shared<TJob>();
        UnderWay.insert(key, job);
    }
    job->Started = true;
    guard.unlock();
    return Run(key, *job);
}

std::optional<TDecodedPicture> TPictureLoader::ReadyPicture(const QString &path, QSize wanted) {
    const TPictureKey key = PictureKeyFor(path, wanted);
    const std::lock_guard<std::mutex> guard(Lock);
    return Cache.Find(key);
}

std::optional<TDecodedPicture> TPictureLoader::ReadyAtOtherSize(const QString &path, QSize wanted) {
    return Cache.FindOtherSize(PictureKeyFor(path, wanted));
}

void TPictureLoader::Prefetch(const QString &path, QSize wanted, QRect kept) {
    const TPictureKey key = PictureKeyFor(path, wanted, kept);
    const TJobPtr job = std::make_shared<TJob>();
    {
        const std::lock_guard<std::mutex> guard(Lock);
        if (UnderWay.contains(key) || Cache.Find(key))
            return;
        UnderWay.insert(key, job);
    }
    Workers.start([this, key, job] {
        {
            const std::lock_guard<std::mutex> guard(Lock);
            if (job->Started) // taken over by the logic thread meanwhile
                return;
            job->Started = true;
        }
        Run(key, *job);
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

TDecodedPicture TPictureLoader::Decode(const TPictureKey &key) const {
    try {
        return DecodeFunction(key.Path, key.Wanted, key.Kept);
    } catch (...) {
        // Nothing may escape a worker; the picture is then shown as unreadable.
        return {{}, {}, DamagedPictureMessage(key.Path)};
    }
}

TDecodedPicture TPictureLoader::Run(const TPictureKey &key, TJob &job) {
    const TDecodedPicture picture = Decode(key);
    {
        const std::lock_guard<std::mutex> guard(Lock);
        Cache.Insert(key, picture);
        UnderWay.remove(key);
    }
    job.Promise.set_value(picture);
    return picture;
}
