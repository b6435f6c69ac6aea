// The preview's picture cache and the loader in front of it: a picture asked
// for again is not decoded again, a file changed on disk is; the byte limit
// sends the least recently used pictures away; a prefetch decodes on a worker,
// and the logic thread waits only for the picture it asks for.
#include "PictureCache.h"
#include "PictureLoader.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>

namespace {
// The real decoder, counting its calls per path and noting their threads. A
// decode of the held path waits until the test lets it go.
struct TWatchedDecode {
    TDecodedPicture operator()(const QString &path, QSize wanted, QRect kept) {
        {
            const std::lock_guard<std::mutex> guard(Lock);
            ++Counts[path];
            Threads[path] = QThread::currentThread();
        }
        if (path == Held) {
            Gate.acquire();
            Gate.release();
        }
        return DecodePicture(path, wanted, kept);
    }
    int Count(const QString &path) {
        const std::lock_guard<std::mutex> guard(Lock);
        return Counts.value(path);
    }
    void Hold(const QString &path) {
        Held = path;
        Gate.acquire();
    }
    void Release() { Gate.release(); }

    std::mutex Lock;
    QHash<QString, int> Counts;
    QHash<QString, QThread *> Threads; // of each path's last decode
    QString Held;
    QSemaphore Gate{1};
};

TDecodedPicture Solid(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return {image, image.size(), {}};
}

TPictureKey Key(const QString &name) {
    return {name, QSize(100, 100), 1, 1};
}
} // namespace

class PictureCacheTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void decodesOncePerSizeAndVersion();
    void otherSizeStandsInForTheSameVersionOnly();
    void missingPictureIsLookedForAgainWhenItAppears();
    void byteLimitSendsLeastRecentlyUsedAway();
    void prefetchDecodesOnAWorker();
    void readyPictureNeverWaits();
    void pictureWaitsOnlyForItsOwnDecode();

private:
    QString Written(const QString &name, QColor colour, int secondsAgo = 60);

    QTemporaryDir Dir;
};

void PictureCacheTest::initTestCase() {
    QVERIFY(Dir.isValid());
}

// A small PNG in one colour, dated secondsAgo in the past.
QString PictureCacheTest::Written(const QString &name, QColor colour, int secondsAgo) {
    const QString path = Dir.filePath(name);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, "png"))
        return {};
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                     QFileDevice::FileModificationTime);
    return path;
}

