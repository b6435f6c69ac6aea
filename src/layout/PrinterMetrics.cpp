#include "PrinterMetrics.h"

#include "Rounding.h"

bool TPrinterMetricsRec::Valid() const {
    return LogPixelsX > 0 && LogPixelsY > 0 && PhysicalWidth > 0 && PhysicalHeight > 0;
}

namespace {
std::int32_t WholeMillimetres(std::int32_t pixels, std::int32_t perInch) {
    return perInch > 0 ? RoundHalfEven(pixels * 25.4 / perInch) : 0;
}
} // namespace

std::int32_t TPrinterMetricsRec::HorzSize() const {
    return WholeMillimetres(HorzRes, LogPixelsX);
}

std::int32_t TPrinterMetricsRec::VertSize() const {
    return WholeMillimetres(VertRes, LogPixelsY);
}

bool TPrinterMetricsRec::operator==(const TPrinterMetricsRec &o) const {
    return LogPixelsX == o.LogPixelsX && LogPixelsY == o.LogPixelsY &&
           PhysicalWidth == o.PhysicalWidth && PhysicalHeight == o.PhysicalHeight &&
           PhysicalOffsetX == o.PhysicalOffsetX && PhysicalOffsetY == o.PhysicalOffsetY &&
           HorzRes == o.HorzRes && VertRes == o.VertRes;
}

TPrinterMetricsRec PaperMetrics(std::int32_t dpi, std::int32_t paperWidth, std::int32_t paperHeight,
                                std::int32_t borderLeft, std::int32_t borderTop,
                                std::int32_t borderRight, std::int32_t borderBottom) {
    TPrinterMetricsRec m;
    m.LogPixelsX = m.LogPixelsY = dpi;
    m.PhysicalWidth = paperWidth;
    m.PhysicalHeight = paperHeight;
    m.PhysicalOffsetX = borderLeft;
    m.PhysicalOffsetY = borderTop;
    m.HorzRes = paperWidth - borderLeft - borderRight;
    m.VertRes = paperHeight - borderTop - borderBottom;
    return m;
}
