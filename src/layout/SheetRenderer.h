#pragma once
// Draws one month sheet on a canvas: the preview (with paper, guide lines and
// frame) or the printer page. Every position comes from the geometry derived
// for that surface.
#include "Canvas.h"
#include "SheetView.h"

void DrawSheet(TCanvas &canvas, const TSheetView &view);