void PictureCacheTest::decodesOncePerSizeAndVersion() {
    TWatchedDecode decode;
    TPictureCache cache;
    TPictureLoader loader(cache, 1, std::ref(decode));
    const QString path = Written("typed.png", Qt::blue);
    QCOMPARE(loader.Picture(path, QSize(32, 24)).Image.pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(loader.Picture(path, QSize(32, 24)).Image.size(), QSize(32, 24));
    QCOMPARE(decode.Count(path), 1);
    loader.Picture(path, QSize(16, 12));
    QCOMPARE(decode.Count(path), 2);
    // Saved again by another program: same name, later time.
    QCOMPARE(Written("typed.png", Qt::red, 0), path);
    QCOMPARE(loader.Picture(path, QSize(32, 24)).Image.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(decode.Count(path), 3);
    QCOMPARE(cache.Count(), 2); // the old version at that size is gone
}

void PictureCacheTest::otherSizeStandsInForTheSameVersionOnly() {
    TPictureCache cache;
    TPictureLoader loader(cache, 1);
    const QString path = Written("resized.png", Qt::blue);
    QVERIFY(!loader.ReadyAtOtherSize(path, QSize(40, 30)));
    loader.Picture(path, QSize(32, 24));
    const std::optional<TDecodedPicture> meanwhile = loader.ReadyAtOtherSize(path, QSize(40, 30));
    QVERIFY(meanwhile);
    QCOMPARE(meanwhile->Image.size(), QSize(32, 24));
    QCOMPARE(Written("resized.png", Qt::red, 0), path);
    QVERIFY(!loader.ReadyAtOtherSize(path, QSize(40, 30))); // an older version is not shown
    const QString missing = Dir.filePath("nirgends.png");
    loader.Picture(missing, QSize(32, 24));
    QVERIFY(!loader.ReadyAtOtherSize(missing, QSize(40, 30))); // nor a failed decode
}

void PictureCacheTest::missingPictureIsLookedForAgainWhenItAppears() {
    TWatchedDecode decode;
    TPictureCache cache;
    TPictureLoader loader(cache, 1, std::ref(decode));
    const QString path = Dir.filePath("later.png");
    QVERIFY(loader.Picture(path, QSize(32, 24)).Error.contains("wurde nicht gefunden"));
    QVERIFY(!loader.Picture(path, QSize(32, 24)).Ok());
    QCOMPARE(decode.Count(path), 1);
    Written("later.png", Qt::green);
    QVERIFY(loader.Picture(path, QSize(32, 24)).Ok());
    QCOMPARE(decode.Count(path), 2);
}

void PictureCacheTest::byteLimitSendsLeastRecentlyUsedAway() {
    // Room for two pictures of 100 x 100 (40000 bytes each) and their bookkeeping.
    TPictureCache cache(100000);
    cache.Insert(Key("a"), Solid(100));
    cache.Insert(Key("b"), Solid(100));
    QVERIFY(cache.Find(Key("a")) && cache.Find(Key("b")));
    cache.Insert(Key("c"), Solid(100));
    QVERIFY(!cache.Find(Key("a")));
    QVERIFY(cache.Find(Key("b"))); // now used more recently than c
    cache.Insert(Key("d"), Solid(100));
    QVERIFY(cache.Find(Key("b")) && cache.Find(Key("d")) && !cache.Find(Key("c")));
    QVERIFY(cache.Bytes() <= cache.ByteLimit());
    // Larger than the whole cache: not kept, and nothing else thrown out for it.
    cache.Insert(Key("huge"), Solid(200));
    QVERIFY(!cache.Find(Key("huge")));
    QCOMPARE(cache.Count(), 2);
}

void PictureCacheTest::prefetchDecodesOnAWorker() {
    TWatchedDecode decode;
    TPictureCache cache;
    TPictureLoader loader(cache, 1, std::ref(decode));
    const QString path = Written("next.png", Qt::blue);
    loader.Prefetch(path, QSize(32, 24));
    loader.Prefetch(path, QSize(32, 24));
    loader.WaitForPrefetches();
    QVERIFY(loader.Picture(path, QSize(32, 24)).Ok());
    QCOMPARE(decode.Count(path), 1);
    QVERIFY(decode.Threads.value(path) != QThread::currentThread());
}

void PictureCacheTest::readyPictureNeverWaits() {
    TWatchedDecode decode;
    TPictureCache cache;
    TPictureLoader loader(cache, 1, std::ref(decode));
    std::atomic<int> notices{0};
    loader.SetReadyNotice([&] { ++notices; });
    const QString path = Written("preview.png", Qt::blue);
    decode.Hold(path);
    loader.Prefetch(path, QSize(32, 24));
    QVERIFY(!loader.ReadyPicture(path, QSize(32, 24)));
    decode.Release();
    loader.WaitForPrefetches();
    QCOMPARE(notices.load(), 1);
    const std::optional<TDecodedPicture> ready = loader.ReadyPicture(path, QSize(32, 24));
    QVERIFY(ready && ready->Ok());
}

void PictureCacheTest::pictureWaitsOnlyForItsOwnDecode() {
    TWatchedDecode decode;
    TPictureCache cache;
    TPictureLoader loader(cache, 1, std::ref(decode));
    const QString slow = Written("slow.png", Qt::blue);
    const QString now = Written("now.png", Qt::green);
    decode.Hold(slow);
    loader.Prefetch(slow, QSize(32, 24));
    loader.Prefetch(now, QSize(32, 24));
    // Its prefetch is queued behind the held picture: it is decoded here.
    QVERIFY(loader.Picture(now, QSize(32, 24)).Ok());
    // The held one is taken from its decode under way, whenever that ends.
    std::thread releaser([&] {
        QThread::msleep(50);
        decode.Release();
    });
    const TDecodedPicture picture = loader.Picture(slow, QSize(32, 24));
    releaser.join();
    QCOMPARE(picture.Image.pixelColor(0, 0), QColor(Qt::blue));
    loader.WaitForPrefetches();
    QCOMPARE(decode.Count(slow), 1);
    QCOMPARE(decode.Count(now), 1);
    QVERIFY(decode.Threads.value(now) == QThread::currentThread());
}

QTEST_MAIN(PictureCacheTest)
#include "PictureCacheTest.moc"
