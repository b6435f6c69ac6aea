/*
 * Builds the row that holds the date picker with a back and a forward button after it; the buttons
 * call the picker's StepMonth with -1 or 1 and follow it in tab order.
 */
#include "MonthStepButtons.h"

#include "DateTimePicker.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {
QToolButton *NewStepButton(QWidget *row, const char *name, const QString &text,
                           const QString &hint) {
    auto *button = new QToolButton(row);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::StrongFocus);
    // Holding a button down keeps stepping, one month per repeat.
    button->setAutoRepeat(true);
    // As high as the picker beside it.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return button;
}
} // namespace

QWidget *NewPickerRow(TDateTimePicker *picker, QWidget *parent) {
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("PanelDate"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    // The picker is moved into the row, so it lives and dies with it.
    picker->setParent(row);
    line->addWidget(picker, 1);
    QToolButton *back =
        NewStepButton(row, "ButtonPrevMonth", QStringLiteral("‹"), QStringLiteral("Voriger Monat"));
    QToolButton *on = NewStepButton(row, "ButtonNextMonth", QStringLiteral("›"),
                                    QStringLiteral("Nächster Monat"));
    line->addWidget(back);
    line->addWidget(on);
    // With the picker as context object, each connection is dropped once the picker is gone.
    QObject::connect(back, &QToolButton::clicked, picker, [picker] { picker->StepMonth(-1); });
    QObject::connect(on, &QToolButton::clicked, picker, [picker] { picker->StepMonth(1); });
    QWidget::setTabOrder(picker, back);
    QWidget::setTabOrder(back, on);
    return row;
}
