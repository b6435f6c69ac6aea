#pragma once
// The date picker's row: the picker and two small buttons beside it, "‹" and
// "›", that step a month back and on. They take the keyboard focus after the
// picker.
class QWidget;
class TDateTimePicker;

QWidget *NewPickerRow(TDateTimePicker *picker, QWidget *parent);
