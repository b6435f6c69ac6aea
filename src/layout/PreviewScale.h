#pragma once
// The zoom of the preview. "Whole page" divides the paper by the smallest whole
// number that fits it into the panel; a zoom in percent shows the paper at that
// share of its true size on the screen. Either way the sheet is laid out at the
// size shown (multiplier / divisor of the printer's pixels), never enlarged as
// a picture.
#include <cstdint>

struct TPreviewScale {
    std::int32_t Multiplier = 1;
    std::int32_t Divisor = 1;
};

// The scale for a zoom in percent of the true size: printerDpi printer pixels
// make screenDpi screen pixels at 100 %. A fraction in lowest terms.
TPreviewScale PreviewScaleOfZoom(std::int32_t percent, double screenDpi, std::int32_t printerDpi);

// The zoom in percent a scale shows, rounded down.
std::int32_t ZoomOfPreviewScale(const TPreviewScale &scale, double screenDpi,
                                std::int32_t printerDpi);

// The steps of zooming in and out, in percent.
constexpr std::int32_t ZoomSteps[] = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400};

// The next step above the zoom shown; the zoom itself at the largest step.
std::int32_t ZoomStepIn(std::int32_t percent);
// The next step below the zoom shown; 0 (whole page) when that step would not
// be larger than the whole page (wholePagePercent) or there is none.
std::int32_t ZoomStepOut(std::int32_t percent, std::int32_t wholePagePercent);
