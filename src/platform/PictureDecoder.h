#pragma once
// Pictures as users have them -- JPEG, PNG, WebP and TIFF from cameras and
// scanners, HEIC from phones -- decoded upright (EXIF orientation), in sRGB
// (an embedded colour profile converted, CMYK too), with their alpha, and only
// as large as the place they go to needs: a JPEG shrinks while it is decoded
// (libjpeg's DCT scaling), other formats are decoded whole and scaled down.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <string>

struct TDecodedPicture {
    // Upright and in sRGB: Format_ARGB32_Premultiplied when the picture has
    // alpha, Format_Grayscale8 for a grey one, otherwise Format_RGB32. Null
    // when Error says why.
    QImage Image;
    // The whole picture's upright size, for its effective resolution.
    QSize SourceSize;
    // German, naming the file: missing, unreadable, no picture, damaged.
    QString Error;
    // The picture compressed as a JPEG file, when the decode was asked to hand
    // it over so (a PDF's picture); Image is then null.
    std::shared_ptr<const std::string> Jpeg = nullptr;

    bool Ok() const { return Error.isEmpty(); }
};

// The picture at about wantedSize: in its own aspect, at least wantedSize in
// both directions where the picture is that large, scaled smoothly from
// there, never larger than the picture itself (see CoveringSize). An empty
// wantedSize gives the whole picture. DecodeSizeFor() tells the size a place
// on the sheet wants. kept: the part of that picture to keep, in its pixels
// (what a place shows of a picture that covers it); null keeps all. Safe to
// call from any thread.
TDecodedPicture DecodePicture(const QString &path, QSize wantedSize = QSize(),
                              QRect kept = QRect());
