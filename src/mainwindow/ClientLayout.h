#pragma once
// The main window's client area: the preview takes a square of the client
// height on the left, the date picker and the settings pages take the rest.
// In a window too narrow for both the square gives way, so that the picker
// and the page tabs stay whole. The area asks for the room the controls need
// at least and no more, so nothing inside pushes the window to another size.
#include <QLayout>
#include <QList>

class TClientLayout : public QLayout {
public:
    explicit TClientLayout(QWidget *client);
    ~TClientLayout() override;

    // The first widget added is the preview, the second the controls.
    void addItem(QLayoutItem *item) override;
    int count() const override { return FItems.size(); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    void setGeometry(const QRect &rect) override;

private:
    QWidget *Controls() const;

    QList<QLayoutItem *> FItems;
};
