#pragma once
// HEIF pictures (HEIC as phones write them, also AVIF) through libheif.
// libheif turns the picture upright itself by the file's rotation and mirror
// boxes; the EXIF orientation such files also carry describes the same turn
// and must not be applied a second time.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Whether a file starting with these bytes is a HEIF file libheif may read.
bool LooksLikeHeif(const QByteArray &head);

struct THeifFacts {
    QSize Size; // upright
    bool HasAlpha = false;
    QByteArray Exif; // the TIFF structure, empty when there is none
};

// False when libheif cannot read the file's structure.
bool ReadHeifFacts(const QString &path, THeifFacts &facts);

// The primary picture, upright and in sRGB, at its full size (libheif decodes
// no smaller). Null when it cannot be decoded.
QImage DecodeHeif(const QString &path);
