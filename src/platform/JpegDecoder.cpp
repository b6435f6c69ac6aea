#include "JpegDecoder.h"
#include "LibjpegErrors.h"
#include "SrgbConversion.h"

#include <QtEndian>

#include <new>
#include <vector>

namespace {
constexpr int InkBytes = 4;

// Where libjpeg writes the decoded rows, made once the output size is known.
class TRows {
public:
    virtual ~TRows() = default;
    // Room for width × height pixels; false without the memory for it.
    virtual bool MakeRoom(int width, int height) = 0;
    virtual uchar *Row(int y) = 0;
};

class TImageRows : public TRows {
public:
    explicit TImageRows(QImage::Format format) : Format(format) {}
    bool MakeRoom(int width, int height) override {
        Image = QImage(width, height, Format);
        return !Image.isNull();
    }
    uchar *Row(int y) override { return Image.scanLine(y); }
    QImage::Format Format;
    QImage Image;
};

class TInkRows : public TRows {
public:
    bool MakeRoom(int width, int height) override {
        try {
            Width = width;
            Height = height;
            Bytes.resize(static_cast<size_t>(width) * height * InkBytes);
            return true;
        } catch (const std::bad_alloc &) {
            return false;
        }
    }
    uchar *Row(int y) override { return Bytes.data() + static_cast<size_t>(y) * Width * InkBytes; }
    std::vector<uchar> Bytes;
    int Width = 0;
    int Height = 0;
};

struct TRowsWanted {
    J_COLOR_SPACE Colour;
    int Eighths;
    TRows &Rows;
};

// No C++ object lives in this frame (see LibjpegErrors.h).
bool ReadRows(jpeg_decompress_struct &info, void *context) {
    const TRowsWanted &wanted = *static_cast<TRowsWanted *>(context);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = wanted.Colour;
    info.scale_num = static_cast<unsigned>(wanted.Eighths);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    if (!wanted.Rows.MakeRoom(static_cast<int>(info.output_width),
                              static_cast<int>(info.output_height)))
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = wanted.Rows.Row(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

bool Read(const QString &path, J_COLOR_SPACE colour, int eighths, TRows &rows) {
    const TCFile file(path);
    TRowsWanted wanted{colour, eighths, rows};
    return DecompressJpegFile(file.Get(), ReadRows, &wanted);
}

// Format_RGB32's bytes in memory, alpha set to 255.
constexpr J_COLOR_SPACE Rgb32Layout =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
} // namespace

int JpegScaleEighths(QSize stored, QSize minimum) {
    if (minimum.isEmpty())
        return 8;
    for (int eighths = 1; eighths < 8; ++eighths) {
        const auto scaled = [&](int side) { return (side * eighths + 7) / 8; };
        if (scaled(stored.width()) >= minimum.width() &&
            scaled(stored.height()) >= minimum.height())
            return eighths;
    }
    return 8;
}

QImage DecodeColourJpeg(const QString &path, const TJpegHeader &header, QSize minimum) {
    const bool grey = header.Colour == TJpegColour::Grey;
    TImageRows rows(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    const int eighths = JpegScaleEighths(QSize(header.Width, header.Height), minimum);
    if (!Read(path, grey ? JCS_GRAYSCALE : Rgb32Layout, eighths, rows))
        return {};
    return rows.Image;
}

QImage DecodeCmykJpeg(const QString &path, const TJpegHeader &header, QSize minimum) {
    TInkRows inks;
    const int eighths = JpegScaleEighths(QSize(header.Width, header.Height), minimum);
    if (!Read(path, JCS_CMYK, eighths, inks))
        return {};
    return CmykToSrgb(inks.Bytes.data(), inks.Width, inks.Height,
                      static_cast<qsizetype>(inks.Width) * InkBytes, header.AdobeMarker,
                      header.Icc);
}
