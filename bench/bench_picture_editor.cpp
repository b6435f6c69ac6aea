// Opening the picture editor on a year of 24-megapixel photos (6000 x 4000
// JPEGs, the title and twelve months): the thumbnails decoded anew, and
// opened again with them in the editor's cache. Prints medians in ms.
#include "BenchApp.h"
#include "DialogPictures.h"
#include "LorvaneModel.h"
#include "MedianTime.h"
#include "QtLocale.h"
#include "QtUiServices.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// Soft random colour fields: a photo's size on disk, quickly made.
QImage MakePhoto(int index) {
    QImage coarse(48, 32, QImage::Format_RGB32);
    for (int y = 0; y < coarse.height(); ++y)
        for (int x = 0; x < coarse.width(); ++x)
            coarse.setPixel(x, y,
                            qRgb((x * 5 + index * 19) % 256, (y * 8 + index * 7) % 256,
                                 (x * y + index * 31) % 256));
    return coarse.scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
} // namespace

int main(int argc, char *argv[]) {
    TBenchApp bench(argc, argv);
    TQtUiServices ui;
    TLorvaneModel model(bench.Printer, bench.Clock, SystemLocaleNames(), &ui);
    model.Create();
    model.ReadPrinterMetrics();
    QTemporaryDir folder;
    TPictures &pictures = model.Design.Pictures;
    for (int entry = 0; entry < TDialogPictures::EntryCount; ++entry) {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("foto%1.jpg").arg(entry));
        if (!MakePhoto(entry).save(path, "JPEG", 90))
            return 1;
        (entry == 0 ? pictures.Title : pictures.Months[std::size_t(entry - 1)]).Path =
            path.toStdString();
    }

    const double coldMs = MedianMs(5, [&](int) {
        TDialogPictures dialog(nullptr, &ui);
        dialog.SetPictures(pictures, model.Design, model.Page());
    });
    TDialogPictures dialog(nullptr, &ui);
    dialog.SetPictures(pictures, model.Design, model.Page());
    const double cachedMs =
        MedianMs(20, [&](int) { dialog.SetPictures(pictures, model.Design, model.Page()); });
    std::printf("%-46s %8.1f ms (median of 5)\n",
                "13 photos of 24 MP, thumbnails decoded:", coldMs);
    std::printf("%-46s %8.1f ms (median of 20)\n",
                "the same again, from the editor's cache:", cachedMs);
    return 0;
}
