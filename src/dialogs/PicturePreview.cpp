#include "PicturePreview.h"

#include "PictureLoader.h"
#include "PictureResolution.h"

#include <QFileInfo>

#include <cmath>

namespace {
QString PpiText(double ppi) {
    return QString::number(std::lround(ppi)) + QStringLiteral(" ppi");
}

// The decoder's messages break lines as message boxes do; a tooltip takes plain ones.
QString TooltipLines(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

TPicturePreview LoadPicturePreview(const QString &path, QSize wanted, TPictureLoader &loader) {
    TPicturePreview preview;
    if (path.isEmpty())
        return preview;
    if (!QFileInfo::exists(path)) {
        preview.Problem = QStringLiteral("Datei fehlt: ") + path;
        preview.Description = preview.Problem;
        return preview;
    }
    const TDecodedPicture decoded = loader.Picture(path, wanted);
    if (!decoded.Ok()) {
        preview.Problem = TooltipLines(decoded.Error);
        preview.Description = preview.Problem;
        return preview;
    }
    preview.Image = decoded.Image;
    preview.SourceSize = decoded.SourceSize;
    return preview;
}

void JudgeSharpness(TPicturePreview &preview, const QString &path, double ppi) {
    if (preview.Image.isNull())
        return;
    QString facts = path + QLatin1Char('\n') + QString::number(preview.SourceSize.width()) +
                    QStringLiteral(" × ") + QString::number(preview.SourceSize.height()) +
                    QStringLiteral(" Pixel");
    if (ppi > 0)
        facts += QStringLiteral(", ") + PpiText(ppi) + QStringLiteral(" im Druck");
    preview.Problem.clear();
    if (ppi > 0 && ppi < LowPictureResolutionPpi)
        preview.Problem = QStringLiteral("Auflösung zu gering: %1 (für den Druck mindestens %2)")
                              .arg(PpiText(ppi), PpiText(LowPictureResolutionPpi));
    preview.Description =
        preview.Problem.isEmpty() ? facts : preview.Problem + QLatin1Char('\n') + facts;
}
