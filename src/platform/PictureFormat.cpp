#include "PictureFormat.h"
#include "HeifPicture.h"

#include <QFile>
#include <QImageReader>

namespace {
// An ISO media file names its brands in the first box.
constexpr qint64 HeadBytes = 64;

QByteArray HeadOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(HeadBytes) : QByteArray();
}
} // namespace

TPictureFormat SniffPictureFormat(const QString &path) {
    if (LooksLikeHeif(HeadOf(path)))
        return {TPictureReader::Heif, QByteArrayLiteral("heif")};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray name = reader.format();
    if (name.isEmpty())
        return {};
    return {name == "jpeg" ? TPictureReader::Jpeg : TPictureReader::Qt, name};
}
