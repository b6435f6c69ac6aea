#include "ClientLayout.h"

#include <QWidget>

#include <algorithm>

TClientLayout::TClientLayout(QWidget *client) : QLayout(client) {
    setContentsMargins(0, 0, 0, 0);
}

TClientLayout::~TClientLayout() {
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void TClientLayout::addItem(QLayoutItem *item) {
    FItems.append(item);
}

QLayoutItem *TClientLayout::itemAt(int index) const {
    return index >= 0 && index < FItems.size() ? FItems.at(index) : nullptr;
}

QLayoutItem *TClientLayout::takeAt(int index) {
    return index >= 0 && index < FItems.size() ? FItems.takeAt(index) : nullptr;
}

QWidget *TClientLayout::Controls() const {
    return FItems.size() > 1 ? FItems.at(1)->widget() : nullptr;
}

QSize TClientLayout::minimumSize() const {
    const QWidget *controls = Controls();
    return controls ? controls->minimumSizeHint() : QSize(0, 0);
}

void TClientLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    if (FItems.size() < 2)
        return;
    const int controlsWidth = Controls()->minimumSizeHint().width();
    const int side = std::max(0, std::min(rect.height(), rect.width() - controlsWidth));
    FItems.at(0)->setGeometry(QRect(rect.topLeft(), QSize(side, side)));
    FItems.at(1)->setGeometry(
        QRect(rect.x() + side, rect.y(), std::max(0, rect.width() - side), rect.height()));
}
