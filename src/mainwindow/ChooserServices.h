#pragma once
// The font and colour dialogs of the settings panel. The window runs them
// through this interface so that tests can answer them without a modal loop.
#include "SheetSettings.h"

#include <functional>

class TChooserServices {
public:
    virtual ~TChooserServices() = default;

    // The font dialog on the Charset, Color, Name, Pitch and Style of font, at
    // 16 points, scalable fonts only. Its apply button hands the dialog's
    // present font to apply while the dialog stays open. On OK true, with the
    // dialog's font in those five members of font; the size chosen is ignored.
    virtual bool ChooseFont(TFontRec &font, const std::function<void(const TFontRec &)> &apply) = 0;

    // The colour dialog on color; on OK true, with the chosen colour.
    virtual bool ChooseColor(TColor &color) = 0;
};
