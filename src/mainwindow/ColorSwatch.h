#pragma once
// A colour swatch of the settings panel: a small paint box that the panel
// paints and that reports the mouse buttons released over it. Its height
// follows the control font, so it stands as high as the controls beside it.
// It takes the keyboard focus: Space chooses the first colour as the left
// button does, and the context-menu key or Shift+F10 offers its colours by
// name (the right button still chooses the second one directly).
#include <QStringList>
#include <QWidget>

#include <functional>

class TColorSwatch : public QWidget {
    Q_OBJECT
public:
    // widthInHeights: 24/17 for the letter swatches, 4 for the moon.
    explicit TColorSwatch(double widthInHeights, QWidget *parent = nullptr);

    std::function<void()> OnPaint;
    std::function<void(Qt::MouseButton button)> OnRelease;
    // The keyboard menu: the first entry chooses as the left button, the
    // second as the right one.
    QStringList MenuCaptions;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void ShowColorMenu();

    double FWidthInHeights;
};
