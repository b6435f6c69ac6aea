#pragma once
// The selected picture, larger: the whole picture with a cross at its focus
// point, and for "Füllen" the part the sheet's area shows (the rest dimmed). A
// click puts the focus point there; the arrow keys move it in small steps.
#include <QImage>
#include <QSize>
#include <QWidget>

#include <functional>

class QPainter;

class TPictureFocusView : public QWidget {
    Q_OBJECT
public:
    static constexpr int ViewWidth = 300;
    static constexpr int ViewHeight = 225;
    // An arrow key moves the focus point by this share of the picture.
    static constexpr double KeyStep = 0.02;

    explicit TPictureFocusView(QWidget *parent = nullptr);

    // The picture (null: none), its whole size, its focus point, and the size
    // of the area it fills on the sheet; cover: "Füllen", the focus point counts.
    void SetPicture(const QImage &image, QSize sourceSize, double focusX, double focusY, QSize area,
                    bool cover);
    double FocusX() const { return FFocusX; }
    double FocusY() const { return FFocusY; }

    // The picture's place in the view.
    QRectF PictureRect() const;

    // The user moved the focus point.
    std::function<void(double focusX, double focusY)> OnFocusChange;

    QSize sizeHint() const override { return QSize(ViewWidth, ViewHeight); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void MoveFocus(double focusX, double focusY);
    // The part of the picture the area shows, in the view.
    QRectF ShownPart() const;
    void DrawCross(QPainter &painter) const;

    QImage FImage;
    QSize FSourceSize;
    QSize FArea;
    double FFocusX = 0.5;
    double FFocusY = 0.5;
    bool FCover = true;
};
