#pragma once
// Editor of the seven weekday names (Sunday first).
#include <QDialog>

class TDialogWeekdays : public QDialog {
    Q_OBJECT
public:
    explicit TDialogWeekdays(QWidget *parent = nullptr);
};
