#pragma once
// The rules behind the settings panel's eleven numeric fields (all in dmm) and
// the maximum width and height switches, apart from the widgets: the limits a
// value must keep, what a typed text does, what leaving a field does, the step
// buttons and the margins a maximum switch sets. The limits are read from the
// present settings and page layout on every call, never cached.
//
// Without printer metrics the page says nothing about sizes: the limits that
// come from the paper then fall away (margins from 0 up, sizes without a top).
#include "LorvaneModel.h"
#include "NumberText.h"

#include <cstdint>
#include <optional>
#include <string>

// The kind code of each numeric field.
enum class TNumericKind : int {
    DateSize = 1,
    MonthSize = 2,
    WeekSize = 3,
    MonthHeight = 4,
    WeekHeight = 5,
    MarginLeft = 6,
    MarginRight = 7,
    MarginTop = 8,
    MarginBottom = 9,
    ExtraSize = 10,
    MoonSize = 11,
};

struct TNumericLimits {
    std::int32_t Min = 0; // inclusive
    std::int32_t Max = 0; // inclusive; below Min when no value fits
};

std::int32_t &NumericSetting(TSheetSettings &settings, TNumericKind kind);
std::int32_t NumericSetting(const TSheetSettings &settings, TNumericKind kind);
bool IsMarginKind(TNumericKind kind);

// Margins and band heights keep room for date fields of MinFieldDmm.
TNumericLimits NumericLimits(const TSheetSettings &settings, const TPage &page, TNumericKind kind);
TNumericLimits NumericLimits(const TLorvaneModel &model, TNumericKind kind);
// The same as the typed-number rule takes them: digits only, no sign.
TNumberLimits NumberLimitsOf(const TNumericLimits &limits);

// The margins and the bands: the kinds that decide the room for the grid.
bool LeavesNoRoomForGrid(TNumericKind kind);
// Whether the value leaves date fields of at least MinFieldDmm.
bool GridHasRoom(const TLorvaneModel &model, TNumericKind kind, std::int32_t value);

// Brings the margins and band heights into the limits of the page, as leaving
// each field in turn would; true when anything changed. For a design made on
// larger paper.
bool FitDesignToPage(TSheetSettings &settings, const TPage &page);

// A changed text of a field: stored when it is digits within the limits, then
// the page layout (margins), the field size and the sheet follow. Any other
// text is not stored and Refusal says why; while the user types (typingBase,
// the value the field had when the typing began) the setting goes back to
// that value, with the same follow-ups, so a refused number never leaves a
// value typed on the way. A digit string beyond 32 bits throws EConvertError.
struct TNumericChange {
    bool Stored = false;
    bool FieldHeightChanged = false; // LabelDateHeight is to show the new height
    bool FieldWidthChanged = false;  // LabelDateWidth is to show the new width
    std::string Refusal;
};
TNumericChange NumericChangeRule(TLorvaneModel &model, TNumericKind kind, const std::string &text,
                                 std::optional<std::int64_t> typingBase = std::nullopt);

// Leaving a field: a value outside the limits is to be replaced by the nearer
// limit; that and a text that is no number keep the user in the field. When
// no value fits at all (the other settings leave an empty range) there is
// nothing to correct here, so the field lets the user go.
// A margin or band height that would leave no room for the grid is not cut to
// its limit but refused: the field gets the setting's value back (the one
// from before the typing) and Reason says why.
struct TNumericExit {
    bool Problem = false;
    bool Replace = false;
    std::int32_t Replacement = 0;
    std::string Reason;
};
TNumericExit NumericExitRule(const TLorvaneModel &model, TNumericKind kind,
                             const std::string &text);

// The "+" (step 1) and "-" (step -1) buttons. Sizes and heights stop at their
// limits; margins compare in device pixels and grow only up to half the paper
// together with the opposite margin.
bool NumericStepAllowed(const TLorvaneModel &model, TNumericKind kind, int step);
// Stores the stepped value when the step is allowed; false otherwise.
bool NumericStepRule(TLorvaneModel &model, TNumericKind kind, int step);

// MaxWidth / MaxHeight take the switch; switched on, the two margins concerned
// become the unprintable borders. Switched off the margins stay.
void MaxWidthRule(TLorvaneModel &model, bool on);
void MaxHeightRule(TLorvaneModel &model, bool on);

// Leaving a field as NumericExitRule says, with its replacement stored (the
// sheet follows). The window then shows the design.
TNumericExit LeaveNumericField(TLorvaneModel &model, TNumericKind kind, const std::string &text);

// An on/off setting takes the switch and the sheet follows, except for the
// ones that change no drawing (the warnings, the uni-font switch: the fonts
// become one only at the next choice of the day-number font). MaxWidth and
// MaxHeight set their margins as MaxWidthRule and MaxHeightRule do.
void SwitchRule(TLorvaneModel &model, bool TSheetSettings::*setting, bool on);
// A case box of a band ticked gives the band its code, so at most one box of
// a pair stands ticked; cleared, the names are drawn as written.
void CaseRule(TLorvaneModel &model, std::uint8_t TSheetSettings::*setting, std::uint8_t code,
              bool ticked);
// An alignment button selected: its code.
void AlignRule(TLorvaneModel &model, std::uint8_t TSheetSettings::*setting, std::uint8_t code);

// The colours a swatch chooses.
enum class TColorSetting {
    DateText,
    DateFrame,
    MonthText,
    MonthFrame,
    WeekText,
    WeekFrame,
    DayHigh,
    DayLow,
    WeekNumbers,
    Zodiac,
    HolidayText,
    MoonFull,
    MoonNew,
};
TColor &ColorSetting(TSheetSettings &settings, TColorSetting which);
TColor ColorSetting(const TSheetSettings &settings, TColorSetting which);
// A colour chosen: stored and the sheet follows; false when it already was
// that colour, which changes nothing.
bool ColorRule(TLorvaneModel &model, TColorSetting which, TColor color);

// The typeface of the window's controls (0..3), saved with the scheme.
void ControlFontRule(TLorvaneModel &model, std::int32_t index);
