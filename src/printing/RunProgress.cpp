#include "RunProgress.h"

#include "DialogTools.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {
QString MonthText(const QString &verb, int index, int count) {
    return verb + QStringLiteral(" Monat %1 von %2 …").arg(index).arg(count);
}

const QString StoppingText = QStringLiteral("Wird nach diesem Monat abgebrochen …");

// How long to wait for the dialog's window to be mapped, at most.
constexpr qint64 MapWaitMs = 1000;
// How often the event loop gets a turn while a sheet is drawn.
constexpr qint64 EventTurnMs = 40;

// As wide as the longest text it is to show, in its font of the moment, so
// that the dialog does not change its size during a run.
class TProgressLabel : public QLabel {
public:
    TProgressLabel(const QString &verb, QWidget *parent)
        : QLabel(parent), FTexts{MonthText(verb, 12, 12), StoppingText} {}

    QSize sizeHint() const override { return Widest(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return Widest(QLabel::minimumSizeHint()); }

private:
    QSize Widest(QSize size) const {
        for (const QString &text : FTexts)
            size.setWidth(std::max(size.width(), fontMetrics().horizontalAdvance(text)));
        return size;
    }

    QStringList FTexts;
};
} // namespace

TDialogProgress::TDialogProgress(QWidget *parent, const QString &caption, const QString &verb)
    : TFixedDialog(parent, "DialogProgress", caption, QSize(300, 90)), FVerb(verb) {
    LabelProgress = Named(new TProgressLabel(verb, this), "LabelProgress");
    ProgressBar = Named(new QProgressBar(this), "ProgressBar");
    ProgressBar->setTextVisible(false);
    ButtonCancel =
        Designed(new QPushButton(QStringLiteral("Abbrechen"), this), "ButtonCancel", 75, 21);
    auto *closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ButtonCancel);
    auto *content = new QVBoxLayout;
    content->addWidget(LabelProgress);
    content->addWidget(ProgressBar);
    content->addStretch();
    content->addLayout(closing);
    SetContent(content);
    connect(ButtonCancel, &QPushButton::clicked, this, &TDialogProgress::reject);
}

void TDialogProgress::ShowMonth(int index, int count) {
    // One sheet has no steps to count: the bar just shows that work goes on.
    ProgressBar->setRange(0, count > 1 ? count : 0);
    ProgressBar->setValue(index - 1);
    if (!FCancelRequested)
        LabelProgress->setText(MonthText(FVerb, index, count));
}

void TDialogProgress::reject() {
    if (FCancelRequested)
        return;
    FCancelRequested = true;
    LabelProgress->setText(StoppingText);
    ButtonCancel->setEnabled(false);
}

TRunProgress::TRunProgress(QWidget *window, const QString &caption, const QString &verb)
    : FWindow(window), FCaption(caption), FVerb(verb) {}

TRunProgress::~TRunProgress() {
    delete FDialog;
}

void TRunProgress::MonthStarting(int index, int count) {
    FIndex = index;
    FCount = count;
    FMonthClock.start();
    if (count <= 1)
        return;
    if (!FDialog)
        ShowDialog();
    FDialog->ShowMonth(index, count);
    // Painted now, before the month keeps the event loop busy.
    QApplication::processEvents();
    if (OnMonthShown)
        OnMonthShown(*FDialog);
}

void TRunProgress::ShowDialog() {
    FDialog = new TDialogProgress(FWindow, FCaption, FVerb);
    FDialog->ShowMonth(FIndex, FCount);
    FDialog->show();
    // A window is mapped a moment after show(); until then it cannot paint,
    // and the first month would leave an empty frame for seconds.
    QElapsedTimer waited;
    waited.start();
    const QWindow *window = FDialog->windowHandle();
    while (window && !window->isExposed() && waited.elapsed() < MapWaitMs) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    FDialog->repaint();
    QApplication::processEvents();
    FEventsClock.start();
}

bool TRunProgress::StopRequested() {
    if (!FDialog)
        return false;
    QApplication::processEvents();
    return FDialog->CancelRequested();
}

bool TRunProgress::StopWhileDrawing() {
    if (!FDialog && FMonthClock.isValid() && FMonthClock.elapsed() >= LongSheetMs) {
        ShowDialog();
        if (OnMonthShown)
            OnMonthShown(*FDialog);
    }
    if (!FDialog)
        return false;
    // An event turn after each step would slow a sheet of thousands of steps.
    if (!FDialog->CancelRequested() && FEventsClock.elapsed() >= EventTurnMs) {
        QApplication::processEvents();
        FEventsClock.start();
    }
    return FDialog->CancelRequested();
}
