#pragma once
// The information box: product, version and the version notes.
#include <QDialog>

class TDialogAboutLorvane : public QDialog {
    Q_OBJECT
public:
    explicit TDialogAboutLorvane(QWidget *parent = nullptr);
};
