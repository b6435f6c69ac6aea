#pragma once
// The selected printer's capabilities, refilled at every page layout computation.
#include "PrinterPort.h"

#include <cstdint>

struct TPrinterMetricsRec {
    std::int32_t DriverVersion = -1;
    std::int32_t Technology = -1;
    std::int32_t HorzSize = -1;
    std::int32_t VertSize = -1;
    std::int32_t HorzRes = -1;
    std::int32_t VertRes = -1;
    std::int32_t BitsPixel = -1;
    std::int32_t Planes = -1;
    std::int32_t NumBrushes = -1;
    std::int32_t NumPens = -1;
    std::int32_t NumMarkers = -1;
    std::int32_t NumFonts = -1;
    std::int32_t NumColors = -1;
    std::int32_t PDeviceSize = -1;
    std::int32_t CurveCaps = -1;
    std::int32_t LineCaps = -1;
    std::int32_t PolygonalCaps = -1;
    std::int32_t TextCaps = -1;
    std::int32_t ClipCaps = -1;
    std::int32_t RasterCaps = -1;
    std::int32_t AspectX = -1;
    std::int32_t AspectY = -1;
    std::int32_t AspectXY = -1;
    std::int32_t ShadeBlendCaps = -1;
    std::int32_t LogPixelsX = -1;
    std::int32_t LogPixelsY = -1;
    std::int32_t SizePalette = -1;
    std::int32_t NumReserved = -1;
    std::int32_t ColorRes = -1;
    std::int32_t PhysicalWidth = -1;
    std::int32_t PhysicalHeight = -1;
    std::int32_t PhysicalOffsetX = -1;
    std::int32_t PhysicalOffsetY = -1;
    std::int32_t PaperWidthDmm = -1;
    std::int32_t PaperHeightDmm = -1;
    std::int32_t OffsetXDmm = -1;
    std::int32_t OffsetYDmm = -1;
    std::int32_t ScalingFactorX = -1;
    std::int32_t ScalingFactorY = -1;
};
static_assert(sizeof(TPrinterMetricsRec) == 39 * sizeof(std::int32_t), "39 plain fields");

bool PrinterAvailable(const TPrinterPort &port);
bool ReadDeviceCaps(TPrinterPort &port, std::int32_t values[DeviceCapsCount]);
// Every field -1 without a printer.
void ReadPrinterMetrics(TPrinterPort &port, TPrinterMetricsRec &metrics);
