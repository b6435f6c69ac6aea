#include "DroppedFiles.h"

#include "CommandGuard.h"
#include "ImportFile.h"
#include "ImportMerge.h"
#include "LorvaneModel.h"
#include "QtText.h"
#include "UiServices.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

TDroppedKind DroppedKindOf(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csc"))
        return TDroppedKind::Scheme;
    if (suffix == QLatin1String("ics") || suffix == QLatin1String("vcf"))
        return TDroppedKind::Calendar;
    return TDroppedKind::None;
}

QString DroppedFileOf(const QMimeData *data) {
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && DroppedKindOf(url.toLocalFile()) != TDroppedKind::None)
            return url.toLocalFile();
    return {};
}

void ImportCalendarIntoDesign(TLorvaneModel &model, TUiServices &ui, const std::string &path) {
    TImportResult imported;
    {
        TBusyCursor busy(&ui);
        imported = ImportCalendarFile(path);
    }
    const TImportReport report = MergeImport(imported, model.Design.Ranges, model.Design.Holidays);
    model.RepaintPreview();
    ui.ShowInformation(ImportSummary(report), "Information");
}

TDroppedFiles::TDroppedFiles(QWidget *window, TLorvaneModel &model, TUiServices &ui,
                             std::function<void(const QString &)> openScheme)
    : QObject(window), FWindow(window), FModel(model), FUi(ui), FOpenScheme(std::move(openScheme)) {
    window->setAcceptDrops(true);
    // A line edit under the mouse would take the file's name as text: the
    // application sees the drag before any control of the window does.
    qApp->installEventFilter(this);
}

void TDroppedFiles::Take(const QString &path) {
    switch (DroppedKindOf(path)) {
    case TDroppedKind::Scheme:
        FOpenScheme(path);
        break;
    case TDroppedKind::Calendar:
        ImportCalendarIntoDesign(FModel, FUi, FromQString(path));
        break;
    case TDroppedKind::None:
        break;
    }
}

bool TDroppedFiles::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    const auto *control = qobject_cast<QWidget *>(watched);
    if (!control || control->window() != FWindow)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QString path = DroppedFileOf(drop->mimeData());
    if (path.isEmpty()) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    // The question and the messages must not run inside the drag's own loop.
    if (type == QEvent::Drop)
        QMetaObject::invokeMethod(
            this, [this, path] { RunGuarded(FUi, [this, &path] { Take(path); }); },
            Qt::QueuedConnection);
    return true;
}
