#pragma once
// The preview's pictures: decoded at the size they are shown, kept in a
// bounded cache, and never waited for: a picture not decoded yet is decoded
// on a worker and the preview is told to repaint when it is there; until
// then a decode of it at another size stands in, scaled. A picture
// that cannot be read shows as a grey area naming the file; one that comes
// out below LowPictureResolutionPpi on the paper gets a warning mark.
#include "PictureCache.h"
#include "PictureLoader.h"
#include "PicturePainter.h"

#include <functional>

class TPreviewPicturePainter : public TPicturePainter {
public:
    // ready: called on the logic thread's event loop when a picture was decoded.
    explicit TPreviewPicturePainter(QObject *context, std::function<void()> ready);

    // Preview pixels per inch of paper, for the sharpness on paper.
    void SetPaperScale(double pixelsPerPaperInch) { FPixelsPerPaperInch = pixelsPerPaperInch; }

protected:
    QImage Pixels(const TPicture &picture, QSize wanted) override;
    void DrawUnreadable(QPainter &painter, const QRect &box, const QString &error) override;
    void DrawPending(QPainter &painter, const QRect &box) override;
    void DrawOver(QPainter &painter, const QRect &box, const TPicture &picture,
                  QSize pictureSize) override;

private:
    TPictureCache FCache;
    TPictureLoader FLoader; // after the cache it decodes into
    double FPixelsPerPaperInch = 0;
    QString FLastError; // of the picture asked for last, when its decode failed
};
