#pragma once
// Page geometry: the printer's metrics in the sheet's terms, the conversion from
// dmm to device pixels, the sheet's edges and font sizes for the preview (the
// paper divided by PreviewDivisor) or the printer page, and the date field size.
#include "PrinterMetrics.h"
#include "SheetSettings.h"

#include <cstdint>
#include <string>

struct TSheetGeometry {
    std::int32_t CanvasWidth = 0, CanvasHeight = 0;
    std::int32_t SheetLeft = 0, SheetTop = 0, SheetRight = 0, SheetBottom = 0;
    std::int32_t WeekBandLeft = 0, WeekBandTop = 0;
    std::int32_t GridLeft = 0, GridTop = 0;
    std::int32_t MonthFontSize = 0, WeekFontSize = 0, DateFontSize = 0, ExtraFontSize = 0;
};

class TPageLayout {
public:
    TPrinterMetricsRec PrinterMetrics;
    std::uint8_t Orientation = 0;
    std::uint8_t AppliedOrientation = 0;
    double DotsPerDmmX = 0, DotsPerDmmY = 0;
    std::int32_t HorzSize = 0, VertSize = 0, HorzRes = 0, VertRes = 0;
    std::int32_t LogPixelsX = 0, LogPixelsY = 0;
    std::int32_t PhysicalWidth = 0, PhysicalHeight = 0;
    std::int32_t PhysicalOffsetX = 0, PhysicalOffsetY = 0;
    std::int32_t PhysicalOffsetRight = 0, PhysicalOffsetBottom = 0;
    std::int32_t MarginRightDev = 0, MarginBottomDev = 0;
    std::int32_t PreviewDivisor = 1;
    std::int32_t PrintDivisor = 1;
    double ScreenScale = 1.0;
    bool LayoutValid = false;

    TSheetGeometry Geometry;

    std::int32_t HeaderHeight = 0;
    std::int32_t GridHeightDmm = 0;
    std::int32_t FieldHeightWhole = 0, FieldHeightMilli = 0;
    std::int32_t FieldWidthWhole = 0, FieldWidthMilli = 0;

    // The only conversions from dmm to device pixels (rounded, halves to even).
    std::int32_t DmmToDevX(std::int32_t v) const;
    std::int32_t DmmToDevY(std::int32_t v) const;

    // Reads the printer and raises each margin to its unprintable border; only
    // when the layout is invalid. Returns whether it computed.
    bool CalcPageLayout(TSheetSettings &settings, TPrinterPort &printer);
    // Edges and font sizes for the preview (divided by PreviewDivisor) or the
    // printer page (origin at the printable area, PrintDivisor). The printer
    // case expects a layout computed just before.
    void CalcSheetGeometry(const TSheetSettings &settings, bool forPrinter);

    void CalcFieldSize(const TSheetSettings &settings);
    // "47.167": whole dmm, ".", thousandths.
    std::string FieldHeightText() const;
    std::string FieldWidthText() const;

    // Turns the margins so each stays with its paper edge when Orientation
    // differs from the orientation they were arranged for, then reads the
    // printer in the new orientation and raises them to its borders; returns
    // whether it turned.
    bool ApplyOrientationToMargins(TSheetSettings &settings, TPrinterPort &printer);

    // The smallest divisor that fits the whole paper into the panel.
    static std::int32_t FindPreviewDivisor(std::int32_t paperWidth, std::int32_t paperHeight,
                                           std::int32_t panelWidth, std::int32_t panelHeight);
};
