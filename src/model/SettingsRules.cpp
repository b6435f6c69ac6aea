#include "SettingsRules.h"

#include "Rounding.h"
#include "TextFields.h"

#include <limits>

namespace {
constexpr std::int32_t NoTop = std::numeric_limits<std::int32_t>::max();

} // namespace

std::int32_t &NumericSetting(TSheetSettings &s, TNumericKind kind) {
    switch (kind) {
    case TNumericKind::DateSize:
        return s.DateSize;
    case TNumericKind::MonthSize:
        return s.MonthSize;
    case TNumericKind::WeekSize:
        return s.WeekSize;
    case TNumericKind::MonthHeight:
        return s.MonthHeight;
    case TNumericKind::WeekHeight:
        return s.WeekHeight;
    case TNumericKind::MarginLeft:
        return s.MarginLeft;
    case TNumericKind::MarginRight:
        return s.MarginRight;
    case TNumericKind::MarginTop:
        return s.MarginTop;
    case TNumericKind::MarginBottom:
        return s.MarginBottom;
    case TNumericKind::ExtraSize:
        return s.ExtraSize;
    case TNumericKind::MoonSize:
        break;
    }
    return s.MoonSize;
}

std::int32_t NumericSetting(const TSheetSettings &s, TNumericKind kind) {
    return NumericSetting(const_cast<TSheetSettings &>(s), kind);
}

bool IsMarginKind(TNumericKind kind) {
    return kind == TNumericKind::MarginLeft || kind == TNumericKind::MarginRight ||
           kind == TNumericKind::MarginTop || kind == TNumericKind::MarginBottom;
}

TNumericLimits NumericLimits(const TSheetSettings &s, const TPage &page, TNumericKind kind) {
    if (!page.HasPaper())
        return kind == TNumericKind::MonthSize     ? TNumericLimits{0, s.MonthHeight}
               : kind == TNumericKind::WeekSize    ? TNumericLimits{0, s.WeekHeight}
               : kind == TNumericKind::MonthHeight ? TNumericLimits{s.MonthSize, NoTop}
               : kind == TNumericKind::WeekHeight  ? TNumericLimits{s.WeekSize, NoTop}
                                                   : TNumericLimits{0, NoTop};
    // What the margins and bands leave for the grid must hold fields of MinFieldDmm.
    const std::int32_t width = page.PaperWidthDmm() - 7 * MinFieldDmm;
    const std::int32_t height = page.PaperHeightDmm() - 6 * MinFieldDmm;
    const std::int32_t bands = s.MonthHeight + s.WeekHeight;
    const std::int32_t bandTop = page.Metrics().PrintableHeightMm() * 10;
    switch (kind) {
    case TNumericKind::DateSize:
    case TNumericKind::ExtraSize:
    case TNumericKind::MoonSize:
        return {0, FieldSize(s, page).FieldHeightWhole};
    case TNumericKind::MonthSize:
        return {0, s.MonthHeight};
    case TNumericKind::WeekSize:
        return {0, s.WeekHeight};
    case TNumericKind::MonthHeight:
        return {s.MonthSize,
                std::min(bandTop, height - s.MarginTop - s.MarginBottom - s.WeekHeight)};
    case TNumericKind::WeekHeight:
        return {s.WeekSize,
                std::min(bandTop, height - s.MarginTop - s.MarginBottom - s.MonthHeight)};
    case TNumericKind::MarginLeft:
        return {page.BorderLeftDmm(), width - s.MarginRight};
    case TNumericKind::MarginRight:
        return {page.BorderRightDmm(), width - s.MarginLeft};
    case TNumericKind::MarginTop:
        return {page.BorderTopDmm(), height - s.MarginBottom - bands};
    case TNumericKind::MarginBottom:
        break;
    }
    return {page.BorderBottomDmm(), height - s.MarginTop - bands};
}

TNumericLimits NumericLimits(const TLorvaneModel &model, TNumericKind kind) {
    return NumericLimits(model.Design.Settings, model.Page(), kind);
}

bool GridHasRoom(const TLorvaneModel &model, TNumericKind kind, std::int32_t value) {
    TSheetSettings trial = model.Design.Settings;
    NumericSetting(trial, kind) = value;
    const TFieldSize size = FieldSize(trial, model.Page());
    return size.FieldWidthWhole >= MinFieldDmm && size.FieldHeightWhole >= MinFieldDmm;
}

bool LeavesNoRoomForGrid(TNumericKind kind) {
    return IsMarginKind(kind) || kind == TNumericKind::MonthHeight ||
           kind == TNumericKind::WeekHeight;
}

