#include "PreviewPicturePainter.h"

#include "PictureResolution.h"
#include "QtText.h"

#include <QFileInfo>
#include <QPainter>
#include <QPointer>

#include <cmath>

TPreviewPicturePainter::TPreviewPicturePainter(QObject *context, std::function<void()> ready)
    : FLoader(FCache, 1) {
    QPointer<QObject> receiver(context);
    FLoader.SetReadyNotice([receiver, ready] {
        if (receiver)
            QMetaObject::invokeMethod(receiver, ready, Qt::QueuedConnection);
    });
}

QImage TPreviewPicturePainter::Pixels(const TPicture &picture, QSize wanted) {
    const QString path = ToQString(picture.Path);
    FLastError.clear();
    if (const std::optional<TDecodedPicture> ready = FLoader.ReadyPicture(path, wanted)) {
        FLastError = ready->Error;
        return ready->Image;
    }
    FLoader.Prefetch(path, wanted);
    // A typed change that resizes the area shows the picture as it was,
    // scaled, until it is decoded at the new size: no blank flash.
    const std::optional<TDecodedPicture> meanwhile = FLoader.ReadyAtOtherSize(path, wanted);
    return meanwhile ? meanwhile->Image : QImage();
}

void TPreviewPicturePainter::DrawUnreadable(QPainter &painter, const QRect &box,
                                            const QString &error) {
    painter.save();
    // The canvas may leave texts on an opaque background.
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.fillRect(box, QColor(0xE0, 0xE0, 0xE0));
    painter.setPen(QColor(0x80, 0x00, 0x00));
    QString text = error;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    painter.drawText(box.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.restore();
}

void TPreviewPicturePainter::DrawPending(QPainter &painter, const QRect &box) {
    if (!FLastError.isEmpty()) {
        DrawUnreadable(painter, box, FLastError);
        return;
    }
    painter.fillRect(box, QColor(0xF0, 0xF0, 0xF0));
}

// A yellow triangle with "!" and the sharpness in the picture's corner.
void TPreviewPicturePainter::DrawOver(QPainter &painter, const QRect &box, const TPicture &picture,
                                      QSize pictureSize) {
    if (FPixelsPerPaperInch <= 0)
        return;
    const double ppi =
        EffectivePpiOnDevice({pictureSize.width(), pictureSize.height()},
                             {box.width(), box.height()}, FPixelsPerPaperInch, picture.Fit);
    if (ppi <= 0 || ppi >= LowPictureResolutionPpi)
        return;
    const QString text = QStringLiteral("! %1 ppi").arg(static_cast<int>(std::floor(ppi)));
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    QFont font = painter.font();
    font.setPixelSize(std::max(9, std::min(14, box.height() / 8)));
    font.setBold(true);
    painter.setFont(font);
    const QRect label = painter.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
    const QRect badge(box.right() - label.width() - 2, box.top() + 2, label.width(),
                      label.height());
    painter.fillRect(badge, QColor(0xFF, 0xD0, 0x00));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(badge.adjusted(0, 0, -1, -1));
    painter.drawText(badge, Qt::AlignCenter, text);
    painter.restore();
}
