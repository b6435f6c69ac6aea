#include "JpegCmykDecoder.h"
#include "LibjpegErrors.h"
#include "SrgbConversion.h"

#include <new>
#include <vector>

namespace {
constexpr int InkBytes = 4;

unsigned ScaleDenominator(const TJpegHeader &header, QSize minimum) {
    if (minimum.isEmpty())
        return 1;
    for (const unsigned denominator : {8U, 4U, 2U}) {
        const auto shrunk = [&](int side) {
            return static_cast<int>((side + denominator - 1) / denominator);
        };
        if (shrunk(header.Width) >= minimum.width() && shrunk(header.Height) >= minimum.height())
            return denominator;
    }
    return 1;
}

struct TInks {
    std::vector<uchar> Bytes;
    int Width = 0;
    int Height = 0;
};

bool MakeRoom(TInks &inks, JDIMENSION width, JDIMENSION height) {
    try {
        inks.Width = static_cast<int>(width);
        inks.Height = static_cast<int>(height);
        inks.Bytes.resize(static_cast<size_t>(width) * height * InkBytes);
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

// No C++ object lives in this frame (see LibjpegErrors.h).
bool ReadInks(std::FILE *file, unsigned denominator, TInks &inks) {
    jpeg_decompress_struct info;
    TJpegErrorJump errors;
    UseErrorJump(info, errors);
    if (setjmp(errors.Jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_CMYK;
    info.scale_num = 1;
    info.scale_denom = denominator;
    jpeg_start_decompress(&info);
    if (!MakeRoom(inks, info.output_width, info.output_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const size_t stride = static_cast<size_t>(inks.Width) * InkBytes;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = inks.Bytes.data() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}
} // namespace

QImage DecodeCmykJpeg(const QString &path, const TJpegHeader &header, QSize minimum) {
    const TCFile file(path);
    TInks inks;
    if (!file.Get() || !ReadInks(file.Get(), ScaleDenominator(header, minimum), inks))
        return {};
    return CmykToSrgb(inks.Bytes.data(), inks.Width, inks.Height,
                      static_cast<qsizetype>(inks.Width) * InkBytes, header.AdobeMarker,
                      header.Icc);
}
