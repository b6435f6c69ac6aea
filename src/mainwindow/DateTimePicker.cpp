#include "DateTimePicker.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace {
// The interface is German; a plain C/POSIX locale gets the German date format.
QLocale PickerLocale() {
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::German, QLocale::Germany) : system;
}
} // namespace

TDateTimePicker::TDateTimePicker(QWidget *parent) : QDateTimeEdit(parent) {
    // UTC has no daylight-saving gaps that could move a picked time of day.
    setTimeSpec(Qt::UTC);
    const QLocale locale = PickerLocale();
    setLocale(locale);
    const QString format = locale.dateFormat(QLocale::LongFormat);
    setDisplayFormat(format);
    if (format.contains(QLatin1String("ddd"))) {
        const QLocale::FormatType type =
            format.contains(QLatin1String("dddd")) ? QLocale::LongFormat : QLocale::ShortFormat;
        for (int day = 1; day <= 7; ++day)
            FWeekdayNames.append(locale.dayName(day, type));
        std::sort(FWeekdayNames.begin(), FWeekdayNames.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }
    setCalendarPopup(true);
    setDateTimeRange(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC),
                     QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
    // A half-typed year must not jump the calendar to year 2 on the way to 2024.
    setKeyboardTracking(false);
}

// Qt measures only the first and the last date, cut to 18 characters: the
// picker measures every weekday in every month (two-digit days, four-digit
// years), so that no date it shows is ever cut.
QSize TDateTimePicker::sizeHint() const {
    if (FWidestDate < 0 || FMeasuredFont != font()) {
        const QFontMetrics metrics(font());
        FWidestDate = 0;
        for (int month = 1; month <= 12; ++month)
            for (int day = 22; day <= 28; ++day) {
                const QDateTime date(QDate(2000, month, day), QTime(0, 0), Qt::UTC);
                FWidestDate =
                    std::max(FWidestDate, metrics.horizontalAdvance(textFromDateTime(date) + u' '));
            }
        FMeasuredFont = font();
    }
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // Two more pixels for the cursor, as Qt keeps them.
    const QSize text(FWidestDate + 2, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

QSize TDateTimePicker::minimumSizeHint() const {
    return sizeHint();
}

// Qt refuses a typed date whose shown weekday does not fit it (typing the year
// 2026 starts with the year 2, which is no Friday). The weekday is derived, so
// let it follow the typed date.
QValidator::State TDateTimePicker::validate(QString &input, int &pos) const {
    const QValidator::State state = QDateTimeEdit::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    for (const QString &shown : FWeekdayNames) {
        const int at = input.indexOf(shown);
        if (at < 0)
            continue;
        for (const QString &name : FWeekdayNames) {
            if (name == shown)
                continue;
            QString candidate = input;
            candidate.replace(at, shown.size(), name);
            int candidatePos = pos >= at + shown.size() ? pos + name.size() - shown.size() : pos;
            const QValidator::State fitted = QDateTimeEdit::validate(candidate, candidatePos);
            if (fitted != QValidator::Invalid) {
                input = candidate;
                pos = candidatePos;
                return fitted;
            }
        }
        break;
    }
    // Leave Qt's cached reading on the text as typed.
    return QDateTimeEdit::validate(input, pos);
}

void TDateTimePicker::StepMonth(int months) {
    const QDateTime stepped = dateTime().addMonths(months);
    if (stepped < minimumDateTime() || stepped > maximumDateTime())
        return;
    setDateTime(stepped);
}

void TDateTimePicker::stepBy(int steps) {
    if (currentSection() == MonthSection) {
        StepMonth(steps);
        // Selected, as the arrows leave every other section.
        setSelectedSection(MonthSection);
    } else
        QDateTimeEdit::stepBy(steps);
}

QAbstractSpinBox::StepEnabled TDateTimePicker::stepEnabled() const {
    if (currentSection() != MonthSection)
        return QDateTimeEdit::stepEnabled();
    StepEnabled enabled = StepNone;
    if (dateTime().addMonths(1) <= maximumDateTime())
        enabled |= StepUpEnabled;
    if (dateTime().addMonths(-1) >= minimumDateTime())
        enabled |= StepDownEnabled;
    return enabled;
}

void TDateTimePicker::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        StepMonth(key == Qt::Key_PageUp ? 1 : -1);
        event->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (FTyped) {
            FTyped = false;
            emit UserInput();
        }
    } else if ((!event->text().isEmpty() && event->text().at(0).isPrint()) ||
               key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        FTyped = true;
    }
    QDateTimeEdit::keyPressEvent(event);
}

void TDateTimePicker::focusOutEvent(QFocusEvent *event) {
    if (FTyped) {
        FTyped = false;
        emit UserInput();
    }
    QDateTimeEdit::focusOutEvent(event);
}
