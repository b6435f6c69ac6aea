#include "PageLayout.h"

#include "Rounding.h"

#include <algorithm>
#include <cmath>

TPage::TPage(const TPrinterMetricsRec &metrics) : FMetrics(metrics) {
    if (metrics.Valid()) {
        FDotsPerDmmX = metrics.DotsPerInchX / 254.0;
        FDotsPerDmmY = metrics.DotsPerInchY / 254.0;
    }
}

std::int32_t TPage::DmmToDevX(std::int32_t v) const {
    return RoundHalfEven(v * FDotsPerDmmX);
}
std::int32_t TPage::DmmToDevY(std::int32_t v) const {
    return RoundHalfEven(v * FDotsPerDmmY);
}

std::int32_t TPage::PaperWidthDmm() const {
    return HasPaper() ? RoundHalfEven(FMetrics.PaperWidth / FDotsPerDmmX) : 0;
}
std::int32_t TPage::PaperHeightDmm() const {
    return HasPaper() ? RoundHalfEven(FMetrics.PaperHeight / FDotsPerDmmY) : 0;
}
std::int32_t TPage::BorderLeftDmm() const {
    return HasPaper() ? RoundHalfEven(FMetrics.PrintableLeft / FDotsPerDmmX) : 0;
}
std::int32_t TPage::BorderRightDmm() const {
    return HasPaper() ? RoundHalfEven(FMetrics.BorderRight() / FDotsPerDmmX) : 0;
}
std::int32_t TPage::BorderTopDmm() const {
    return HasPaper() ? RoundHalfEven(FMetrics.PrintableTop / FDotsPerDmmY) : 0;
}
std::int32_t TPage::BorderBottomDmm() const {
    return HasPaper() ? RoundHalfEven(FMetrics.BorderBottom() / FDotsPerDmmY) : 0;
}

bool TSheetGeometry::operator==(const TSheetGeometry &o) const {
    return CanvasWidth == o.CanvasWidth && CanvasHeight == o.CanvasHeight && Divisor == o.Divisor &&
           Multiplier == o.Multiplier && SheetLeft == o.SheetLeft && SheetTop == o.SheetTop &&
           SheetRight == o.SheetRight && SheetBottom == o.SheetBottom &&
           WeekBandLeft == o.WeekBandLeft && WeekBandTop == o.WeekBandTop &&
           GridLeft == o.GridLeft && GridTop == o.GridTop && MonthFontSize == o.MonthFontSize &&
           WeekFontSize == o.WeekFontSize && DateFontSize == o.DateFontSize &&
           ExtraFontSize == o.ExtraFontSize && LineWidth == o.LineWidth;
}

TSheetGeometry SheetGeometry(const TSheetSettings &s, const TPage &page,
                             const TSheetSurface &surface) {
    TSheetGeometry g;
    g.Divisor = surface.ForPrinter ? 1 : std::max<std::int32_t>(surface.Divisor, 1);
    g.Multiplier = surface.ForPrinter ? 1 : std::max<std::int32_t>(surface.Multiplier, 1);
    g.CanvasWidth = surface.CanvasWidth;
    g.CanvasHeight = surface.CanvasHeight;
    const std::int32_t left = g.OnSurface(page.DmmToDevX(s.MarginLeft)) - 1;
    const std::int32_t top = g.OnSurface(page.DmmToDevY(s.MarginTop)) - 1;
    g.SheetLeft = g.WeekBandLeft = g.GridLeft = left;
    g.SheetTop = top;
    g.SheetRight = g.CanvasWidth - g.OnSurface(page.DmmToDevX(s.MarginRight)) - 1;
    g.SheetBottom = g.CanvasHeight - g.OnSurface(page.DmmToDevY(s.MarginBottom)) - 1;
    g.WeekBandTop = g.OnSurface(page.DmmToDevY(s.MarginTop + s.MonthHeight)) - 1;
    g.GridTop = g.OnSurface(page.DmmToDevY(s.MarginTop + s.MonthHeight + s.WeekHeight)) - 1;

    const TPrinterMetricsRec &m = page.Metrics();
    if (surface.ForPrinter) {
        // Points at the printer's resolution; the origin is the printable area's corner.
        auto printerFont = [&](std::int32_t size) {
            return m.DotsPerInchY > 0 ? RoundHalfEven(page.DmmToDevY(size) * 100.0 / m.DotsPerInchY)
                                      : 0;
        };
        g.MonthFontSize = printerFont(s.MonthSize);
        g.WeekFontSize = printerFont(s.WeekSize);
        g.DateFontSize = printerFont(s.DateSize);
        g.ExtraFontSize = printerFont(s.ExtraSize);
        // A device pixel is 0.04 mm at 600 dpi and 0.02 mm at 1200: too thin to see on paper.
        const std::int32_t dpi = std::max(m.DotsPerInchX, m.DotsPerInchY);
        g.LineWidth = std::max<std::int32_t>(1, (dpi + 253) / 254);
        g.SheetRight = m.PrintableWidth - (page.DmmToDevX(s.MarginRight) - m.BorderRight()) - 1;
        g.SheetBottom = m.PrintableHeight - (page.DmmToDevY(s.MarginBottom) - m.BorderBottom()) - 1;
        const std::int32_t shiftX = m.PrintableLeft - 1, shiftY = m.PrintableTop - 1;
        g.SheetLeft -= shiftX;
        g.WeekBandLeft -= shiftX;
        g.GridLeft -= shiftX;
        g.SheetTop -= shiftY;
        g.WeekBandTop -= shiftY;
        g.GridTop -= shiftY;
        return g;
    }
    auto previewFont = [&](std::int32_t size) {
        return std::max(g.OnSurface(page.DmmToDevY(RoundHalfEven(size * surface.ScreenScale))), 1);
    };
    g.MonthFontSize = previewFont(s.MonthSize);
    g.WeekFontSize = previewFont(s.WeekSize);
    g.DateFontSize = previewFont(s.DateSize);
    g.ExtraFontSize = previewFont(s.ExtraSize);
    return g;
}

