#include "NumberField.h"

#include "QtText.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>

#include <utility>

namespace {
// A red frame drawn over the edit's own, so that marking the edit changes
// neither its size nor its look in any style.
class TRefusedFrame : public QWidget {
public:
    explicit TRefusedFrame(QLineEdit *edit) : QWidget(edit) {
        setObjectName(QStringLiteral("RefusedFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0xC0, 0x00, 0x00), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};
} // namespace

TNumberField::TNumberField(QLineEdit *edit, std::function<qint64()> value)
    : QObject(edit), FEdit(edit), FValue(std::move(value)), FFrame(new TRefusedFrame(edit)) {
    // Qt announces a typed change as edited before it announces it as changed.
    connect(edit, &QLineEdit::textEdited, this, [this] {
        FTyped = true;
        if (!FTypingBase)
            FTypingBase = FValue();
    });
    connect(edit, &QLineEdit::textChanged, this, [this] {
        // A text the program sets ends the typing: it is a value of its own.
        if (!FTyped)
            FTypingBase.reset();
        FTyped = false;
        emit Changed();
    });
    edit->installEventFilter(this);
}

TNumberText TNumberField::Judge(const TNumberLimits &limits,
                                const std::function<void(qint64)> &restore) {
    const std::string text = FromQString(FEdit->text());
    const TNumberText judged = JudgeNumberText(text, limits);
    if (judged.Good()) {
        ClearRefusal();
        return judged;
    }
    if (FTypingBase && restore)
        restore(*FTypingBase);
    ShowRefusal(ToQString(NumberTextRefusal(text, judged, limits, FValue())));
    return judged;
}

void TNumberField::ShowRefusal(const QString &reason) {
    if (FRefusal.isEmpty()) {
        FToolTip = FEdit->toolTip();
        FStatusTip = FEdit->statusTip();
        FFrame->setGeometry(FEdit->rect());
        FFrame->show();
        FFrame->raise();
    }
    FRefusal = reason;
    FEdit->setToolTip(reason);
    FEdit->setStatusTip(reason);
    FEdit->setAccessibleDescription(reason);
}

void TNumberField::ClearRefusal() {
    if (FRefusal.isEmpty())
        return;
    FRefusal.clear();
    FFrame->hide();
    FEdit->setToolTip(FToolTip);
    FEdit->setStatusTip(FStatusTip);
    FEdit->setAccessibleDescription(QString());
}

bool TNumberField::eventFilter(QObject *watched, QEvent *event) {
    if (watched == FEdit && event->type() == QEvent::Resize)
        FFrame->setGeometry(FEdit->rect());
    // Leaving the field ends the typing; another window or a menu taking the
    // focus for a moment does not.
    if (watched == FEdit && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason)
            FTypingBase.reset();
    }
    return QObject::eventFilter(watched, event);
}
