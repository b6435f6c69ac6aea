#include "QtCanvas.h"

#include "PicturePainter.h"

#include "QtText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The classic Windows values of the system colours the sheet may name.
QColor SystemColor(int index) {
    switch (index) {
    case 5:  // window
    case 14: // highlighted text
        return QColor(255, 255, 255);
    case 7: // window frame
        return QColor(100, 100, 100);
    case 13: // highlight
        return QColor(0, 120, 215);
    case 15: // button face
        return QColor(240, 240, 240);
    case 16: // button shadow
        return QColor(160, 160, 160);
    case 17: // grey text
        return QColor(109, 109, 109);
    default: // 8 window text, 18 button text and everything unknown
        return QColor(0, 0, 0);
    }
}

// The box x1..x2-1, y1..y2-1 with its corners in order.
void Normalise(int &x1, int &y1, int &x2, int &y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
}

} // namespace

QColor QColorOf(TColor color) {
    if ((color >> 24) == 0xFF)
        return SystemColor(static_cast<int>(color & 0xFF));
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

QFont QFontOf(const TCanvasFont &font) {
    QFont result(ToQString(font.Name));
    // Points, so that the size follows the device's resolution.
    result.setPointSize(std::max(1, font.Size));
    result.setWeight((font.Style & fsBold) ? QFont::Bold : QFont::Normal);
    result.setItalic(font.Style & fsItalic);
    result.setUnderline(font.Style & fsUnderline);
    result.setStrikeOut(font.Style & fsStrikeOut);
    // No ligatures: a PDF's text searches and copies as typed ("fi", not one glyph).
    result.setStyleStrategy(QFont::PreferNoShaping);
    return result;
}

TQtCanvas::TQtCanvas(QPainter &painter) : FPainter(painter) {
    if (FPainter.isActive()) {
        FPainter.setRenderHint(QPainter::Antialiasing, false);
        FPainter.setBackgroundMode(Qt::TransparentMode);
    }
}

TCanvasFont TQtCanvas::Font() const {
    return FFont;
}

void TQtCanvas::SetFont(const TCanvasFont &font) {
    FFont = font;
    FQtFont = QFontOf(font);
}

TColor TQtCanvas::PenColor() const {
    return FPenColor;
}
void TQtCanvas::SetPenColor(TColor color) {
    FPenColor = color;
}
TPenStyle TQtCanvas::PenStyle() const {
    return FPenStyle;
}
void TQtCanvas::SetPenStyle(TPenStyle style) {
    FPenStyle = style;
}
int TQtCanvas::PenWidth() const {
    return FPenWidth;
}
void TQtCanvas::SetPenWidth(int pixels) {
    FPenWidth = std::max(1, pixels);
}

TColor TQtCanvas::BrushColor() const {
    return FBrushColor;
}
void TQtCanvas::SetBrushColor(TColor color) {
    FBrushColor = color;
}
TBrushStyle TQtCanvas::BrushStyle() const {
    return FBrushStyle;
}
void TQtCanvas::SetBrushStyle(TBrushStyle style) {
    FBrushStyle = style;
}

bool TQtCanvas::PrepareShape() {
    if (!FPainter.isActive())
        return false;
    FPainter.setRenderHint(QPainter::Antialiasing, false);
    if (FPenStyle == TPenStyle::Clear) {
        FPainter.setPen(Qt::NoPen);
    } else {
        // Device pixels wide whatever the transformation.
        QPen pen(QColorOf(FPenColor), FPenWidth,
                 FPenStyle == TPenStyle::Dot ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap,
                 Qt::MiterJoin);
        pen.setCosmetic(true);
        FPainter.setPen(pen);
    }
    if (FBrushStyle == TBrushStyle::Clear)
        FPainter.setBrush(Qt::NoBrush);
    else
        FPainter.setBrush(QColorOf(FBrushColor));
    return FPenStyle != TPenStyle::Clear || FBrushStyle != TBrushStyle::Clear;
}

void TQtCanvas::Line(int x1, int y1, int x2, int y2) {
    if (FPenStyle == TPenStyle::Clear || !PrepareShape())
        return;
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0)
        return;
    if (steps == 1) {
        FPainter.drawPoint(x1, y1);
        return;
    }
    // Qt's flat cap leaves out the end with the larger coordinate, whichever
    // way the line runs; so end one step early and draw both ends.
    const auto before = [steps](int d) {
        return static_cast<int>(std::lround(static_cast<double>(d) * (steps - 1) / steps));
    };
    QPen pen = FPainter.pen();
    pen.setCapStyle(Qt::SquareCap);
    FPainter.setPen(pen);
    FPainter.drawLine(x1, y1, x1 + before(dx), y1 + before(dy));
}

// With a pen, Qt's outline of a w × h rectangle covers w + 1 pixels, hence the
// boxes one pixel smaller; without a pen the fill covers exactly w × h.
void TQtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Normalise(x1, y1, x2, y2);
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w <= 0 || h <= 0 || !PrepareShape())
        return;
    if (FPenStyle == TPenStyle::Clear) {
        FPainter.drawRect(QRect(x1, y1, w, h));
    } else if (w == 1 || h == 1) {
        // The outline alone fills a box this thin.
        FPainter.fillRect(QRect(x1, y1, w, h), QColorOf(FPenColor));
    } else {
        FPainter.drawRect(QRect(x1, y1, w - 1, h - 1));
    }
}

