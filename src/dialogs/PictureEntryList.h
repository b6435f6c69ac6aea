#pragma once
// The picture editor's thumbnails: the title sheet and the twelve months in a
// grid, each with its name below it, chosen with the mouse or the arrow keys.
// Picture files dropped onto an entry are handed on with the entry's row.
#include <QListWidget>

#include <functional>

class TPictureEntryList : public QListWidget {
    Q_OBJECT
public:
    static constexpr int ThumbWidth = 96;
    static constexpr int ThumbHeight = 72;
    static constexpr int Columns = 7;
    static constexpr int Rows = 2;

    explicit TPictureEntryList(QWidget *parent = nullptr);

    // The row a file was dropped on, and the local picture files dropped.
    std::function<void(int row, const QStringList &paths)> OnDrop;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The local files among the URLs whose names say they are pictures.
    static QStringList PictureFiles(const QMimeData *data);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QSize CellSize() const;
    // The row under the point, for a drop that carries pictures; -1 otherwise.
    int DropRow(const QDropEvent *event) const;
};
