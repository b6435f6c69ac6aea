#pragma once
// The date picker: a date and time shown in the locale's long date format,
// changed with up/down or by typing. Typed text counts only when it is
// accepted (Enter or leaving the field); UserInput is announced just before the
// accepted value arrives through dateTimeChanged.
#include <QDateTimeEdit>
#include <QStringList>

class TDateTimePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit TDateTimePicker(QWidget *parent = nullptr);

    // Room for the longest date the picker can show, in its font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void UserInput();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The weekday names the display format shows, longest first; empty when it shows none.
    QStringList FWeekdayNames;
    bool FTyped = false;
    // The widest date text measured in the font it was measured in.
    mutable QFont FMeasuredFont;
    mutable int FWidestDate = -1;
};
