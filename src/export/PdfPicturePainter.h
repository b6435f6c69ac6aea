#pragma once
// Pictures in an exported PDF: a JPEG that is no sharper where it is placed
// than the PDF's cap goes in as the file's own bytes (a stand-in is drawn
// now and replaced when the PDF is finished); every other picture is decoded
// at the size the cap asks for.
#include "PicturePainter.h"

#include <map>
#include <string>

class TPdfEdit;

class TPdfPicturePainter : public TPicturePainter {
public:
    // asIs: whether JPEGs may go in unchanged (a PDF; not a PNG or SVG).
    TPdfPicturePainter(double capPpi, TPictureLoader *loader, bool asIs);

    // Gives each stand-in drawn its JPEG's bytes; nothing when none was drawn.
    // Throws EFileError.
    void EmbedJpegs(TPdfEdit &pdf) const;
    bool DrewJpegsAsIs() const { return !FPathOfId.empty(); }

protected:
    bool DrawAsIs(QPainter &painter, const TPicture &picture, const QRect &box,
                  const TPictureFacts &facts) override;

private:
    double FCapPpi;
    bool FAsIs;
    std::map<std::string, int> FIdOfPath;
    std::map<int, std::string> FPathOfId;
    std::map<int, QImage> FStandIns; // one per photo: Qt writes a repeated one once
};
