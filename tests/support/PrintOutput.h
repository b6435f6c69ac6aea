#pragma once
// Reading back what the CUPS test queues produced: the queue's finished jobs
// (ipptool), the ink of PostScript or PDF pages (Ghostscript's bbox device),
// and pages rendered small (pdftoppm) to compare one printout with another.
#include "PdfTools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <functional>
#include <vector>

struct TCupsJob {
    int Id = 0;
    QString Name;
    int Copies = 1;
};

// The queue's completed jobs, oldest first.
inline std::vector<TCupsJob> CompletedJobs(const QString &queue) {
    QTemporaryFile request;
    if (!request.open())
        return {};
    const QString user = ToolOutput("id", {"-un"}).trimmed();
    request.write(("{\n"
                   "  OPERATION Get-Jobs\n"
                   "  GROUP operation-attributes-tag\n"
                   "  ATTR charset attributes-charset utf-8\n"
                   "  ATTR language attributes-natural-language en\n"
                   "  ATTR uri printer-uri $uri\n"
                   "  ATTR name requesting-user-name " +
                   user +
                   "\n"
                   "  ATTR keyword which-jobs completed\n"
                   "  ATTR keyword requested-attributes job-id,job-name,copies\n"
                   "  STATUS successful-ok\n"
                   "  DISPLAY job-id\n"
                   "  DISPLAY job-name\n"
                   "  DISPLAY copies\n"
                   "}\n")
                      .toUtf8());
    request.close();
    const QString csv =
        ToolOutput("ipptool", {"-c", "ipp://localhost/printers/" + queue, request.fileName()});
    std::vector<TCupsJob> jobs;
    // A job without a copies attribute makes one copy.
    static const QRegularExpression row("^([0-9]+),\"?([^\"]*)\"?,([0-9]*)$");
    for (const QString &line : csv.split('\n')) {
        const QRegularExpressionMatch m = row.match(line.trimmed());
        if (m.hasMatch())
            jobs.push_back({m.captured(1).toInt(), m.captured(2),
                            m.captured(3).isEmpty() ? 1 : m.captured(3).toInt()});
    }
    std::sort(jobs.begin(), jobs.end(),
              [](const TCupsJob &a, const TCupsJob &b) { return a.Id < b.Id; });
    return jobs;
}

// Waits until the queue has no job left and ready holds (at most a minute).
inline bool WaitForQueue(const QString &queue, const std::function<bool()> &ready) {
    for (int i = 0; i < 600; ++i) {
        if (ready() && ToolOutput("lpstat", {"-o", queue}).trimmed().isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

// Ghostscript's box around the ink of all pages, in points from the bottom-left.
inline QRectF InkBox(const QString &file) {
    QProcess gs;
    gs.start("gs", {"-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=bbox", file});
    if (!gs.waitForFinished(60000))
        return {};
    static const QRegularExpression box(
        "%%HiResBoundingBox: (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+)");
    QRectF ink;
    const QString report = QString::fromUtf8(gs.readAllStandardError());
    for (auto it = box.globalMatch(report); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ink |= QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    return ink;
}

// One page rendered in grey at the given resolution; null when it cannot be.
inline QImage RenderPage(const QString &pdf, int page, int dpi) {
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const QString base = folder.filePath("page");
    const QString p = QString::number(page);
    QProcess render;
    render.start("pdftoppm", {"-gray", "-r", QString::number(dpi), "-f", p, "-l", p, "-singlefile",
                              "-png", pdf, base});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return {};
    return QImage(base + ".png").convertToFormat(QImage::Format_Grayscale8);
}

// Each pixel the mean of its (2r+1)² neighbourhood, twice (close to a Gaussian):
// what differs only in how a glyph's edge was rasterised melts away, what is
// somewhere else does not.
inline QImage Smoothed(const QImage &image, int r) {
    QImage result = image;
    for (int pass = 0; pass < 2; ++pass) {
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            const QImage source = result;
            const int w = source.width(), h = source.height();
            for (int y = 0; y < h; ++y) {
                uchar *out = result.scanLine(y);
                for (int x = 0; x < w; ++x) {
                    int sum = 0, count = 0;
                    for (int d = -r; d <= r; ++d) {
                        const int sx = horizontal ? x + d : x;
                        const int sy = horizontal ? y : y + d;
                        if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                            continue;
                        sum += source.constScanLine(sy)[sx];
                        ++count;
                    }
                    out[x] = static_cast<uchar>(sum / count);
                }
            }
        }
    }
    return result;
}

// Pixels whose grey differs by more than the threshold; -1 for other sizes.
inline int DifferingPixels(const QImage &a, const QImage &b, int threshold) {
    if (a.size() != b.size() || a.isNull())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *p = a.constScanLine(y);
        const uchar *q = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            count += std::abs(p[x] - q[x]) > threshold;
    }
    return count;
}

// The image moved right and down by the given pixels, white where it came from.
inline QImage Shifted(const QImage &image, int dx, int dy) {
    QImage moved(image.size(), image.format());
    moved.fill(255);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (x + dx >= 0 && y + dy >= 0 && x + dx < image.width() && y + dy < image.height())
                moved.scanLine(y + dy)[x + dx] = image.constScanLine(y)[x];
    return moved;
}
