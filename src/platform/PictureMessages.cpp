#include "PictureMessages.h"

#include <QFileInfo>

namespace {
QString CannotRead(const QString &path, const QString &reason) {
    return QStringLiteral("Das Bild\r\n%1\r\nkann nicht gelesen werden: %2.").arg(path, reason);
}
} // namespace

QString PictureFileProblem(const QString &path) {
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists())
        return QStringLiteral("Das Bild\r\n%1\r\nwurde nicht gefunden.").arg(path);
    if (file.isDir())
        return CannotRead(path, QStringLiteral("Der Name bezeichnet einen Ordner"));
    if (!file.isReadable())
        return CannotRead(path, QStringLiteral("Zugriff verweigert"));
    return {};
}

QString NotAPictureMessage(const QString &path) {
    return QStringLiteral("Die Datei\r\n%1\r\nist kein Bild in einem lesbaren Format "
                          "(JPEG, PNG, WebP, TIFF, HEIC).")
        .arg(path);
}

QString DamagedPictureMessage(const QString &path) {
    return CannotRead(path, QStringLiteral("Die Datei ist beschädigt oder zu groß"));
}
