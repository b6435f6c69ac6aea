#include "PictureFixtures.h"
#include "FileTestTools.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <libexif/exif-data.h>
#include <libheif/heif.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <memory>
#include <vector>

const QColor PatternTopLeft(0, 0, 255), PatternTopRight(0, 200, 0),
    PatternBottomLeft(255, 255, 255), PatternBottomRight(255, 0, 0);

QImage QuadrantPattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = width / 2, h = height / 2;
    painter.fillRect(0, 0, w, h, PatternTopLeft);
    painter.fillRect(w, 0, width - w, h, PatternTopRight);
    painter.fillRect(0, h, w, height - h, PatternBottomLeft);
    painter.fillRect(w, h, width - w, height - h, PatternBottomRight);
    return image;
}

QString PatternColourName(QColor c) {
    const std::pair<QColor, const char *> names[] = {{PatternTopLeft, "blue"},
                                                     {PatternTopRight, "green"},
                                                     {PatternBottomLeft, "white"},
                                                     {PatternBottomRight, "red"}};
    const auto distance = [&](QColor to) {
        const int r = c.red() - to.red(), g = c.green() - to.green(), b = c.blue() - to.blue();
        return r * r + g * g + b * b;
    };
    const auto *best = &names[0];
    for (const auto &name : names)
        if (distance(name.first) < distance(best->first))
            best = &name;
    return QString::fromLatin1(best->second);
}

namespace {
ExifEntry *AddEntry(ExifData *data, ExifIfd ifd, ExifTag tag) {
    ExifEntry *entry = exif_entry_new();
    exif_content_add_entry(data->ifd[ifd], entry);
    exif_entry_initialize(entry, tag);
    exif_entry_unref(entry); // the content holds it
    return entry;
}

QByteArray WithSegment(const QByteArray &jpeg, const QByteArray &exif) {
    // After SOI and the JFIF APP0 segment, as cameras write it.
    int at = 2;
    if (jpeg.size() > 6 && quint8(jpeg[2]) == 0xFF && quint8(jpeg[3]) == 0xE0)
        at = 4 + (quint8(jpeg[4]) << 8 | quint8(jpeg[5]));
    const int length = int(exif.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(exif);
    return jpeg.left(at) + segment + jpeg.mid(at);
}
} // namespace

QByteArray ExifBlock(int orientation, const QByteArray &taken) {
    ExifData *data = exif_data_new();
    // Exactly the entries asked for: libexif would otherwise add today's date.
    exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_set_byte_order(data, EXIF_BYTE_ORDER_INTEL);
    ExifEntry *turn = AddEntry(data, EXIF_IFD_0, EXIF_TAG_ORIENTATION);
    exif_set_short(turn->data, EXIF_BYTE_ORDER_INTEL, ExifShort(orientation));
    if (!taken.isEmpty()) {
        ExifEntry *date = AddEntry(data, EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL);
        std::memcpy(date->data, taken.constData(), qMin<size_t>(date->size, taken.size() + 1));
    }
    unsigned char *bytes = nullptr;
    unsigned int length = 0;
    exif_data_save_data(data, &bytes, &length);
    const QByteArray block(reinterpret_cast<const char *>(bytes), int(length));
    std::free(bytes);
    exif_data_unref(data);
    return block;
}

bool WriteJpeg(const QString &path, const QImage &image, const QByteArray &exif, bool progressive) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        return false;
    return PutBytes(path, exif.isEmpty() ? buffer.data() : WithSegment(buffer.data(), exif));
}

bool WriteHeic(const QString &path, const QImage &stored, int orientation, const QByteArray &exif,
               const QByteArray &icc) {
    const QImage rgb = stored.convertToFormat(QImage::Format_RGB888);
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    heif_encoder_set_lossy_quality(encoder, 95);
    heif_image *image = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                      &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    if (!icc.isEmpty())
        heif_image_set_raw_color_profile(image, "prof", icc.constData(), size_t(icc.size()));
    heif_encoding_options *options = heif_encoding_options_alloc();
    options->image_orientation = heif_orientation(orientation);
    heif_image_handle *handle = nullptr;
    bool ok = heif_context_encode_image(context, image, encoder, options, &handle).code == 0;
    if (ok && !exif.isEmpty())
        ok = heif_context_add_exif_metadata(context, handle, exif.constData(), int(exif.size()))
                 .code == 0;
    ok = ok && heif_context_write_to_file(context, QFile::encodeName(path).constData()).code == 0;
    heif_image_handle_release(handle);
    heif_encoding_options_free(options);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return ok;
}

bool WriteCmykJpeg(const QString &path, int width, int height, const int (&cmyk)[4],
                   const QByteArray &icc) {
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info); // writes Adobe's marker for CMYK
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    if (!icc.isEmpty())
        jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET *>(icc.constData()),
                               unsigned(icc.size()));
    std::vector<JSAMPLE> row(size_t(width) * 4);
    for (int x = 0; x < width; ++x)
        for (int i = 0; i < 4; ++i)
            row[size_t(x) * 4 + i] = JSAMPLE(255 - cmyk[i]);
    JSAMPROW rows[] = {row.data()};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}
