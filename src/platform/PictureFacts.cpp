#include "PictureFacts.h"
#include "ExifFacts.h"
#include "HeifPicture.h"
#include "JpegHeader.h"
#include "PictureFormat.h"
#include "PictureMessages.h"
#include "PictureOrientation.h"
#include "SrgbConversion.h"

#include <QImageReader>
#include <QPixelFormat>

namespace {
void TakeExif(const QByteArray &exif, TPictureFacts &facts) {
    const TExifFacts read = ReadExifFacts(exif);
    facts.Orientation = read.Orientation;
    facts.Taken = read.Taken;
}

bool ReadJpegFacts(const QString &path, TPictureFacts &facts) {
    TJpegHeader header;
    if (!ReadJpegHeader(path, header))
        return false;
    TakeExif(header.Exif, facts);
    facts.Size = OrientedSize(QSize(header.Width, header.Height), facts.Orientation);
    return true;
}

bool ReadHeifFactsInto(const QString &path, TPictureFacts &facts) {
    THeifFacts heif;
    if (!ReadHeifFacts(path, heif))
        return false;
    TakeExif(heif.Exif, facts);
    facts.Size = heif.Size;
    facts.HasAlpha = heif.HasAlpha;
    return true;
}

bool ReadQtFacts(const QString &path, const QByteArray &format, TPictureFacts &facts) {
    QImageReader reader(path, format);
    const QSize stored = reader.size();
    if (!stored.isValid())
        return false;
    facts.Orientation = OrientationOf(reader.transformation());
    facts.Size = OrientedSize(stored, facts.Orientation);
    facts.HasAlpha =
        QImage::toPixelFormat(reader.imageFormat()).alphaUsage() == QPixelFormat::UsesAlpha;
    return true;
}

bool ReadFactsOf(const QString &path, const TPictureFormat &format, TPictureFacts &facts) {
    switch (format.Reader) {
    case TPictureReader::Heif:
        return ReadHeifFactsInto(path, facts);
    case TPictureReader::Jpeg:
        return ReadJpegFacts(path, facts);
    default:
        return ReadQtFacts(path, format.Name, facts);
    }
}
} // namespace

TPictureFacts ReadPictureFacts(const QString &path) {
    TPictureFacts facts;
    facts.Error = PictureFileProblem(path);
    if (!facts.Ok())
        return facts;
    const TPictureFormat format = SniffPictureFormat(path);
    if (format.Reader == TPictureReader::None) {
        facts.Error = NotAPictureMessage(path);
        return facts;
    }
    if (!ReadFactsOf(path, format, facts)) {
        TPictureFacts damaged;
        damaged.Error = DamagedPictureMessage(path);
        return damaged;
    }
    facts.Format = QString::fromLatin1(format.Name);
    return facts;
}
