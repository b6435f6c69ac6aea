#pragma once
// A picture decoded for a PDF on one of the export's workers: at the size its
// place needs, and compressed there as a JPEG, so that the thread drawing the
// pages only draws a stand-in for it and no page waits for an encoder. A
// picture with transparency keeps its pixels: Qt writes those with their mask.
#include "PictureDecoder.h"

// Baseline JPEG quality of a picture decoded for a PDF (Qt's own is 94).
constexpr int PdfJpegQuality = 90;

// DecodePicture, then the picture as a JPEG in Jpeg (and Image null) unless it
// has alpha or could not be read. Safe to call from any thread.
TDecodedPicture DecodeForPdf(const QString &path, QSize wanted, QRect kept);
