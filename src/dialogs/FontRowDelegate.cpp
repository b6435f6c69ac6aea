#include "FontRowDelegate.h"

#include <QFontMetrics>

#include <algorithm>

QSize TFontRowDelegate::sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), RowHeightFor(option.font)));
    return size;
}

int TFontRowDelegate::RowHeightFor(const QFont &font) {
    const QFontMetrics metrics(font);
    // The tallest capitals with marks and the deepest descenders.
    const QRect ink = metrics.tightBoundingRect(QStringLiteral("ÄÖÜÅÉÎJgjpqy|"));
    const int above = std::max(0, -ink.top() - metrics.ascent());
    const int below = std::max(0, ink.bottom() + 1 - metrics.descent());
    // The text is centred on its line: the larger overshoot on both sides.
    return metrics.height() + 2 * std::max(above, below) + 2;
}