// Qt keeps the pixel rule exactly only for ellipses drawn with an outline; an
// ellipse without a pen gets an outline in its brush colour instead.
bool TQtCanvas::PrepareEllipse() {
    if (!PrepareShape())
        return false;
    if (FPenStyle == TPenStyle::Clear) {
        QPen pen(QColorOf(FBrushColor), 1);
        pen.setCosmetic(true);
        FPainter.setPen(pen);
    }
    return true;
}

void TQtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Normalise(x1, y1, x2, y2);
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w <= 0 || h <= 0 || !PrepareEllipse())
        return;
    if (w == 1 || h == 1)
        FPainter.fillRect(QRect(x1, y1, w, h), FPainter.pen().color());
    else
        FPainter.drawEllipse(QRectF(x1, y1, w - 1, h - 1));
}

void TQtCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Normalise(x1, y1, x2, y2);
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w <= 0 || h <= 0 || !PrepareEllipse())
        return;
    if (w == 1 || h == 1) {
        FPainter.fillRect(QRect(x1, y1, w, h), FPainter.pen().color());
        return;
    }
    const QRectF box(x1, y1, w - 1, h - 1);
    const QPointF centre = box.center();
    const double rx = box.width() / 2;
    const double ry = box.height() / 2;
    // The angle of the ellipse's parameter where the ray through a point meets
    // it; counter-clockwise on screen, so y counts upwards here.
    const auto angleOf = [&](int x, int y) {
        return std::atan2(-(y - centre.y()) / ry, (x - centre.x()) / rx);
    };
    const auto onEllipse = [&](double t, double scale) {
        return centre + QPointF(scale * rx * std::cos(t), -scale * ry * std::sin(t));
    };
    const double start = angleOf(x3, y3);
    double span = angleOf(x4, y4) - start;
    while (span <= 0)
        span += 2 * M_PI;

    // The whole ellipse, clipped to the wedge between the two rays: Qt's own
    // pie misses the ellipse's pixels by one here and there.
    QPainterPath wedge(centre);
    const int parts = static_cast<int>(std::ceil(span / (M_PI / 4)));
    for (int k = 0; k <= parts; ++k)
        wedge.lineTo(onEllipse(start + span * k / parts, 3.0));
    wedge.closeSubpath();
    FPainter.save();
    FPainter.setClipPath(wedge, FPainter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    FPainter.drawEllipse(box);
    FPainter.restore();
    if (FPenStyle != TPenStyle::Clear) {
        FPainter.drawLine(QLineF(centre, onEllipse(start, 1.0)));
        FPainter.drawLine(QLineF(centre, onEllipse(start + span, 1.0)));
    }
}

int TQtCanvas::PrepareText() {
    FPainter.setFont(FQtFont);
    FPainter.setPen(QColorOf(FFont.Color));
    FPainter.setBackgroundMode(Qt::TransparentMode);
    return QFontMetrics(FQtFont, FPainter.device()).ascent();
}

void TQtCanvas::TextOut(int x, int y, const std::string &text) {
    if (!FPainter.isActive() || text.empty())
        return;
    const int ascent = PrepareText();
    FPainter.drawText(QPoint(x, y + ascent), ToQString(text));
}

// A horizontal scale about the text's corner: the PDF and SVG engines write it
// as the text's matrix, so the run stays one text with its spaces.
void TQtCanvas::TextOutInWidth(int x, int y, const std::string &text, int width) {
    if (!FPainter.isActive() || text.empty() || width <= 0)
        return;
    const QString run = ToQString(text);
    const qreal natural = QFontMetricsF(FQtFont, FPainter.device()).horizontalAdvance(run);
    if (natural <= 0) {
        TextOut(x, y, text);
        return;
    }
    const int ascent = PrepareText();
    FPainter.save();
    FPainter.translate(x, y + ascent);
    FPainter.scale(width / natural, 1.0);
    FPainter.drawText(QPointF(0, 0), run);
    FPainter.restore();
}

int TQtCanvas::TextWidth(const std::string &text) {
    return QFontMetrics(FQtFont, FPainter.device()).horizontalAdvance(ToQString(text));
}

int TQtCanvas::TextHeight(const std::string &) {
    return QFontMetrics(FQtFont, FPainter.device()).height();
}

int TQtCanvas::FontWeight() {
    if (!FPainter.isActive())
        return -2;
    FPainter.setFont(FQtFont);
    return FPainter.fontInfo().weight();
}

void TQtCanvas::Picture(const TPicture &picture, int x1, int y1, int x2, int y2) {
    static TPicturePainter atDeviceResolution;
    if (!FPainter.isActive())
        return;
    (FPicturePainter ? *FPicturePainter : atDeviceResolution)
        .Draw(FPainter, picture, QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}
