#include "ColorSwatch.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int DesignHeight = 17;
}

TColorSwatch::TColorSwatch(double widthInHeights, QWidget *parent)
    : QWidget(parent), FWidthInHeights(widthInHeights) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab; a click chooses a colour and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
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
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void TColorSwatch::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (OnRelease)
            OnRelease(Qt::LeftButton);
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        ShowColorMenu();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The right button has its own meaning; only the keyboard asks for the menu.
void TColorSwatch::contextMenuEvent(QContextMenuEvent *event) {
    if (event->reason() == QContextMenuEvent::Keyboard)
        ShowColorMenu();
    event->accept();
}

void TColorSwatch::ShowColorMenu() {
    if (MenuCaptions.isEmpty() || !OnRelease)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MenuSwatch"));
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton};
    for (int i = 0; i < std::min<int>(MenuCaptions.size(), 2); ++i)
        menu.addAction(MenuCaptions.at(i))->setData(static_cast<int>(buttons[i]));
    const QAction *chosen = menu.exec(mapToGlobal(QPoint(0, height())));
    if (chosen)
        OnRelease(static_cast<Qt::MouseButton>(chosen->data().toInt()));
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
