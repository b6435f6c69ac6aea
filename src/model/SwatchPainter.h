#pragma once
// The colour swatches of the settings panel: a sample letter in an element's
// font and colour inside a frame of the element's frame colour, and the moon
// swatch with the four phase symbols. Drawn on any canvas, so that the panel
// and the tests share one routine.
#include "Canvas.h"
#include "SheetSettings.h"

// Swatch kinds; each picks its letter, its letter font and whether its frame
// follows a border switch.
constexpr int SwatchDate = 1;
constexpr int SwatchMonth = 2;
constexpr int SwatchWeek = 3;
constexpr int SwatchDayHigh = 20;
constexpr int SwatchDayLow = 21;
constexpr int SwatchWeekNumbers = 22;
constexpr int SwatchZodiac = 23;
constexpr int SwatchHolidayText = 24;
// The moon swatch: PaintMoonSwatch.
constexpr int SwatchMoon = 25;

// width x height pixels; the letter's size in points fills the height at the
// surface's pixelsPerInch.
void PaintSwatch(TCanvas *canvas, int width, int height, int kind, TColor frameColor,
                 TColor letterColor, const TSheetSettings &settings, int pixelsPerInch);

// The four phases from new moon on, in the full-moon and new-moon colours; the
// frame keeps the canvas's pen colour.
void PaintMoonSwatch(TCanvas *canvas, int width, int height, const TSheetSettings &settings);
