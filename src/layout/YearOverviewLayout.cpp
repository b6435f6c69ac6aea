#include "YearOverviewLayout.h"

#include "Rounding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Shares in tenths of a day column's width or a week row's height: the week
// numbers are narrower than a day, the month's name stands in a higher row,
// and the blocks keep a column (a row) apart.
constexpr int WeekNumberShare = 8;
constexpr int DayShare = 10;
constexpr int NameShare = 14;
constexpr int RowShare = 10;
constexpr int GapShare = 10;
constexpr int BlockWidthShare = WeekNumberShare + 7 * DayShare; // 78
constexpr int BlockHeightShare = NameShare + 7 * RowShare;      // 84

// A block reads best with its day cells a fifth wider than high.
constexpr double BestBlockAspect = 1.2 * BlockWidthShare / BlockHeightShare;
constexpr int AcrossChoices[] = {3, 4, 2, 6};

// The title band is the design's month band, but never too low to read nor
// more than a fifth of the sheet.
constexpr int MinTitleHeightDmm = 80;

// Text sizes as parts of a week row's height (H) or a day column's width (W).
constexpr double DayOfH = 0.55, DayOfW = 0.7;
constexpr double WeekdayOfH = 0.45, WeekdayOfW = 0.5;
constexpr double WeekNumberOfH = 0.4, WeekNumberOfW = 0.4;
constexpr double NameOfH = 0.75;
constexpr double TitleOfHeight = 0.6;

// The edges of consecutive parts of the given shares over the span, the
// rounding spread over the parts (halves to even).
std::vector<int> SpreadEdges(int start, int span, const std::vector<int> &shares) {
    int total = 0;
    for (int share : shares)
        total += share;
    std::vector<int> edges{start};
    int sum = 0;
    for (int share : shares) {
        sum += share;
        edges.push_back(start + RoundHalfEven(static_cast<double>(span) * sum / total));
    }
    return edges;
}

// The shares of `count` blocks with a gap between neighbours.
std::vector<int> BlockShares(int count, const std::vector<int> &block) {
    std::vector<int> shares;
    for (int i = 0; i < count; ++i) {
        shares.insert(shares.end(), block.begin(), block.end());
        if (i + 1 < count)
            shares.push_back(GapShare);
    }
    return shares;
}

int TotalShare(int count, int blockShare) {
    return count * blockShare + (count - 1) * GapShare;
}

// The number of blocks side by side whose blocks come nearest the best shape.
int BestAcross(int width, int height) {
    int best = AcrossChoices[0];
    double bestMiss = 0;
    bool first = true;
    for (int across : AcrossChoices) {
        const int down = 12 / across;
        const double blockWidth =
            static_cast<double>(width) * BlockWidthShare / TotalShare(across, BlockWidthShare);
        const double blockHeight =
            static_cast<double>(height) * BlockHeightShare / TotalShare(down, BlockHeightShare);
        const double miss = std::abs(std::log(blockWidth / blockHeight / BestBlockAspect));
        if (first || miss < bestMiss) {
            best = across;
            bestMiss = miss;
            first = false;
        }
    }
    return best;
}

// Points on the surface for a text size in its pixels: the printer's points
// follow its resolution, the preview's the screen's, as the widget scales them.
int CanvasPoints(double pixels, const TPage &page, const TSheetSurface &surface) {
    const double dpi =
        surface.ForPrinter ? page.Metrics().DotsPerInchY : 96.0 / surface.ScreenScale;
    return dpi > 0 ? std::max(1, RoundHalfEven(pixels * 72.0 / dpi)) : 1;
}

TPixelBox ContentBox(const TSheetGeometry &g) {
    // The sheet's edges are its outermost pixels inside the margins; a line
    // on the content's edge keeps its whole width in them.
    const int inset = g.LineWidth;
    return {g.SheetLeft + inset, g.SheetTop + inset, g.SheetRight + 1 - inset,
            g.SheetBottom + 1 - inset};
}

