#include "PrinterMetrics.h"

#include "Rounding.h"

bool TPrinterMetricsRec::Valid() const {
    return DotsPerInchX > 0 && DotsPerInchY > 0 && PaperWidth > 0 && PaperHeight > 0;
}

namespace {
std::int32_t WholeMillimetres(std::int32_t pixels, std::int32_t perInch) {
    return perInch > 0 ? RoundHalfEven(pixels * 25.4 / perInch) : 0;
}
} // namespace

std::int32_t TPrinterMetricsRec::PrintableWidthMm() const {
    return WholeMillimetres(PrintableWidth, DotsPerInchX);
}

std::int32_t TPrinterMetricsRec::PrintableHeightMm() const {
    return WholeMillimetres(PrintableHeight, DotsPerInchY);
}

bool TPrinterMetricsRec::operator==(const TPrinterMetricsRec &o) const {
    return DotsPerInchX == o.DotsPerInchX && DotsPerInchY == o.DotsPerInchY &&
           PaperWidth == o.PaperWidth && PaperHeight == o.PaperHeight &&
           PrintableLeft == o.PrintableLeft && PrintableTop == o.PrintableTop &&
           PrintableWidth == o.PrintableWidth && PrintableHeight == o.PrintableHeight;
}

TPrinterMetricsRec PaperMetrics(std::int32_t dpi, std::int32_t paperWidth, std::int32_t paperHeight,
                                std::int32_t borderLeft, std::int32_t borderTop,
                                std::int32_t borderRight, std::int32_t borderBottom) {
    TPrinterMetricsRec m;
    m.DotsPerInchX = m.DotsPerInchY = dpi;
    m.PaperWidth = paperWidth;
    m.PaperHeight = paperHeight;
    m.PrintableLeft = borderLeft;
    m.PrintableTop = borderTop;
    m.PrintableWidth = paperWidth - borderLeft - borderRight;
    m.PrintableHeight = paperHeight - borderTop - borderBottom;
    return m;
}
