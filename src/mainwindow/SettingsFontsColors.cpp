// The font buttons with the font dialog and its apply button, the colour
// swatches with the colour dialog, and the swatches' painting.
#include "SettingsPanel.h"

#include "ChooserServices.h"
#include "ColorSwatch.h"
#include "DrawPrimitives.h"
#include "FormLorvaneMain.h"
#include "LorvaneModel.h"
#include "QtCanvas.h"
#include "SwatchPainter.h"
#include "UiServices.h"

#include <QImage>
#include <QPainter>

bool TSettingsPanel::ChooseElementFont(TFontRec &font, bool copyToAll) {
    TFontRec choice = font;
    const bool confirmed = FChooser->ChooseFont(choice, [this](const TFontRec &dialogFont) {
        Guarded([this, &dialogFont] { FontDialogApply(dialogFont); });
    });
    if (!confirmed)
        return false;
    TakeChosenFont(FModel, font, choice, copyToAll);
    PreviewFont.Name = font.Name;
    PreviewFont.Charset = font.Charset;
    PreviewFont.Color = font.Color;
    PreviewFont.Pitch = font.Pitch;
    PreviewFont.Style = font.Style;
    return true;
}

void TSettingsPanel::FontDialogApply(const TFontRec &dialogFont) {
    ApplyDialogFont(FModel, dialogFont, FFontOpener);
}

void TSettingsPanel::FontButtonClick(TFontElement element) {
    // The element whose button has the focus while the dialog is open.
    FFontOpener = element;
    TSheetSettings &s = FModel.Design.Settings;
    const bool copyToAll = element == TFontElement::Date && s.UniFont;
    if (!ChooseElementFont(ElementFont(s, element), copyToAll))
        return;
    RepaintFontSwatches(element, copyToAll);
    if (element == TFontElement::Date && BoldDateFontHidesSundays(s, PreviewFontWeight()))
        FUi.ShowWarning("Fette Schriftart beim Datum.\r\nFette Sonn- und Feiertage erkennbar?",
                        "Warnung");
}

// Every swatch whose letter is drawn in a font that changed.
void TSettingsPanel::RepaintFontSwatches(TFontElement element, bool all) {
    if (element == TFontElement::Date || all) {
        PaintBoxDateColor->update();
        PaintBoxDayHighColor->update();
        PaintBoxDayLowColor->update();
    }
    if (element == TFontElement::Month || all)
        PaintBoxMonthColor->update();
    if (element == TFontElement::Week || all)
        PaintBoxWeekColor->update();
    if (element == TFontElement::Extra || all) {
        PaintBoxWeekNumbers->update();
        PaintBoxZodiac->update();
        PaintBoxHolidayText->update();
    }
}

// The preview's surface exists only while it paints; a small image with the
// same font answers for it. A device that cannot tell gives no warning.
int TSettingsPanel::PreviewFontWeight() const {
    QImage surface(1, 1, QImage::Format_RGB32);
    QPainter painter(&surface);
    TQtCanvas canvas(painter);
    canvas.SetFont(PreviewFont);
    return FontWeightOf(&canvas);
}

void TSettingsPanel::ChooseSwatchColor(TColorSwatch *swatch, TColor &setting) {
    TColor color = setting;
    if (!FChooser->ChooseColor(color) || color == setting)
        return;
    setting = color;
    swatch->update();
    FModel.RepaintPreview();
}

void TSettingsPanel::PaintSwatch(TColorSwatch *swatch, int kind, TColor frameColor,
                                 TColor letterColor) {
    QPainter painter(swatch);
    TQtCanvas canvas(painter);
    ::PaintSwatch(&canvas, swatch->width(), swatch->height(), kind, frameColor, letterColor,
                  FModel.Design.Settings, FWindow.logicalDpiY());
}

void TSettingsPanel::PaintMoon() {
    QPainter painter(PaintBoxMoon);
    TQtCanvas canvas(painter);
    PaintMoonSwatch(&canvas, PaintBoxMoon->width(), PaintBoxMoon->height(), FModel.Design.Settings);
}
