#pragma once
// The line edit of the editor dialogs. It tells when the focus leaves it for
// another control of its window (the dialogs check their fields then), and it
// can refuse typed characters that the program's files cannot hold: such a
// keystroke is taken back before anyone sees the text.
#include <QLineEdit>

#include <functional>

class TDialogEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDialogEdit(QWidget *parent = nullptr);

    // The focus went to next, another control of the same window.
    std::function<void(QWidget *next)> OnExit;

    // From now on typed text is checked (TypedTextRefusal); a refused keystroke
    // is undone and onRefused gets the reason once the key has been handled.
    void RefuseUnsavable(bool refuseBar, std::function<void(const QString &reason)> onRefused);

    // The width the edit asks for: at least its design width; with a sample,
    // just room for the sample, otherwise Qt's usual room for a line of text.
    void SetDesignWidth(int width, const QString &sample = QString());

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Every change of the text that is kept, typed or set by the program.
    void Changed(const QString &text);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void TextEdited(const QString &text);
    void TextChanged(const QString &text);

    int FDesignWidth = 0;
    QString FSizeSample;
    bool FChecking = false;
    bool FRefuseBar = false;
    std::function<void(const QString &)> FOnRefused;
    QString FKeptText;
    // The change that announces a refused keystroke is not passed on.
    bool FDropChange = false;
};
