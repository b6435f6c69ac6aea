#pragma once
// The sheet on the page. Everything here is derived on demand from the
// settings and the printer's metrics; nothing is kept between calls, so what is
// drawn always follows the values in effect.
#include "PrinterMetrics.h"
#include "SheetSettings.h"

#include <cstdint>
#include <string>

// The smallest date field a sheet may have, in dmm (1 mm).
constexpr std::int32_t MinFieldDmm = 10;

// The present printer's paper in the sheet's terms: dmm and device pixels.
class TPage {
public:
    TPage() = default;
    explicit TPage(const TPrinterMetricsRec &metrics);

    const TPrinterMetricsRec &Metrics() const { return FMetrics; }
    // Without a printer the page says nothing about sizes.
    bool HasPaper() const { return FDotsPerDmmX > 0 && FDotsPerDmmY > 0; }

    // The only conversions from dmm to device pixels (rounded, halves to even).
    std::int32_t DmmToDevX(std::int32_t v) const;
    std::int32_t DmmToDevY(std::int32_t v) const;

    std::int32_t PaperWidthDmm() const;
    std::int32_t PaperHeightDmm() const;
    // The unprintable border of each paper edge in dmm; 0 without a printer.
    std::int32_t BorderLeftDmm() const;
    std::int32_t BorderRightDmm() const;
    std::int32_t BorderTopDmm() const;
    std::int32_t BorderBottomDmm() const;

private:
    TPrinterMetricsRec FMetrics;
    double FDotsPerDmmX = 0, FDotsPerDmmY = 0;
};

// Where a sheet is drawn: the preview (the paper times Multiplier divided by
// Divisor) or the printer page (origin at the printable area). The whole-page
// preview divides only; a zoomed one lays the sheet out at its zoomed size.
struct TSheetSurface {
    bool ForPrinter = false;
    std::int32_t Divisor = 1;
    std::int32_t Multiplier = 1;
    std::int32_t CanvasWidth = 0, CanvasHeight = 0;
    // Device-independent text sizes on screens of other densities.
    double ScreenScale = 1.0;
};

struct TSheetGeometry {
    std::int32_t CanvasWidth = 0, CanvasHeight = 0;
    std::int32_t Divisor = 1, Multiplier = 1;
    std::int32_t SheetLeft = 0, SheetTop = 0, SheetRight = 0, SheetBottom = 0;
    std::int32_t WeekBandLeft = 0, WeekBandTop = 0;
    std::int32_t GridLeft = 0, GridTop = 0;
    std::int32_t MonthFontSize = 0, WeekFontSize = 0, DateFontSize = 0, ExtraFontSize = 0;
    // Frames and outlines: one pixel on screen, at least 0.1 mm on paper.
    std::int32_t LineWidth = 1;

    // Device pixels (or dmm) in the surface's scale, truncated as a division is.
    std::int32_t OnSurface(std::int32_t value) const {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(value) * Multiplier / Divisor);
    }

    bool operator==(const TSheetGeometry &o) const;
};

// The surface's pixels per inch of paper: the printer's for the printer page,
// scaled by the preview's multiplier and divisor for the preview.
double SurfaceDotsPerInch(const TPage &page, const TSheetGeometry &geometry);

// Edges and font sizes of the sheet on the surface.
TSheetGeometry SheetGeometry(const TSheetSettings &settings, const TPage &page,
                             const TSheetSurface &surface);

// The size of one date field, from the paper, the margins and both bands
// (counted whether they are shown or not).
struct TFieldSize {
    std::int32_t HeaderHeight = 0;
    std::int32_t GridHeightDmm = 0;
    std::int32_t FieldHeightWhole = 0, FieldHeightMilli = 0;
    std::int32_t FieldWidthWhole = 0, FieldWidthMilli = 0;
    // "47,167": whole dmm, the decimal comma, thousandths.
    std::string HeightText() const;
    std::string WidthText() const;
};
TFieldSize FieldSize(const TSheetSettings &settings, const TPage &page);

// Each margin at least its edge's unprintable border.
void RaiseMarginsToBorders(TSheetSettings &settings, const TPage &page);
// Turns the margins a quarter so that each stays with its paper edge when the
// paper goes from portrait to landscape (or back).
void TurnMargins(TSheetSettings &settings, bool toLandscape);

// The smallest divisor that fits the whole paper into the panel.
std::int32_t FindPreviewDivisor(std::int32_t paperWidth, std::int32_t paperHeight,
                                std::int32_t panelWidth, std::int32_t panelHeight);
