#include "PrintShopFrame.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QSizeF>

#include <cmath>

double PointsOfMm(double mm) {
    return mm * 72.0 / 25.4;
}

double TrimInsetPt(const TPrintShopFrame &frame) {
    double inset = frame.BleedMm;
    if (frame.TrimMarks)
        inset += TrimMarkGapMm + TrimMarkLengthMm;
    return PointsOfMm(inset);
}

QSizeF MediaSizePt(const TPrintShopFrame &frame, const QSizeF &trimPt) {
    const double inset = TrimInsetPt(frame);
    // Whole points, as a PDF page gets them: rounded up, so that the bleed stays on the page.
    return {std::ceil(trimPt.width() + 2 * inset - 0.001),
            std::ceil(trimPt.height() + 2 * inset - 0.001)};
}

TPageBoxes PageBoxesOf(const TPrintShopFrame &frame, const QSizeF &trimPt) {
    const double inset = TrimInsetPt(frame);
    const double bleed = PointsOfMm(frame.BleedMm);
    TPageBoxes boxes;
    boxes.Trim = {inset, inset, trimPt.width(), trimPt.height()};
    boxes.Bleed = {inset - bleed, inset - bleed, trimPt.width() + 2 * bleed,
                   trimPt.height() + 2 * bleed};
    return boxes;
}

std::vector<TMarkLine> TrimMarkLines(const TPrintShopFrame &frame, const QSizeF &trimPt) {
    if (!frame.TrimMarks)
        return {};
    const double inset = TrimInsetPt(frame);
    // From the page's edge to just outside the bleed.
    const double length = PointsOfMm(TrimMarkLengthMm);
    const double left = inset, top = inset;
    const double right = inset + trimPt.width(), bottom = inset + trimPt.height();
    const double farRight = right + inset, farBottom = bottom + inset;
    return {{0, top, length, top},                          // top left, across
            {left, 0, left, length},                        // top left, down
            {farRight - length, top, farRight, top},        // top right, across
            {right, 0, right, length},                      // top right, down
            {0, bottom, length, bottom},                    // bottom left, across
            {left, farBottom - length, left, farBottom},    // bottom left, down
            {farRight - length, bottom, farRight, bottom},  // bottom right, across
            {right, farBottom - length, right, farBottom}}; // bottom right, down
}

void DrawTrimMarks(QPainter &painter, int dpi, const TPrintShopFrame &frame, const QSizeF &trimPt) {
    const double scale = dpi / 72.0;
    painter.save();
    painter.resetTransform();
    QPen pen(Qt::black);
    pen.setWidthF(0.25 * scale);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const TMarkLine &line : TrimMarkLines(frame, trimPt))
        painter.drawLine(
            QLineF(line.X1 * scale, line.Y1 * scale, line.X2 * scale, line.Y2 * scale));
    painter.restore();
}
