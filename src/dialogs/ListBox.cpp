#include "ListBox.h"

#include "FontRowDelegate.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

TListBox::TListBox(int rows, int designWidth, QWidget *parent)
    : QListWidget(parent), FRows(rows), FDesignWidth(designWidth) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new TFontRowDelegate(this));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

int TListBox::RowHeight() const {
    if (count() > 0)
        return std::max(1, sizeHintForRow(0));
    // An empty box measures an entry that is not there.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Xg");
    return std::max(
        TFontRowDelegate::RowHeightFor(font()),
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
}

int TListBox::WholeRowsHeight(int height) const {
    const int frame = 2 * frameWidth();
    const int row = RowHeight();
    return frame + std::max(1, (height - frame) / row) * row;
}

QSize TListBox::sizeHint() const {
    int width = sizeHintForColumn(0) + 2 * frameWidth();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && count() > FRows)
        width += verticalScrollBar()->sizeHint().width();
    return {std::max(FDesignWidth, width), 2 * frameWidth() + FRows * RowHeight()};
}

QSize TListBox::minimumSizeHint() const {
    return sizeHint();
}

TWholeRowsFrame::TWholeRowsFrame(TListBox *list, int designHeight, QWidget *parent)
    : QWidget(parent), FList(list), FDesignHeight(designHeight) {
    FList->setParent(this);
    FList->move(0, 0);
}

QSize TWholeRowsFrame::sizeHint() const {
    return {FList->sizeHint().width(), FList->WholeRowsHeight(FDesignHeight)};
}

QSize TWholeRowsFrame::minimumSizeHint() const {
    return sizeHint();
}

void TWholeRowsFrame::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    FList->setGeometry(0, 0, width(), FList->WholeRowsHeight(height()));
}
