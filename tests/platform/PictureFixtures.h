#pragma once
// Small picture files made by the tests themselves: an asymmetric pattern whose
// corners tell every turn and mirror apart, EXIF blocks, HEIC files with a
// container rotation, CMYK JPEGs with a profile.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Four quadrants: blue top left, green top right, white bottom left, red bottom right.
extern const QColor PatternTopLeft, PatternTopRight, PatternBottomLeft, PatternBottomRight;
QImage QuadrantPattern(int width, int height);

// Which of the four pattern colours c is nearest to, by name ("blue", ...).
QString PatternColourName(QColor c);

// An EXIF block ("Exif\0\0", then the TIFF structure) with an orientation and,
// unless empty, a DateTimeOriginal "YYYY:MM:DD HH:MM:SS".
QByteArray ExifBlock(int orientation, const QByteArray &taken = {});

// A JPEG written by Qt with the EXIF block inserted after its JFIF marker.
bool WriteJpeg(const QString &path, const QImage &image, const QByteArray &exif = {},
               bool progressive = false);

// A HEIC of the stored pixels with the container told to turn them by
// `orientation`, the EXIF block attached and, unless empty, an ICC profile.
bool WriteHeic(const QString &path, const QImage &stored, int orientation,
               const QByteArray &exif = {}, const QByteArray &icc = {});

// A CMYK JPEG in one ink mix (0..255 each), stored inverted as Photoshop does,
// with the profile embedded unless empty.
bool WriteCmykJpeg(const QString &path, int width, int height, const int (&cmyk)[4],
                   const QByteArray &icc = {});
