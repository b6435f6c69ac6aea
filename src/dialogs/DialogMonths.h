#pragma once
// Editor of twelve names: the month names or the zodiac names.
#include <QDialog>

class TDialogMonths : public QDialog {
    Q_OBJECT
public:
    explicit TDialogMonths(QWidget *parent = nullptr);
};
