#include "PageLayout.h"

#include "Rounding.h"

#include <algorithm>
#include <cmath>

std::int32_t TPageLayout::DmmToDevX(std::int32_t v) const {
    return RoundHalfEven(v * DotsPerDmmX);
}
std::int32_t TPageLayout::DmmToDevY(std::int32_t v) const {
    return RoundHalfEven(v * DotsPerDmmY);
}

bool TPageLayout::CalcPageLayout(TSheetSettings &s, TPrinterPort &printer) {
    if (LayoutValid)
        return false;
    ReadPrinterMetrics(printer, PrinterMetrics);
    const TPrinterMetricsRec &m = PrinterMetrics;
    HorzSize = m.HorzSize;
    VertSize = m.VertSize;
    HorzRes = m.HorzRes;
    VertRes = m.VertRes;
    LogPixelsX = m.LogPixelsX;
    LogPixelsY = m.LogPixelsY;
    PhysicalWidth = m.PhysicalWidth;
    PhysicalHeight = m.PhysicalHeight;
    PhysicalOffsetX = m.PhysicalOffsetX;
    PhysicalOffsetY = m.PhysicalOffsetY;
    DotsPerDmmX = LogPixelsX / 254.0;
    DotsPerDmmY = LogPixelsY / 254.0;
    PhysicalOffsetRight = PhysicalWidth - PhysicalOffsetX - HorzRes;
    PhysicalOffsetBottom = PhysicalHeight - PhysicalOffsetY - VertRes;
    // Without a printer the metrics are -1 and say nothing about the borders:
    // the margins stay as they are.
    if (DotsPerDmmX > 0 && DotsPerDmmY > 0) {
        s.MarginLeft = std::max(s.MarginLeft, RoundHalfEven(PhysicalOffsetX / DotsPerDmmX));
        s.MarginRight = std::max(s.MarginRight, RoundHalfEven(PhysicalOffsetRight / DotsPerDmmX));
        s.MarginTop = std::max(s.MarginTop, RoundHalfEven(PhysicalOffsetY / DotsPerDmmY));
        s.MarginBottom =
            std::max(s.MarginBottom, RoundHalfEven(PhysicalOffsetBottom / DotsPerDmmY));
    } else {
        DotsPerDmmX = DotsPerDmmY = 0;
    }
    MarginRightDev = DmmToDevX(s.MarginRight) - PhysicalOffsetRight;
    MarginBottomDev = DmmToDevY(s.MarginBottom) - PhysicalOffsetBottom;
    LayoutValid = true;
    return true;
}

void TPageLayout::CalcSheetGeometry(const TSheetSettings &s, bool forPrinter) {
    TSheetGeometry &g = Geometry;
    const std::int32_t d = std::max<std::int32_t>(forPrinter ? PrintDivisor : PreviewDivisor, 1);
    HeaderHeight = s.MonthHeight + s.WeekHeight;
    g.SheetLeft = DmmToDevX(s.MarginLeft) / d - 1;
    g.SheetTop = DmmToDevY(s.MarginTop) / d - 1;
    g.SheetRight = g.CanvasWidth - DmmToDevX(s.MarginRight) / d - 1;
    g.SheetBottom = g.CanvasHeight - DmmToDevY(s.MarginBottom) / d - 1;
    g.WeekBandLeft = DmmToDevX(s.MarginLeft) / d - 1;
    g.WeekBandTop = DmmToDevY(s.MarginTop + s.MonthHeight) / d - 1;
    g.GridLeft = DmmToDevX(s.MarginLeft) / d - 1;
    g.GridTop = DmmToDevY(s.MarginTop + HeaderHeight) / d - 1;

    if (forPrinter) {
        auto printerFont = [this](std::int32_t size) {
            return LogPixelsY > 0 ? RoundHalfEven(DmmToDevY(size) * 100.0 / LogPixelsY) : 0;
        };
        g.MonthFontSize = printerFont(s.MonthSize);
        g.WeekFontSize = printerFont(s.WeekSize);
        g.DateFontSize = printerFont(s.DateSize);
        g.ExtraFontSize = printerFont(s.ExtraSize);
        g.SheetRight = HorzRes - MarginRightDev - 1;
        g.SheetBottom = VertRes - MarginBottomDev - 1;
        g.SheetLeft -= PhysicalOffsetX - 1;
        g.WeekBandLeft -= PhysicalOffsetX - 1;
        g.GridLeft -= PhysicalOffsetX - 1;
        g.SheetTop -= PhysicalOffsetY - 1;
        g.WeekBandTop -= PhysicalOffsetY - 1;
        g.GridTop -= PhysicalOffsetY - 1;
        return;
    }
    auto previewFont = [this, d](std::int32_t size) {
        return std::max(DmmToDevY(RoundHalfEven(size * ScreenScale)) / d, 1);
    };
    g.MonthFontSize = previewFont(s.MonthSize);
    g.WeekFontSize = previewFont(s.WeekSize);
    g.DateFontSize = previewFont(s.DateSize);
    g.ExtraFontSize = previewFont(s.ExtraSize);
}

