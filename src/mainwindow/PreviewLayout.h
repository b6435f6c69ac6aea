#pragma once
// The preview's one item, the paint box. On the whole page it is the paper
// divided by the smallest whole number that fits it into the panel
// (FindPreviewDivisor); zoomed it is the paper at the zoom's scale and asks
// the scroll area around it for that much room. Either way it is centred where
// there is room to spare. Placed reports the scale and the box's size, which
// the sheet is drawn for.
#include "PreviewScale.h"

#include <QLayout>

#include <functional>
#include <optional>

class TPreviewLayout : public QLayout {
public:
    // paper: the paper's size in the printer's pixels; zoomed: the zoom's
    // scale, none on the whole page. Both are asked on every arrangement.
    TPreviewLayout(QWidget *panel, std::function<QSize()> paper,
                   std::function<std::optional<TPreviewScale>()> zoomed,
                   std::function<void(const TPreviewScale &scale, const QSize &box)> placed);
    ~TPreviewLayout() override;

    // The paper or the zoom changed: the box is placed anew now.
    void Rearrange();

    void addItem(QLayoutItem *item) override;
    int count() const override { return FBox ? 1 : 0; }
    QLayoutItem *itemAt(int index) const override { return index == 0 ? FBox : nullptr; }
    QLayoutItem *takeAt(int index) override;

    // Zoomed, the whole box; on the whole page nothing, so the panel decides.
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    void setGeometry(const QRect &rect) override;

private:
    QSize ZoomedBox(const TPreviewScale &scale) const;

    QLayoutItem *FBox = nullptr;
    std::function<QSize()> FPaper;
    std::function<std::optional<TPreviewScale>()> FZoomed;
    std::function<void(const TPreviewScale &, const QSize &)> FPlaced;
};
