#pragma once
// The paper around a sheet in the preview: white, the margins (blue) and the
// printable area (grey) as dotted lines across it when they are switched on,
// and a frame around it all. Month sheets and the title sheet share it, so
// the preview shows both on the same paper.
#include "Canvas.h"
#include "PageLayout.h"
#include "SheetSettings.h"

// The paper filled in the brush colour, outlined in the pen's, and the guides.
void DrawPreviewPaper(TCanvas &canvas, const TSheetSettings &settings, const TPage &page,
                      const TSheetGeometry &geometry);
// The frame around the paper, drawn last.
void DrawPreviewFrame(TCanvas &canvas, const TSheetGeometry &geometry);
