#include "FontDialogWithApply.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QPixmap>
#include <QPushButton>

TFontDialogWithApply::TFontDialogWithApply(QWidget *parent) : QFontDialog(parent) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Schriftart"));
    // Only Qt's own dialog can carry the extra buttons.
    setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
    QDialogButtonBox *buttons = findChild<QDialogButtonBox *>();
    if (!buttons)
        return;
    ButtonColor = buttons->addButton(QStringLiteral("&Farbe..."), QDialogButtonBox::ActionRole);
    ButtonColor->setObjectName(QStringLiteral("ButtonColor"));
    ButtonApply = buttons->addButton(QStringLiteral("Übernehmen"), QDialogButtonBox::ApplyRole);
    ButtonApply->setObjectName(QStringLiteral("ButtonApply"));
    connect(ButtonApply, &QPushButton::clicked, this, &TFontDialogWithApply::Apply);
    connect(ButtonColor, &QPushButton::clicked, this, &TFontDialogWithApply::ChooseTextColor);
    SetTextColor(FTextColor);
}

void TFontDialogWithApply::SetTextColor(const QColor &color) {
    FTextColor = color;
    if (!ButtonColor)
        return;
    const int side = ButtonColor->fontMetrics().height();
    QPixmap sample(side, side);
    sample.fill(color);
    ButtonColor->setIcon(QIcon(sample));
}

void TFontDialogWithApply::ChooseTextColor() {
    const QColor color = QColorDialog::getColor(FTextColor, this);
    if (color.isValid())
        SetTextColor(color);
}

void TFontDialogWithApply::OpenOn(const QFont &font) {
    const QFontInfo drawn(font);
    QFont face(drawn.family());
    face.setStyleName(drawn.styleName());
    face.setPointSize(font.pointSize());
    face.setUnderline(font.underline());
    face.setStrikeOut(font.strikeOut());
    setCurrentFont(face);
    // What the lists show now, whatever Qt made of the request.
    FOpenedFamily = currentFont().family();
    FOpenedStyle = currentFont().styleName();
}

bool TFontDialogWithApply::FaceUntouched() const {
    const QFont font = currentFont();
    return font.family() == FOpenedFamily && font.styleName() == FOpenedStyle;
}
