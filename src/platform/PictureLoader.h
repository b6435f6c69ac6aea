#pragma once
// Hands decoded pictures to the one logic thread, and decodes the next ones
// beforehand on worker threads while the current page is drawn (the second
// core's work). The logic thread waits only for a picture it asks for now, and
// then only while a worker is decoding that very picture: a prefetch still
// queued behind another picture is taken over and decoded on the asking
// thread. Pictures go through the cache, so a picture asked for again at the
// same size is not decoded again.
//
//   export, two workers (decoding, not drawing, is the long part of a page):
//     loader.Prefetch(month i + 1); loader.Prefetch(month i + 2);
//     draw(loader.Picture(month i));
//   preview, one worker, never waiting:
//     if (auto p = loader.ReadyPicture(path, size)) draw(*p);
//     else { draw a placeholder; loader.Prefetch(path, size); }
//     with SetReadyNotice posting a repaint.
#include "PictureCache.h"
#include "PictureDecoder.h"

#include <QHash>
#include <QThreadPool>

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

class TPictureLoader {
public:
    using TDecode = std::function<TDecodedPicture(const QString &path, QSize wanted, QRect kept)>;

    // The cache must outlive the loader. Tests pass their own decode.
    explicit TPictureLoader(TPictureCache &cache, int workers = 1, TDecode decode = DecodePicture);
    // Waits for the decodes under way.
    ~TPictureLoader();
    TPictureLoader(const TPictureLoader &) = delete;
    TPictureLoader &operator=(const TPictureLoader &) = delete;

    // The picture now: from the cache, from a decode of it under way, or
    // decoded on the calling thread. kept as DecodePicture takes it.
    TDecodedPicture Picture(const QString &path, QSize wanted, QRect kept = QRect());
    // Without waiting: the picture when it is decoded, otherwise nothing.
    std::optional<TDecodedPicture> ReadyPicture(const QString &path, QSize wanted);
    // Without waiting: the same file decoded at another size, otherwise nothing.
    std::optional<TDecodedPicture> ReadyAtOtherSize(const QString &path, QSize wanted);
    // Starts decoding on a worker unless the picture is cached or under way;
    // returns at once.
    void Prefetch(const QString &path, QSize wanted, QRect kept = QRect());
    // Called on the worker thread after each prefetched picture went into the
    // cache. A window posts itself a repaint from there
    // (QMetaObject::invokeMethod with Qt::QueuedConnection). Set it before the
    // first Prefetch.
    void SetReadyNotice(std::function<void()> notice);
    void WaitForPrefetches();

private:
    // A picture asked for and not yet in the cache.
    struct TJob {
        std::promise<TDecodedPicture> Promise;
        std::shared_future<TDecodedPicture> Result = Promise.get_future().share();
        bool Started = false; // by a worker or the logic thread; under Lock
    };
    using TJobPtr = std::shared_ptr<TJob>;

    // Decodes on the calling thread, puts the result into the cache and hands
    // it to everybody waiting.
    TDecodedPicture Run(const TPictureKey &key, TJob &job);
    TDecodedPicture Decode(const TPictureKey &key) const;

    TPictureCache &Cache;
    const TDecode DecodeFunction;
    std::function<void()> ReadyNotice;
    std::mutex Lock;
    QHash<TPictureKey, TJobPtr> UnderWay;
    QThreadPool Workers; // last: goes first, after its tasks are done
};
