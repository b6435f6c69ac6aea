#include "StoppableCanvas.h"

#include <utility>

TStoppableCanvas::TStoppableCanvas(TCanvas &target, std::function<bool()> stopRequested)
    : FTarget(target), FStopRequested(std::move(stopRequested)) {}

void TStoppableCanvas::Step() {
    if (FStopRequested && FStopRequested())
        throw EDrawingStopped();
}

void TStoppableCanvas::Line(int x1, int y1, int x2, int y2) {
    Step();
    FTarget.Line(x1, y1, x2, y2);
}

void TStoppableCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Step();
    FTarget.Rectangle(x1, y1, x2, y2);
}

void TStoppableCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Step();
    FTarget.Ellipse(x1, y1, x2, y2);
}

void TStoppableCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Step();
    FTarget.Pie(x1, y1, x2, y2, x3, y3, x4, y4);
}

void TStoppableCanvas::TextOut(int x, int y, const std::string &text) {
    Step();
    FTarget.TextOut(x, y, text);
}

void TStoppableCanvas::TextOutInWidth(int x, int y, const std::string &text, int width) {
    Step();
    FTarget.TextOutInWidth(x, y, text, width);
}

void TStoppableCanvas::Picture(const TPicture &picture, int x1, int y1, int x2, int y2) {
    Step();
    FTarget.Picture(picture, x1, y1, x2, y2);
    // Decoding and drawing a picture is the longest single step.
    Step();
}
