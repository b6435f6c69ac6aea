#include "TitleSheetPreview.h"

#include "CommandGuard.h"
#include "DateTimePicker.h"
#include "Hints.h"
#include "LorvaneModel.h"
#include "PreviewPicturePainter.h"
#include "QtCanvas.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>

#include <utility>

TTitleSheetPreview::TTitleSheetPreview(QMainWindow *window, TLorvaneModel &model, TUiServices &ui,
                                       TDateTimePicker *picker, std::function<void()> repaint)
    : QObject(window), FModel(model), FRepaint(std::move(repaint)) {
    FAction = new QAction(QStringLiteral("&Titelblatt"), window);
    FAction->setObjectName(QStringLiteral("ActViewTitleSheet"));
    SetHint(FAction, QStringLiteral("Titelblatt|In der Vorschau das Titelblatt zeigen, wie es vor "
                                    "dem Januar gedruckt wird"));
    FAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    FAction->setCheckable(true);
    FAction->setEnabled(false);
    window->addAction(FAction);
    if (auto *view = window->menuBar()->findChild<QMenu *>(QStringLiteral("MenuView"))) {
        view->addSeparator();
        view->addAction(FAction);
    }
    FStatus = new QLabel(window->statusBar());
    FStatus->setObjectName(QStringLiteral("StatusTitleSheet"));
    window->statusBar()->addPermanentWidget(FStatus);
    FStatus->hide();

    ConnectGuarded(FAction, &QAction::triggered, this, ui, [this](bool on) { SetShown(on); });
    ConnectGuarded(picker, &QDateTimeEdit::dateTimeChanged, this, ui, [this] { ShowMonth(); });
    ConnectGuarded(picker, &TDateTimePicker::UserInput, this, ui, [this] { ShowMonth(); });
}

bool TTitleSheetPreview::Shown() const {
    return FShown && FModel.Design.Pictures.HasTitleSheet();
}

void TTitleSheetPreview::Follow() {
    const bool titled = FModel.Design.Pictures.HasTitleSheet();
    FAction->setEnabled(titled);
    if (!titled)
        SetShown(false);
    // An opened scheme or a reset may have moved the picker to another year.
    NameSheet();
}

void TTitleSheetPreview::ShowMonth() {
    SetShown(false);
}

void TTitleSheetPreview::SetShown(bool shown) {
    shown = shown && FModel.Design.Pictures.HasTitleSheet();
    FAction->setChecked(shown);
    if (shown == FShown)
        return;
    FShown = shown;
    NameSheet();
    FStatus->setVisible(shown);
    FRepaint();
}

void TTitleSheetPreview::NameSheet() {
    FStatus->setText(QStringLiteral("Titelblatt %1").arg(FModel.Calendar.CurrentYear()));
}

void TTitleSheetPreview::Paint(QWidget &box, TPreviewPicturePainter &pictures) const {
    QPainter painter(&box);
    TQtCanvas canvas(painter);
    const TTitleSheetView view = FModel.PreviewTitleSheet();
    pictures.SetPaperScale(SurfaceDotsPerInch(FModel.Page(), view.Geometry));
    canvas.SetPicturePainter(&pictures);
    DrawTitleSheet(canvas, view);
}
