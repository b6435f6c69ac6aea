#include "PictureDecoder.h"
#include "ExifFacts.h"
#include "HeifPicture.h"
#include "JpegDecoder.h"
#include "JpegHeader.h"
#include "PictureFormat.h"
#include "PictureMessages.h"
#include "PictureOrientation.h"
#include "PictureResolution.h"
#include "SrgbConversion.h"

#include <QColorSpace>
#include <QImageReader>

#include <new>
#include <utility>

namespace {
// A picture decoded upright and in sRGB, perhaps still larger than wanted.
struct TUpright {
    QImage Image;
    QSize Source;
};

QSize Covering(QSize source, QSize wanted) {
    const TPixelSize size =
        CoveringSize({source.width(), source.height()}, {wanted.width(), wanted.height()});
    return {size.Width, size.Height};
}

TUpright DecodeJpeg(const QString &path, QSize wanted) {
    TJpegHeader header;
    if (!ReadJpegHeader(path, header))
        return {};
    const int orientation = ReadExifFacts(header.Exif).Orientation;
    const QSize stored(header.Width, header.Height);
    const QSize source = OrientedSize(stored, orientation);
    const QSize storedTarget = OrientedSize(Covering(source, wanted), orientation);
    QImage image;
    if (header.Colour == TJpegColour::Cmyk) {
        image = DecodeCmykJpeg(path, header, storedTarget);
    } else if (header.Colour != TJpegColour::Other && header.Precision == 8) {
        image = ToSrgb(DecodeColourJpeg(path, header, storedTarget), header.Icc);
    } else {
        QImageReader reader(path, "jpeg");
        reader.setAutoTransform(false); // turned below, by the same EXIF the facts read
        if (storedTarget != stored)
            reader.setScaledSize(storedTarget);
        image = ToSrgb(reader.read(), header.Icc);
    }
    if (image.isNull())
        return {};
    return {OrientImage(image, orientation), source};
}

TUpright DecodeWithQt(const QString &path, const QByteArray &format, QSize wanted) {
    QImageReader reader(path, format);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const int orientation = OrientationOf(reader.transformation());
    const QSize source = OrientedSize(stored, orientation);
    const QSize target = Covering(source, wanted);
    if (stored.isValid() && target != source && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(OrientedSize(target, orientation));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    const QColorSpace space = image.colorSpace();
    image = ToSrgb(std::move(image), space.isValid() ? space.iccProfile() : QByteArray());
    return {image, stored.isValid() ? source : image.size()};
}

TUpright DecodeHeifPicture(const QString &path) {
    QImage image = DecodeHeif(path);
    const QSize source = image.size();
    return {std::move(image), source};
}

TUpright DecodeUpright(const QString &path, const TPictureFormat &format, QSize wanted) {
    switch (format.Reader) {
    case TPictureReader::Heif:
        return DecodeHeifPicture(path);
    case TPictureReader::Jpeg:
        return DecodeJpeg(path, wanted);
    default:
        return DecodeWithQt(path, format.Name, wanted);
    }
}

// The one layout the painters draw fastest in, for each kind of picture.
QImage Finished(QImage image, QSize size) {
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.format() == QImage::Format_Grayscale8)
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

TDecodedPicture Decode(const QString &path, QSize wanted, QRect kept) {
    const TPictureFormat format = SniffPictureFormat(path);
    if (format.Reader == TPictureReader::None)
        return {{}, {}, NotAPictureMessage(path)};
    TUpright upright = DecodeUpright(path, format, wanted);
    if (upright.Image.isNull())
        return {{}, {}, DamagedPictureMessage(path)};
    const QSize size = Covering(upright.Source, wanted);
    QImage image = Finished(std::move(upright.Image), size);
    if (!kept.isNull() && kept != image.rect())
        image = image.copy(kept.intersected(image.rect()));
    return {image, upright.Source, {}};
}
} // namespace

TDecodedPicture DecodePicture(const QString &path, QSize wantedSize, QRect kept) {
    const QString problem = PictureFileProblem(path);
    if (!problem.isEmpty())
        return {{}, {}, problem};
    try {
        return Decode(path, wantedSize, kept);
    } catch (const std::bad_alloc &) {
        return {{}, {}, DamagedPictureMessage(path)};
    }
}