void PlaceMonths(TYearOverviewLayout &layout, const TPixelBox &grid) {
    const std::vector<int> xs =
        SpreadEdges(grid.Left, grid.Width(),
                    BlockShares(layout.Across, {WeekNumberShare, DayShare, DayShare, DayShare,
                                                DayShare, DayShare, DayShare, DayShare}));
    const std::vector<int> ys =
        SpreadEdges(grid.Top, grid.Height(),
                    BlockShares(layout.Down, {NameShare, RowShare, RowShare, RowShare, RowShare,
                                              RowShare, RowShare, RowShare}));
    for (std::size_t m = 0; m < 12; ++m) {
        // Each block and its gap are nine parts.
        const std::size_t x0 = 9 * (m % static_cast<std::size_t>(layout.Across));
        const std::size_t y0 = 9 * (m / static_cast<std::size_t>(layout.Across));
        TMonthBlock &block = layout.Months[m];
        for (std::size_t i = 0; i < block.ColumnEdges.size(); ++i)
            block.ColumnEdges[i] = xs[x0 + i];
        for (std::size_t i = 0; i < block.RowEdges.size(); ++i)
            block.RowEdges[i] = ys[y0 + 1 + i];
        block.Name = {xs[x0], ys[y0], xs[x0 + 8], ys[y0 + 1]};
    }
}

void ChooseFontSizes(TYearOverviewLayout &layout, const TPixelBox &grid, const TPage &page,
                     const TSheetSurface &surface) {
    const double rowHeight =
        static_cast<double>(grid.Height()) * RowShare / TotalShare(layout.Down, BlockHeightShare);
    const double dayWidth =
        static_cast<double>(grid.Width()) * DayShare / TotalShare(layout.Across, BlockWidthShare);
    const auto points = [&](double pixels) { return CanvasPoints(pixels, page, surface); };
    layout.DayFontSize = points(std::min(DayOfH * rowHeight, DayOfW * dayWidth));
    layout.WeekdayFontSize = points(std::min(WeekdayOfH * rowHeight, WeekdayOfW * dayWidth));
    layout.WeekNumberFontSize =
        points(std::min(WeekNumberOfH * rowHeight, WeekNumberOfW * dayWidth));
    layout.NameFontSize = points(NameOfH * rowHeight);
    layout.TitleFontSize = points(TitleOfHeight * layout.Title.Height());
}
} // namespace

TPixelBox TMonthBlock::Cell(int column, int row) const {
    const auto c = static_cast<std::size_t>(std::clamp(column, 0, 7));
    const auto r = static_cast<std::size_t>(std::clamp(row, 0, 6));
    return {ColumnEdges[c], RowEdges[r], ColumnEdges[c + 1], RowEdges[r + 1]};
}

TPixelBox TMonthBlock::Days() const {
    return {ColumnEdges[1], RowEdges[0], ColumnEdges[8], RowEdges[7]};
}

TYearOverviewLayout YearOverviewLayout(const TSheetSettings &settings, const TPage &page,
                                       const TSheetSurface &surface) {
    TYearOverviewLayout layout;
    if (!page.HasPaper())
        return layout;
    const TSheetGeometry g = SheetGeometry(settings, page, surface);
    layout.LineWidth = g.LineWidth;
    layout.Content = ContentBox(g);
    const TPixelBox &content = layout.Content;
    if (content.Width() <= 0 || content.Height() <= 0)
        return layout;

    const int titleHeight =
        std::min(g.OnSurface(page.DmmToDevY(std::max(settings.MonthHeight, MinTitleHeightDmm))),
                 content.Height() / 5);
    layout.Title = {content.Left, content.Top, content.Right, content.Top + titleHeight};
    const TPixelBox grid{content.Left, layout.Title.Bottom, content.Right, content.Bottom};
    layout.Across = BestAcross(grid.Width(), std::max(grid.Height(), 1));
    layout.Down = 12 / layout.Across;
    PlaceMonths(layout, grid);
    ChooseFontSizes(layout, grid, page, surface);
    return layout;
}
