#include "PicturePainter.h"

#include "PictureDecoder.h"
#include "PictureFacts.h"
#include "PictureLoader.h"
#include "QtText.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

QRectF PicturePlacement(QSize pictureSize, const QRectF &box, TPictureFit fit, double focusX,
                        double focusY) {
    if (pictureSize.isEmpty() || box.isEmpty())
        return box;
    const double across = box.width() / pictureSize.width();
    const double down = box.height() / pictureSize.height();
    const double scale =
        fit == TPictureFit::Cover ? std::max(across, down) : std::min(across, down);
    const QSizeF size(pictureSize.width() * scale, pictureSize.height() * scale);
    if (fit == TPictureFit::Contain)
        return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
    // The focus point to the box's middle, as far as the picture still covers the box.
    const auto offset = [](double boxStart, double boxLength, double length, double focus) {
        const double wanted = boxStart + boxLength / 2 - focus * length;
        return std::clamp(wanted, boxStart + boxLength - length, boxStart);
    };
    return QRectF(QPointF(offset(box.left(), box.width(), size.width(), focusX),
                          offset(box.top(), box.height(), size.height(), focusY)),
                  size);
}

QRect ShownPart(QSize decoded, const QRectF &placed, const QRectF &box) {
    const QRectF shown = placed.intersected(box);
    if (decoded.isEmpty() || placed.isEmpty() || shown.isEmpty())
        return {};
    const double across = decoded.width() / placed.width();
    const double down = decoded.height() / placed.height();
    const int left =
        std::max(0, static_cast<int>(std::floor((shown.left() - placed.left()) * across)));
    const int top = std::max(0, static_cast<int>(std::floor((shown.top() - placed.top()) * down)));
    const int right = std::min(
        decoded.width(), static_cast<int>(std::ceil((shown.right() - placed.left()) * across)));
    const int bottom = std::min(
        decoded.height(), static_cast<int>(std::ceil((shown.bottom() - placed.top()) * down)));
    const QRect part(QPoint(left, top), QPoint(right - 1, bottom - 1));
    return part == QRect(QPoint(0, 0), decoded) ? QRect() : part;
}

QRectF PlacedPart(QSize decoded, const QRectF &placed, const QRect &part) {
    const double across = placed.width() / decoded.width();
    const double down = placed.height() / decoded.height();
    return QRectF(placed.left() + part.x() * across, placed.top() + part.y() * down,
                  part.width() * across, part.height() * down);
}

TPicturePainter::TPicturePainter(double capPpi, TPictureLoader *loader)
    : FCapPpi(capPpi), FLoader(loader) {}

QSize TPicturePainter::WantedSize(QSize pictureSize, const QRect &box, double deviceDpi,
                                  TPictureFit fit) const {
    const double cap = FCapPpi > 0 ? std::min(FCapPpi, deviceDpi) : deviceDpi;
    const TPixelSize size = DecodeSizeOnDevice({pictureSize.width(), pictureSize.height()},
                                               {box.width(), box.height()}, deviceDpi, fit, cap);
    return QSize(size.Width, size.Height);
}

TDecodedPicture TPicturePainter::Decoded(const TPicture &picture, QSize wanted, QRect kept) {
    const QString path = ToQString(picture.Path);
    return FLoader ? FLoader->Picture(path, wanted, kept) : DecodePicture(path, wanted, kept);
}

QImage TPicturePainter::Pixels(const TPicture &picture, QSize wanted) {
    return Decoded(picture, wanted).Image;
}

void TPicturePainter::Prefetch(const TPicture &picture, const QRect &box, double deviceDpi) {
    if (!FLoader || picture.Empty() || box.isEmpty())
        return;
    const QString path = ToQString(picture.Path);
    const TPictureFacts facts = ReadPictureFacts(path);
    if (!facts.Ok())
        return;
    const QSize wanted = WantedSize(facts.Size, box, deviceDpi, picture.Fit);
    FLoader->Prefetch(path, wanted, KeptPart(facts.Size, picture, box, wanted));
}

void TPicturePainter::Draw(QPainter &painter, const TPicture &picture, const QRect &box) {
    if (picture.Empty() || box.isEmpty())
        return;
    const TPictureFacts facts = ReadPictureFacts(ToQString(picture.Path));
    if (!facts.Ok()) {
        DrawUnreadable(painter, box, facts.Error);
        return;
    }
    if (DrawAsIs(painter, picture, box, facts)) {
        DrawOver(painter, box, picture, facts.Size);
        return;
    }
    const double dpi = painter.device() ? painter.device()->logicalDpiX() : 96;
    const QImage image = Pixels(picture, WantedSize(facts.Size, box, dpi, picture.Fit));
    if (image.isNull()) {
        DrawPending(painter, box);
        return;
    }
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(
        PicturePlacement(facts.Size, box, picture.Fit, picture.FocusX, picture.FocusY), image);
    painter.restore();
    DrawOver(painter, box, picture, facts.Size);
}
