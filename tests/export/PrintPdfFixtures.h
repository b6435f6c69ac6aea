#pragma once
// Fixtures of the print-shop PDF tests: JPEG files of every kind a camera or a
// program writes (libjpeg encodes them, so that CMYK, arithmetic coding and
// colour profiles can be made), PDF pages drawn by QPdfWriter, and the
// finished file read back through qpdf and poppler.
#include "FileTestTools.h"
#include "PdfTools.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <cstdlib>
#include <functional>
#include <jpeglib.h>
#include <string>
#include <vector>

// A picture whose four quarters differ, so that a turn or a mirror shows.
inline QImage Quarters(int width = 64, int height = 48) {
    QImage image(width, height, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, QColor(220, 30, 30));
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor(30, 200, 40));
    painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor(40, 50, 220));
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2,
                     QColor(240, 220, 30));
    return image;
}

struct TJpegRecipe {
    J_COLOR_SPACE Stored = JCS_YCbCr; // JCS_YCbCr, JCS_RGB, JCS_GRAYSCALE or JCS_CMYK
    bool Progressive = false;
    bool Arithmetic = false;
    bool AdobeMarker = true; // when libjpeg writes one (RGB, CMYK)
    std::string IccProfile;
};

inline std::string EncodeJpeg(const QImage &picture, const TJpegRecipe &recipe = {}) {
    const bool grey = recipe.Stored == JCS_GRAYSCALE;
    const bool cmyk = recipe.Stored == JCS_CMYK;
    const QImage image =
        picture.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = grey ? 1 : cmyk ? 4 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, recipe.Stored);
    jpeg_set_quality(&info, 95, TRUE);
    if (recipe.Progressive)
        jpeg_simple_progression(&info);
    info.arith_code = recipe.Arithmetic;
    if (!recipe.AdobeMarker)
        info.write_Adobe_marker = FALSE;
    jpeg_start_compress(&info, TRUE);
    if (!recipe.IccProfile.empty())
        jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET *>(recipe.IccProfile.data()),
                               static_cast<unsigned>(recipe.IccProfile.size()));
    std::vector<unsigned char> row(static_cast<std::size_t>(image.width()) * 4);
    while (info.next_scanline < info.image_height) {
        const uchar *line = image.constScanLine(static_cast<int>(info.next_scanline));
        JSAMPROW rows[] = {const_cast<uchar *>(line)};
        if (cmyk) { // Adobe's inverted CMYK, as Photoshop writes it
            for (int x = 0; x < image.width(); ++x)
                for (int c = 0; c < 3; ++c)
                    row[static_cast<std::size_t>(x * 4 + c)] = line[x * 3 + c];
            rows[0] = row.data();
        }
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char *>(buffer), size);
    std::free(buffer);
    return bytes;
}

// An EXIF block with only the orientation (1..8), put right after the start
// marker, as cameras do.
inline std::string WithExifOrientation(const std::string &jpeg, int orientation) {
    std::string exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\0\0\0\0\0\0\0",
                     32);
    exif[25] = static_cast<char>(orientation); // the low byte of the SHORT value
    const std::size_t length = exif.size() + 2;
    std::string segment = "\xFF\xE1";
    segment += static_cast<char>(length >> 8);
    segment += static_cast<char>(length & 0xFF);
    return jpeg.substr(0, 2) + segment + exif + jpeg.substr(2);
}

inline bool PutFile(const QString &path, const std::string &bytes) {
    return PutBytes(path, QByteArray::fromStdString(bytes));
}

inline std::string GetFile(const QString &path) {
    return FileBytes(path).toStdString();
}

// The pages drawn by draw (page index from 0) with QPdfWriter, without margins.
inline std::string DrawPdf(const QPageSize &paper, int dpi, int pages,
                           const std::function<void(QPainter &, int)> &draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
        writer.setTitle("Kalender 2027");
        QPainter painter(&writer);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                writer.newPage();
            draw(painter, page);
        }
    }
    return buffer.data().toStdString();
}

// A page of that size in points at 72 dpi, so that drawing counts in points.
inline QPageSize PointPage(double width, double height) {
    return QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

// The first page rendered by poppler at 72 dpi (a pixel a point).
inline QImage RenderFirstPage(const QString &pdf, int dpi = 72) {
    const QString base = pdf + "-render";
    if (!ToolSucceeds("pdftoppm", {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-png",
                                   "-singlefile", pdf, base}))
        return {};
    return QImage(base + ".png");
}

// Near enough for colours through JPEG and colour conversion.
inline bool NearColour(QColor a, QColor b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

struct TListedImage {
    int Page = 0;
    int Width = 0;
    int Height = 0;
    QString Colour;   // "rgb", "gray", "icc", "cmyk"
    QString Encoding; // "jpeg", "image", "smask"...
    QString Type;     // "image", "smask"
};

// pdfimages -list, one entry per drawn image.
inline std::vector<TListedImage> ListImages(const QString &pdf) {
    std::vector<TListedImage> images;
    const QStringList lines = ToolOutput("pdfimages", {"-list", pdf}).split('\n');
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(' ', Qt::SkipEmptyParts);
        if (f.size() < 9)
            continue;
        images.push_back({f[0].toInt(), f[3].toInt(), f[4].toInt(), f[5], f[8], f[2]});
    }
    return images;
}

// The image objects of a page's resources, in name order.
inline std::vector<QPDFObjectHandle> PageImages(QPDF &pdf, int page) {
    std::vector<QPDFObjectHandle> images;
    QPDFPageObjectHelper helper =
        QPDFPageDocumentHelper(pdf).getAllPages().at(static_cast<std::size_t>(page));
    for (auto [name, object] : helper.getImages())
        images.push_back(object);
    return images;
}

inline std::string RawStream(QPDFObjectHandle stream) {
    const std::shared_ptr<Buffer> data = stream.getRawStreamData();
    return std::string(reinterpret_cast<const char *>(data->getBuffer()), data->getSize());
}
