// Decoding photos for a calendar of twelve: 24-megapixel JPEGs decoded at the
// size a 190 x 127 mm picture needs at 300 ppi (2244 x 1496), one after the
// other and with the loader's prefetch on both cores, alone and with each page
// drawn into a PDF; one picture at preview size, and from the cache.
//
// Without arguments it makes the twelve pictures in a temporary folder and
// runs each measurement as a process of its own, so that each peak of memory
// is that measurement's. "bench_pictures MODE FOLDER" runs one.
#include "BenchApp.h"
#include "CalendarSchemeFile.h"
#include "MedianTime.h"
#include "PictureCache.h"
#include "PictureDecoder.h"
#include "PictureFacts.h"
#include "PictureLoader.h"
#include "PictureSchemeFile.h"
#include "TextLines.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <map>

namespace {
constexpr int Pictures = 12;
const QSize PhotoSize(6000, 4000);
const QSize PrintSize(2244, 1496); // 190 x 127 mm at 300 ppi
const QSize PreviewSize(600, 400);

QString PhotoPath(const QString &folder, int index) {
    return QDir(folder).filePath(QStringLiteral("foto%1.jpg").arg(index + 1, 2, 10, QChar('0')));
}

// Broad soft shapes of colour with fine grain over them, more grain in later
// pictures: from a calm sky to a busy meadow, as far as a JPEG's size goes.
QImage MakePhoto(int index) {
    QRandomGenerator random(quint32(index) + 1);
    QImage coarse(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < coarse.height(); ++y)
        for (int x = 0; x < coarse.width(); ++x)
            coarse.setPixel(x, y, random.generate() | 0xFF000000);
    QImage photo = coarse.scaled(PhotoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int grain = 1 + index;
    quint32 state = quint32(index) * 2654435761U + 1;
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            const int shift = int(state % quint32(2 * grain + 1)) - grain;
            const auto add = [&](int value) { return qBound(0, value + shift, 255); };
            line[x] = qRgb(add(qRed(line[x])), add(qGreen(line[x])), add(qBlue(line[x])));
        }
    }
    return photo;
}

// The calendar the side-by-side export takes: A4 upright with 10 mm at the
// sides, so that each month's picture is 190 x 127 mm and filled by its photo.
void WriteCalendarSchemes(const QString &folder) {
    TSheetSettings settings;
    settings.MarginLeft = 100;
    settings.MarginRight = 100;
    TCalendarSchemeText scheme;
    EncodeSchemeRecords(settings, scheme);
    scheme.PictureSchemeFile = "Fotokalender.psc";
    const std::string path =
        QDir(folder).filePath(QStringLiteral("Fotokalender.csc")).toStdString();
    WriteTextLines(path, CalendarSchemeLines(scheme));
    WriteTextLines(ConfigPathFor(path),
                   ConfigFileLines(path, DefaultControlFontIndex,
                                   static_cast<std::uint8_t>(TOrientation::Portrait)));
    TPictures pictures;
    pictures.Height = 1270;
    for (int i = 0; i < Pictures; ++i)
        pictures.Months[static_cast<std::size_t>(i)].Path = PhotoPath(folder, i).toStdString();
    WritePictureScheme(QDir(folder).filePath(QStringLiteral("Fotokalender.psc")).toStdString(),
                       pictures);
}

int MakePhotos(const QString &folder) {
    for (int i = 0; i < Pictures; ++i) {
        QImageWriter writer(PhotoPath(folder, i), "jpeg");
        writer.setQuality(90);
        if (!writer.write(MakePhoto(i)))
            return 1;
        std::printf("  %s: %.1f MB\n", qPrintable(QFileInfo(PhotoPath(folder, i)).fileName()),
                    QFileInfo(PhotoPath(folder, i)).size() / 1e6);
    }
    WriteCalendarSchemes(folder);
    return 0;
}

