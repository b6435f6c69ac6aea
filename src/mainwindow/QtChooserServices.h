#pragma once
// The font and colour dialogs with Qt. Each is made at its first use, which
// spares the start the font list, and then reused as long as the window
// lives, so the colour dialog keeps the user's own colours.
#include "ChooserServices.h"

class QColor;
class QColorDialog;
class QWidget;
class TFontDialogWithApply;

class TQtChooserServices : public TChooserServices {
public:
    explicit TQtChooserServices(QWidget *parent);

    bool ChooseFont(TFontRec &font, const std::function<void(const TFontRec &)> &apply) override;
    bool ChooseColor(TColor &color) override;

    TFontDialogWithApply *FontDialog();
    QColorDialog *ColorDialog();

private:
    QWidget *FParent;
    TFontDialogWithApply *FFontDialog = nullptr;
    QColorDialog *FColorDialog = nullptr;
};

// 0x00BBGGRR of a Qt colour.
TColor TColorOf(const QColor &color);
