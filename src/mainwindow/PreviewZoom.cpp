#include "PreviewZoom.h"

#include "Hints.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <utility>

namespace {
constexpr int WheelNotch = 120;

// The share of the scroll range before the view's centre, kept across a zoom.
double CentreShare(const QScrollBar *bar, int page) {
    const int whole = bar->maximum() + page;
    return whole > 0 ? (bar->value() + page / 2.0) / whole : 0.5;
}
} // namespace

TPreviewZoom::TPreviewZoom(QWidget *window, QScrollArea *area, std::function<TZoomBasis()> basis)
    : QObject(window), FArea(area), FBasis(std::move(basis)) {
    FChoice = new QActionGroup(this);
    // Another zoom than the three leaves none of them ticked.
    FChoice->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    ActViewZoomPage =
        NewZoomCommand(window, "ActViewZoomPage", QStringLiteral("&Ganze Seite"),
                       QStringLiteral("Ganze Seite|Die ganze Seite in der Vorschau zeigen"));
    ActViewZoom100 = NewZoomCommand(
        window, "ActViewZoom100", QStringLiteral("&100 %"),
        QStringLiteral("100 %|Die Seite in der Vorschau in ihrer wahren Größe zeigen"));
    ActViewZoom200 =
        NewZoomCommand(window, "ActViewZoom200", QStringLiteral("&200 %"),
                       QStringLiteral("200 %|Die Seite in der Vorschau in doppelter Größe zeigen"));
    for (QAction *command : {ActViewZoomPage, ActViewZoom100, ActViewZoom200}) {
        command->setCheckable(true);
        FChoice->addAction(command);
    }
    ActViewZoomIn = NewZoomCommand(window, "ActViewZoomIn", QStringLiteral("&Vergrößern"),
                                   QStringLiteral("Vergrößern|Die Vorschau vergrößern"));
    ActViewZoomIn->setShortcuts(QKeySequence::ZoomIn);
    ActViewZoomOut = NewZoomCommand(window, "ActViewZoomOut", QStringLiteral("Ver&kleinern"),
                                    QStringLiteral("Verkleinern|Die Vorschau verkleinern"));
    ActViewZoomOut->setShortcuts(QKeySequence::ZoomOut);
    connect(ActViewZoomPage, &QAction::triggered, this, [this] { SetPercent(0); });
    connect(ActViewZoom100, &QAction::triggered, this, [this] { SetPercent(100); });
    connect(ActViewZoom200, &QAction::triggered, this, [this] { SetPercent(200); });
    connect(ActViewZoomIn, &QAction::triggered, this, [this] { ZoomIn(); });
    connect(ActViewZoomOut, &QAction::triggered, this, [this] { ZoomOut(); });
    ShowChecks();
    FArea->viewport()->installEventFilter(this);
}

QAction *TPreviewZoom::NewZoomCommand(QWidget *window, const char *name, const QString &caption,
                                      const QString &hint) {
    auto *command = new QAction(caption, window);
    command->setObjectName(QString::fromLatin1(name));
    SetHint(command, hint);
    window->addAction(command);
    return command;
}

void TPreviewZoom::AddTo(QMenu *menu) {
    menu->addActions({ActViewZoomPage, ActViewZoom100, ActViewZoom200});
    menu->addActions({ActViewZoomIn, ActViewZoomOut});
}

std::optional<TPreviewScale> TPreviewZoom::Scale() const {
    if (FPercent <= 0)
        return std::nullopt;
    const TZoomBasis basis = FBasis();
    return PreviewScaleOfZoom(FPercent, basis.ScreenDpi, basis.PrinterDpi);
}

std::int32_t TPreviewZoom::ShownPercent() const {
    const TZoomBasis basis = FBasis();
    const TPreviewScale scale =
        FPercent > 0 ? PreviewScaleOfZoom(FPercent, basis.ScreenDpi, basis.PrinterDpi)
                     : TPreviewScale{1, basis.WholePageDivisor};
    return ZoomOfPreviewScale(scale, basis.ScreenDpi, basis.PrinterDpi);
}

void TPreviewZoom::ShowChecks() {
    ActViewZoomPage->setChecked(FPercent == 0);
    ActViewZoom100->setChecked(FPercent == 100);
    ActViewZoom200->setChecked(FPercent == 200);
    if (FPercent != 0 && FPercent != 100 && FPercent != 200)
        if (QAction *ticked = FChoice->checkedAction())
            ticked->setChecked(false);
    ActViewZoomOut->setEnabled(FPercent != 0);
    ActViewZoomIn->setEnabled(FPercent < ZoomStepIn(FPercent));
}

void TPreviewZoom::SetPercent(std::int32_t percent) {
    const std::int32_t before = FPercent;
    FPercent = percent > 0 ? percent : 0;
    ShowChecks();
    if (FPercent == before)
        return;
    QScrollBar *across = FArea->horizontalScrollBar();
    QScrollBar *down = FArea->verticalScrollBar();
    const double x = CentreShare(across, FArea->viewport()->width());
    const double y = CentreShare(down, FArea->viewport()->height());
    if (OnChanged)
        OnChanged();
    // The same spot of the paper stays in the middle of the view.
    across->setValue(qRound(x * (across->maximum() + FArea->viewport()->width()) -
                            FArea->viewport()->width() / 2.0));
    down->setValue(qRound(y * (down->maximum() + FArea->viewport()->height()) -
                          FArea->viewport()->height() / 2.0));
}

void TPreviewZoom::ZoomIn() {
    SetPercent(ZoomStepIn(ShownPercent()));
}

void TPreviewZoom::ZoomOut() {
    if (FPercent == 0)
        return;
    const TZoomBasis basis = FBasis();
    const std::int32_t whole =
        ZoomOfPreviewScale({1, basis.WholePageDivisor}, basis.ScreenDpi, basis.PrinterDpi);
    SetPercent(ZoomStepOut(FPercent, whole));
}

bool TPreviewZoom::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return QObject::eventFilter(watched, event);
    FWheelTurn += wheel->angleDelta().y();
    for (; FWheelTurn >= WheelNotch; FWheelTurn -= WheelNotch)
        ZoomIn();
    for (; FWheelTurn <= -WheelNotch; FWheelTurn += WheelNotch)
        ZoomOut();
    wheel->accept();
    return true;
}
