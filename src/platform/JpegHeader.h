#pragma once
// What a JPEG's markers say before its first scan, read through libjpeg
// without decoding pixels: enough to choose how to decode it and whether a PDF
// may carry the file as it is.
#include <QByteArray>
#include <QString>

enum class TJpegColour { Grey, YCbCr, Rgb, Cmyk, Other };

struct TJpegHeader {
    int Width = 0; // as stored, before the EXIF orientation
    int Height = 0;
    int Precision = 8; // bits per sample
    TJpegColour Colour = TJpegColour::Other;
    bool Progressive = false;
    bool Arithmetic = false;
    // Photoshop's APP14 marker: CMYK samples are stored inverted, and three
    // components without a transform are plain RGB.
    bool AdobeMarker = false;
    QByteArray Icc;  // the embedded colour profile, empty when there is none
    QByteArray Exif; // the APP1 payload, from "Exif\0\0" on
};

// False when the file is no JPEG libjpeg can read.
bool ReadJpegHeader(const QString &path, TJpegHeader &header);
