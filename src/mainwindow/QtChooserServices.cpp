#include "QtChooserServices.h"

#include "FontDialogWithApply.h"
#include "QtCanvas.h"
#include "QtText.h"

#include <QColorDialog>

namespace {
// The dialog always opens at this size; the sheet's sizes come from the dmm fields.
constexpr int DialogPointSize = 16;

QFont QFontOfRec(const TFontRec &font) {
    QFont result(ToQString(font.Name));
    result.setPointSize(DialogPointSize);
    result.setBold(font.Style & fsBold);
    result.setItalic(font.Style & fsItalic);
    result.setUnderline(font.Style & fsUnderline);
    result.setStrikeOut(font.Style & fsStrikeOut);
    if (font.Pitch == 2)
        result.setFixedPitch(true);
    return result;
}

// The dialog offers no character set or pitch: those stay as they were. Face
// and style left as the dialog opened keep name, bold and italic as they
// were, so OK without a change changes nothing. A colour the user left alone
// keeps its value, also a system colour.
TFontRec FontRecOf(const TFontDialogWithApply &dialog, const TFontRec &base) {
    TFontRec result = base;
    const QFont font = dialog.currentFont();
    result.Style &= static_cast<std::uint8_t>(~(fsUnderline | fsStrikeOut));
    if (!dialog.FaceUntouched()) {
        result.Name = FromQString(font.family());
        result.Style = 0;
        if (font.weight() >= QFont::DemiBold)
            result.Style |= fsBold;
        if (font.italic())
            result.Style |= fsItalic;
    }
    if (font.underline())
        result.Style |= fsUnderline;
    if (font.strikeOut())
        result.Style |= fsStrikeOut;
    if (dialog.TextColor() != QColorOf(base.Color))
        result.Color = TColorOf(dialog.TextColor());
    return result;
}
} // namespace

TColor TColorOf(const QColor &color) {
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}

TQtChooserServices::TQtChooserServices(QWidget *parent) : FParent(parent) {}

TFontDialogWithApply *TQtChooserServices::FontDialog() {
    if (!FFontDialog)
        FFontDialog = new TFontDialogWithApply(FParent);
    return FFontDialog;
}

QColorDialog *TQtChooserServices::ColorDialog() {
    if (!FColorDialog) {
        FColorDialog = new QColorDialog(FParent);
        FColorDialog->setObjectName(QStringLiteral("ColorDialog"));
        FColorDialog->setWindowTitle(QStringLiteral("Farbe"));
    }
    return FColorDialog;
}

bool TQtChooserServices::ChooseFont(TFontRec &font,
                                    const std::function<void(const TFontRec &)> &apply) {
    TFontDialogWithApply *dialog = FontDialog();
    const TFontRec base = font;
    dialog->OpenOn(QFontOfRec(base));
    dialog->SetTextColor(QColorOf(base.Color));
    const QMetaObject::Connection applied =
        QObject::connect(dialog, &TFontDialogWithApply::Apply, dialog, [dialog, &apply, &base] {
            if (apply)
                apply(FontRecOf(*dialog, base));
        });
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    QObject::disconnect(applied);
    if (confirmed)
        font = FontRecOf(*dialog, base);
    return confirmed;
}

bool TQtChooserServices::ChooseColor(TColor &color) {
    QColorDialog *dialog = ColorDialog();
    dialog->setCurrentColor(QColorOf(color));
    if (dialog->exec() != QDialog::Accepted)
        return false;
    const QColor chosen = dialog->selectedColor();
    // A system colour the user did not move keeps its value.
    if (chosen != QColorOf(color))
        color = TColorOf(chosen);
    return true;
}
