#pragma once
// Editor of the holiday table.
#include <QDialog>

class TDialogHolidays : public QDialog {
    Q_OBJECT
public:
    explicit TDialogHolidays(QWidget *parent = nullptr);
};
