#include "ColorSwatch.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr int DesignHeight = 17;
}

TColorSwatch::TColorSwatch(double widthInHeights, QWidget *parent)
    : QWidget(parent), FWidthInHeights(widthInHeights) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize TColorSwatch::sizeHint() const {
    const int height = std::max(DesignHeight, fontMetrics().height());
    return {static_cast<int>(std::lround(height * FWidthInHeights)), height};
}

QSize TColorSwatch::minimumSizeHint() const {
    return sizeHint();
}

void TColorSwatch::paintEvent(QPaintEvent *) {
    if (OnPaint)
        OnPaint();
}

void TColorSwatch::mouseReleaseEvent(QMouseEvent *event) {
    QWidget::mouseReleaseEvent(event);
    if (OnRelease && rect().contains(event->position().toPoint()))
        OnRelease(event->button());
}

void TColorSwatch::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}
