#pragma once
// Rows of a list as high as its font needs: the font's line height leaves no
// room for the umlauts' dots above capitals nor for some fonts' descenders
// (Tahoma's g, p and J reach past it), so the row adds what the letters
// reach beyond the line on either side and a pixel of air.
#include <QStyledItemDelegate>

class TFontRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The least height of a row of text in font.
    static int RowHeightFor(const QFont &font);
};
