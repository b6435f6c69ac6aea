#pragma once
// JPEGs decoded by libjpeg itself, shrunk while they are decoded: libjpeg's
// DCT scaling gives any of 1/8, 2/8, ... 8/8 of the stored size, so a 24
// megapixel photo for a place of a quarter of its width decodes little more
// than the pixels that place needs, straight into the picture's rows.
#include "JpegHeader.h"

#include <QImage>
#include <QSize>

// The eighths of the stored size (1 to 8) of the smallest DCT scale whose
// picture still covers `minimum` (stored orientation); 8 for an empty one.
int JpegScaleEighths(QSize stored, QSize minimum);

// A grey, YCbCr or RGB JPEG of 8 bits, as stored (not yet upright) at the
// scale JpegScaleEighths chooses: Format_Grayscale8 or Format_RGB32, its
// colours as the file has them. Null when the file cannot be decoded.
QImage DecodeColourJpeg(const QString &path, const TJpegHeader &header, QSize minimum);

// CMYK and YCCK JPEGs, as print shops and Photoshop write them, in sRGB. Qt
// 6.4 turns their inks into screen colours by a plain formula and drops their
// colour profile; here libjpeg hands over the inks and the profile converts
// them. As stored and scaled as DecodeColourJpeg. Null when the file cannot be
// decoded.
QImage DecodeCmykJpeg(const QString &path, const TJpegHeader &header, QSize minimum);
