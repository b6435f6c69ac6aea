#pragma once
// How a number field takes what is typed, the same in the settings panel, the
// print and export dialogs and the holiday editor. No keystroke is filtered:
// the field's rule sees the text as typed (JudgeNumberText), and the field
// keeps showing it. A refused text is not stored: the value goes back to the
// one the field had when the typing began, and the field says why (a red
// frame, the reason as its tooltip and status tip) until a good value is set.
// A value typed on the way that was good is stored at once, so the preview
// follows the typing.
#include "NumberText.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

class TNumberField : public QObject {
    Q_OBJECT
public:
    // value: what the field stands for now; asked when the user begins to type
    // and when a reason names the value kept.
    TNumberField(QLineEdit *edit, std::function<qint64()> value);

    QLineEdit *Edit() const { return FEdit; }

    // While the user types: the value before the typing began. None once the
    // program has set the text or the field has been left.
    std::optional<qint64> TypingBase() const { return FTypingBase; }

    // Judges the text within limits. A refused one brings the value back to
    // the typing base through restore (while the user types) and shows why;
    // a good one takes the mark away (storing it is the caller's).
    TNumberText Judge(const TNumberLimits &limits, const std::function<void(qint64)> &restore);

    void ShowRefusal(const QString &reason);
    void ClearRefusal();
    // The reason shown, or empty.
    QString Refusal() const { return FRefusal; }

signals:
    // Every change of the text, typed or set by the program, once TypingBase
    // knows which it was. The field's rule runs on it.
    void Changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *FEdit;
    std::function<qint64()> FValue;
    std::optional<qint64> FTypingBase;
    bool FTyped = false; // the change under way comes from the keyboard
    QString FRefusal;
    // The field's own tips while the reason stands in for them.
    QString FToolTip;
    QString FStatusTip;
    QWidget *FFrame; // the red frame, shown while a reason stands
};
