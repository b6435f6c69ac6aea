#include "PdfPicturePainter.h"

#include "JpegPassThrough.h"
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

bool TPdfPicturePainter::DrawAsIs(QPainter &painter, const TPicture &picture, const QRect &box,
                                  const TPictureFacts &facts) {
    if (!FAsIs || facts.Format != QLatin1String("jpeg") || !painter.device())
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
    auto [known, added] = FIdOfPath.emplace(picture.Path, static_cast<int>(FIdOfPath.size()) + 1);
    if (added) {
        FPathOfId[known->second] = picture.Path;
        FStandIns[known->second] = JpegPlaceholder(known->second);
    }
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    DrawJpegPlaceholder(painter, FStandIns[known->second], placed, turn);
    painter.restore();
    return true;
}

void TPdfPicturePainter::EmbedJpegs(TPdfEdit &pdf) const {
    if (!FPathOfId.empty())
        EmbedJpegsAsIs(pdf, FPathOfId);
}
