#pragma once
// What a picture file says about itself without its pixels being decoded: its
// upright size (to place it and judge its resolution), when it was taken (to
// fill the months from a folder of photos), and whether a PDF may carry a JPEG
// unchanged. Reads headers only; safe to call from any thread.
#include <QDateTime>
#include <QSize>
#include <QString>

struct TPictureFacts {
    // German, naming the file; empty when the facts were read.
    QString Error;
    // "jpeg", "png", "webp", "tiff", "heif", or the name of another Qt image plugin.
    QString Format;
    // Pixels as the picture stands, turned upright.
    QSize Size;
    // The EXIF orientation in the file, 1 when there is none. A HEIF file is
    // turned by its container's boxes instead; its EXIF value only repeats them.
    int Orientation = 1;
    // When the photo was taken (EXIF of JPEG and HEIF files), by the camera's
    // clock, which knows no time zone. Invalid when unknown.
    QDateTime Taken;
    bool HasAlpha = false;

    bool Ok() const { return Error.isEmpty(); }
};

TPictureFacts ReadPictureFacts(const QString &path);
