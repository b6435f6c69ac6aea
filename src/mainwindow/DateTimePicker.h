#pragma once
// The date picker: a date and time shown in the locale's long date format,
// changed with up/down, by typing or in the calendar it drops down. Typed text
// counts only when it is accepted (Enter or leaving the field); UserInput is
// announced just before the accepted value arrives through dateTimeChanged.
// Page Up and Page Down step a month, and so do the arrows on the month, which
// pass from December to January of the next year and back.
#include <QDateTimeEdit>
#include <QStringList>

class TDateTimePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit TDateTimePicker(QWidget *parent = nullptr);

    // Room for the longest date the picker can show, in its font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // months on (back when negative), the day kept where the month has it;
    // nothing when that leaves the years 1..9999.
    void StepMonth(int months);
    void stepBy(int steps) override;

signals:
    void UserInput();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    StepEnabled stepEnabled() const override;

private:
    // The weekday names the display format shows, longest first; empty when it shows none.
    QStringList FWeekdayNames;
    bool FTyped = false;
    // The widest date text measured in the font it was measured in.
    mutable QFont FMeasuredFont;
    mutable int FWidestDate = -1;
};
