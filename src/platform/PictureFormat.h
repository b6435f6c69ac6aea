#pragma once
// Which reader a picture file needs, told by its content, not by its name: a
// PNG saved as "foto.jpg" is still read, a text file named so is refused.
#include <QByteArray>
#include <QString>

enum class TPictureReader { None, Heif, Jpeg, Qt };

struct TPictureFormat {
    TPictureReader Reader = TPictureReader::None;
    // "heif", or the name of Qt's image plugin: "jpeg", "png", "webp", "tiff", ...
    QByteArray Name;
};

TPictureFormat SniffPictureFormat(const QString &path);
