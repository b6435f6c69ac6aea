#pragma once
// What the page layout needs to know of the selected printer, in its own device
// pixels: the resolution, the paper, and the printable rectangle on it. The
// printer port answers it for the present printer, paper and orientation.
#include <cstdint>

struct TPrinterMetricsRec {
    std::int32_t DotsPerInchX = 0; // device pixels per inch
    std::int32_t DotsPerInchY = 0;
    std::int32_t PaperWidth = 0; // the paper
    std::int32_t PaperHeight = 0;
    std::int32_t PrintableLeft = 0; // the printable rectangle's top-left corner
    std::int32_t PrintableTop = 0;
    std::int32_t PrintableWidth = 0; // the printable rectangle's size
    std::int32_t PrintableHeight = 0;

    // A printer answered: resolution and paper are known.
    bool Valid() const;
    std::int32_t BorderRight() const { return PaperWidth - PrintableLeft - PrintableWidth; }
    std::int32_t BorderBottom() const { return PaperHeight - PrintableTop - PrintableHeight; }
    // The printable width and height in millimetres, rounded (0 without a printer).
    std::int32_t PrintableWidthMm() const;
    std::int32_t PrintableHeightMm() const;

    bool operator==(const TPrinterMetricsRec &o) const;
    bool operator!=(const TPrinterMetricsRec &o) const { return !(*this == o); }
};

// The metrics of a paper of the given size with unprintable borders, all in
// device pixels at dpi.
TPrinterMetricsRec PaperMetrics(std::int32_t dpi, std::int32_t paperWidth, std::int32_t paperHeight,
                                std::int32_t borderLeft, std::int32_t borderTop,
                                std::int32_t borderRight, std::int32_t borderBottom);
