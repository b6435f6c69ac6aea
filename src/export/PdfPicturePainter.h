#pragma once
// Pictures in an exported PDF go in as JPEG streams the drawing thread never
// compresses: a JPEG that is no sharper where it is placed than the PDF's cap
// as the file's own bytes, every other picture as the JPEG a worker made of
// it at the size the cap asks for (DecodeForPdf), cut to the part its place
// shows. A stand-in is drawn now and replaced when the PDF is finished. A
// picture with transparency is left to Qt's PDF engine.
#include "JpegPassThrough.h"
#include "PicturePainter.h"

#include <map>
#include <memory>
#include <string>

class TPdfEdit;

class TPdfPicturePainter : public TPicturePainter {
public:
    // asIs: whether pictures may go in as JPEGs (a PDF; not a PNG or SVG).
    TPdfPicturePainter(double capPpi, TPictureLoader *loader, bool asIs);

    // Gives each stand-in drawn its JPEG's bytes; nothing when none was drawn.
    // Throws EFileError.
    void EmbedJpegs(TPdfEdit &pdf) const;
    bool DrewJpegsAsIs() const { return !FSourceOfId.empty(); }

protected:
    bool DrawAsIs(QPainter &painter, const TPicture &picture, const QRect &box,
                  const TPictureFacts &facts) override;
    // What the box shows: a PDF carries no pixels the page cuts off.
    QRect KeptPart(QSize pictureSize, const TPicture &picture, const QRect &box,
                   QSize wanted) const override;

private:
    bool DrawFileAsIs(QPainter &painter, const TPicture &picture, const QRect &box,
                      const TPictureFacts &facts);
    bool DrawDecoded(QPainter &painter, const TPicture &picture, const QRect &box,
                     const TPictureFacts &facts);
    // The stand-in of a JPEG: one per photo and size, as Qt writes a
    // repeated picture once.
    const QImage &StandIn(const std::string &key, const TJpegSource &source);

    double FCapPpi;
    bool FAsIs;
    std::map<std::string, int> FIdOfKey;
    std::map<int, TJpegSource> FSourceOfId;
    std::map<int, QImage> FStandIns;
};
