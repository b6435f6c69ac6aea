#include "PictureResolution.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double MmPerInch = 25.4;

// Pixels per inch when the picture is scaled to the rectangle of the given
// inches: cover is held by the tighter direction, contain by the looser one.
double PpiInInches(TPixelSize picture, double widthIn, double heightIn, TPictureFit fit) {
    if (picture.IsEmpty() || !(widthIn > 0) || !(heightIn > 0))
        return 0;
    const double across = picture.Width / widthIn;
    const double down = picture.Height / heightIn;
    return fit == TPictureFit::Cover ? std::min(across, down) : std::max(across, down);
}

// Rounds up, but a product that is whole up to rounding noise stays whole
// (6000 * 0.374 is 2244, not 2245).
int CeilPixels(double pixels) {
    return static_cast<int>(std::ceil(pixels - 1e-6));
}

TPixelSize Scaled(TPixelSize picture, double factor) {
    if (factor >= 1)
        return picture;
    return {std::clamp(CeilPixels(picture.Width * factor), 1, picture.Width),
            std::clamp(CeilPixels(picture.Height * factor), 1, picture.Height)};
}

TPixelSize DecodeSizeInInches(TPixelSize picture, double widthIn, double heightIn, TPictureFit fit,
                              double capPpi) {
    const double ppi = PpiInInches(picture, widthIn, heightIn, fit);
    if (ppi <= 0 || !(capPpi > 0))
        return picture;
    return Scaled(picture, capPpi / ppi);
}
} // namespace

double EffectivePpi(TPixelSize picture, double widthMm, double heightMm, TPictureFit fit) {
    return PpiInInches(picture, widthMm / MmPerInch, heightMm / MmPerInch, fit);
}

double EffectivePpiOnDevice(TPixelSize picture, TPixelSize placed, double dpi, TPictureFit fit) {
    if (!(dpi > 0))
        return 0;
    return PpiInInches(picture, placed.Width / dpi, placed.Height / dpi, fit);
}

TPixelSize DecodeSizeFor(TPixelSize picture, double widthMm, double heightMm, TPictureFit fit,
                         double capPpi) {
    return DecodeSizeInInches(picture, widthMm / MmPerInch, heightMm / MmPerInch, fit, capPpi);
}

TPixelSize DecodeSizeOnDevice(TPixelSize picture, TPixelSize placed, double dpi, TPictureFit fit,
                              double capPpi) {
    if (!(dpi > 0))
        return picture;
    return DecodeSizeInInches(picture, placed.Width / dpi, placed.Height / dpi, fit, capPpi);
}

TPixelSize CoveringSize(TPixelSize picture, TPixelSize wanted) {
    if (picture.IsEmpty() || wanted.IsEmpty())
        return picture;
    const double factor = std::max(static_cast<double>(wanted.Width) / picture.Width,
                                   static_cast<double>(wanted.Height) / picture.Height);
    return Scaled(picture, factor);
}
