#pragma once
// CMYK and YCCK JPEGs, as print shops and Photoshop write them. Qt 6.4 turns
// their inks into screen colours by a plain formula and drops their colour
// profile; here libjpeg hands over the inks and the profile converts them.
#include "JpegHeader.h"

#include <QImage>
#include <QSize>

// The picture in sRGB as stored (not yet upright), shrunk by libjpeg's DCT
// scaling to the smallest of 1/1, 1/2, 1/4 and 1/8 of its size that still
// covers `minimum` (stored orientation; empty for the whole picture). Null when
// the file cannot be decoded.
QImage DecodeCmykJpeg(const QString &path, const TJpegHeader &header, QSize minimum);
