#include "PreviewScale.h"

#include "Rounding.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>

TPreviewScale PreviewScaleOfZoom(std::int32_t percent, double screenDpi, std::int32_t printerDpi) {
    const std::int64_t multiplier =
        std::max<std::int64_t>(1, RoundHalfEven(percent * std::max(screenDpi, 1.0)));
    const std::int64_t divisor = 100 * static_cast<std::int64_t>(std::max(printerDpi, 1));
    const std::int64_t common = std::gcd(multiplier, divisor);
    return {static_cast<std::int32_t>(multiplier / common),
            static_cast<std::int32_t>(divisor / common)};
}

std::int32_t ZoomOfPreviewScale(const TPreviewScale &scale, double screenDpi,
                                std::int32_t printerDpi) {
    const double share = static_cast<double>(scale.Multiplier) * std::max(printerDpi, 1) /
                         (std::max(scale.Divisor, 1) * std::max(screenDpi, 1.0));
    return static_cast<std::int32_t>(share * 100.0 + 1e-9);
}

std::int32_t ZoomStepIn(std::int32_t percent) {
    for (const std::int32_t step : ZoomSteps)
        if (step > percent)
            return step;
    return std::max(percent, *std::prev(std::end(ZoomSteps)));
}

std::int32_t ZoomStepOut(std::int32_t percent, std::int32_t wholePagePercent) {
    std::int32_t below = 0;
    for (const std::int32_t step : ZoomSteps)
        if (step < percent)
            below = step;
    return below > wholePagePercent ? below : 0;
}
