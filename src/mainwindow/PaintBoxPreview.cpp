/*
 * A widget that hands each paint event to its OnPaint callback, if set.
 */
#include "PaintBoxPreview.h"

void TPaintBoxPreview::paintEvent(QPaintEvent *) {
    if (OnPaint)
        OnPaint();
}
