#pragma once
// Turning stored pixels upright by an EXIF orientation (1..8).
#include <QImage>
#include <QImageIOHandler>
#include <QSize>

// Orientations 5 to 8 turn the picture a quarter: width and height swap.
bool SwapsSides(int orientation);
QSize OrientedSize(QSize stored, int orientation);

QImage OrientImage(const QImage &stored, int orientation);

// The EXIF number of the turn Qt's image reader reports for a file.
int OrientationOf(QImageIOHandler::Transformations transformation);
// The turn Qt names for an EXIF orientation; none for 1 or an unknown one.
QImageIOHandler::Transformations TransformationOf(int orientation);
