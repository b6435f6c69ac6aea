#include "PdfPictureDecoding.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>

TDecodedPicture DecodeForPdf(const QString &path, QSize wanted, QRect kept) {
    TDecodedPicture picture = DecodePicture(path, wanted, kept);
    if (!picture.Ok() || picture.Image.isNull() || picture.Image.hasAlphaChannel())
        return picture;
    // Its pixels are sRGB already; a PDF takes untagged ones as that, as it
    // took Qt's own pictures.
    picture.Image.setColorSpace(QColorSpace());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(PdfJpegQuality);
    writer.setOptimizedWrite(true); // Huffman tables of its own: 8 % smaller, nothing lost
    if (!writer.write(picture.Image))
        return picture; // Qt's PDF engine then compresses the pixels itself
    picture.Jpeg = std::make_shared<const std::string>(bytes.constData(),
                                                       static_cast<std::size_t>(bytes.size()));
    picture.Image = QImage();
    return picture;
}
