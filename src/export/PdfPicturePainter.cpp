#include "PdfPicturePainter.h"

#include "JpegPlaceholder.h"
#include "JpegStreamHeader.h"
#include "PictureOrientation.h"
#include "QtText.h"

#include <QFile>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

TPdfPicturePainter::TPdfPicturePainter(double capPpi, TPictureLoader *loader, bool asIs)
    : TPicturePainter(capPpi, loader), FCapPpi(capPpi), FAsIs(asIs) {}

const QImage &TPdfPicturePainter::StandIn(const std::string &key, const TJpegSource &source) {
    auto [known, added] = FIdOfKey.emplace(key, static_cast<int>(FIdOfKey.size()) + 1);
    if (added) {
        FSourceOfId[known->second] = source;
        FStandIns[known->second] = JpegPlaceholder(known->second);
    }
    return FStandIns[known->second];
}

bool TPdfPicturePainter::DrawAsIs(QPainter &painter, const TPicture &picture, const QRect &box,
                                  const TPictureFacts &facts) {
    if (!FAsIs || !painter.device())
        return false;
    return DrawFileAsIs(painter, picture, box, facts) || DrawDecoded(painter, picture, box, facts);
}

bool TPdfPicturePainter::DrawFileAsIs(QPainter &painter, const TPicture &picture, const QRect &box,
                                      const TPictureFacts &facts) {
    if (facts.Format != QLatin1String("jpeg"))
        return false;
    QFile file(ToQString(picture.Path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const TJpegStreamHeader jpeg = ReadJpegStreamHeader(file.readAll().toStdString());
    const QRectF placed =
        PicturePlacement(facts.Size, box, picture.Fit, picture.FocusX, picture.FocusY);
    // The placed size in pixels at the cap: a JPEG with no more goes in as it is.
    const double dpi = painter.device()->logicalDpiX();
    const double scale = FCapPpi > 0 ? std::min(FCapPpi, dpi) / dpi : 1.0;
    const auto turn = TransformationOf(facts.Orientation);
    if (!jpeg.EmbeddableAsIs() || !JpegFitsAsIs(jpeg, placed.size() * scale, turn))
        return false;
    const QImage &standIn = StandIn(picture.Path, {picture.Path, nullptr});
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    DrawJpegPlaceholder(painter, standIn, placed, turn);
    painter.restore();
    return true;
}

namespace {
QSize DecodedSize(QSize pictureSize, QSize wanted) {
    const TPixelSize size = CoveringSize({pictureSize.width(), pictureSize.height()},
                                         {wanted.width(), wanted.height()});
    return QSize(size.Width, size.Height);
}
} // namespace

QRect TPdfPicturePainter::KeptPart(QSize pictureSize, const TPicture &picture, const QRect &box,
                                   QSize wanted) const {
    if (!FAsIs)
        return {};
    return ShownPart(
        DecodedSize(pictureSize, wanted),
        PicturePlacement(pictureSize, box, picture.Fit, picture.FocusX, picture.FocusY), box);
}

// A picture the worker decoded upright, cut and (unless it has alpha)
// compressed: the stand-in of its JPEG or its pixels go where that part lies.
bool TPdfPicturePainter::DrawDecoded(QPainter &painter, const TPicture &picture, const QRect &box,
                                     const TPictureFacts &facts) {
    const QSize wanted = WantedSize(facts.Size, box, painter.device()->logicalDpiX(), picture.Fit);
    const QRect kept = KeptPart(facts.Size, picture, box, wanted);
    const TDecodedPicture decoded = Decoded(picture, wanted, kept);
    if (!decoded.Jpeg && decoded.Image.isNull())
        return false;
    const QRectF placed =
        PicturePlacement(facts.Size, box, picture.Fit, picture.FocusX, picture.FocusY);
    const QRectF target =
        kept.isNull() ? placed : PlacedPart(DecodedSize(facts.Size, wanted), placed, kept);
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    if (decoded.Jpeg) {
        const std::string key = picture.Path + '\n' + std::to_string(wanted.width()) + 'x' +
                                std::to_string(wanted.height()) + '+' + std::to_string(kept.x()) +
                                ',' + std::to_string(kept.y()) + ',' +
                                std::to_string(kept.width()) + 'x' + std::to_string(kept.height());
        DrawJpegPlaceholder(painter, StandIn(key, {picture.Path, decoded.Jpeg}), target, {});
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, decoded.Image);
    }
    painter.restore();
    return true;
}

void TPdfPicturePainter::EmbedJpegs(TPdfEdit &pdf) const {
    if (!FSourceOfId.empty())
        EmbedJpegsAsIs(pdf, FSourceOfId);
}
