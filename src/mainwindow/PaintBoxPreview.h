#pragma once
// The preview's paint box: the window draws the sheet into it on every paint.
#include <QWidget>

#include <functional>

class TPaintBoxPreview : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBoxPreview(QWidget *parent = nullptr) : QWidget(parent) {}

    std::function<void()> OnPaint;

protected:
    void paintEvent(QPaintEvent *event) override;
};
