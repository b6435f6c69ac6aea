#pragma once
// What fitting means for a window, checked on what is shown: no two visible
// sibling controls overlap, every label, button, check box, radio button and
// edit has room for its text in its own font (as the style lays the text
// out), and a dialog is at least as wide as its title bar needs. Each check
// names the problems it finds.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <vector>

// "DialogHolidays/BevelFrame/EditName": where a control is, by object names.
inline QString PathOf(const QWidget *control) {
    QStringList names;
    for (const QWidget *w = control; w; w = w->isWindow() ? nullptr : w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return names.join(QLatin1Char('/'));
}

inline QString SizeText(const QSize &size) {
    return QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

inline std::vector<QWidget *> ShownChildren(const QWidget *parent) {
    std::vector<QWidget *> shown;
    for (QObject *child : parent->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow() && control->isVisible() &&
            !control->geometry().isEmpty())
            shown.push_back(control);
    }
    return shown;
}

inline QStringList OverlappingSiblings(const QWidget *parent) {
    QStringList problems;
    const std::vector<QWidget *> shown = ShownChildren(parent);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                problems << PathOf(shown[i]) + QStringLiteral(" overlaps ") +
                                shown[j]->objectName() + QStringLiteral(" (") +
                                shown[j]->metaObject()->className() + QLatin1Char(')');
    return problems;
}

// The room the style gives a control's text, and the text as it is drawn.
struct TTextRoom {
    bool Checked = false;
    QRect Area;
    QSize Text;
};

inline TTextRoom TextRoom(const QWidget *control) {
    TTextRoom room;
    const QFontMetrics metrics(control->font());
    const QStyle *style = control->style();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return room;
        room.Area = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                   -label->margin(), -label->margin());
        if (label->indent() > 0)
            room.Area.setLeft(room.Area.left() + label->indent());
        // A label shows its accelerator only when it has a buddy; otherwise "&" is
        // text. Its alignment moves the text, it does not change its size.
        const int flags = (label->buddy() ? Qt::TextShowMnemonic : 0) |
                          (label->wordWrap() ? Qt::TextWordWrap : 0);
        const int width = label->wordWrap() ? room.Area.width() : 100000;
        room.Text = metrics.boundingRect(QRect(0, 0, width, 100000), flags, label->text()).size();
        room.Checked = true;
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (button->text().isEmpty())
            return room;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (qobject_cast<const QCheckBox *>(button)) {
            room.Area = style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        } else if (qobject_cast<const QRadioButton *>(button)) {
            room.Area = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        } else if (const auto *push = qobject_cast<const QPushButton *>(button)) {
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
            if (push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            room.Area = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        } else {
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            room.Area = button->rect().adjusted(frame, frame, -frame, -frame);
        }
        room.Text = metrics.size(Qt::TextShowMnemonic, button->text());
        room.Checked = true;
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(control)) {
        if (edit->displayText().isEmpty())
            return room;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        // Qt keeps 2 pixels beside the text and 1 above and below it.
        room.Area = style->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                        .marginsRemoved(edit->textMargins())
                        .adjusted(2, 1, -2, -1);
        room.Text = QSize(metrics.horizontalAdvance(edit->displayText()), metrics.height());
        room.Checked = true;
    }
    return room;
}

inline QStringList CutTexts(const QWidget *control) {
    const TTextRoom room = TextRoom(control);
    if (!room.Checked ||
        (room.Text.width() <= room.Area.width() && room.Text.height() <= room.Area.height()))
        return {};
    return {PathOf(control) + QStringLiteral(": text ") + SizeText(room.Text) +
            QStringLiteral(" in ") + SizeText(room.Area.size())};
}

// The title as the window system gets it ("title — application") in the
// application's font, beside the window icon and the close button at least.
inline QStringList CutTitle(const QWidget *window) {
    QString title = window->windowTitle();
    const QString application = QGuiApplication::applicationDisplayName();
    if (!title.endsWith(application))
        title += QStringLiteral(" \u2014 ") + application;
    const QFontMetrics metrics(QApplication::font());
    const int needed = metrics.horizontalAdvance(title) + 3 * metrics.height();
    if (window->width() >= needed)
        return {};
    return {PathOf(window) + QStringLiteral(": title \"") + title + QStringLiteral("\" needs ") +
            QString::number(needed) + QStringLiteral(", has ") + QString::number(window->width())};
}

// Everything shown in window, all the way down.
inline QStringList FitProblems(const QWidget *window) {
    QStringList problems;
    if (qobject_cast<const QDialog *>(window))
        problems << CutTitle(window);
    std::vector<const QWidget *> pending{window};
    while (!pending.empty()) {
        const QWidget *parent = pending.back();
        pending.pop_back();
        problems << OverlappingSiblings(parent);
        for (QWidget *child : ShownChildren(parent)) {
            problems << CutTexts(child);
            pending.push_back(child);
        }
    }
    return problems;
}
