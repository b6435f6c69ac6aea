#pragma once
// A colour swatch of the settings panel: a small paint box that the panel
// paints and that reports the mouse buttons released over it. Its height
// follows the control font, so it stands as high as the controls beside it.
#include <QWidget>

#include <functional>

class TColorSwatch : public QWidget {
    Q_OBJECT
public:
    // widthInHeights: 24/17 for the letter swatches, 4 for the moon.
    explicit TColorSwatch(double widthInHeights, QWidget *parent = nullptr);

    std::function<void()> OnPaint;
    std::function<void(Qt::MouseButton button)> OnRelease;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    double FWidthInHeights;
};
