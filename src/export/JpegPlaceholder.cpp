#include "JpegPlaceholder.h"

#include <QPainter>

#include <cstdint>
#include <cstring>

namespace {
// 16 bytes of signature and the id twice (as it is and inverted) fill 4 × 2
// RGB pixels. The signature's colours are not grey, so Qt keeps them RGB.
constexpr int PlaceholderWidth = JpegPlaceholderWidth;
constexpr int PlaceholderHeight = JpegPlaceholderHeight;
constexpr char Signature[] = "LORVANE-JPEG-ID:";
constexpr std::size_t SignatureLength = sizeof Signature - 1;
constexpr std::size_t PlaceholderBytes = PlaceholderWidth * PlaceholderHeight * 3;
static_assert(SignatureLength + 8 == PlaceholderBytes);

void PutNumber(std::string &bytes, std::size_t at, std::uint32_t number) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(number >> (24 - 8 * i));
}

std::uint32_t NumberAt(const std::string &bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (int i = 0; i < 4; ++i)
        number =
            (number << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return number;
}
} // namespace

QImage JpegPlaceholder(int id) {
    std::string bytes(Signature, SignatureLength);
    bytes.resize(PlaceholderBytes);
    const auto number = static_cast<std::uint32_t>(id);
    PutNumber(bytes, SignatureLength, number);
    PutNumber(bytes, SignatureLength + 4, ~number);
    QImage image(PlaceholderWidth, PlaceholderHeight, QImage::Format_RGB32);
    for (int pixel = 0; pixel < PlaceholderWidth * PlaceholderHeight; ++pixel) {
        const auto at = static_cast<std::size_t>(pixel) * 3;
        image.setPixel(pixel % PlaceholderWidth, pixel / PlaceholderWidth,
                       qRgb(static_cast<unsigned char>(bytes[at]),
                            static_cast<unsigned char>(bytes[at + 1]),
                            static_cast<unsigned char>(bytes[at + 2])));
    }
    return image;
}

std::optional<int> JpegPlaceholderId(int width, int height, const std::string &rgb) {
    if (width != PlaceholderWidth || height != PlaceholderHeight ||
        rgb.size() != PlaceholderBytes || rgb.compare(0, SignatureLength, Signature) != 0)
        return std::nullopt;
    const std::uint32_t number = NumberAt(rgb, SignatureLength);
    if (NumberAt(rgb, SignatureLength + 4) != ~number)
        return std::nullopt;
    return static_cast<int>(number);
}

void DrawJpegPlaceholder(QPainter &painter, const QImage &placeholder, const QRectF &target,
                         QImageIOHandler::Transformations orientation) {
    const bool quarterTurn = orientation & QImageIOHandler::TransformationRotate90;
    const QSizeF stored = quarterTurn ? target.size().transposed() : target.size();
    painter.save();
    // Flate keeps the id's pixels exact; Qt's JPEG would blur them.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    // Qt's reader mirrors first, then turns clockwise.
    painter.translate(target.center());
    if (quarterTurn)
        painter.rotate(90);
    painter.scale(orientation & QImageIOHandler::TransformationMirror ? -1 : 1,
                  orientation & QImageIOHandler::TransformationFlip ? -1 : 1);
    painter.drawImage(QRectF(QPointF(-stored.width() / 2, -stored.height() / 2), stored),
                      placeholder);
    painter.restore();
}

bool JpegFitsAsIs(const TJpegStreamHeader &jpeg, const QSizeF &target,
                  QImageIOHandler::Transformations orientation) {
    const QSizeF stored =
        orientation & QImageIOHandler::TransformationRotate90 ? target.transposed() : target;
    // Half a pixel's rounding of the layout is no reason to decode.
    return jpeg.EmbeddableAsIs() && jpeg.Width <= stored.width() + 0.5 &&
           jpeg.Height <= stored.height() + 0.5;
}
