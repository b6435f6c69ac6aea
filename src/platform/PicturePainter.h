#pragma once
// How a canvas draws a sheet's picture into its box: where the whole picture
// goes for its fit and focus point, decoded at the size the device needs (up
// to a cap of sharpness), clipped to the box. The preview keeps decoded
// pictures in a cache and never waits; a print or an export decodes what it
// draws, with the next pictures decoding meanwhile.
#include "PictureDecoder.h"
#include "PictureFacts.h"
#include "PictureResolution.h"
#include "Pictures.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

class QPainter;
class TPictureLoader;

// Where the whole picture of pictureSize goes for a box: centred and whole
// (Einpassen), or covering the box with its focus point as near the box's
// middle as the picture allows (Füllen).
QRectF PicturePlacement(QSize pictureSize, const QRectF &box, TPictureFit fit, double focusX,
                        double focusY);
// Of a picture decoded at `decoded` pixels and placed at `placed`, the part
// the box shows, in the decoded pixels and rounded outwards; null when the
// box shows all of it.
QRect ShownPart(QSize decoded, const QRectF &placed, const QRectF &box);
// Where that part of the placed picture lies.
QRectF PlacedPart(QSize decoded, const QRectF &placed, const QRect &part);

class TPicturePainter {
public:
    // capPpi: the sharpest a picture is decoded for, in pixels per inch of
    // paper; 0 for the device's own resolution. Without a loader every
    // picture is decoded when it is drawn.
    explicit TPicturePainter(double capPpi = 0, TPictureLoader *loader = nullptr);
    virtual ~TPicturePainter() = default;

    // Draws the picture into the box of the painter's device; a picture that
    // cannot be read leaves the box as it is.
    void Draw(QPainter &painter, const TPicture &picture, const QRect &box);
    // Starts decoding the picture for that box on a device of deviceDpi on
    // the loader's workers, so that its Draw finds it decoded; nothing
    // without a loader.
    void Prefetch(const TPicture &picture, const QRect &box, double deviceDpi);

protected:
    // The pixels of the picture for its place, or a null image.
    virtual QImage Pixels(const TPicture &picture, QSize wanted);
    // The picture decoded for its place, by the loader when there is one;
    // kept as DecodePicture takes it.
    TDecodedPicture Decoded(const TPicture &picture, QSize wanted, QRect kept = QRect());
    // The part of the picture decoded at wanted that is worth keeping for
    // the box (see ShownPart); null: all of it.
    virtual QRect KeptPart(QSize, const TPicture &, const QRect &, QSize) const { return {}; }
    // What a painter shows besides the picture: where it cannot be read, where
    // its pixels are not there yet, and over the picture once drawn.
    // Draws the picture in a way of its own (a PDF's JPEG as it is); false
    // leaves it to the decoded pixels.
    virtual bool DrawAsIs(QPainter &, const TPicture &, const QRect &, const TPictureFacts &) {
        return false;
    }
    virtual void DrawUnreadable(QPainter &, const QRect &, const QString &) {}
    virtual void DrawPending(QPainter &, const QRect &) {}
    virtual void DrawOver(QPainter &, const QRect &, const TPicture &, QSize) {}
    // The size to decode a picture of that size at for the box on the device.
    QSize WantedSize(QSize pictureSize, const QRect &box, double deviceDpi, TPictureFit fit) const;

private:
    double FCapPpi;
    TPictureLoader *FLoader;
};
