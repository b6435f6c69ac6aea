#pragma once
// How sharp a picture comes out where it is placed, and how many of its pixels
// to decode for that place.
//
// "Füllen" (cover) scales the picture until it fills the rectangle and cuts
// off what overhangs; "Einpassen" (contain) scales it until all of it fits.
// The effective resolution is the picture's pixels per inch of paper there.

#include "Pictures.h"

// Below it a picture is marked as too coarse for print.
constexpr double LowPictureResolutionPpi = 150;
// A PDF carries pictures at most this sharp: finer detail no printer shows.
constexpr double PdfPictureResolutionPpi = 300;

struct TPixelSize {
    int Width = 0;
    int Height = 0;
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const TPixelSize &other) const {
        return Width == other.Width && Height == other.Height;
    }
};

// A picture of `picture` pixels (as it stands, orientation applied) placed into
// a rectangle of widthMm x heightMm. 0 when either is empty.
double EffectivePpi(TPixelSize picture, double widthMm, double heightMm, TPictureFit fit);
// The same for a rectangle given in a device's pixels at dpi dots per inch.
double EffectivePpiOnDevice(TPixelSize picture, TPixelSize placed, double dpi, TPictureFit fit);

// The pixel size to decode the picture at for that place: its own aspect,
// capPpi sharp there (rounded up to whole pixels), never larger than the
// picture itself. For the
// preview, pass the preview's dots per inch as the cap: the picture is then
// decoded at the size it is shown.
TPixelSize DecodeSizeFor(TPixelSize picture, double widthMm, double heightMm, TPictureFit fit,
                         double capPpi);
TPixelSize DecodeSizeOnDevice(TPixelSize picture, TPixelSize placed, double dpi, TPictureFit fit,
                              double capPpi);

// The size a decode for `wanted` gives: the picture's aspect, at least
// `wanted` in both directions, but never larger than the picture. An empty
// `wanted` asks for the whole picture.
TPixelSize CoveringSize(TPixelSize picture, TPixelSize wanted);
