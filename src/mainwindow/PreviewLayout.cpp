#include "PreviewLayout.h"

#include "PageLayout.h"

#include <QWidget>

#include <algorithm>
#include <utility>

TPreviewLayout::TPreviewLayout(QWidget *panel, std::function<QSize()> paper,
                               std::function<void(int, const QSize &)> placed)
    : QLayout(panel), FPaper(std::move(paper)), FPlaced(std::move(placed)) {
    setContentsMargins(0, 0, 0, 0);
    // The paper fits the whole panel, its frame included.
    panel->setAttribute(Qt::WA_LayoutOnEntireRect);
}

TPreviewLayout::~TPreviewLayout() {
    delete FBox;
}

void TPreviewLayout::addItem(QLayoutItem *item) {
    delete FBox;
    FBox = item;
}

QLayoutItem *TPreviewLayout::takeAt(int index) {
    if (index != 0)
        return nullptr;
    return std::exchange(FBox, nullptr);
}

void TPreviewLayout::Rearrange() {
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

void TPreviewLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    if (!FBox)
        return;
    const QSize paper = FPaper();
    const int divisor =
        FindPreviewDivisor(paper.width(), paper.height(), rect.width(), rect.height());
    const QSize box(std::max(0, paper.width() / divisor), std::max(0, paper.height() / divisor));
    FBox->setGeometry(QRect(rect.x() + (rect.width() - box.width()) / 2,
                            rect.y() + (rect.height() - box.height()) / 2, box.width(),
                            box.height()));
    if (FPlaced)
        FPlaced(divisor, box);
}
