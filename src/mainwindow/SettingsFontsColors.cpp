// The font buttons with the font dialog and its apply button, the colour
// swatches with the colour dialog, and the swatches' painting.
#include "SettingsPanel.h"

#include "ChooserServices.h"
#include "ColorSwatch.h"
#include "DrawPrimitives.h"
#include "LorvaneModel.h"
#include "QtCanvas.h"
#include "SwatchPainter.h"
#include "UiServices.h"

#include <QImage>
#include <QPainter>

bool TSettingsPanel::ChooseElementFont(TFontElement element, bool copyToAll) {
    TFontRec &font = ElementFont(FModel.Design.Settings, element);
    TFontRec choice = font;
    const bool confirmed = FChooser->ChooseFont(choice, [this](const TFontRec &dialogFont) {
        Guarded([this, &dialogFont] { FontDialogApply(dialogFont); });
    });
    if (!confirmed)
        return false;
    TakeChosenFont(FModel, ElementFont(FModel.Design.Settings, element), choice, copyToAll);
    FPreviewFont.Name = choice.Name;
    FPreviewFont.Charset = choice.Charset;
    FPreviewFont.Color = choice.Color;
    FPreviewFont.Pitch = choice.Pitch;
    FPreviewFont.Style = choice.Style;
    return true;
}

// Swatches and the preview surface's font are left as they are.
void TSettingsPanel::FontDialogApply(const TFontRec &dialogFont) {
    ApplyDialogFont(FModel, dialogFont, FFontOpener);
}

void TSettingsPanel::FontButtonClick(TFontElement element) {
    // The element whose button has the focus while the dialog is open.
    FFontOpener = element;
    const TSheetSettings &s = FModel.Design.Settings;
    const bool copyToAll = element == TFontElement::Date && s.UniFont;
    if (!ChooseElementFont(element, copyToAll))
        return;
    ShowAfterChange();
    if (element == TFontElement::Date && BoldDateFontHidesSundays(s, PreviewFontWeight()))
        FUi.ShowWarning("Fette Schriftart beim Datum.\r\nFette Sonn- und Feiertage erkennbar?",
                        "Warnung");
}

// The preview's surface exists only while it paints; a small image with the
// same font answers for it. A device that cannot tell gives no warning.
int TSettingsPanel::PreviewFontWeight() const {
    QImage surface(1, 1, QImage::Format_RGB32);
    QPainter painter(&surface);
    TQtCanvas canvas(painter);
    canvas.SetFont(FPreviewFont);
    return FontWeightOf(&canvas);
}

// The left button chooses the swatch's first colour, the right button its
// second when it has one; other buttons do nothing.
void TSettingsPanel::SwatchRelease(const TSwatchBind &bind, Qt::MouseButton button) {
    if (button != Qt::LeftButton && !(button == Qt::RightButton && bind.HasRight))
        return;
    const TColorSetting which = button == Qt::LeftButton ? bind.Left : bind.Right;
    TColor color = ColorSetting(FModel.Design.Settings, which);
    if (!FChooser->ChooseColor(color) || !ColorRule(FModel, which, color))
        return;
    ShowAfterChange();
}

// A letter swatch is framed in its second colour, the others in white.
void TSettingsPanel::PaintSwatch(TColorSwatch *swatch, const TSwatchBind &bind) {
    const TSheetSettings &s = FModel.Design.Settings;
    QPainter painter(swatch);
    TQtCanvas canvas(painter);
    if (bind.Kind == SwatchMoon) {
        PaintMoonSwatch(&canvas, swatch->width(), swatch->height(), s);
        return;
    }
    const TColor frame = bind.HasRight ? ColorSetting(s, bind.Right) : clWhite;
    ::PaintSwatch(&canvas, swatch->width(), swatch->height(), bind.Kind, frame,
                  ColorSetting(s, bind.Left), s, FOwner->logicalDpiY());
}