namespace {
std::string WholeAndThousandths(std::int32_t whole, std::int32_t milli) {
    return std::to_string(whole) + "," + std::to_string(milli);
}
} // namespace

std::string TFieldSize::HeightText() const {
    return WholeAndThousandths(FieldHeightWhole, FieldHeightMilli);
}

std::string TFieldSize::WidthText() const {
    return WholeAndThousandths(FieldWidthWhole, FieldWidthMilli);
}

TFieldSize FieldSize(const TSheetSettings &s, const TPage &page) {
    TFieldSize f;
    f.HeaderHeight = s.MonthHeight + s.WeekHeight;
    f.GridHeightDmm = page.PaperHeightDmm() - s.MarginTop - s.MarginBottom - f.HeaderHeight;
    const double fieldHeight = f.GridHeightDmm / 6.0;
    f.FieldHeightWhole = static_cast<std::int32_t>(std::trunc(fieldHeight));
    f.FieldHeightMilli = RoundHalfEven((fieldHeight - std::trunc(fieldHeight)) * 1000);
    const double fieldWidth = (page.PaperWidthDmm() - s.MarginLeft - s.MarginRight) / 7.0;
    f.FieldWidthWhole = static_cast<std::int32_t>(std::trunc(fieldWidth));
    f.FieldWidthMilli = RoundHalfEven((fieldWidth - std::trunc(fieldWidth)) * 1000);
    return f;
}

void RaiseMarginsToBorders(TSheetSettings &s, const TPage &page) {
    // Without a printer nothing is known about the borders: the margins stay.
    if (!page.HasPaper())
        return;
    s.MarginLeft = std::max(s.MarginLeft, page.BorderLeftDmm());
    s.MarginRight = std::max(s.MarginRight, page.BorderRightDmm());
    s.MarginTop = std::max(s.MarginTop, page.BorderTopDmm());
    s.MarginBottom = std::max(s.MarginBottom, page.BorderBottomDmm());
}

void TurnMargins(TSheetSettings &s, bool toLandscape) {
    const std::int32_t left = s.MarginLeft, top = s.MarginTop;
    const std::int32_t right = s.MarginRight, bottom = s.MarginBottom;
    if (toLandscape) {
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
}

std::int32_t FindPreviewDivisor(std::int32_t paperWidth, std::int32_t paperHeight,
                                std::int32_t panelWidth, std::int32_t panelHeight) {
    std::int32_t c = 1;
    // A panel of no size fits nothing: stop at a divisor that makes the paper vanish.
    while ((paperWidth / c > panelWidth || paperHeight / c > panelHeight) &&
           c <= std::max(paperWidth, paperHeight))
        ++c;
    return c;
}

double SurfaceDotsPerInch(const TPage &page, const TSheetGeometry &geometry) {
    return double(page.Metrics().DotsPerInchX) * geometry.Multiplier /
           std::max(geometry.Divisor, 1);
}
