#pragma once
// The settings pages as tables: one row per control with its kind (the
// binding), object name, caption with accelerator, hint, and where it sits in
// its panel. One builder per kind makes the control; the panel's Show and its
// handlers read the same binding, so a control is described once.
#include "FontRules.h"
#include "Pictures.h"
#include "SettingsRules.h"

#include <cstdint>
#include <variant>
#include <vector>

// Where a control sits in its panel: first on a new line packed to the left,
// after the last control of that line, at that line's right end, or in a
// column of the panel's grid of aligned lines (column 0 begins a grid line).
enum class TPlace : std::uint8_t { Line, Beside, RightEnd, Cell };

// The window's commands a page shows as a button or a check box.
enum class TPanelCommand : std::uint8_t {
    Holidays,
    Weekdays,
    Months,
    Zodiac,
    Ranges,
    WeekNumberText,
    WeekNumbers,
    ViewMargins,
    ViewPrintableArea,
};

// A framed panel; the rows after it go into it.
struct TPanelBind {
    bool Hidden = false;
};
// A caption of its own.
struct TLabelBind {};
// The width or height of a date field, in dmm, derived from the design.
struct TFieldSizeBind {
    bool Height = false;
};
// A numeric field: caption, "+", "-", edit, "dmm"; the edit's name begins with
// "Edit", the buttons are named "Button...Inc" and "Button...Dec" after it.
struct TNumericBind {
    TNumericKind Kind;
    const char *IncHint;
    const char *DecHint;
};
struct TSwitchBind {
    bool TSheetSettings::*Setting;
};
struct TCaseBind {
    std::uint8_t TSheetSettings::*Setting;
    std::uint8_t Code;
};
struct TAlignBind {
    std::uint8_t TSheetSettings::*Setting;
    std::uint8_t Code;
};
struct TOrientationBind {
    bool Portrait;
};
struct TFontBind {
    TFontElement Element;
};
// A colour swatch: the left button chooses Left, the right button Right when
// there is one, which is then also the frame's colour.
struct TSwatchBind {
    int Kind; // SwatchPainter's kinds
    TColorSetting Left;
    bool HasRight;
    TColorSetting Right;
    double WidthInHeights;
};
// A command's button, or its check box bound to Setting.
struct TCommandBind {
    TPanelCommand Command;
    bool TSheetSettings::*Setting = nullptr;
};

// The height of the months' picture area, in dmm.
struct TPictureHeightBind {};
// Where the picture area stands.
struct TPicturePlaceBind {
    TPicturePlace Place;
};

using TRowBinding = std::variant<TPanelBind, TLabelBind, TFieldSizeBind, TNumericBind, TSwitchBind,
                                 TCaseBind, TAlignBind, TOrientationBind, TFontBind, TSwatchBind,
                                 TCommandBind, TPictureHeightBind, TPicturePlaceBind>;

struct TSettingsRow {
    TRowBinding Bind;
    const char *Name;    // object name; empty for plain captions
    const char *Caption; // UTF-8, "&" before the accelerator
    const char *Hint;    // "short|long", or empty for none
    TPlace Place = TPlace::Line;
    int Column = 0; // TPlace::Cell only
};

using TPageRows = std::vector<TSettingsRow>;

// The three pages, top to bottom.
const TPageRows &PageDateRows();
const TPageRows &PageMonthWeekRows();
const TPageRows &PageOptionsRows();