void TPageLayout::CalcFieldSize(const TSheetSettings &s) {
    HeaderHeight = s.MonthHeight + s.WeekHeight;
    const int paperHeight = DotsPerDmmY > 0 ? RoundHalfEven(PhysicalHeight / DotsPerDmmY) : 0;
    const int paperWidth = DotsPerDmmX > 0 ? RoundHalfEven(PhysicalWidth / DotsPerDmmX) : 0;
    GridHeightDmm = paperHeight - s.MarginTop - s.MarginBottom - HeaderHeight;
    const double fieldHeight = GridHeightDmm / 6.0;
    FieldHeightWhole = static_cast<std::int32_t>(std::trunc(fieldHeight));
    FieldHeightMilli = RoundHalfEven((fieldHeight - std::trunc(fieldHeight)) * 1000);
    const int gridWidth = paperWidth - s.MarginLeft - s.MarginRight;
    const double fieldWidth = gridWidth / 7.0;
    FieldWidthWhole = static_cast<std::int32_t>(std::trunc(fieldWidth));
    FieldWidthMilli = RoundHalfEven((fieldWidth - std::trunc(fieldWidth)) * 1000);
}

std::string TPageLayout::FieldHeightText() const {
    return std::to_string(FieldHeightWhole) + "." + std::to_string(FieldHeightMilli);
}

std::string TPageLayout::FieldWidthText() const {
    return std::to_string(FieldWidthWhole) + "." + std::to_string(FieldWidthMilli);
}

bool TPageLayout::ApplyOrientationToMargins(TSheetSettings &s, TPrinterPort &printer) {
    if (AppliedOrientation == Orientation)
        return false;
    const std::int32_t left = s.MarginLeft, top = s.MarginTop;
    const std::int32_t right = s.MarginRight, bottom = s.MarginBottom;
    if (Orientation == 1) {
        s.MarginLeft = bottom;
        s.MarginTop = left;
        s.MarginRight = top;
        s.MarginBottom = right;
    } else {
        s.MarginLeft = top;
        s.MarginTop = right;
        s.MarginRight = bottom;
        s.MarginBottom = left;
    }
    // Only the turned margins can be compared with the borders of the same edge.
    LayoutValid = false;
    CalcPageLayout(s, printer);
    CalcFieldSize(s);
    AppliedOrientation = Orientation;
    return true;
}

std::int32_t TPageLayout::FindPreviewDivisor(std::int32_t paperWidth, std::int32_t paperHeight,
                                             std::int32_t panelWidth, std::int32_t panelHeight) {
    std::int32_t c = 1;
    // A panel of no size fits nothing: stop at a divisor that makes the paper vanish.
    while ((paperWidth / c > panelWidth || paperHeight / c > panelHeight) &&
           c <= std::max(paperWidth, paperHeight))
        ++c;
    return c;
}
