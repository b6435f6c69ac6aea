#pragma once
// The scroll area the preview's paint box lies in: it fills the whole preview
// panel, frame included, shows no background of its own and scrolls only when
// the zoomed paper is larger than the panel. Its widget holds the paint box.
class QScrollArea;
class QWidget;

QScrollArea *NewPreviewScrollArea(QWidget *panel);
