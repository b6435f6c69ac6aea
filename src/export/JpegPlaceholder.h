#pragma once
// A stand-in the drawing code puts where a JPEG file goes into a PDF unchanged.
// It is a tiny picture whose pixels carry a number; Qt's PDF engine writes it
// losslessly, and EmbedJpegsAsIs later finds it by that number and puts the
// JPEG file's bytes in its place. A PDF image always fills the unit square
// that the drawing's transform places, so the JPEG lands exactly where the
// stand-in was drawn, whatever its own pixel size.
//
// Use in drawing code:
//   - the whole stand-in is drawn into the rectangle the upright picture
//     fills; a cropped picture is drawn larger and clipped (setClipRect or
//     setClipPath), never through a source rectangle, which Qt would copy
//     into a different picture;
//   - the EXIF orientation is done by the painter (DrawJpegPlaceholder),
//     since the JPEG's own pixels go into the PDF as they are stored;
//   - no opacity and a PDF writer in colour mode (Qt's default).
#include "JpegStreamHeader.h"

#include <QImage>
#include <QImageIOHandler>
#include <QRectF>

#include <optional>
#include <string>

class QPainter;

// The stand-in's pixels: few, so that finding it costs nothing.
constexpr int JpegPlaceholderWidth = 4;
constexpr int JpegPlaceholderHeight = 2;

// A new picture of its own for each call; any id is allowed. Qt writes a
// picture drawn again (the same QImage, also on another page) only once: keep
// one stand-in per photo for a run, and its JPEG is embedded once.
QImage JpegPlaceholder(int id);

// The id a stand-in's pixels carry: width × height RGB pixels of 8 bits each,
// row by row; nothing for other pictures.
std::optional<int> JpegPlaceholderId(int width, int height, const std::string &rgb);

// Draws the stand-in (JpegPlaceholder) so that the picture stored in the JPEG file shows upright
// in target (device coordinates of the painter): the JPEG's stored pixels go
// through the painter's mirroring and quarter turns that QImageReader's
// transformation() names, as setAutoTransform(true) would show them.
void DrawJpegPlaceholder(QPainter &painter, const QImage &placeholder, const QRectF &target,
                         QImageIOHandler::Transformations orientation);

// Whether the JPEG can go into the PDF unchanged when drawn upright into
// target pixels of the PDF's resolution: it can be embedded, and it has no
// more pixels across and down than target (turned by a quarter turn). A
// picture with more pixels is better decoded at target size.
bool JpegFitsAsIs(const TJpegStreamHeader &jpeg, const QSizeF &target,
                  QImageIOHandler::Transformations orientation);
