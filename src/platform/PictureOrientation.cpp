#include "PictureOrientation.h"

#include <QTransform>

bool SwapsSides(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

QSize OrientedSize(QSize stored, int orientation) {
    return SwapsSides(orientation) ? stored.transposed() : stored;
}

// The stored pixel (x, y) of a W x H picture lands upright at
// 2: (W-1-x, y)  3: (W-1-x, H-1-y)  4: (x, H-1-y)  5: (y, x)
// 6: (H-1-y, x)  7: (H-1-y, W-1-x)  8: (y, W-1-x).
QImage OrientImage(const QImage &stored, int orientation) {
    const auto quarter = [&](int degrees) {
        return stored.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    };
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5:
        return quarter(90).mirrored(true, false);
    case 6:
        return quarter(90);
    case 7:
        return quarter(90).mirrored(false, true);
    case 8:
        return quarter(270);
    default:
        return stored;
    }
}

int OrientationOf(QImageIOHandler::Transformations transformation) {
    // Qt mirrors or flips first, then turns a quarter clockwise.
    switch (static_cast<int>(transformation)) {
    case QImageIOHandler::TransformationMirror:
        return 2;
    case QImageIOHandler::TransformationRotate180:
        return 3;
    case QImageIOHandler::TransformationFlip:
        return 4;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return 5;
    case QImageIOHandler::TransformationRotate90:
        return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return 7;
    case QImageIOHandler::TransformationRotate270:
        return 8;
    default:
        return 1;
    }
}

QImageIOHandler::Transformations TransformationOf(int orientation) {
    // Every turn Qt knows is one of the eight values of the flags.
    for (int flags = 0; flags < 8; ++flags) {
        const auto transformation = static_cast<QImageIOHandler::Transformations>(flags);
        if (OrientationOf(transformation) == orientation)
            return transformation;
    }
    return QImageIOHandler::TransformationNone;
}