bool FitDesignToPage(TSheetSettings &s, const TPage &page) {
    if (!page.HasPaper())
        return false;
    bool changed = false;
    // As leaving each field would: every value into its limits, in turn.
    for (const TNumericKind kind :
         {TNumericKind::MarginLeft, TNumericKind::MarginRight, TNumericKind::MarginTop,
          TNumericKind::MarginBottom, TNumericKind::MonthHeight, TNumericKind::WeekHeight}) {
        const TNumericLimits limits = NumericLimits(s, page, kind);
        std::int32_t &value = NumericSetting(s, kind);
        const std::int32_t fitted = std::max(limits.Min, std::min(value, limits.Max));
        changed = changed || fitted != value;
        value = fitted;
    }
    return changed;
}

TNumberLimits NumberLimitsOf(const TNumericLimits &limits) {
    return {limits.Min, limits.Max, false};
}

namespace {
// Stores value with the follow-ups of the field.
void StoreNumeric(TLorvaneModel &model, TNumericKind kind, std::int32_t value,
                  TNumericChange &change) {
    NumericSetting(model.Design.Settings, kind) = value;
    change.FieldHeightChanged =
        kind == TNumericKind::MonthHeight || kind == TNumericKind::WeekHeight ||
        kind == TNumericKind::MarginTop || kind == TNumericKind::MarginBottom;
    change.FieldWidthChanged =
        kind == TNumericKind::MarginLeft || kind == TNumericKind::MarginRight;
    model.RepaintPreview();
}
} // namespace

TNumericChange NumericChangeRule(TLorvaneModel &model, TNumericKind kind, const std::string &text,
                                 std::optional<std::int64_t> typingBase) {
    TNumericChange change;
    const TNumberLimits limits = NumberLimitsOf(NumericLimits(model, kind));
    const TNumberText judged = JudgeNumberText(text, limits);
    // Digits beyond 32 bits are reported as the conversion's error.
    const std::int32_t value = judged.IsNumber() ? StrToInt(text) : 0;
    if (judged.Good()) {
        StoreNumeric(model, kind, value, change);
        change.Stored = true;
        return change;
    }
    if (typingBase && *typingBase != NumericSetting(model.Design.Settings, kind))
        StoreNumeric(model, kind, static_cast<std::int32_t>(*typingBase), change);
    change.Refusal =
        NumberTextRefusal(text, judged, limits, NumericSetting(model.Design.Settings, kind));
    return change;
}

TNumericExit NumericExitRule(const TLorvaneModel &model, TNumericKind kind,
                             const std::string &text) {
    TNumericExit exit;
    const TNumericLimits limits = NumericLimits(model, kind);
    if (!JudgeNumberText(text, NumberLimitsOf(limits)).IsNumber()) {
        exit.Problem = true;
        return exit;
    }
    const std::int32_t value = StrToInt(text);
    if (limits.Min > limits.Max)
        return exit;
    if (value > limits.Max && LeavesNoRoomForGrid(kind) && !GridHasRoom(model, kind, value)) {
        // Cutting it to the limit would still leave a sheet the user did not ask
        // for: the value from before the typing stays (the change rule has
        // already gone back to it), and the field says why.
        exit.Replace = true;
        exit.Replacement = NumericSetting(model.Design.Settings, kind);
        exit.Reason = "Der Wert " + text +
                      " lässt keinen Platz für die Datumsfelder (mindestens 1 mm breit und hoch); "
                      "es bleibt bei " +
                      std::to_string(exit.Replacement) + ".";
        return exit;
    }
    if (value < limits.Min || value > limits.Max) {
        exit.Problem = true;
        exit.Replace = true;
        exit.Replacement = value < limits.Min ? limits.Min : limits.Max;
    }
    return exit;
}

bool NumericStepAllowed(const TLorvaneModel &model, TNumericKind kind, int step) {
    const TSheetSettings &s = model.Design.Settings;
    const TPage &layout = model.Page();
    const TPrinterMetricsRec &m = layout.Metrics();
    const std::int32_t value = NumericSetting(s, kind);
    if (!IsMarginKind(kind) || !layout.HasPaper()) {
        const TNumericLimits limits = NumericLimits(model, kind);
        return step > 0 ? value < limits.Max : value > limits.Min;
    }
    const std::int32_t halfWidth = RoundHalfEven(m.PaperWidth / 2.0);
    const std::int32_t halfHeight = RoundHalfEven(m.PaperHeight / 2.0);
    switch (kind) {
    case TNumericKind::MarginLeft:
        return step > 0 ? layout.DmmToDevX(value) < halfWidth - layout.DmmToDevX(s.MarginRight)
                        : layout.DmmToDevX(value) > m.PrintableLeft;
    case TNumericKind::MarginRight:
        return step > 0 ? layout.DmmToDevX(value) < halfWidth - layout.DmmToDevX(s.MarginLeft)
                        : layout.DmmToDevX(value) > m.BorderRight();
    case TNumericKind::MarginTop:
        return step > 0 ? layout.DmmToDevY(value) < halfHeight - layout.DmmToDevY(s.MarginBottom)
                        : layout.DmmToDevY(value) > m.PrintableTop;
    default:
        return step > 0 ? layout.DmmToDevY(value) < halfHeight - layout.DmmToDevY(s.MarginTop)
                        : layout.DmmToDevY(value) > m.BorderBottom();
    }
}

