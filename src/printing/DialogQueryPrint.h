#pragma once
// The print dialog: the current sheet or a run of months of a year, copies, order.
#include <QDialog>

class TDialogQueryPrint : public QDialog {
    Q_OBJECT
public:
    explicit TDialogQueryPrint(QWidget *parent = nullptr);
};
