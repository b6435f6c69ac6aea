#pragma once
// Qt's own font dialog with what the settings panel needs besides: an
// "Übernehmen" button that hands the present font over while the dialog stays
// open, and a colour button, since the text colour belongs to the font here.
// Only scalable fonts are offered.
#include <QColor>
#include <QFontDialog>

class QPushButton;

class TFontDialogWithApply : public QFontDialog {
    Q_OBJECT
public:
    explicit TFontDialogWithApply(QWidget *parent = nullptr);

    QColor TextColor() const { return FTextColor; }
    void SetTextColor(const QColor &color);

    QPushButton *ButtonApply = nullptr;
    QPushButton *ButtonColor = nullptr;

signals:
    void Apply();

private:
    void ChooseTextColor();

    QColor FTextColor = Qt::black;
};