bool NumericStepRule(TLorvaneModel &model, TNumericKind kind, int step) {
    if (!NumericStepAllowed(model, kind, step))
        return false;
    NumericSetting(model.Design.Settings, kind) += step > 0 ? 1 : -1;
    return true;
}

void MaxWidthRule(TLorvaneModel &model, bool on) {
    model.Design.Settings.MaxWidth = on;
    if (!on)
        return;
    model.Design.Settings.MarginLeft = model.Page().BorderLeftDmm();
    model.Design.Settings.MarginRight = model.Page().BorderRightDmm();
}

void MaxHeightRule(TLorvaneModel &model, bool on) {
    model.Design.Settings.MaxHeight = on;
    if (!on)
        return;
    model.Design.Settings.MarginTop = model.Page().BorderTopDmm();
    model.Design.Settings.MarginBottom = model.Page().BorderBottomDmm();
}

TNumericExit LeaveNumericField(TLorvaneModel &model, TNumericKind kind, const std::string &text) {
    const TNumericExit exit = NumericExitRule(model, kind, text);
    if (exit.Replace) {
        TNumericChange change;
        StoreNumeric(model, kind, exit.Replacement, change);
    }
    return exit;
}

void SwitchRule(TLorvaneModel &model, bool TSheetSettings::*setting, bool on) {
    if (setting == &TSheetSettings::MaxWidth)
        MaxWidthRule(model, on);
    else if (setting == &TSheetSettings::MaxHeight)
        MaxHeightRule(model, on);
    else
        model.Design.Settings.*setting = on;
    // Switching a maximum off keeps the margins: nothing to draw anew.
    const bool keepsDrawing =
        setting == &TSheetSettings::ShowWarnings || setting == &TSheetSettings::UniFont ||
        ((setting == &TSheetSettings::MaxWidth || setting == &TSheetSettings::MaxHeight) && !on);
    if (!keepsDrawing)
        model.RepaintPreview();
}

void CaseRule(TLorvaneModel &model, std::uint8_t TSheetSettings::*setting, std::uint8_t code,
              bool ticked) {
    model.Design.Settings.*setting = ticked ? code : CaseAsWritten;
    model.RepaintPreview();
}

void AlignRule(TLorvaneModel &model, std::uint8_t TSheetSettings::*setting, std::uint8_t code) {
    model.Design.Settings.*setting = code;
    model.RepaintPreview();
}

TColor &ColorSetting(TSheetSettings &s, TColorSetting which) {
    switch (which) {
    case TColorSetting::DateText:
        return s.DateFont.Color;
    case TColorSetting::DateFrame:
        return s.DateBorderColor;
    case TColorSetting::MonthText:
        return s.MonthFont.Color;
    case TColorSetting::MonthFrame:
        return s.MonthBorderColor;
    case TColorSetting::WeekText:
        return s.WeekFont.Color;
    case TColorSetting::WeekFrame:
        return s.WeekBorderColor;
    case TColorSetting::DayHigh:
        return s.DayHighColor;
    case TColorSetting::DayLow:
        return s.DayLowColor;
    case TColorSetting::WeekNumbers:
        return s.WeekNumberColor;
    case TColorSetting::Zodiac:
        return s.ZodiacColor;
    case TColorSetting::HolidayText:
        return s.HolidayTextColor;
    case TColorSetting::MoonFull:
        return s.MoonFullColor;
    case TColorSetting::MoonNew:
        break;
    }
    return s.MoonNewColor;
}

TColor ColorSetting(const TSheetSettings &s, TColorSetting which) {
    return ColorSetting(const_cast<TSheetSettings &>(s), which);
}

bool ColorRule(TLorvaneModel &model, TColorSetting which, TColor color) {
    TColor &setting = ColorSetting(model.Design.Settings, which);
    if (setting == color)
        return false;
    setting = color;
    model.RepaintPreview();
    return true;
}

void ControlFontRule(TLorvaneModel &model, std::int32_t index) {
    model.Design.ControlFontIndex = index;
}
