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
    return DrawFileAsIs(painter, picture, box, facts) ||
           DrawDecodedJpeg(painter, picture, box, facts);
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

// A picture the worker decoded upright and compressed: its stand-in is drawn
// unturned.
bool TPdfPicturePainter::DrawDecodedJpeg(QPainter &painter, const TPicture &picture,
                                         const QRect &box, const TPictureFacts &facts) {
    const QSize wanted = WantedSize(facts.Size, box, painter.device()->logicalDpiX(), picture.Fit);
    const TDecodedPicture decoded = Decoded(picture, wanted);
    if (!decoded.Jpeg)
        return false;
    const std::string key = picture.Path + '\n' + std::to_string(wanted.width()) + 'x' +
                            std::to_string(wanted.height());
    const QImage &standIn = StandIn(key, {picture.Path, decoded.Jpeg});
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    DrawJpegPlaceholder(
        painter, standIn,
        PicturePlacement(facts.Size, box, picture.Fit, picture.FocusX, picture.FocusY), {});
    painter.restore();
    return true;
}

void TPdfPicturePainter::EmbedJpegs(TPdfEdit &pdf) const {
    if (!FSourceOfId.empty())
        EmbedJpegsAsIs(pdf, FSourceOfId);
}
