#include "SettingsRules.h"

#include "Rounding.h"
#include "TextFields.h"

#include <limits>

namespace {
constexpr std::int32_t NoTop = std::numeric_limits<std::int32_t>::max();

// From the present margins and bands, not from the last label shown.
std::int32_t FieldHeightWhole(const TLorvaneModel &model) {
    return model.FieldSize().FieldHeightWhole;
}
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

TNumericLimits NumericLimits(const TLorvaneModel &model, TNumericKind kind) {
    const TSheetSettings &s = model.Settings;
    const TPage &layout = model.Page();
    const bool page = layout.HasPaper();
    switch (kind) {
    case TNumericKind::DateSize:
    case TNumericKind::ExtraSize:
    case TNumericKind::MoonSize:
        return {0, page ? FieldHeightWhole(model) : NoTop};
    case TNumericKind::MonthSize:
        return {0, s.MonthHeight};
    case TNumericKind::WeekSize:
        return {0, s.WeekHeight};
    case TNumericKind::MonthHeight:
        return {s.MonthSize, page ? layout.Metrics().VertSize() * 10 : NoTop};
    case TNumericKind::WeekHeight:
        return {s.WeekSize, page ? layout.Metrics().VertSize() * 10 : NoTop};
    case TNumericKind::MarginLeft:
        return page ? TNumericLimits{layout.BorderLeftDmm(), layout.PaperWidthDmm() - s.MarginRight}
                    : TNumericLimits{0, NoTop};
    case TNumericKind::MarginRight:
        return page ? TNumericLimits{layout.BorderRightDmm(), layout.PaperWidthDmm() - s.MarginLeft}
                    : TNumericLimits{0, NoTop};
    case TNumericKind::MarginTop:
        return page
                   ? TNumericLimits{layout.BorderTopDmm(), layout.PaperHeightDmm() - s.MarginBottom}
                   : TNumericLimits{0, NoTop};
    case TNumericKind::MarginBottom:
        break;
    }
    return page ? TNumericLimits{layout.BorderBottomDmm(), layout.PaperHeightDmm() - s.MarginTop}
                : TNumericLimits{0, NoTop};
}

bool IsDigitText(const std::string &text) {
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

TNumericChange NumericChangeRule(TLorvaneModel &model, TNumericKind kind, const std::string &text) {
    TNumericChange change;
    if (!IsDigitText(text))
        return change;
    const std::int32_t value = StrToInt(text);
    const TNumericLimits limits = NumericLimits(model, kind);
    if (value < limits.Min || value > limits.Max)
        return change;
    NumericSetting(model.Settings, kind) = value;
    change.Stored = true;

    change.FieldHeightChanged =
        kind == TNumericKind::MonthHeight || kind == TNumericKind::WeekHeight ||
        kind == TNumericKind::MarginTop || kind == TNumericKind::MarginBottom;
    change.FieldWidthChanged =
        kind == TNumericKind::MarginLeft || kind == TNumericKind::MarginRight;
    model.RefreshSheet(false);
    return change;
}

TNumericExit NumericExitRule(const TLorvaneModel &model, TNumericKind kind,
                             const std::string &text) {
    TNumericExit exit;
    if (!IsDigitText(text)) {
        exit.Problem = true;
        return exit;
    }
    const std::int32_t value = StrToInt(text);
    const TNumericLimits limits = NumericLimits(model, kind);
    if (limits.Min > limits.Max)
        return exit;
    if (value < limits.Min || value > limits.Max) {
        exit.Problem = true;
        exit.Replace = true;
        exit.Replacement = value < limits.Min ? limits.Min : limits.Max;
    }
    return exit;
}

bool NumericStepAllowed(const TLorvaneModel &model, TNumericKind kind, int step) {
    const TSheetSettings &s = model.Settings;
    const TPage &layout = model.Page();
    const TPrinterMetricsRec &m = layout.Metrics();
    const std::int32_t value = NumericSetting(s, kind);
    if (!IsMarginKind(kind) || !layout.HasPaper()) {
        const TNumericLimits limits = NumericLimits(model, kind);
        return step > 0 ? value < limits.Max : value > limits.Min;
    }
    const std::int32_t halfWidth = RoundHalfEven(m.PhysicalWidth / 2.0);
    const std::int32_t halfHeight = RoundHalfEven(m.PhysicalHeight / 2.0);
    switch (kind) {
    case TNumericKind::MarginLeft:
        return step > 0 ? layout.DmmToDevX(value) < halfWidth - layout.DmmToDevX(s.MarginRight)
                        : layout.DmmToDevX(value) > m.PhysicalOffsetX;
    case TNumericKind::MarginRight:
        return step > 0 ? layout.DmmToDevX(value) < halfWidth - layout.DmmToDevX(s.MarginLeft)
                        : layout.DmmToDevX(value) > m.PhysicalOffsetRight();
    case TNumericKind::MarginTop:
        return step > 0 ? layout.DmmToDevY(value) < halfHeight - layout.DmmToDevY(s.MarginBottom)
                        : layout.DmmToDevY(value) > m.PhysicalOffsetY;
    default:
        return step > 0 ? layout.DmmToDevY(value) < halfHeight - layout.DmmToDevY(s.MarginTop)
                        : layout.DmmToDevY(value) > m.PhysicalOffsetBottom();
    }
}

bool NumericStepRule(TLorvaneModel &model, TNumericKind kind, int step) {
    if (!NumericStepAllowed(model, kind, step))
        return false;
    NumericSetting(model.Settings, kind) += step > 0 ? 1 : -1;
    return true;
}

void MaxWidthRule(TLorvaneModel &model, bool on) {
    model.Settings.MaxWidth = on;
    if (!on)
        return;
    model.Settings.MarginLeft = model.Page().BorderLeftDmm();
    model.Settings.MarginRight = model.Page().BorderRightDmm();
}

void MaxHeightRule(TLorvaneModel &model, bool on) {
    model.Settings.MaxHeight = on;
    if (!on)
        return;
    model.Settings.MarginTop = model.Page().BorderTopDmm();
    model.Settings.MarginBottom = model.Page().BorderBottomDmm();
}
