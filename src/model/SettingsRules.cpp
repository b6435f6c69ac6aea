#include "SettingsRules.h"

#include "Rounding.h"
#include "TextFields.h"

#include <limits>

namespace {
constexpr std::int32_t NoTop = std::numeric_limits<std::int32_t>::max();

bool HasPage(const TPageLayout &layout) {
    return layout.DotsPerDmmX > 0 && layout.DotsPerDmmY > 0;
}

std::int32_t PaperWidthDmm(const TPageLayout &layout) {
    return RoundHalfEven(layout.PhysicalWidth / layout.DotsPerDmmX);
}

std::int32_t PaperHeightDmm(const TPageLayout &layout) {
    return RoundHalfEven(layout.PhysicalHeight / layout.DotsPerDmmY);
}

// From the present margins and bands, not from the last computed label.
std::int32_t FieldHeightWhole(const TLorvaneModel &model) {
    TPageLayout layout = model.Layout;
    layout.CalcFieldSize(model.Settings);
    return layout.FieldHeightWhole;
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

std::int32_t BorderLeftDmm(const TPageLayout &layout) {
    return HasPage(layout) ? RoundHalfEven(layout.PhysicalOffsetX / layout.DotsPerDmmX) : 0;
}

std::int32_t BorderRightDmm(const TPageLayout &layout) {
    return HasPage(layout) ? RoundHalfEven(layout.PhysicalOffsetRight / layout.DotsPerDmmX) : 0;
}

std::int32_t BorderTopDmm(const TPageLayout &layout) {
    return HasPage(layout) ? RoundHalfEven(layout.PhysicalOffsetY / layout.DotsPerDmmY) : 0;
}

std::int32_t BorderBottomDmm(const TPageLayout &layout) {
    return HasPage(layout) ? RoundHalfEven(layout.PhysicalOffsetBottom / layout.DotsPerDmmY) : 0;
}

TNumericLimits NumericLimits(const TLorvaneModel &model, TNumericKind kind) {
    const TSheetSettings &s = model.Settings;
    const TPageLayout &layout = model.Layout;
    const bool page = HasPage(layout);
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
        return {s.MonthSize, page ? layout.VertSize * 10 : NoTop};
    case TNumericKind::WeekHeight:
        return {s.WeekSize, page ? layout.VertSize * 10 : NoTop};
    case TNumericKind::MarginLeft:
        return page ? TNumericLimits{BorderLeftDmm(layout), PaperWidthDmm(layout) - s.MarginRight}
                    : TNumericLimits{0, NoTop};
    case TNumericKind::MarginRight:
        return page ? TNumericLimits{BorderRightDmm(layout), PaperWidthDmm(layout) - s.MarginLeft}
                    : TNumericLimits{0, NoTop};
    case TNumericKind::MarginTop:
        return page ? TNumericLimits{BorderTopDmm(layout), PaperHeightDmm(layout) - s.MarginBottom}
                    : TNumericLimits{0, NoTop};
    case TNumericKind::MarginBottom:
        break;
    }
    return page ? TNumericLimits{BorderBottomDmm(layout), PaperHeightDmm(layout) - s.MarginTop}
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

    if (IsMarginKind(kind))
        model.CalcPageLayout();
    change.FieldHeightChanged =
        kind == TNumericKind::MonthHeight || kind == TNumericKind::WeekHeight ||
        kind == TNumericKind::MarginTop || kind == TNumericKind::MarginBottom;
    change.FieldWidthChanged =
        kind == TNumericKind::MarginLeft || kind == TNumericKind::MarginRight;
    if (change.FieldHeightChanged || change.FieldWidthChanged)
        model.Layout.CalcFieldSize(model.Settings);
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
    const TPageLayout &layout = model.Layout;
    const std::int32_t value = NumericSetting(s, kind);
    if (!IsMarginKind(kind) || !HasPage(layout)) {
        const TNumericLimits limits = NumericLimits(model, kind);
        return step > 0 ? value < limits.Max : value > limits.Min;
    }
    const std::int32_t halfWidth = RoundHalfEven(layout.PhysicalWidth / 2.0);
    const std::int32_t halfHeight = RoundHalfEven(layout.PhysicalHeight / 2.0);
    switch (kind) {
    case TNumericKind::MarginLeft:
        return step > 0 ? layout.DmmToDevX(value) < halfWidth - layout.DmmToDevX(s.MarginRight)
                        : layout.DmmToDevX(value) > layout.PhysicalOffsetX;
    case TNumericKind::MarginRight:
        return step > 0 ? layout.DmmToDevX(value) < halfWidth - layout.DmmToDevX(s.MarginLeft)
                        : layout.DmmToDevX(value) > layout.PhysicalOffsetRight;
    case TNumericKind::MarginTop:
        return step > 0 ? layout.DmmToDevY(value) < halfHeight - layout.DmmToDevY(s.MarginBottom)
                        : layout.DmmToDevY(value) > layout.PhysicalOffsetY;
    default:
        return step > 0 ? layout.DmmToDevY(value) < halfHeight - layout.DmmToDevY(s.MarginTop)
                        : layout.DmmToDevY(value) > layout.PhysicalOffsetBottom;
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
    model.Settings.MarginLeft = BorderLeftDmm(model.Layout);
    model.Settings.MarginRight = BorderRightDmm(model.Layout);
}

void MaxHeightRule(TLorvaneModel &model, bool on) {
    model.Settings.MaxHeight = on;
    if (!on)
        return;
    model.Settings.MarginTop = BorderTopDmm(model.Layout);
    model.Settings.MarginBottom = BorderBottomDmm(model.Layout);
}
