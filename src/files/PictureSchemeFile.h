#pragma once
// The picture scheme (".psc"): the title sheet's and the twelve months'
// pictures with how they fill their areas, the title and subtitle, and the
// areas' height and place. A file kind of its own, in UTF-8 so that any file
// name works, one "Key=value" line each:
//   Lorvane Bilderschema
//   Hoehe=1200          Lage=oben|unten          Randlos=0|1
//   Titel=Familie Berger                         Untertitel=2027
//   Titelbild=Füllen|0.5|0.5|0|Titel.jpg          (fit|focus x|focus y|frame|path)
//   Bild1=Einpassen|0.5|0.5|1|Fotos/Januar.heic ... Bild12=
// A picture inside the scheme's folder is written relative to it, any other
// with its full path. Unknown keys are read over, so later versions can add
// lines.
#include "FileMessages.h"
#include "Pictures.h"

#include <string>
#include <vector>

constexpr const char *PictureSchemeHeader = "Lorvane Bilderschema";
constexpr const char *PictureSchemeExtension = "psc";
constexpr const char *PictureSchemeFilter = "Bilderschema (*.psc)|*.psc";
constexpr const char *PictureSchemeWarningMessage =
    "Die Bilderschemadatei\r\n%s\r\nwurde nicht gefunden oder ist ungültig.";

std::vector<std::string> PictureSchemeLines(const TPictures &pictures,
                                            const std::string &schemePath);

// The pictures of the lines of the scheme at schemePath: relative paths from
// its folder, a picture not where the file says looked for by its name beside
// it (with a note in notes). Throws EFileError naming the file for lines that
// are no picture scheme.
TPictures PicturesFromLines(const std::vector<std::string> &lines, const std::string &schemePath,
                            std::vector<TFileMessage> &notes);

// Whole files: UTF-8 with CR LF, replaced atomically. Both throw EFileError
// naming the file.
void WritePictureScheme(const std::string &path, const TPictures &pictures);
TPictures ReadPictureScheme(const std::string &path, std::vector<TFileMessage> &notes);
