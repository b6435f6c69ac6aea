#include "PrinterMetrics.h"

#include <cmath>

bool PrinterAvailable(const TPrinterPort &port) {
    return port.PrinterAvailable();
}

bool ReadDeviceCaps(TPrinterPort &port, std::int32_t values[DeviceCapsCount]) {
    if (!port.PrinterAvailable())
        return false;
    return port.ReadDeviceCaps(values);
}

namespace {
// Pixels to dmm: the product is formed in 32 bits, the quotient truncated.
std::int32_t PixelsToDmm(std::int32_t pixels, std::int32_t perInch) {
    if (perInch <= 0)
        return 0;
    const std::int32_t product = pixels * 254;
    return static_cast<std::int32_t>(std::trunc(static_cast<double>(product) / perInch));
}
} // namespace

void ReadPrinterMetrics(TPrinterPort &port, TPrinterMetricsRec &metrics) {
    metrics = TPrinterMetricsRec();
    std::int32_t answers[DeviceCapsCount];
    if (!ReadDeviceCaps(port, answers))
        return;
    std::int32_t *fields = &metrics.DriverVersion;
    for (int i = 0; i < 33; ++i)
        fields[i] = answers[i];
    metrics.ScalingFactorX = answers[33];
    metrics.ScalingFactorY = answers[34];
    metrics.PaperWidthDmm = PixelsToDmm(metrics.PhysicalWidth, metrics.LogPixelsX);
    metrics.PaperHeightDmm = PixelsToDmm(metrics.PhysicalHeight, metrics.LogPixelsY);
    metrics.OffsetXDmm = PixelsToDmm(metrics.PhysicalOffsetX, metrics.LogPixelsX);
    metrics.OffsetYDmm = PixelsToDmm(metrics.PhysicalOffsetY, metrics.LogPixelsY);
}
