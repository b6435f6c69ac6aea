#pragma once
// The preview panel's one item, the paint box: the whole paper divided by the
// smallest whole number that fits it into the panel (FindPreviewDivisor),
// centred. Placed reports the divisor and the box's size, which the sheet is
// drawn for.
#include <QLayout>

#include <functional>

class TPreviewLayout : public QLayout {
public:
    // paper: the paper's size in the printer's pixels, asked on every arrangement.
    TPreviewLayout(QWidget *panel, std::function<QSize()> paper,
                   std::function<void(int divisor, const QSize &box)> placed);
    ~TPreviewLayout() override;

    // The paper changed (orientation, printer): the box is placed anew now.
    void Rearrange();

    void addItem(QLayoutItem *item) override;
    int count() const override { return FBox ? 1 : 0; }
    QLayoutItem *itemAt(int index) const override { return index == 0 ? FBox : nullptr; }
    QLayoutItem *takeAt(int index) override;

    QSize minimumSize() const override { return {0, 0}; }
    QSize sizeHint() const override { return {0, 0}; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    void setGeometry(const QRect &rect) override;

private:
    QLayoutItem *FBox = nullptr;
    std::function<QSize()> FPaper;
    std::function<void(int, const QSize &)> FPlaced;
};
