#pragma once
// The EXIF fields the calendar uses, read through libexif: how the camera was
// held, and when the photo was taken (to fill months from a folder of photos).
#include <QByteArray>
#include <QDateTime>

struct TExifFacts {
    // 1 upright, 3 upside down, 6 turned a quarter clockwise to stand, 8
    // counter-clockwise, 2/4/5/7 the mirrored forms; 1 when the file says nothing.
    int Orientation = 1;
    // DateTimeOriginal, else DateTimeDigitized: the camera's clock, which knows
    // no time zone. Invalid when the file has neither.
    QDateTime Taken;
};

// exif: a JPEG APP1 payload ("Exif\0\0", then the TIFF structure) or the TIFF
// structure alone (as HEIF files carry it). Empty or unreadable bytes give the
// defaults.
TExifFacts ReadExifFacts(const QByteArray &exif);
