#include "JpegHeader.h"
#include "LibjpegErrors.h"

#include <cstdlib>

namespace {
const QByteArray ExifHeader("Exif\0\0", 6);

TJpegColour ColourOf(J_COLOR_SPACE space) {
    switch (space) {
    case JCS_GRAYSCALE:
        return TJpegColour::Grey;
    case JCS_YCbCr:
        return TJpegColour::YCbCr;
    case JCS_RGB:
        return TJpegColour::Rgb;
    case JCS_CMYK:
    case JCS_YCCK:
        return TJpegColour::Cmyk;
    default:
        return TJpegColour::Other;
    }
}

QByteArray ExifOf(jpeg_decompress_struct &info) {
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        const QByteArray data(reinterpret_cast<const char *>(marker->data),
                              static_cast<qsizetype>(marker->data_length));
        if (marker->marker == JPEG_APP0 + 1 && data.startsWith(ExifHeader))
            return data;
    }
    return {};
}

QByteArray IccOf(jpeg_decompress_struct &info) {
    JOCTET *data = nullptr;
    unsigned int length = 0;
    if (!jpeg_read_icc_profile(&info, &data, &length))
        return {};
    QByteArray icc(reinterpret_cast<const char *>(data), static_cast<qsizetype>(length));
    std::free(data);
    return icc;
}

void TakeHeader(jpeg_decompress_struct &info, TJpegHeader &header) {
    header.Width = static_cast<int>(info.image_width);
    header.Height = static_cast<int>(info.image_height);
    header.Precision = info.data_precision;
    header.Colour = ColourOf(info.jpeg_color_space);
    header.Progressive = info.progressive_mode;
    header.Arithmetic = info.arith_code;
    header.AdobeMarker = info.saw_Adobe_marker;
    header.Icc = IccOf(info);
    header.Exif = ExifOf(info);
}

// No C++ object lives in this frame (see LibjpegErrors.h).
bool ReadInto(jpeg_decompress_struct &info, void *header) {
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    TakeHeader(info, *static_cast<TJpegHeader *>(header));
    return true;
}
} // namespace

bool ReadJpegHeader(const QString &path, TJpegHeader &header) {
    const TCFile file(path);
    return DecompressJpegFile(file.Get(), ReadInto, &header);
}
