// One typed change in a numeric settings field, as the user meets it: the
// edit's change rule, RefreshSheet(false) and the repaint of the preview in a
// 1280 x 800 window. Prints the median of several runs in milliseconds.
#include "BenchApp.h"
#include "FormLorvaneMain.h"
#include "LorvaneModel.h"
#include "MedianTime.h"
#include "PaintBoxPreview.h"
#include "QtLocale.h"
#include "QtUiServices.h"

#include <QLineEdit>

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
    const auto *preview = window.findChild<TPaintBoxPreview *>(QStringLiteral("PaintBoxPreview"));
    std::cout << std::fixed << std::setprecision(3) << "preview " << preview->width() << "x"
              << preview->height() << "\n"
              << "typed change, EditDateSize:   " << std::setw(8) << dateSize << " ms (median of "
              << runs << ")\n"
              << "typed change, EditMarginLeft: " << std::setw(8) << marginLeft << " ms (median of "
              << runs << ")\n";
    return 0;
}
