#pragma once
// Qt's own font dialog with what the settings panel needs besides: an
// "Übernehmen" button that hands the present font over while the dialog stays
// open, and a colour button, since the text colour belongs to the font here.
// Only scalable fonts are offered.
#include <QColor>
#include <QFontDialog>
#include <QString>

class QPushButton;

class TFontDialogWithApply : public QFontDialog {
    Q_OBJECT
public:
    explicit TFontDialogWithApply(QWidget *parent = nullptr);

    QColor TextColor() const { return FTextColor; }
    void SetTextColor(const QColor &color);

    // Opens on the face the sheet draws font with: the family the font system
    // picks for its name, in the style of that face the system picks for its
    // weight and slant. Qt's own choice goes by style name, which differs from
    // family to family ("Regular", "Book", "Roman") and falls back to the
    // first style, so a bold or upright font would open in another style.
    void OpenOn(const QFont &font);
    // Face and style are still those OpenOn showed: the font keeps its name
    // and weight and slant, also those the face only imitates.
    bool FaceUntouched() const;

    QPushButton *ButtonApply = nullptr;
    QPushButton *ButtonColor = nullptr;

signals:
    void Apply();

private:
    void ChooseTextColor();

    QColor FTextColor = Qt::black;
    QString FOpenedFamily;
    QString FOpenedStyle;
};
