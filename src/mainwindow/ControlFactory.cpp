#include "ControlFactory.h"

#include "ColorSwatch.h"
#include "Hints.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
template <typename Control>
Control *Named(Control *control, const char *name, const QString &hint) {
    control->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        SetHint(control, hint);
    return control;
}
} // namespace

QFrame *NewSettingsPanel(QWidget *parent, const char *name, const QString &hint) {
    auto *panel = Named(new QFrame(parent), name, hint);
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

QCheckBox *NewCheckBox(QWidget *parent, const char *name, const QString &caption,
                       const QString &hint, bool checked) {
    auto *box = Named(new QCheckBox(caption, parent), name, hint);
    box->setChecked(checked);
    return box;
}

QRadioButton *NewRadioButton(QWidget *parent, const char *name, const QString &caption,
                             const QString &hint) {
    return Named(new QRadioButton(caption, parent), name, hint);
}

QPushButton *NewPushButton(QWidget *parent, const char *name, const QString &caption,
                           const QString &hint) {
    return Named(new QPushButton(caption, parent), name, hint);
}

QToolButton *NewStepButton(QWidget *parent, const char *name, const QString &caption,
                           const QString &hint) {
    auto *button = Named(new QToolButton(parent), name, hint);
    button->setText(caption);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel *NewCaption(QWidget *parent, const QString &text) {
    return new QLabel(text, parent);
}

TColorSwatch *NewSwatch(QWidget *parent, const char *name, const QString &hint,
                        double widthInHeights) {
    return Named(new TColorSwatch(widthInHeights, parent), name, hint);
}

QHBoxLayout *AddControlRow(QBoxLayout *column, std::initializer_list<QWidget *> controls) {
    auto *row = new QHBoxLayout;
    for (QWidget *control : controls)
        row->addWidget(control);
    row->addStretch();
    column->addLayout(row);
    return row;
}

QWidget *ScrollingPageContent(QWidget *page) {
    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(page->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    content->setObjectName(page->objectName() + QStringLiteral("Content"));
    scroll->setWidget(content);
    auto *fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scroll);
    return content;
}
