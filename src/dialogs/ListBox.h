#pragma once
// The list boxes of the editors, sized by their rows in the present font: at
// least as wide as designed and as their longest entry, and as high as a
// number of whole rows. A row is as high as its letters reach
// (TFontRowDelegate).
#include <QListWidget>

class TListBox : public QListWidget {
    Q_OBJECT
public:
    // rows: how many rows the box shows at least; designWidth: its least width.
    TListBox(int rows, int designWidth, QWidget *parent = nullptr);

    // The height of one entry as the list's style draws it.
    int RowHeight() const;
    // The frame and as many whole rows as fit into height (at least one).
    int WholeRowsHeight(int height) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int FRows;
    int FDesignWidth;
};

// Holds a list box that fills its place with whole rows only: the box is as
// high as the whole rows that fit, at least as many as fit the design height.
class TWholeRowsFrame : public QWidget {
    Q_OBJECT
public:
    TWholeRowsFrame(TListBox *list, int designHeight, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TListBox *FList;
    int FDesignHeight;
};
