#pragma once
// Pictures for tests that look at what a window painted: a plain picture of
// one colour to show, and the count of a colour's pixels in a shot.
#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

// How many pixels of the image have the colour (alpha aside).
inline int PixelsOf(const QImage &image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

// A plain picture of one colour saved losslessly in dir; its path.
inline QString OneColourPicture(const QTemporaryDir &dir, const char *name, QSize size,
                                QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(QString::fromLatin1(name));
    image.save(path, "PNG");
    return path;
}
