#pragma once
// The zoom of the preview: the commands of the Ansicht menu ("Ganze Seite",
// "100 %", "200 %", one of them ticked or none at another zoom; zoom in and out
// with Ctrl++ and Ctrl+-), Ctrl + wheel over the preview, and the scroll area
// the paint box lies in. The whole page is the default. A zoom in percent is
// of the paper's true size on the screen; the window lays the sheet out for
// the scale it asks of Scale().
#include "PreviewScale.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QMenu;
class QScrollArea;
class QWidget;

struct TZoomBasis {
    double ScreenDpi = 96;
    std::int32_t PrinterDpi = 0;
    // The divisor that fits the whole page into the panel.
    std::int32_t WholePageDivisor = 1;
};

class TPreviewZoom : public QObject {
    Q_OBJECT
public:
    // area: the scroll area around the paint box; basis: asked at each step.
    TPreviewZoom(QWidget *window, QScrollArea *area, std::function<TZoomBasis()> basis);

    QAction *ActViewZoomPage = nullptr;
    QAction *ActViewZoom100 = nullptr;
    QAction *ActViewZoom200 = nullptr;
    QAction *ActViewZoomIn = nullptr;
    QAction *ActViewZoomOut = nullptr;

    // The window places the preview anew for the zoom.
    std::function<void()> OnChanged;

    void AddTo(QMenu *menu);

    // 0 on the whole page.
    std::int32_t Percent() const { return FPercent; }
    void SetPercent(std::int32_t percent);
    void ZoomIn();
    void ZoomOut();
    // The scale of the zoom; none on the whole page.
    std::optional<TPreviewScale> Scale() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *NewZoomCommand(QWidget *window, const char *name, const QString &caption,
                            const QString &hint);
    // The zoom shown now in percent, also on the whole page.
    std::int32_t ShownPercent() const;
    void ShowChecks();

    QScrollArea *FArea;
    std::function<TZoomBasis()> FBasis;
    QActionGroup *FChoice = nullptr;
    std::int32_t FPercent = 0;
    // Wheel turns smaller than a notch (touchpads) add up to one.
    int FWheelTurn = 0;
};
