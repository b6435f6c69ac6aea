#include "PictureEntryList.h"

#include "PictureFolderAssignment.h"
#include "QtText.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

TPictureEntryList::TPictureEntryList(QWidget *parent) : QListWidget(parent) {
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(ThumbWidth, ThumbHeight));
    setGridSize(CellSize());
    setUniformItemSizes(true);
    setDragEnabled(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize TPictureEntryList::CellSize() const {
    // Room for the thumbnail, the name below it and a gap around both.
    return QSize(ThumbWidth + 20, ThumbHeight + fontMetrics().height() + 14);
}

QSize TPictureEntryList::sizeHint() const {
    const QSize cell = CellSize();
    const int frame = 2 * frameWidth() + 4;
    return QSize(Columns * cell.width() + frame, Rows * cell.height() + frame);
}

QStringList TPictureEntryList::PictureFiles(const QMimeData *data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && IsPictureFileName(FromQString(url.fileName())))
            files << url.toLocalFile();
    return files;
}

int TPictureEntryList::DropRow(const QDropEvent *event) const {
    if (PictureFiles(event->mimeData()).isEmpty())
        return -1;
    const QListWidgetItem *target = itemAt(event->position().toPoint());
    return target ? row(target) : -1;
}

void TPictureEntryList::dragEnterEvent(QDragEnterEvent *event) {
    // Over the gaps between the entries too, so that the drag is not refused
    // until it reaches one.
    if (PictureFiles(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void TPictureEntryList::dragMoveEvent(QDragMoveEvent *event) {
    if (DropRow(event) < 0)
        event->ignore();
    else
        event->acceptProposedAction();
}

void TPictureEntryList::dropEvent(QDropEvent *event) {
    const int target = DropRow(event);
    if (target < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setCurrentRow(target);
    if (OnDrop)
        OnDrop(target, PictureFiles(event->mimeData()));
}
