// One typed change in a numeric settings field, as the user meets it: the
// edit's change rule, RefreshSheet(false) and the repaint of the preview in a
// 1280 x 800 window; then the margin again with a 24-megapixel photo above
// the month, its area a little narrower at each step. Prints the median of
// several runs in milliseconds.
#include "BenchApp.h"
#include "FormLorvaneMain.h"
#include "LorvaneModel.h"
#include "MedianTime.h"
#include "PaintBoxPreview.h"
#include "QtLocale.h"
#include "QtUiServices.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <vector>

namespace {
double MedianTypedChangeMs(TFormLorvaneMain &window, const char *editName, int low, int runs) {
    auto *edit = window.findChild<QLineEdit *>(QString::fromLatin1(editName));
    auto *preview = window.findChild<TPaintBoxPreview *>(QStringLiteral("PaintBoxPreview"));
    return MedianMs(runs, [&](int i) {
        edit->setText(QString::number(low + i % 2));
        preview->repaint();
    });
}
// Lets the preview's worker decode what the last paint asked for.
void SettleFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A 6000 x 4000 photo above every month; both widths the typing alternates
// between are decoded before the measurement, as after the first keystrokes.
double MedianTypedChangeWithPictureMs(TFormLorvaneMain &window, TLorvaneModel &model, int runs) {
    QTemporaryDir folder;
    QImage photo(6000, 4000, QImage::Format_RGB32);
    photo.fill(QColor(40, 120, 60));
    const QString path = folder.filePath(QStringLiteral("foto.jpg"));
    photo.save(path, "JPEG", 90);
    for (TPicture &month : model.Design.Pictures.Months)
        month.Path = path.toStdString();
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("EditMarginLeft"));
    auto *preview = window.findChild<TPaintBoxPreview *>(QStringLiteral("PaintBoxPreview"));
    for (int margin : {35, 36}) {
        edit->setText(QString::number(margin));
        preview->repaint();
        SettleFor(1500);
    }
    return MedianTypedChangeMs(window, "EditMarginLeft", 35, runs);
}
} // namespace

int main(int argc, char *argv[]) {
    TBenchApp bench(argc, argv);
    TQtUiServices ui;
    TLorvaneModel model(bench.Printer, bench.Clock, SystemLocaleNames(), &ui);
    TFormLorvaneMain window(model, ui, {});
    window.show();
    window.activateWindow();
    window.resize(1280, 800);
    QCoreApplication::processEvents();

    const int runs = 200;
    const double dateSize = MedianTypedChangeMs(window, "EditDateSize", 80, runs);
    const double marginLeft = MedianTypedChangeMs(window, "EditMarginLeft", 35, runs);
    const double withPicture = MedianTypedChangeWithPictureMs(window, model, runs);
    const auto *preview = window.findChild<TPaintBoxPreview *>(QStringLiteral("PaintBoxPreview"));
    std::cout << std::fixed << std::setprecision(3) << "preview " << preview->width() << "x"
              << preview->height() << "\n"
              << "typed change, EditDateSize:   " << std::setw(8) << dateSize << " ms (median of "
              << runs << ")\n"
              << "typed change, EditMarginLeft: " << std::setw(8) << marginLeft << " ms (median of "
              << runs << ")\n"
              << "the same with a photo:        " << std::setw(8) << withPicture
              << " ms (median of " << runs << ")\n";
    return 0;
}
