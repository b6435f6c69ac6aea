#pragma once
// Editor of a text template with its placeholder, e.g. the week-number text.
#include <QDialog>

class TDialogQueryTextFormat : public QDialog {
    Q_OBJECT
public:
    explicit TDialogQueryTextFormat(QWidget *parent = nullptr);
};