rusage Usage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double CpuMs(const rusage &usage) {
    const auto ms = [](const timeval &time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

bool Check(const TDecodedPicture &picture) {
    if (picture.Ok())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(picture.Error));
    return false;
}

// One page per picture, the picture filling a 190 x 127 mm page at 300 dpi.
struct TPdf {
    explicit TPdf(const QString &path) : Writer(path) {
        Writer.setResolution(300);
        Writer.setPageSize(QPageSize(QSizeF(190, 127), QPageSize::Millimeter));
        Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        Painter.begin(&Writer);
    }
    void Page(int index, const QImage &image) {
        if (index > 0)
            Writer.newPage();
        Painter.drawImage(QRect(QPoint(0, 0), PrintSize), image);
    }
    QPdfWriter Writer;
    QPainter Painter;
};

void DecodeOneAfterAnother(const QString &folder) {
    for (int i = 0; i < Pictures; ++i)
        Check(DecodePicture(PhotoPath(folder, i), PrintSize));
}

// Two workers keep both cores decoding, two pictures ahead of the logic
// thread, which waits.
void DecodeWithPrefetch(const QString &folder) {
    TPictureCache cache(48LL * 1024 * 1024); // room for the three pictures in hand
    TPictureLoader loader(cache, 2);
    for (int i = 0; i < Pictures; ++i) {
        for (int ahead = i + 1; ahead <= i + 2 && ahead < Pictures; ++ahead)
            loader.Prefetch(PhotoPath(folder, ahead), PrintSize);
        Check(loader.Picture(PhotoPath(folder, i), PrintSize));
    }
}

void PdfOneAfterAnother(const QString &folder) {
    TPdf pdf(QDir(folder).filePath("sequential.pdf"));
    for (int i = 0; i < Pictures; ++i)
        pdf.Page(i, DecodePicture(PhotoPath(folder, i), PrintSize).Image);
}

// An export: the next two pictures are decoded on the workers while this page
// is drawn; decoding, not drawing, is the long part of each page.
void PdfWithPrefetch(const QString &folder) {
    TPictureCache cache(48LL * 1024 * 1024); // room for the three pictures in hand
    TPictureLoader loader(cache, 2);
    TPdf pdf(QDir(folder).filePath("prefetch.pdf"));
    for (int i = 0; i < Pictures; ++i) {
        for (int ahead = i + 1; ahead <= i + 2 && ahead < Pictures; ++ahead)
            loader.Prefetch(PhotoPath(folder, ahead), PrintSize);
        pdf.Page(i, loader.Picture(PhotoPath(folder, i), PrintSize).Image);
    }
}

// The smallest and the largest file of the twelve.
int Preview(const QString &folder) {
    for (const int index : {0, Pictures - 1}) {
        const QString path = PhotoPath(folder, index);
        const double ms = MedianMs(15, [&](int) { Check(DecodePicture(path, PreviewSize)); });
        const QString what = QStringLiteral("%1 (%2 MB) at 600 x 400:")
                                 .arg(QFileInfo(path).fileName())
                                 .arg(QFileInfo(path).size() / 1e6, 0, 'f', 1);
        std::printf("%-44s %8.1f ms (median of 15)\n", qPrintable(what), ms);
    }
    const QString path = PhotoPath(folder, Pictures - 1);
    TPictureCache cache;
    TPictureLoader loader(cache);
    loader.Picture(path, PreviewSize);
    const double cachedMs = MedianMs(200, [&](int) { loader.Picture(path, PreviewSize); });
    std::printf("%-44s %8.3f ms (median of 200)\n", "the same from the cache:", cachedMs);
    const double factsMs = MedianMs(15, [&](int) {
        for (int i = 0; i < Pictures; ++i)
            ReadPictureFacts(PhotoPath(folder, i));
    });
    std::printf("%-44s %8.3f ms (median of 15)\n",
                "facts of all twelve, without decoding:", factsMs);
    return 0;
}

int Measure(const QString &mode, const QString &folder) {
    const std::map<QString, std::pair<const char *, std::function<void(const QString &)>>> runs = {
        {"decode", {"12 decoded at 2244 x 1496, one by one:", DecodeOneAfterAnother}},
        {"decode-prefetch", {"12 decoded at 2244 x 1496, prefetch:", DecodeWithPrefetch}},
        {"pdf", {"12 decoded and drawn into a PDF, one by one:", PdfOneAfterAnother}},
        {"pdf-prefetch", {"12 decoded and drawn into a PDF, prefetch:", PdfWithPrefetch}}};
    if (mode == "make")
        return MakePhotos(folder);
    if (mode == "preview")
        return Preview(folder);
    const auto run = runs.find(mode);
    if (run == runs.end())
        return 2;
    const double cpuBefore = CpuMs(Usage());
    QElapsedTimer timer;
    timer.start();
    run->second.second(folder);
    const double wallMs = timer.nsecsElapsed() / 1e6;
    const rusage after = Usage();
    // CPU time above the wall time is the second core's share.
    std::printf("%-44s %6.0f ms (CPU %6.0f ms), peak %4ld MB\n", run->second.first, wallMs,
                CpuMs(after) - cpuBefore, after.ru_maxrss / 1024);
    return 0;
}

int RunAll(const QString &program) {
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const auto child = [&](const QString &mode) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(program, {mode, folder.path()});
        return process.waitForFinished(-1) && process.exitCode() == 0;
    };
    std::printf("making twelve 6000 x 4000 JPEGs at quality 90:\n");
    std::fflush(stdout);
    bool ok = child("make");
    for (const char *mode : {"decode", "decode-prefetch", "pdf", "pdf-prefetch", "preview"})
        ok = ok && child(mode);
    return ok ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[]) {
    TOffscreenUnlessSet platform;
    QGuiApplication app(argc, argv);
    if (argc == 3)
        return Measure(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    return RunAll(QCoreApplication::applicationFilePath());
}
