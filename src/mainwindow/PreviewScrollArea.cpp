#include "PreviewScrollArea.h"

#include "FormLorvaneMain.h"
#include "LorvaneModel.h"
#include "PreviewLayout.h"
#include "PreviewZoom.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

QScrollArea *NewPreviewScrollArea(QWidget *panel) {
    auto *area = new QScrollArea(panel);
    area->setObjectName(QStringLiteral("ScrollBoxPreview"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->viewport()->setAutoFillBackground(false);
    auto *sheet = new QWidget(area);
    sheet->setObjectName(QStringLiteral("PanelPreviewSheet"));
    area->setWidget(sheet);
    // The paper may cover the panel's frame, as it always did.
    panel->setAttribute(Qt::WA_LayoutOnEntireRect);
    auto *fill = new QVBoxLayout(panel);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(area);
    return area;
}

TZoomBasis TFormLorvaneMain::ZoomBasis() const {
    const TPrinterMetricsRec &paper = FModel.Page().Metrics();
    TZoomBasis basis;
    basis.ScreenDpi = 96.0 / ScreenScale();
    basis.PrinterDpi = paper.DotsPerInchY;
    const QSize room = FPreviewArea->size();
    basis.WholePageDivisor =
        FindPreviewDivisor(paper.PaperWidth, paper.PaperHeight, room.width(), room.height());
    return basis;
}

void TFormLorvaneMain::ArrangePreview() {
    QWidget *sheet = FPreviewArea->widget();
    FPreviewLayout->invalidate();
    sheet->updateGeometry();
    // The scroll area takes the sheet's new least size now, not after the next turn.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(FPreviewArea, &request);
    FPreviewLayout->Rearrange();
}
