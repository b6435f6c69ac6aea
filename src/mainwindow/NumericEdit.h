#pragma once
// The edit of a numeric settings field. Leaving it for another control of the
// window reports OnExit; switching to another window or opening a menu is no
// leaving. The arrow keys step the value like the field's "+" and "-".
#include <QLineEdit>

#include <functional>

class TNumericEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumericEdit(QWidget *parent = nullptr);

    std::function<void()> OnExit;
    std::function<void(int step)> OnStep;

    // Room for five digits.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
