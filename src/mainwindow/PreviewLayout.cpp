/*
 * Lays out a single item, the preview box, in its panel: setGeometry takes the zoom from FZoomed
 * or else a fitting divisor from FPaper and the panel, sizes the box to the scaled paper, centres
 * it and reports scale and box through FPlaced.
 */
#include "PreviewLayout.h"

#include "PageLayout.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <utility>

TPreviewLayout::TPreviewLayout(
    QWidget *panel, std::function<QSize()> paper,
    std::function<std::optional<TPreviewScale>()> zoomed,
    std::function<void(const TPreviewScale &scale, const QSize &box)> placed)
    : QLayout(panel), FPaper(std::move(paper)), FZoomed(std::move(zoomed)),
      FPlaced(std::move(placed)) {
    setContentsMargins(0, 0, 0, 0);
    // The paper fits the whole panel, its frame included.
    panel->setAttribute(Qt::WA_LayoutOnEntireRect);
}

TPreviewLayout::~TPreviewLayout() {
    delete FBox;
}

void TPreviewLayout::addItem(QLayoutItem *item) {
    // Holds one item only: adding another deletes the one before.
    delete FBox;
    FBox = item;
}

QLayoutItem *TPreviewLayout::takeAt(int index) {
    if (index != 0)
        return nullptr;
    return std::exchange(FBox, nullptr);
}

void TPreviewLayout::Rearrange() {
    // Invalidating and then setting the geometry at once places the box now instead of waiting for
    // the next layout pass.
    invalidate();
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

QSize TPreviewLayout::ZoomedBox(const TPreviewScale &scale) const {
    const QSize paper = FPaper();
    const auto side = [&scale](int pixels) {
        // The product is taken in 64 bits so a large paper times a big multiplier cannot overflow;
        // for example 2480 pixels at 1/4 gives 620.
        return static_cast<int>(std::max<std::int64_t>(0, static_cast<std::int64_t>(pixels) *
                                                              scale.Multiplier / scale.Divisor));
    };
    return {side(paper.width()), side(paper.height())};
}

QSize TPreviewLayout::minimumSize() const {
    const std::optional<TPreviewScale> zoom = FZoomed ? FZoomed() : std::nullopt;
    // Without a zoom the minimum is zero, so the panel may shrink and the paper is fitted to it.
    return zoom ? ZoomedBox(*zoom) : QSize(0, 0);
}

void TPreviewLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    if (!FBox)
        return;
    const QSize paper = FPaper();
    const std::optional<TPreviewScale> zoom = FZoomed ? FZoomed() : std::nullopt;
    const TPreviewScale scale =
        zoom ? *zoom
             : TPreviewScale{1, FindPreviewDivisor(paper.width(), paper.height(), rect.width(),
                                                   rect.height())};
    const QSize box = ZoomedBox(scale);
    // Centred but never left of or above the panel: with an 800 wide panel and a 620 wide box the
    // box starts 90 in; a box wider than the panel starts at its edge.
    FBox->setGeometry(QRect(rect.x() + std::max(0, (rect.width() - box.width()) / 2),
                            rect.y() + std::max(0, (rect.height() - box.height()) / 2), box.width(),
                            box.height()));
    if (FPlaced)
        FPlaced(scale, box);
}
