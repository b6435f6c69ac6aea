#include "PictureFocusView.h"

#include "PicturePainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

TPictureFocusView::TPictureFocusView(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::CrossCursor);
}

void TPictureFocusView::SetPicture(const QImage &image, QSize sourceSize, double focusX,
                                   double focusY, QSize area, bool cover) {
    FImage = image;
    FSourceSize = sourceSize.isEmpty() ? image.size() : sourceSize;
    FFocusX = focusX;
    FFocusY = focusY;
    FArea = area;
    FCover = cover;
    update();
}

QRectF TPictureFocusView::PictureRect() const {
    if (FImage.isNull())
        return {};
    return PicturePlacement(FImage.size(), QRectF(rect()).adjusted(4, 4, -4, -4),
                            TPictureFit::Contain, 0.5, 0.5);
}

QRectF TPictureFocusView::ShownPart() const {
    const QRectF picture = PictureRect();
    if (!FCover || FArea.isEmpty() || picture.isEmpty())
        return picture;
    // Where the picture goes over the area, turned around: the area over the picture.
    const QRectF area(QPointF(0, 0), QSizeF(FArea));
    const QRectF placed = PicturePlacement(FSourceSize, area, TPictureFit::Cover, FFocusX, FFocusY);
    const double scale = picture.width() / placed.width();
    return QRectF(picture.left() + (area.left() - placed.left()) * scale,
                  picture.top() + (area.top() - placed.top()) * scale, area.width() * scale,
                  area.height() * scale);
}

void TPictureFocusView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    if (FImage.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF picture = PictureRect();
    painter.drawImage(picture, FImage);
    if (!FCover || !isEnabled())
        return;
    QPainterPath dimmed;
    dimmed.addRect(picture);
    dimmed.addRect(ShownPart());
    painter.fillPath(dimmed, QColor(0, 0, 0, 110));
    DrawCross(painter);
}

void TPictureFocusView::DrawCross(QPainter &painter) const {
    const QRectF picture = PictureRect();
    const QPointF at(picture.left() + FFocusX * picture.width(),
                     picture.top() + FFocusY * picture.height());
    constexpr double arm = 9;
    // Dark under light, to be seen on any picture.
    for (const auto &[colour, width] : {std::pair{QColor(Qt::black), 4}, {QColor(Qt::white), 2}}) {
        painter.setPen(QPen(colour, width));
        painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
        painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
    }
}

void TPictureFocusView::MoveFocus(double focusX, double focusY) {
    FFocusX = std::clamp(focusX, 0.0, 1.0);
    FFocusY = std::clamp(focusY, 0.0, 1.0);
    update();
    if (OnFocusChange)
        OnFocusChange(FFocusX, FFocusY);
}

void TPictureFocusView::mousePressEvent(QMouseEvent *event) {
    const QRectF picture = PictureRect();
    if (event->button() != Qt::LeftButton || picture.isEmpty() || !FCover) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPointF at = event->position();
    MoveFocus((at.x() - picture.left()) / picture.width(),
              (at.y() - picture.top()) / picture.height());
}

void TPictureFocusView::keyPressEvent(QKeyEvent *event) {
    double dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -KeyStep;
        break;
    case Qt::Key_Right:
        dx = KeyStep;
        break;
    case Qt::Key_Up:
        dy = -KeyStep;
        break;
    case Qt::Key_Down:
        dy = KeyStep;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (FImage.isNull() || !FCover) {
        QWidget::keyPressEvent(event);
        return;
    }
    MoveFocus(FFocusX + dx, FFocusY + dy);
}
